// The upload against receivers whose stores fall short: a server that stops in the middle of a
// file, one that refuses names starting with ".", one that keeps 100 bytes of a store and still
// answers "226" (with and without rename, telling sizes by SIZE, by a listing or not at all).
// Whatever happens, each list file on the receiver is its old copy or the whole new one, or the
// box names it.
#include "tests/platform/rogue_ftp_server.h"
#include "tests/transfer/ftp_put_fixture.h"

namespace {

using namespace ftpput;
using Quirks = RogueFtpServer::Quirks;
using Sizes = RogueFtpServer::Sizes;

const std::string mayBeIncomplete = "Files on the receiver were replaced already: its channel list may be incomplete.";

class FtpPutStores : public FtpPutTest {
protected:
  // A receiver with its old list; the list folder with the new one.
  void start(Quirks quirks, const std::map<std::string, std::string> &oldFiles,
             const std::map<std::string, std::string> &freshFiles, int giveUpMs = 20000) {
    rogue = std::make_unique<RogueFtpServer>(RogueFtpServer::Mode::Normal, giveUpMs, std::move(quirks));
    ::setenv("OV_FTP_PORT", std::to_string(rogue->port).c_str(), 1);
    startPeer(TelnetPeer::Mode::ShortGreeting);
    old = oldFiles;
    fresh = freshFiles;
    for (const auto &[remote, bytes] : old) rogue->putFile(remote, bytes);
    writeLocal(fresh);
    std::strcpy(ui.cfg.path, "/etc/enigma2/");
  }
  std::vector<std::string> temporaries() {
    std::vector<std::string> names;
    for (const auto &[remote, bytes] : rogue->allFiles())
      if (remote.size() > 5 && remote.compare(remote.size() - 5, 5, ".part") == 0) names.push_back(remote);
    return names;
  }
  std::string box() { return ui.driver.messageBoxes().empty() ? "" : ui.driver.messageBoxes().back().text; }
  void expectFailedWithoutReload() {
    expectOldOrWholeNew(rogue->allFiles(), old, fresh);
    EXPECT_EQ(ui.status(1), "File transfer failed.");
    EXPECT_FALSE(peer->connected()) << "no reload after a failed upload";
    expectButtonBackAndArrow();
  }

  std::unique_ptr<RogueFtpServer> rogue;
  std::map<std::string, std::string> old, fresh;
};

std::map<std::string, std::string> oldList(size_t size) {
  return {{"/etc/enigma2/lamedb", randomBytes(size, 1)},
          {"/etc/enigma2/bouquets.tv", randomBytes(size, 2)},
          {"/etc/enigma2/userbouquet.dbe00.tv", randomBytes(size, 3)}};
}
std::map<std::string, std::string> newList(size_t size) {
  return {{"/etc/enigma2/lamedb", randomBytes(size, 4)},
          {"/etc/enigma2/bouquets.tv", randomBytes(size, 5)},
          {"/etc/enigma2/userbouquet.dbe00.tv", randomBytes(size, 6)}};
}

// The second store stops in the middle of its file: the server freezes (the session ends after
// the FTP time limit) or closes the data connection and answers "426" (the session goes on, and
// the temporary files are removed). Nothing was renamed yet, so the old list is whole.
struct MidFile {
  const char *name;
  Quirks quirks;
  size_t size; // large enough for a frozen server to stop the sending
  bool sessionLasts;
};

void PrintTo(const MidFile &c, std::ostream *os) { *os << c.name; }

class FtpPutMidFile : public FtpPutStores, public ::testing::WithParamInterface<MidFile> {};

TEST_P(FtpPutMidFile, LeavesTheWholeOldList) {
  const MidFile &c = GetParam();
  start(c.quirks, oldList(c.size), newList(c.size), 12000);
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut, 60000), 1u);
  for (const auto &[remote, bytes] : old) EXPECT_TRUE(rogue->file(remote) == bytes) << remote << " is not the old file";
  expectFailedWithoutReload();
  EXPECT_EQ(box().find("may be incomplete"), std::string::npos) << box();
  const std::string log = ui.log();
  EXPECT_EQ(log.find("<==  RNFR "), std::string::npos) << "nothing renamed before every file is stored\n" << log;
  if (c.sessionLasts) {
    EXPECT_EQ(temporaries(), std::vector<std::string>{}) << "the temporary files are removed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    SecondStore, FtpPutMidFile,
    ::testing::Values(MidFile{"Frozen", Quirks{.freezeStore = 2}, 8 << 20, false},
                      MidFile{"Aborted", Quirks{.abortStore = 2}, 200011, true}),
    [](const ::testing::TestParamInfo<MidFile> &info) { return std::string(info.param.name); });

// A receiver that freezes at the delete before the second store: the box gives that step's own
// reason, not the "not connected" of the store after it, and says that the receiver keeps its
// old files.
TEST_F(FtpPutStores, FrozenReceiverIsToldWithTheFirstReason) {
  start({.freezeDelete = 2}, oldList(1000), newList(1000), 12000);
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut, 60000), 1u);
  EXPECT_EQ(rogue->allFiles().size(), old.size() + 1) << "the old list and one temporary file";
  for (const auto &[remote, bytes] : old) EXPECT_TRUE(rogue->file(remote) == bytes) << remote << " is not the old file";
  expectFailure("Upload failure; terminating", "no complete reply from the server within 10 s\r\n"
                                               "Nothing was replaced on the receiver: it keeps its old files.");
  expectFailedWithoutReload();
}

// The receiver renames a file and hangs up without a reply: from the first rename on, the box says
// that the list may be mixed and names the files, new, perhaps new and old.
class FtpPutDroppedAtRename : public FtpPutStores, public ::testing::WithParamInterface<int> {};

TEST_P(FtpPutDroppedAtRename, SaysTheListMayBeMixedAndNamesTheFiles) {
  const int rename = GetParam();
  start({.dropAtRename = rename}, oldList(1000), newList(1000));
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  // The files are renamed in the order they were stored.
  std::vector<std::string> order;
  for (const std::string &command : rogue->commands())
    if (command.rfind("STOR ", 0) == 0) {
      const std::string name = fs::path(command.substr(5)).filename().string();
      order.push_back("/etc/enigma2/" + name.substr(1, name.size() - 6));
    }
  ASSERT_EQ(order.size(), 3u);
  const auto names = [&](size_t from, size_t to) {
    std::string text;
    for (size_t k = from; k < to; ++k) text += (k == from ? " " : ", ") + order[k];
    return text;
  };
  const size_t at = static_cast<size_t>(rename - 1);
  std::string held = at > 0 ? "\r\nNew on the receiver:" + names(0, at) : "";
  held += "\r\nOld or new (the connection ended while it was renamed):" + names(at, at + 1);
  held += "\r\nStill old on the receiver:" + names(at + 1, 3);
  expectFailure("Upload failure; terminating", "no reply from the server (connection closed)\r\n" + mayBeIncomplete + held);
  EXPECT_TRUE(rogue->file(order[at]) == fresh.at(order[at])) << "the receiver did rename it";
  expectFailedWithoutReload();
}

INSTANTIATE_TEST_SUITE_P(Renames, FtpPutDroppedAtRename, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                           return std::string(info.param == 1 ? "AfterTheFirst" : "AfterTheSecond");
                         });

// A temporary name is deleted before its store, since many servers hide names starting with "."
// from their listings: a leftover of an earlier failure is found without one.
TEST_F(FtpPutStores, EveryTemporaryNameIsDeletedBeforeItsStore) {
  auto leftover = oldList(1000);
  leftover["/etc/enigma2/.lamedb.part"] = "a leftover";
  start({}, leftover, newList(1000));

  EXPECT_EQ(ui.run(FtpPut), 0u) << ui.log();
  for (const auto &[remote, bytes] : fresh) EXPECT_TRUE(rogue->file(remote) == bytes) << remote;
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
  const std::string log = ui.log();
  for (const auto &[remote, bytes] : fresh) {
    const std::string temporary = "/etc/enigma2/." + fs::path(remote).filename().string() + ".part";
    const size_t deleted = log.find("\r\n<==  DELE " + temporary + " \r\n");
    EXPECT_LT(deleted, log.find("\r\n<==  STOR " + temporary + " \r\n")) << temporary << "\n" << log;
  }
  EXPECT_LT(log.rfind("<==  STOR "), log.find("<==  RNFR ")) << "every file stored before the first rename";
  EXPECT_EQ(peer->commands(), e2Commands);
}

TEST_F(FtpPutStores, ReceiverRefusingDotNamesGetsDeleteAndStore) {
  start({.dotNames = false}, oldList(1000), newList(1000));

  EXPECT_EQ(ui.run(FtpPut), 0u) << ui.log();
  EXPECT_EQ(rogue->allFiles(), fresh);
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n<==  STOR /etc/enigma2/.lamedb.part \r\n==>  553 File name not allowed. "
                     "\r\n The receiver refuses the temporary name /etc/enigma2/.lamedb.part: /etc/enigma2/lamedb "
                     "is deleted and stored again. "),
            std::string::npos)
      << log;
  const size_t deleted = log.find("\r\n<==  DELE /etc/enigma2/lamedb \r\n==>  250 Deleted. ");
  EXPECT_NE(deleted, std::string::npos) << log;
  EXPECT_NE(log.find("\r\n<==  STOR /etc/enigma2/lamedb \r\n==>  150 ", deleted), std::string::npos) << log;
  EXPECT_EQ(peer->commands(), e2Commands);
}

// A store of which the receiver kept only 100 bytes, answering "226": found by SIZE or, where
// SIZE is refused, by the listing; sent once more, then the job fails and the old file stays.
class FtpPutCutStore : public FtpPutStores, public ::testing::WithParamInterface<Sizes> {};

TEST_P(FtpPutCutStore, IsNeverRenamedOverTheOldFile) {
  start({.cutAt = 100, .sizes = GetParam()}, {{"/etc/enigma2/lamedb", randomBytes(200011, 1)}},
        {{"/etc/enigma2/lamedb", randomBytes(200011, 2)}});
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  EXPECT_TRUE(rogue->file("/etc/enigma2/lamedb") == old.at("/etc/enigma2/lamedb"));
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
  const std::string kept = "The receiver holds 100 bytes of /etc/enigma2/.lamedb.part, not the 200011 sent.";
  expectFailure("Upload failure; terminating", kept + "\r\nNothing was replaced on the receiver: it keeps its old files.");
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n " + kept + " It is sent once more. "), std::string::npos) << log;
  EXPECT_EQ(log.find("<==  RNFR "), std::string::npos) << log;
  expectFailedWithoutReload();
}

INSTANTIATE_TEST_SUITE_P(SizeBy, FtpPutCutStore, ::testing::Values(Sizes::Command, Sizes::Listing),
                         [](const ::testing::TestParamInfo<Sizes> &info) {
                           return std::string(info.param == Sizes::Command ? "SizeCommand" : "Listing");
                         });

TEST_F(FtpPutStores, ReceiverWithoutSizesIsTakenAtItsWord) {
  start({.sizes = Sizes::None}, oldList(1000), newList(1000));

  EXPECT_EQ(ui.run(FtpPut), 0u) << ui.log();
  EXPECT_EQ(rogue->allFiles(), fresh);
  EXPECT_NE(ui.log().find("\r\n The receiver gives no size of /etc/enigma2/.lamedb.part: its word that the file "
                          "arrived whole is taken. "),
            std::string::npos)
      << ui.log();
}

// A receiver without rename gets the file deleted and stored again; its complete temporary copy
// stays until the final file has been found whole. A cut store is sent once more; cut again, the
// box names the file and where its whole copy is.
struct NoRename {
  const char *name;
  std::vector<int> cutStores; // store 1 is the temporary copy
  DWORD exitCode;
  std::string reason;
};

void PrintTo(const NoRename &c, std::ostream *os) { *os << c.name; }

class FtpPutNoRename : public FtpPutStores, public ::testing::WithParamInterface<NoRename> {};

TEST_P(FtpPutNoRename, NeverLeavesACutFileUnnamed) {
  const NoRename &c = GetParam();
  start({.cutAt = 10, .cutStores = c.cutStores, .renames = false}, {{"/etc/enigma2/lamedb", randomBytes(200011, 1)}},
        {{"/etc/enigma2/lamedb", randomBytes(200011, 2)}});
  if (c.exitCode != 0) ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), c.exitCode) << ui.log();
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n The receiver does not rename files: /etc/enigma2/lamedb is deleted and stored again; "
                     "/etc/enigma2/.lamedb.part stays until it is whole. "),
            std::string::npos)
      << log;
  if (c.exitCode == 0) {
    EXPECT_EQ(rogue->allFiles(), fresh) << "the whole new file, and the temporary one removed";
    EXPECT_EQ(peer->commands(), e2Commands);
    return;
  }
  expectFailure("Upload failure; terminating", c.reason);
  EXPECT_TRUE(rogue->file("/etc/enigma2/.lamedb.part") == fresh.at("/etc/enigma2/lamedb")) << "the whole copy stays";
  expectFailedWithoutReload();
}

INSTANTIATE_TEST_SUITE_P(
    CutFinalStore, FtpPutNoRename,
    ::testing::Values(NoRename{"Once", {2}, 0, ""},
                      NoRename{"Twice", {2, 3}, 1,
                               "The receiver holds 10 bytes of /etc/enigma2/lamedb, not the 200011 sent.\r\n"
                               "/etc/enigma2/lamedb on the receiver may be missing or incomplete; the whole new file is "
                               "/etc/enigma2/.lamedb.part.\r\n" +
                                   mayBeIncomplete}),
    [](const ::testing::TestParamInfo<NoRename> &info) { return std::string(info.param.name); });

} // namespace
