#include "tests/fileSizeLimit.h"
#include "tests/platform/rogue_ftp_server.h"
#include "tests/transfer/receiver_fixture.h"
#include "transfer/FtpGet.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The receiver: every family's list folders with their list files, and files that are no list
// file (or no list file of that folder) beside them.
const char *const receiverTree[] = {
    "/etc/enigma2/lamedb", "/etc/enigma2/bouquets.tv", "/etc/enigma2/bouquets.radio", "/etc/enigma2/blacklist",
    "/etc/enigma2/userbouquet.dbe00.tv", "/etc/enigma2/userbouquet.dbe150.tv", "/etc/enigma2/userbouquet.dbe299.radio",
    "/etc/enigma2/satellites.xml", // the second folder's copy wins over this one
    "/etc/enigma2/whitelist", "/etc/enigma2/userbouquet.dbe300.tv", "/etc/enigma2/userbouquet.dbe5.tv",
    "/etc/enigma2/Lamedb", "/etc/enigma2/lamedb.bak",
    "/etc/tuxbox/satellites.xml", "/etc/tuxbox/terrestrial.xml", "/etc/tuxbox/timezone.xml",
    "/etc/tuxbox/lamedb", // a list name, but not one this folder gives
    "/var/usr/local/share/enigma2/defaults/satellites.xml", "/var/usr/local/share/enigma2/defaults/terrestrial.xml",
    "/var/usr/local/share/enigma2/defaults/lamedb", "/var/usr/local/share/enigma2/defaults/userbouquet.dbe01.tv",
    "/var/usr/local/share/enigma2/defaults/settings",
    "/var/tuxbox/config/zapit/bouquets.xml", "/var/tuxbox/config/zapit/services.xml",
    "/var/tuxbox/config/zapit/ubouquets.xml", "/var/tuxbox/config/zapit/zapit.conf",
    "/var/tuxbox/config/satellites.xml", "/var/tuxbox/config/cables.xml",
    "/var/tuxbox/config/enigma/services", "/var/tuxbox/config/enigma/services.locked",
    "/var/tuxbox/config/enigma/bouquets", "/var/tuxbox/config/enigma/userbouquets.tv.epl",
    "/var/tuxbox/config/enigma/userbouquets.radio.epl", "/var/tuxbox/config/enigma/userbouquet.dbe01.radio",
    "/var/tuxbox/config/enigma/config",
    "/var/etc/satellites.xml",
    "/DISK2/all_channel.dat", "/DISK2/antenna_list.dat", "/DISK2/DVBS.dat", "/DISK2/DVBTa.dat", "/DISK2/setup.dat",
    "/tmp/lamedb", "/tmp/services.xml", "/tmp/notes.txt"};

// Bytes that text mode would change, behind the file's own path.
std::string contentOf(const std::string &remote) {
  std::string bytes = remote + "\n";
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes + "\r\n\x1a";
}

// In the backup folder before the run: an old copy of a name the receiver lists, which the run
// replaces, and old files of names the receiver does not list (a list name and another), which
// stay.
const std::map<std::string, std::string> oldBackup = {
    {"satellites.xml", "old satellites"}, {"userbouquet.dbe98.tv", "old bouquet"}, {"whitelist", "old whitelist"}};

class FtpGetTest : public ReceiverJobTest {
protected:
  void SetUp() override {
    ReceiverJobTest::SetUp();
    backup = local + "/backup";
    fs::create_directory(backup);
    SetWindowText(ui.widget.hBackupDir, backup.c_str());
    std::snprintf(ui.widget.backupDir, sizeof ui.widget.backupDir, "%s", backup.c_str());
  }
  void startReceiver() {
    startServer();
    for (const char *remote : receiverTree) server->write(remote, contentOf(remote));
  }
  void writeBackup(const std::map<std::string, std::string> &files) {
    for (const auto &[name, bytes] : files) std::ofstream(backup + "/" + name, std::ios::binary) << bytes;
  }
  // Every entry of the backup folder, hidden ones too, with its content.
  std::map<std::string, std::string> backupFiles() {
    std::map<std::string, std::string> files;
    for (const auto &e : fs::directory_iterator(backup)) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  std::map<std::string, std::string> receiverAsWritten() {
    std::map<std::string, std::string> files;
    for (const char *remote : receiverTree) files[remote] = contentOf(remote);
    return files;
  }

  std::string backup;
};

struct FamilyCase {
  const char *name;
  const char *configured; // the receiver folder as typed on the FTP page
  std::map<std::string, std::string> fetched; // local name -> the remote file it comes from
  std::vector<std::string> listed;            // the folders whose names were asked for
};

void PrintTo(const FamilyCase &c, std::ostream *os) { *os << c.name; }

std::map<std::string, std::string> from(const std::string &folder, std::initializer_list<const char *> names) {
  std::map<std::string, std::string> m;
  for (const char *n : names) m[n] = folder + n;
  return m;
}

std::map<std::string, std::string> merged(std::map<std::string, std::string> a, const std::map<std::string, std::string> &b) {
  for (const auto &[k, v] : b) a[k] = v;
  return a;
}

class FtpGetFamily : public FtpGetTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FtpGetFamily, KnownFilesArriveWholeAndTheRestStays) {
  const FamilyCase &c = GetParam();
  startReceiver();
  writeBackup(oldBackup);
  std::strcpy(ui.cfg.path, c.configured);
  ui.driver.answerMessageBox("File transfer completed.", IDOK);

  EXPECT_EQ(ui.run(FtpGet), 0u) << ui.log();

  std::map<std::string, std::string> expected = oldBackup;
  for (const auto &[name, remote] : c.fetched) expected[name] = contentOf(remote);
  EXPECT_EQ(backupFiles(), expected) << "nothing else, and no temporary file left";
  EXPECT_EQ(receiverFiles(), receiverAsWritten()) << "the receiver is only read";
  EXPECT_STREQ(ui.cfg.path, c.configured) << "the configured folder is left as typed";

  std::string log = ui.log();
  EXPECT_EQ(log.rfind("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...\r\n==>  220 ", 0), 0u) << log;
  EXPECT_NE(log.find("\r\n<==  PASS ******** \r\n"), std::string::npos) << log;
  for (const std::string &folder : c.listed) EXPECT_NE(log.find("\r\n<==  NLST " + folder + " \r\n"), std::string::npos) << folder;
  for (const auto &[name, remote] : c.fetched) {
    EXPECT_NE(log.find("\r\n<==  RETR " + remote + " \r\n"), std::string::npos) << remote;
    // "FTP: ", the remote path, the path of the copy in the backup folder.
    EXPECT_NE(log.find("\r\nFTP:  " + remote + " " + backup + "/" + name + "\r\n"), std::string::npos) << log;
  }
  EXPECT_EQ(log.find(backup + "/."), std::string::npos) << "no line names a hidden file: " << log;
  EXPECT_NE(log.find("\r\n<==  QUIT \r\n==>  221 Goodbye. \r\n\r\n\t\t File Transfer completed! "), std::string::npos) << log;
  expectNoPasswordInLog();

  expectCompletion();
  const FtpPageDouble::HandOver shown = ui.ftpPage.last(FTP_FOLDER_FETCHED);
  EXPECT_EQ(shown.folder, std::string(ui.widget.backupDir));
  std::vector<std::string> names;
  for (const auto &[name, bytes] : expected) names.push_back(name);
  EXPECT_EQ(shown.files, names) << "the FTP page gets the backup folder once its files are there";
  expectButtonBackAndArrow(ui.widget.hFtpGet);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FtpGetFamily,
    ::testing::Values(
        // Typed without its slash: the job adds it for itself.
        FamilyCase{"Enigma2", "/etc/enigma2",
                   merged(from("/etc/enigma2/", {"lamedb", "bouquets.tv", "bouquets.radio", "blacklist",
                                                 "userbouquet.dbe00.tv", "userbouquet.dbe150.tv",
                                                 "userbouquet.dbe299.radio"}),
                          from("/etc/tuxbox/", {"satellites.xml", "terrestrial.xml"})),
                   {"/etc/enigma2/", "/etc/tuxbox/"}},
        FamilyCase{"Enigma2Defaults", "/var/usr/local/share/enigma2/defaults/",
                   from("/var/usr/local/share/enigma2/defaults/",
                        {"satellites.xml", "terrestrial.xml", "lamedb", "userbouquet.dbe01.tv"}),
                   {"/var/usr/local/share/enigma2/defaults/"}},
        FamilyCase{"Neutrino", "/var/tuxbox/config/zapit/",
                   merged(from("/var/tuxbox/config/zapit/", {"bouquets.xml", "services.xml", "ubouquets.xml"}),
                          from("/var/tuxbox/config/", {"satellites.xml"})),
                   {"/var/tuxbox/config/zapit/", "/var/tuxbox/config/"}},
        FamilyCase{"Enigma1", "/var/tuxbox/config/enigma/",
                   merged(from("/var/tuxbox/config/enigma/",
                               {"services", "services.locked", "bouquets", "userbouquets.tv.epl",
                                "userbouquets.radio.epl", "userbouquet.dbe01.radio"}),
                          from("/var/etc/", {"satellites.xml"})),
                   {"/var/tuxbox/config/enigma/", "/var/etc/"}},
        FamilyCase{"AZbox", "/DISK2/", from("/DISK2/", {"all_channel.dat", "antenna_list.dat", "DVBS.dat", "DVBTa.dat"}),
                   {"/DISK2/"}},
        // A folder of no family: its files of known names, and no second folder.
        FamilyCase{"Unmanaged", "/tmp/", from("/tmp/", {"lamedb", "services.xml"}), {"/tmp/"}}),
    [](const ::testing::TestParamInfo<FamilyCase> &info) { return std::string(info.param.name); });

// Whatever the server lists, the name is the part after the last "/", the file is asked for in
// the listed folder under that name, and it lands in the backup folder under that name.
TEST_F(FtpGetTest, PathLikeEntriesWriteOnlyTheBackupFoldersOwnFile) {
  ScopedEnv hostile("OV_FTP_NLST_EXTRA",
                    "../lamedb\n/etc/enigma2/../../lamedb\n../../backup/../lamedb\n..\n/\n../\nlamedb\nlamedb");
  startReceiver();
  std::ofstream(local + "/lamedb") << "beside the backup folder";
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer completed.", IDOK);

  EXPECT_EQ(ui.run(FtpGet), 0u) << ui.log();

  EXPECT_EQ(backupFiles()["lamedb"], contentOf("/etc/enigma2/lamedb"));
  std::ifstream beside(local + "/lamedb");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(beside), {}), "beside the backup folder");
  EXPECT_EQ(std::distance(fs::directory_iterator(local), fs::directory_iterator()), 2) << "lamedb and backup only";
  std::string log = ui.log();
  size_t retrs = 0;
  for (size_t at = log.find("<==  RETR "); at != std::string::npos; at = log.find("<==  RETR ", at + 1)) {
    std::string line = log.substr(at, log.find("\r\n", at) - at);
    if (line.find("lamedb") != std::string::npos) {
      EXPECT_EQ(line, "<==  RETR /etc/enigma2/lamedb ");
      ++retrs;
    }
  }
  EXPECT_EQ(retrs, 1u) << "the receiver's own lamedb, once however many entries name it";
}

// The process's file mask for as long as it lives.
class ScopedUmask {
public:
  explicit ScopedUmask(mode_t mask) : saved(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved); }

private:
  mode_t saved;
};

mode_t modeOf(const std::string &path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A fetched copy gets the mode the writers give their files: a new one what the user's umask
// leaves of 0644, as open() makes a list file; one that replaces an older copy keeps that copy's.
// While the bytes come, the file beside the older copy is the user's alone: a private copy's new
// bytes are never readable by others, whatever the umask.
TEST_F(FtpGetTest, FetchedCopiesTakeTheModeOfTheWritersFiles) {
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  const struct {
    mode_t umask;
    mode_t oldCopy; // of lamedb, 0 for none
    mode_t lamedb;
  } cases[] = {{022, 0, 0644},       {027, 0, 0640},       {077, 0, 0600},       {002, 0, 0644},
               {022, 0660, 0660},    {077, 0604, 0604},    {022, 0444, 0444},    {022, 0600, 0600}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask << ", old copy " << c.oldCopy);
    fs::remove_all(backup);
    fs::create_directory(backup);
    if (c.oldCopy) {
      writeBackup({{"lamedb", "old lamedb"}});
      ::chmod((backup + "/lamedb").c_str(), c.oldCopy);
    }
    // The mode of the file beside each copy, by the copy's name, while half its bytes are in.
    std::mutex seen;
    std::map<std::string, mode_t> whileWritten;
    RogueQuirks quirks;
    quirks.amidRetrieve = [&](const std::string &remote) {
      const std::string beside = "." + fs::path(remote).filename().string() + ".";
      for (const auto &e : fs::directory_iterator(backup))
        if (e.path().filename().string().rfind(beside, 0) == 0) {
          std::lock_guard<std::mutex> l(seen);
          whileWritten[fs::path(remote).filename().string()] = modeOf(e.path().string());
        }
    };
    RogueFtpServer receiver(RogueFtpServer::Mode::Normal, 20000, quirks);
    ::setenv("OV_FTP_PORT", std::to_string(receiver.port).c_str(), 1);
    for (const char *remote : {"/etc/enigma2/lamedb", "/etc/enigma2/bouquets.tv"}) receiver.putFile(remote, contentOf(remote));
    ui.driver.answerMessageBox("File transfer completed.", IDOK);
    {
      ScopedUmask mask(c.umask);
      EXPECT_EQ(ui.run(FtpGet), 0u) << ui.log();
    }
    EXPECT_EQ(backupFiles()["lamedb"], contentOf("/etc/enigma2/lamedb"));
    EXPECT_EQ(modeOf(backup + "/lamedb"), c.lamedb) << std::oct << modeOf(backup + "/lamedb");
    EXPECT_EQ(modeOf(backup + "/bouquets.tv"), 0644 & ~c.umask) << "a new copy";
    std::lock_guard<std::mutex> l(seen);
    EXPECT_EQ(whileWritten, (std::map<std::string, mode_t>{{"lamedb", c.oldCopy ? 0600 : c.lamedb},
                                                           {"bouquets.tv", 0644 & ~c.umask}}))
        << std::oct << whileWritten["lamedb"];
  }
}

TEST_F(FtpGetTest, ServerGoneMidDownloadKeepsTheOldCopiesAndFails) {
  // The first file asked for is cut off after its first chunk.
  ScopedEnv dying("OV_FTP_DIE_AT_RETR", "1");
  startServer();
  server->write("/etc/enigma2/bouquets.tv", std::string(300000, 'b'));
  server->write("/etc/enigma2/lamedb", contentOf("/etc/enigma2/lamedb"));
  fs::create_directories(server->path("/etc/tuxbox"));
  const std::map<std::string, std::string> old = {{"bouquets.tv", "old bouquets"}, {"lamedb", "old lamedb"}};
  writeBackup(old);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui.run(FtpGet), 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));

  EXPECT_EQ(backupFiles(), old) << "both old copies whole, no temporary file left";
  EXPECT_NE(ui.log().find("\r\nerror: no reply from the server"), std::string::npos) << ui.log();
  expectFailure("Download failure (2 of 2 files failed, 1 of 2 name lists failed); terminating",
                "2 of 2 files failed, 1 of 2 name lists failed.\r\nno reply from the server (connection closed)");
  expectButtonBackAndArrow(ui.widget.hFtpGet);
}

// A file trickled one byte every 3 s never trips the time limit of a block (10 s); its own
// deadline ends it: the fixed part (60 s, set to 2 s here so the test ends soon) and 1 s per KiB
// of the size the server gives, or, where it gives none, 60 s per MiB received so far.
struct Trickle {
  const char *name;
  RogueFtpServer::Sizes sizes;
  int deadlineSec;
};

void PrintTo(const Trickle &c, std::ostream *os) { *os << c.name; }

class FtpGetTrickle : public FtpGetTest, public ::testing::WithParamInterface<Trickle> {};

TEST_P(FtpGetTrickle, EndsAtTheFilesDeadline) {
  const Trickle &c = GetParam();
  ScopedEnv fixedPart("OV_FTP_FILE_TIMEOUT", "2");
  RogueFtpServer rogue(RogueFtpServer::Mode::TrickleRetrieve, 30000, {.sizes = c.sizes});
  ::setenv("OV_FTP_PORT", std::to_string(rogue.port).c_str(), 1);
  rogue.putFile("/etc/enigma2/lamedb", std::string(4096, 'l'));
  const std::map<std::string, std::string> old = {{"lamedb", "old lamedb"}};
  writeBackup(old);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui.run(FtpGet, 60000), 1u);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::seconds(c.deadlineSec));
  EXPECT_LT(took, std::chrono::seconds(c.deadlineSec + 5));
  EXPECT_EQ(backupFiles(), old) << "the old copy whole, no temporary file left";
  const std::string reason = "the file did not arrive within its time limit of " + std::to_string(c.deadlineSec) + " s";
  EXPECT_NE(ui.log().find("\r\nerror: " + reason), std::string::npos) << ui.log();
  ASSERT_FALSE(ui.driver.messageBoxes().empty());
  EXPECT_NE(ui.driver.messageBoxes().back().text.find("\r\n" + reason), std::string::npos)
      << ui.driver.messageBoxes().back().text;
  expectButtonBackAndArrow(ui.widget.hFtpGet);
}

INSTANTIATE_TEST_SUITE_P(Retrieve, FtpGetTrickle,
                         ::testing::Values(Trickle{"SizeKnown", RogueFtpServer::Sizes::Command, 2 + 4},
                                           Trickle{"SizeUnknown", RogueFtpServer::Sizes::None, 2}),
                         [](const ::testing::TestParamInfo<Trickle> &info) { return std::string(info.param.name); });

// A file that is not what the receiver announced fails, and the old copy stays whole: shorter or
// longer than its size, a size no list file has (the deadline of 1 s per KiB would never end, or
// overflow), bytes without end where no size is given, a full disk while the receiver floods (the
// reason is the disk's, not the receiver's hang-up that follows).
struct WrongFile {
  const char *name;
  RogueFtpServer::Mode mode;
  RogueFtpServer::Quirks quirks;
  size_t fileSize;
  long long diskBytes; // the most a file on the PC may grow to, as on a full disk; 0: no limit
  std::string reason;  // {backup} stands for the backup folder
};

void PrintTo(const WrongFile &c, std::ostream *os) { *os << c.name; }

class FtpGetWrongFile : public FtpGetTest, public ::testing::WithParamInterface<WrongFile> {};

TEST_P(FtpGetWrongFile, FailsAndKeepsTheOldCopy) {
  const WrongFile &c = GetParam();
  RogueFtpServer rogue(c.mode, 20000, c.quirks);
  ::setenv("OV_FTP_PORT", std::to_string(rogue.port).c_str(), 1);
  rogue.putFile("/etc/enigma2/lamedb", std::string(c.fileSize, 'l'));
  const std::map<std::string, std::string> old = {{"lamedb", "old lamedb"}};
  writeBackup(old);
  std::strcpy(ui.cfg.path, "/etc/enigma2/");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  const auto start = std::chrono::steady_clock::now();
  {
    std::optional<FileSizeLimit> fullDisk;
    if (c.diskBytes > 0) fullDisk.emplace(c.diskBytes);
    EXPECT_EQ(ui.run(FtpGet, 60000), 1u);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  EXPECT_EQ(backupFiles(), old) << "the old copy whole, no temporary file left";
  std::string reason = c.reason;
  const size_t at = reason.find("{backup}");
  if (at != std::string::npos) reason.replace(at, 8, backup + "/");
  ASSERT_FALSE(ui.driver.messageBoxes().empty());
  const std::string box = ui.driver.messageBoxes().back().text;
  EXPECT_EQ(box.substr(box.rfind("\r\n") + 2), reason) << box;
  expectButtonBackAndArrow(ui.widget.hFtpGet);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, FtpGetWrongFile,
    ::testing::Values(
        WrongFile{"Shorter", RogueFtpServer::Mode::Normal, {.announcedSize = 3011}, 1505, 0,
                  "the server sent 1505 bytes of /etc/enigma2/lamedb, not the 3011 it gave as its size"},
        WrongFile{"Longer", RogueFtpServer::Mode::Normal, {.announcedSize = 1505}, 3011, 0,
                  "the server sent more than the 1505 bytes it gave as the size of /etc/enigma2/lamedb"},
        WrongFile{"HugeSizeTrickled", RogueFtpServer::Mode::TrickleRetrieve, {.announcedSize = 1000000000000000}, 10, 0,
                  "the server gives 1000000000000000 bytes as the size of /etc/enigma2/lamedb, more than the 67108864 "
                  "a file may have"},
        WrongFile{"SizeBeyondAnyProduct", RogueFtpServer::Mode::TrickleRetrieve, {.announcedSize = 999999999999999999},
                  10, 0,
                  "the server gives 999999999999999999 bytes as the size of /etc/enigma2/lamedb, more than the "
                  "67108864 a file may have"},
        WrongFile{"EndlessWithoutSize", RogueFtpServer::Mode::FloodRetrieve, {.sizes = RogueFtpServer::Sizes::None},
                  65536, 0, "the server sent more of /etc/enigma2/lamedb than the 67108864 bytes a file may have"},
        WrongFile{"FullDisk", RogueFtpServer::Mode::FloodRetrieve, {.sizes = RogueFtpServer::Sizes::None}, 65536,
                  1 << 20, "cannot write in the folder {backup} (File too large)"}),
    [](const ::testing::TestParamInfo<WrongFile> &info) { return std::string(info.param.name); });

// A folder that can be listed but takes no new file: the process's own /proc, which refuses
// them even to root, as which the tests may run.
TEST_F(FtpGetTest, UnwritableBackupFolderFailsEveryFile) {
  startReceiver();
  std::strcpy(ui.cfg.path, "/DISK2/");
  SetWindowText(ui.widget.hBackupDir, "/proc/self");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(FtpGet), 1u);
  const std::string log = ui.log();
  const size_t error = log.find("\r\nerror: cannot create a file in /proc/self/ (");
  ASSERT_NE(error, std::string::npos) << log;
  const std::string why = log.substr(error + 9, log.find(" \r\n", error) - error - 9);
  expectFailure("Download failure (4 of 4 files failed, 0 of 1 name lists failed); terminating",
                "4 of 4 files failed, 0 of 1 name lists failed.\r\n" + why);
  EXPECT_EQ(receiverFiles(), receiverAsWritten());
  expectButtonBackAndArrow(ui.widget.hFtpGet);
}

// Failures before the first download: the backup folder is left as it was.
TEST_F(FtpGetTest, FailuresBeforeTheDownloadsTouchNothing) {
  struct Case {
    const char *name;
    const char *password;
    const char *backupSub; // the backup folder below the test folder
    const char *logLine;
    const char *reason;    // the box's second line: the server's refusal
  } cases[] = {
      {"wrong password", "wrong", "backup", "Connection error; terminating", "530 Authentication failed."},
      {"backup folder missing", FtpServerProcess::password, "absent", "opendir() failure; terminating", ""},
  };
  startReceiver();
  writeBackup(oldBackup);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::strcpy(ui.cfg.path, "/etc/enigma2/");
    std::strcpy(ui.cfg.pwd, c.password);
    SetWindowText(ui.widget.hBackupDir, (local + "/" + c.backupSub).c_str());
    EnableWindow(ui.widget.hFtpGet, FALSE);
    ui.driver.answerMessageBox("File transfer failed.", IDOK);

    EXPECT_EQ(ui.run(FtpGet), 1u);
    expectFailure(c.logLine, c.reason);
    EXPECT_EQ(ui.log().find("RETR"), std::string::npos);
    EXPECT_NE(ui.log().find(std::string(c.logLine) + " \r\n<==  QUIT "), std::string::npos) << "then it logs out";
    EXPECT_EQ(backupFiles(), oldBackup);
    expectButtonBackAndArrow(ui.widget.hFtpGet);
  }
}

} // namespace
