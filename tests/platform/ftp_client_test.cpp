/*
 * Runs the FTP client against two servers: a real loopback server that the fixture starts, and a
 * misbehaving server. Each test checks both the result of the call and the trail of notifications.
 * A Recorder is attached as the client's observer and turns each error, command, reply and
 * finished transfer into a string with a prefix, so tests can compare the whole exchange in order
 * or just look for a prefix. FtpClientTest gives each test its own server, a temporary local
 * folder and a client that is not yet logged in. The parameterised retrieval suite pairs a server
 * quirk with file limits, and expects an exact last error and a most-written size. A listing-line
 * parser is also checked case by case.
 */
#include "platform/ftp/FTPClient.h"
#include "tests/platform/ftp_server.h"
#include "tests/platform/rogue_ftp_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

using nsFTP::CFTPClient;
using nsFTP::CRepresentation;

namespace {

// Keeps one string per notification, in arrival order, so a test can compare the whole vector or
// search it by prefix.
struct Recorder : CFTPClient::CNotification {
  std::vector<std::string> events;
  // Only the message is kept; the other two arguments are dropped, so the expected strings do not
  // depend on them.
  void OnInternalError(const std::string &m, const std::string &, unsigned long) override { events.push_back("error: " + m); }
  void OnSendCommand(const std::string &c) override { events.push_back("cmd: " + c); }
  void OnResponse(const nsFTP::CReply &r) override { events.push_back("reply: " + r.Value()); }
  // The count is appended in decimal, so a 70000-byte store shows up as "sent: <source> <target>
  // 70000".
  void OnPostSendFile(const std::string &s, const std::string &t, long n) override {
    events.push_back("sent: " + s + " " + t + " " + std::to_string(n));
  }
  void OnPostReceiveFile(const std::string &s, const std::string &t, long n) override {
    events.push_back("received: " + s + " " + t + " " + std::to_string(n));
  }
  bool has(const std::string &prefix) const {
    // rfind(prefix, 0) tries a match only at position 0, so this is true only when some event
    // starts with prefix: "reply: 530 Login incorrect." matches "reply: 530", but "cmd: reply:
    // 530" would not.
    return std::any_of(events.begin(), events.end(), [&](const std::string &e) { return e.rfind(prefix, 0) == 0; });
  }
};

// The server member is built with the fixture, before SetUp runs, so every test gets a server and
// a tree of its own.
class FtpClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The port stays 0 when the server never printed its port line; stopping here keeps every test
    // from running against no server.
    ASSERT_GT(server.port, 0) << "the loopback FTP server did not start";
    // mkdtemp rewrites the trailing XXXXXX in place, so the template must be a writable array and
    // not a string literal.
    char dir[] = "/tmp/ov-ftp-local-XXXXXX";
    local = ::mkdtemp(dir);
    // The observer is attached before any login, so the greeting reply is the first event
    // recorded.
    client.AttachObserver(&log);
  }
  void TearDown() override { std::filesystem::remove_all(local); }

  // The default is the server's own password; passing any other string tests a refused login.
  bool login(const std::string &password = FtpServerProcess::password) {
    return client.Login(nsFTP::CLogonInfo("127.0.0.1", static_cast<unsigned short>(server.port),
                                          FtpServerProcess::user, password, ""));
  }
  std::string localFile(const std::string &name, const std::string &bytes) {
    std::string p = local + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned; binary mode keeps zero bytes as they are.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  FtpServerProcess server;
  std::string local;
  Recorder log;
  CFTPClient client{nsSocket::CreateDefaultBlockingSocketInstance(), 10, 2048, 0};
  const CRepresentation image{CRepresentation::Image};
};

// The whole trail is compared, not just a prefix. Any extra command, such as a TYPE sent at login,
// would fail this test; so would a reply reported before its command.
TEST_F(FtpClientTest, LoginReportsGreetingCommandsAndRepliesThenLogoutQuits) {
  ASSERT_TRUE(login());
  EXPECT_TRUE(client.IsConnected());
  client.Logout();
  EXPECT_FALSE(client.IsConnected());
  std::vector<std::string> expected = {"reply: 220 Test receiver FTP server ready.",
                                       "cmd: USER receiver",
                                       "reply: 331 Username ok, send password.",
                                       std::string("cmd: PASS ") + FtpServerProcess::password,
                                       "reply: 230 Login successful.",
                                       "cmd: QUIT",
                                       "reply: 221 Goodbye."};
  EXPECT_EQ(log.events, expected);
  client.Logout(); // harmless when closed
}

TEST_F(FtpClientTest, RefusedPasswordFailsTheLogin) {
  EXPECT_FALSE(login("wrong"));
  EXPECT_TRUE(log.has("reply: 530"));
  client.Logout();
}

// stop() kills the child and waits for it, so the port is closed before the login. The port is
// left out of the expected prefix because it changes from run to run.
TEST_F(FtpClientTest, NoServerIsAnInternalError) {
  server.stop();
  EXPECT_FALSE(login());
  EXPECT_TRUE(log.has("error: cannot connect to 127.0.0.1:"));
  // Without a session, Delete fails on the client side and reports "not connected" instead of
  // sending anything.
  EXPECT_FALSE(client.Delete("/x")) << "commands without a session fail";
  EXPECT_TRUE(log.has("error: not connected"));
}

TEST_F(FtpClientTest, MultiLineGreetingIsOneReply) {
  FtpServerProcess longBanner(0, std::string(80, 'B'));
  ASSERT_TRUE(client.Login(nsFTP::CLogonInfo("127.0.0.1", static_cast<unsigned short>(longBanner.port),
                                             FtpServerProcess::user, FtpServerProcess::password, "")));
  EXPECT_EQ(log.events.front(), "reply: 220-" + std::string(80, 'B') + "\r\n220 ");
}

TEST_F(FtpClientTest, ActiveStoreReplacesTheRemoteFileAndReportsIt) {
  server.write("/etc/enigma2/lamedb", "old");
  std::string bytes(70000, '\0');
  // i * 7 wraps when cast to char, so the 70000 bytes include zero and high byte values; any
  // text-mode conversion or early stop would change the content that is compared below.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::string src = localFile("lamedb", bytes);
  ASSERT_TRUE(login());
  EXPECT_TRUE(client.Delete("/etc/enigma2/lamedb"));
  // The last false sets active mode, which the PORT check below confirms. "127,0,0,1," is the
  // loopback address in FTP's comma form; the port numbers that follow differ from run to run.
  EXPECT_TRUE(client.UploadFile(src, "/etc/enigma2/lamedb", false, image, false));
  EXPECT_EQ(server.read("/etc/enigma2/lamedb"), bytes);
  EXPECT_TRUE(log.has("cmd: TYPE I"));
  EXPECT_TRUE(log.has("cmd: PORT 127,0,0,1,"));
  EXPECT_TRUE(log.has("sent: " + src + " /etc/enigma2/lamedb 70000"));
}

// Three failures, each of a different kind: the server refuses the delete (550), the local source
// does not exist (a client error before any transfer), and the remote folder does not exist (a
// refused store).
TEST_F(FtpClientTest, FailedSingleOperationsReportFalse) {
  ASSERT_TRUE(login());
  EXPECT_FALSE(client.Delete("/missing"));
  EXPECT_TRUE(log.has("reply: 550"));
  EXPECT_FALSE(client.UploadFile(local + "/absent", "/absent", false, image, false));
  EXPECT_TRUE(log.has("error: cannot open the local file"));
  EXPECT_FALSE(client.UploadFile(localFile("a", "x"), "/no/such/folder/a", false, image, false));
  // This one check covers all three failures: no failed store may send the post-send notification.
  EXPECT_FALSE(log.has("sent: "));
  EXPECT_TRUE(client.IsConnected()) << "a refused store keeps the session";
}

TEST_F(FtpClientTest, RetrieveInBothModesAndTheListings) {
  server.write("/var/tuxbox/config/zapit/services.xml", "<zapit/>");
  server.write("/var/tuxbox/config/zapit/bouquets.xml", "<b/>");
  ASSERT_TRUE(login());
  // The same file is fetched in active mode and then passive mode, into different targets, so each
  // mode's content is checked on its own.
  for (bool passive : {false, true}) {
    std::string target = local + (passive ? "/p.xml" : "/a.xml");
    EXPECT_TRUE(client.DownloadFile("/var/tuxbox/config/zapit/services.xml", target, image, passive));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<zapit/>");
  }
  // The 8 is the length of "<zapit/>". Only the active download's notice is checked, by its a.xml
  // target.
  EXPECT_TRUE(log.has("received: /var/tuxbox/config/zapit/services.xml " + local + "/a.xml 8"));

  std::vector<std::string> names;
  // NameList may return names with the folder in front, so only filename() is compared; sorting
  // makes the check independent of the server's order.
  EXPECT_TRUE(client.NameList("/var/tuxbox/config/zapit/", names, false));
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(std::filesystem::path(names[0]).filename(), "bouquets.xml");

  std::vector<nsFTP::CFTPFileStatus> entries;
  // List turns each listing line into a CFTPFileStatus, whose Name() is the bare name, so the full
  // vector can be compared.
  EXPECT_TRUE(client.List("/var/tuxbox/config/zapit/", entries, false));
  std::vector<std::string> listed;
  for (const auto &e : entries) listed.push_back(e.Name());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"bouquets.xml", "services.xml"}));

  std::string keep = localFile("keep", "mine");
  // The target already holds "mine". A retrieve the server refuses must fail without truncating or
  // replacing the local file.
  EXPECT_FALSE(client.DownloadFile("/missing", keep, image, false));
  std::ifstream in(keep);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine") << "a refused retrieve keeps the local file";
}

TEST_F(FtpClientTest, RepresentationTypeIsSentOnlyOnChange) {
  ASSERT_TRUE(login());
  EXPECT_TRUE(client.RepresentationType(CRepresentation(CRepresentation::ASCII)));
  EXPECT_TRUE(log.has("cmd: TYPE A"));
  std::string src = localFile("f", "data");
  EXPECT_TRUE(client.UploadFile(src, "/f", false, image, false));
  EXPECT_TRUE(client.UploadFile(src, "/g", false, image, false));
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "cmd: TYPE I"), 1);
}

TEST_F(FtpClientTest, ServerGoneDuringStoreFailsTheStore) {
  // The argument is the server's stop-after-stores count: it leaves after the first store, so the
  // second store gets no reply. The client then reports an error and drops the session.
  FtpServerProcess leaving(1);
  ASSERT_TRUE(client.Login(nsFTP::CLogonInfo("127.0.0.1", static_cast<unsigned short>(leaving.port),
                                             FtpServerProcess::user, FtpServerProcess::password, "")));
  std::string src = localFile("lamedb", "list");
  EXPECT_TRUE(client.UploadFile(src, "/lamedb", false, image, false));
  EXPECT_FALSE(client.UploadFile(src, "/bouquets.tv", false, image, false));
  EXPECT_TRUE(log.has("error: no reply from the server"));
  EXPECT_FALSE(client.IsConnected());
  client.Logout();
}

// A listing has one deadline and a size cap, like a reply: a server that trickles it or sends
// lines without end fails the listing within the time limit, and the session with it.
TEST(FtpClientListing, TrickledOrEndlessListingFailsWithinTheTimeLimit) {
  // Each case pairs a rogue mode with its exact error. The loop builds a new server, client and
  // recorder for each case, so no session or event carries over.
  const struct {
    RogueFtpServer::Mode mode;
    const char *error;
  } cases[] = {
      {RogueFtpServer::Mode::TrickleListing, "error: the listing did not end within 2 s"},
      {RogueFtpServer::Mode::FloodListing, "error: the listing is longer than 4194304 bytes"},
  };
  for (const auto &c : cases) {
    RogueFtpServer rogue(c.mode);
    Recorder log;
    // The 2 here matches the "within 2 s" of the trickle case; the time check below allows 3 s
    // beyond it.
    CFTPClient client(nsSocket::CreateDefaultBlockingSocketInstance(), 2, 2048, 0);
    client.AttachObserver(&log);
    ASSERT_TRUE(client.Login(nsFTP::CLogonInfo("127.0.0.1", static_cast<unsigned short>(rogue.port), "root", "pw", "")));
    std::vector<std::string> names;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.NameList("/etc/enigma2/", names, false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2 + 3));
    EXPECT_TRUE(log.has(c.error)) << c.error;
    // A listing that was cut short must hand back no partial names.
    EXPECT_TRUE(names.empty()) << "nothing of a listing cut short";
    EXPECT_FALSE(client.IsConnected());
  }
}

// A retrieval keeps to the size the server gave and to its limits, whatever the server sends: a
// file shorter or longer than its size, a size no list file has, bytes without end where no size
// is given, a trickle. Nothing beyond the size (or the most a file may have) is written, and the
// last error is the reason, also where a full disk ends the file and the server then hangs up.
struct Retrieval {
  const char *name;
  RogueFtpServer::Mode mode;
  RogueFtpServer::Quirks quirks;
  // The number of bytes the rogue server stores; quirks can announce a different size for it.
  size_t fileSize;
  nsFTP::CFileLimits limits;
  const char *localFile; // nullptr: a file of the test's own folder
  std::string error;
  long long mostWritten; // -1: the local file is not made
  // The upper bound, in seconds, on how long DownloadFile may take.
  int withinSec;
};

// gtest calls this to print a parameter, so failure messages show the case name instead of the
// struct's raw bytes.
void PrintTo(const Retrieval &c, std::ostream *os) { *os << c.name; }

class FtpClientRetrieval : public ::testing::TestWithParam<Retrieval> {};

// CFileLimits is filled field by field; the cases vary only these three, and any other field keeps
// its default.
nsFTP::CFileLimits limitsWith(long long capMs, long long maxBytes, long long windowMs) {
  nsFTP::CFileLimits limits;
  limits.capMs = capMs;
  limits.maxBytes = maxBytes;
  limits.windowMs = windowMs;
  return limits;
}

TEST_P(FtpClientRetrieval, FailsWithItsReasonAndWritesNoMoreThanItMay) {
  const Retrieval &c = GetParam();
  RogueFtpServer rogue(c.mode, 20000, c.quirks);
  rogue.putFile("/etc/enigma2/lamedb", std::string(c.fileSize, 'l'));
  char dir[] = "/tmp/ov-ftp-retrieval-XXXXXX";
  const std::string folder = ::mkdtemp(dir);
  // A fixed target such as /dev/full replaces the file in the folder; the folder is still made and
  // removed.
  const std::string target = c.localFile ? c.localFile : folder + "/lamedb";
  Recorder log;
  CFTPClient client(nsSocket::CreateDefaultBlockingSocketInstance(), 2, 2048, 0);
  client.AttachObserver(&log);
  // The limits are set before the login and the download, so the retrieve below runs under them.
  client.FileLimits(c.limits);
  ASSERT_TRUE(client.Login(nsFTP::CLogonInfo("127.0.0.1", static_cast<unsigned short>(rogue.port), "root", "pw", "")));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(client.DownloadFile("/etc/enigma2/lamedb", target, CRepresentation(CRepresentation::Image), false));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(c.withinSec));
  std::string lastError;
  // Each error overwrites the one before, so only the last survives; if none was reported, the
  // empty string fails the comparison.
  for (const std::string &e : log.events)
    if (e.rfind("error: ", 0) == 0) lastError = e;
  EXPECT_EQ(lastError, "error: " + c.error);
  if (!c.localFile) {
    std::error_code missing;
    // With the error_code overload, a missing file sets missing instead of throwing; written is
    // then (uintmax_t)-1, but that branch does not read it.
    const auto written = std::filesystem::file_size(target, missing);
    if (c.mostWritten < 0)
      EXPECT_TRUE(missing) << "no local file is made";
    else
      EXPECT_LE(static_cast<long long>(written), c.mostWritten);
  }
  client.Logout();
  std::filesystem::remove_all(folder);
}

// Worked numbers: "Shorter" announces 3011 but sends 1505. "SizeTooLargeToMultiply" announces more
// than 67108864 (64 << 20), so no file is made. "TrickleOfALargeFile" announces 60 << 20
// (62914560) bytes and is stopped by the 2000 ms cap. "BelowTheMinimumRate" gets 1 byte in its
// 1000 ms window. The name lambda uses each case's name as its test name, so names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Rogue, FtpClientRetrieval,
    ::testing::Values(
        Retrieval{"Shorter", RogueFtpServer::Mode::Normal, {.announcedSize = 3011}, 1505, {}, nullptr,
                  "the server sent 1505 bytes of /etc/enigma2/lamedb, not the 3011 it gave as its size", 1505, 5},
        Retrieval{"Longer", RogueFtpServer::Mode::Normal, {.announcedSize = 1505}, 3011, {}, nullptr,
                  "the server sent more than the 1505 bytes it gave as the size of /etc/enigma2/lamedb", 1505, 5},
        Retrieval{"SizeTooLargeToMultiply", RogueFtpServer::Mode::TrickleRetrieve, {.announcedSize = 999999999999999999},
                  10, {}, nullptr,
                  "the server gives 999999999999999999 bytes as the size of /etc/enigma2/lamedb, more than the "
                  "67108864 a file may have",
                  -1, 2},
        Retrieval{"EndlessWithoutSize", RogueFtpServer::Mode::FloodRetrieve, {.sizes = RogueFtpServer::Sizes::None},
                  65536, limitsWith(600000, 300000, 30000), nullptr,
                  "the server sent more of /etc/enigma2/lamedb than the 300000 bytes a file may have", 300000, 5},
        // A size the deadline of 1 s per KiB would give a day; the cap ends it.
        Retrieval{"TrickleOfALargeFile", RogueFtpServer::Mode::TrickleRetrieve, {.announcedSize = 60 << 20}, 10,
                  limitsWith(2000, 64 << 20, 30000), nullptr, "the file did not arrive within its time limit of 2 s",
                  10, 2 + 3},
        Retrieval{"BelowTheMinimumRate", RogueFtpServer::Mode::TrickleRetrieve, {}, 4096,
                  limitsWith(600000, 64 << 20, 1000), nullptr,
                  "the server sent 1 bytes of the file in 1 s, less than 1024 bytes per second", 4096, 1 + 3},
        Retrieval{"FullDiskWhileTheServerHangsUp", RogueFtpServer::Mode::FloodRetrieve,
                  {.sizes = RogueFtpServer::Sizes::None}, 65536, {}, "/dev/full",
                  "cannot write in the folder /dev/ (No space left on device)", 0, 5}),
    [](const ::testing::TestParamInfo<Retrieval> &info) { return std::string(info.param.name); });

// Cases: the name is everything after the eighth blank-separated field, so blanks inside a name
// stay and a link's " -> target" is dropped. The size is the fifth field, or -1 when that field is
// not a plain number ("12k"). A line with too few fields gives -1 and becomes the name whole.
TEST(FtpFileStatus, NameIsTheRestAfterEightFieldsAndTheSizeTheFifth) {
  struct Case {
    const char *line, *name;
    long long size;
  } cases[] = {
      {"-rw-r--r--   1 root     root         1234 Dec 14 17:00 lamedb", "lamedb", 1234},
      {"-rw-r--r--   1 root root 1 Jan  1  2020 name with blanks.tv", "name with blanks.tv", 1},
      {"lrwxrwxrwx   1 root root 4 Jan  1 00:00 link -> target", "link", 4},
      {"-rw-r--r--   1 root root 12k Jan  1 00:00 odd size", "odd size", -1},
      {"odd", "odd", -1},
      {"/etc/enigma2/lamedb", "/etc/enigma2/lamedb", -1},
  };
  for (const auto &c : cases) {
    const nsFTP::CFTPFileStatus status(c.line);
    EXPECT_EQ(status.Name(), c.name) << c.line;
    EXPECT_EQ(status.Size(), c.size) << c.line;
  }
}

// 70001 bytes are stored and must come back exactly. A missing file makes FileSize false without
// ending the session; the value left in size after that failure is not checked.
TEST_F(FtpClientTest, FileSizeIsTheServersOrFalse) {
  server.write("/etc/enigma2/lamedb", std::string(70001, 'l'));
  ASSERT_TRUE(login());
  ASSERT_TRUE(client.RepresentationType(image));
  long long size = -1;
  EXPECT_TRUE(client.FileSize("/etc/enigma2/lamedb", size));
  EXPECT_EQ(size, 70001);
  EXPECT_FALSE(client.FileSize("/etc/enigma2/missing", size));
  EXPECT_TRUE(client.IsConnected());
}

} // namespace
