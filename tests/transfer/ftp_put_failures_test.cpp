// The upload where it goes wrong: a reload that does not happen, a receiver folder the receiver
// lacks, a server killed in the middle of a store, a receiver that does not rename, and a server
// that echoes the password. Whatever fails, the receiver keeps a list it can load, and the user
// is told what happened and why.
#include "tests/transfer/ftp_put_fixture.h"

namespace {

using namespace ftpput;

const std::string notReloaded = "The files were sent, but the receiver was not reloaded.\r\n";

struct ReloadFailure {
  const char *name;
  bool peer;                // false: nobody listens on the telnet port
  TelnetPeer::Mode mode;
  std::string reason;       // the box's second line
  bool commandsSent;
};

void PrintTo(const ReloadFailure &c, std::ostream *os) { *os << c.name; }

class FtpPutReloadFailure : public FtpPutTest, public ::testing::WithParamInterface<ReloadFailure> {};

TEST_P(FtpPutReloadFailure, IsAFailureThatSaysTheFilesWereSent) {
  const ReloadFailure &c = GetParam();
  // Longer than a read's time limit of 1 s, so the flood and the trickle fail at the login's limit.
  ScopedTelnetLimits limits({5000, 30000, 120000, 500});
  startServer();
  if (c.peer)
    startPeer(c.mode, 250);  // a trickle's byte comes more often than a read's time limit of 1 s
  else
    ::setenv("OV_TELNET_PORT", "1", 1);
  writeListFolder();
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("not reloaded", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  EXPECT_EQ(receiverFiles().size(), 9u) << "the upload itself completed";
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, ui.widget.hMainWnd);
  EXPECT_EQ(boxes[0].caption, " Error");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(boxes[0].text, notReloaded + c.reason);
  EXPECT_EQ(ui.status(0), " Error");
  EXPECT_EQ(ui.status(1), "Files sent; the receiver was not reloaded.");
  if (c.peer) {
    EXPECT_EQ(peer->commands().empty(), !c.commandsSent);
  }
  expectButtonBackAndArrow();
}

INSTANTIATE_TEST_SUITE_P(
    Telnet, FtpPutReloadFailure,
    ::testing::Values(ReloadFailure{"ClosedPort", false, TelnetPeer::Mode::Silent,
                                    "no telnet connection to 127.0.0.1:1 (connect: Connection refused)", false},
                      ReloadFailure{"RefusedLogin", true, TelnetPeer::Mode::RefusesLogin,
                                    "The receiver refused the telnet login: \"Login incorrect\"", false},
                      ReloadFailure{"Silent", true, TelnetPeer::Mode::Silent,
                                    "The receiver does not answer (no reply within 1 s)", false},
                      ReloadFailure{"HangsUpAtOnce", true, TelnetPeer::Mode::HangsUpAtOnce,
                                    "The receiver closed the telnet connection during the login", false},
                      ReloadFailure{"HangsUpAfterPassword", true, TelnetPeer::Mode::HangsUpAfterPassword,
                                    "The receiver closed the telnet connection during the login", false},
                      ReloadFailure{"FloodsLogin", true, TelnetPeer::Mode::FloodsLogin,
                                    "The receiver gave no shell prompt within 5 s of the login", false},
                      ReloadFailure{"TricklesLogin", true, TelnetPeer::Mode::TricklesLogin,
                                    "The receiver gave no shell prompt within 5 s of the login", false}),
    [](const ::testing::TestParamInfo<ReloadFailure> &info) { return std::string(info.param.name); });

TEST_F(FtpPutTest, MissingReceiverFolderStopsBeforeAnyChange) {
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  fs::remove_all(server->path("/etc/tuxbox"));
  server->write("/etc/enigma2/lamedb", "old");
  writeListFolder();
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  EXPECT_EQ(receiverFiles(), (std::map<std::string, std::string>{{"/etc/enigma2/lamedb", "old"}}));
  std::string log = ui.log();
  EXPECT_EQ(log.find("<==  STOR "), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n<==  CWD /etc/tuxbox/ \r\n==>  550 "), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n\r\n Missing receiver folder; terminating "), std::string::npos) << log;
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File transfer failed.\r\nThe receiver has no folder /etc/tuxbox/; nothing was changed on it.");
  EXPECT_EQ(ui.status(1), "File transfer failed.");
  EXPECT_FALSE(peer->connected()) << "no reload";
  expectButtonBackAndArrow();
}

// The server dies (SIGKILL) once the store of one file has received its first bytes. Both
// files are large, so the kill falls in the middle of the data whichever is sent first. No file
// is renamed before both are stored, so the old list stays whole; what arrived stays under the
// temporary names, which no session is left to remove.
struct Kill {
  const char *name;
  int killInStore;
};

void PrintTo(const Kill &c, std::ostream *os) { *os << c.name; }

class FtpPutKilledServer : public FtpPutTest, public ::testing::WithParamInterface<Kill> {};

TEST_P(FtpPutKilledServer, LeavesEveryOldFileWhole) {
  const Kill &c = GetParam();
  ScopedEnv kill("OV_FTP_KILL_IN_STORE", std::to_string(c.killInStore));
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  const std::map<std::string, std::string> old = {{"/etc/enigma2/lamedb", randomBytes(3 << 20, 1)},
                                                  {"/etc/enigma2/bouquets.tv", randomBytes(3 << 20, 2)}};
  const std::map<std::string, std::string> fresh = {{"/etc/enigma2/lamedb", randomBytes(4 << 20, 3)},
                                                    {"/etc/enigma2/bouquets.tv", randomBytes(4 << 20, 4)}};
  for (const auto &[remote, bytes] : old) server->write(remote, bytes);
  for (const auto &[remote, bytes] : fresh)
    std::ofstream(local + "/" + fs::path(remote).filename().string(), std::ios::binary) << bytes;
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpPut), 1u);
  for (const auto &[remote, bytes] : old) EXPECT_TRUE(server->read(remote) == bytes) << remote << " is not the old file";
  size_t parts = 0;
  for (const auto &e : fs::directory_iterator(server->path("/etc/enigma2"))) parts += e.path().extension() == ".part";
  EXPECT_EQ(parts, static_cast<size_t>(c.killInStore));
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.find("may be incomplete"), std::string::npos) << boxes[0].text;
  EXPECT_FALSE(peer->connected()) << "no reload after a failed upload";
  expectButtonBackAndArrow();
}

INSTANTIATE_TEST_SUITE_P(MidStore, FtpPutKilledServer,
                         ::testing::Values(Kill{"FirstFile", 1}, Kill{"SecondFile", 2}),
                         [](const ::testing::TestParamInfo<Kill> &info) { return std::string(info.param.name); });

TEST_F(FtpPutTest, ReceiverWithoutRenameGetsDeleteAndStore) {
  ScopedEnv noRename("OV_FTP_NO_RENAME", "1");
  startServer();
  startPeer(TelnetPeer::Mode::ShortGreeting);
  server->write("/etc/enigma2/lamedb", "old");
  std::ofstream(local + "/lamedb") << "new lamedb";
  std::strcpy(ui.cfg.path, "/etc/enigma2/");

  EXPECT_EQ(ui.run(FtpPut), 0u);
  EXPECT_EQ(receiverFiles(), (std::map<std::string, std::string>{{"/etc/enigma2/lamedb", "new lamedb"}}))
      << "the temporary file is gone";
  // The complete temporary copy is removed only once the final file is found whole.
  std::string log = ui.log();
  const size_t said = log.find("\r\n The receiver does not rename files: /etc/enigma2/lamedb is deleted and stored again; "
                               "/etc/enigma2/.lamedb.part stays until it is whole. ");
  EXPECT_NE(said, std::string::npos) << log;
  EXPECT_LT(log.find("\r\n<==  RNFR /etc/enigma2/.lamedb.part \r\n==>  550 "), said) << log;
  const size_t deleted = log.find("\r\n<==  DELE /etc/enigma2/lamedb \r\n==>  250 ", said);
  const size_t stored = log.find("\r\n<==  STOR /etc/enigma2/lamedb \r\n==>  1", deleted);
  const size_t checked = log.find("\r\n<==  SIZE /etc/enigma2/lamedb \r\n==>  213 10 ", stored);
  EXPECT_NE(checked, std::string::npos) << log;
  EXPECT_NE(log.find("\r\n<==  DELE /etc/enigma2/.lamedb.part \r\n==>  250 ", checked), std::string::npos) << log;
  EXPECT_EQ(peer->commands(), e2Commands);
}

// A server that repeats what it was sent shows the password in its replies; the log masks it
// there as in the commands.
TEST_F(FtpPutTest, PasswordInTheServersRepliesIsMasked) {
  const std::string echoing = std::string("Hello, your password is ") + FtpServerProcess::password + " or " +
                              urlEncode(FtpServerProcess::password) + ".";
  server = std::make_unique<FtpServerProcess>(0, echoing);
  ASSERT_GT(server->port, 0);
  ::setenv("OV_FTP_PORT", std::to_string(server->port).c_str(), 1);
  startPeer(TelnetPeer::Mode::ShortGreeting);
  fs::create_directories(server->path("/etc/enigma2"));
  std::ofstream(local + "/lamedb") << "new lamedb";
  std::strcpy(ui.cfg.path, "/etc/enigma2/");

  EXPECT_EQ(ui.run(FtpPut), 0u);
  EXPECT_NE(ui.log().find("==>  220 Hello, your password is ******** or ********. "), std::string::npos) << ui.log();
  expectNoPasswordInLog();
}

} // namespace
