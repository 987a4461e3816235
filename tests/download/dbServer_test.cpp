// The server session: connection failures, time-outs, the message row and version gate, a
// failing query, the usage counter, and what each leaves on the screen.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "core/formatText.h"
#include "core/lang.h"
#include "core/timeSettings.h"
#include "dbFixture.h"
#include "download/connectFailure.h"
#include "download/dbServer.h"
#include "platform/headlessHost.h"
#include "proxyLink.h"
#include "tests/platform/loopback_listener.h"
#include "tests/scopedEnv.h"
#include "trickleProxy.h"

namespace {

// A listening socket on loopback that never answers, or (closed) a port where nothing listens.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool listening) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    port = ntohs(a.sin_port);
    if (listening) listen(fd, 4);
    else close();
  }
  ~LoopbackPort() { close(); }
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int port = 0;

 private:
  int fd = -1;
};

// A server that takes one connection, sends BYTES (nothing, or the start of a greeting), then
// closes it or falls silent.
class GreetingPeer {
 public:
  enum Then { CLOSE, SILENCE };
  GreetingPeer(std::string bytes, Then then)
      : listener(listenOnLoopback(port)), thread([this, bytes, then] {
          client = accept(listener, nullptr, nullptr);
          if (client < 0) return;
          send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
          if (then == CLOSE) ::close(client);
        }) {}
  ~GreetingPeer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
    if (client >= 0) ::close(client);
  }
  int port = 0;

 private:
  int listener;
  int client = -1;
  std::thread thread;
};

// What a MariaDB server's greeting starts with: its length, the sequence number, the protocol
// version and the start of the server's version.
const std::string GREETING_START("\x5b\x00\x00\x00\x0a" "5.5.5-10.11", 16);

}  // namespace

class DbFailureTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    select({{130}});
    // What an earlier download left is emptied at the start whatever follows.
    satDB.count = chDB.count = 5;
    Report.tv = 7;
  }
  void expectFailedWith(const std::string &text) {
    EXPECT_EQ(status(0), MsgLang.errTitle);
    EXPECT_EQ(status(1), text);
    EXPECT_FALSE(listReady());
    EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
    EXPECT_EQ(chDB.count, 0);
    EXPECT_EQ(Report.tv, 0);
  }
};

// The status bar keeps one fixed text for every failed connection; a box behind it gives the
// cause: the connector's own words where they say it (the server's refusal of the login or of the
// database), ours where they do not (a refused connection, a server that never answers, one that
// answers too slowly, by a silence or a trickle, and one that closes the connection). The overall
// limit counts from the connection's start, so a trickled greeting ends soon after its base.
TEST_F(DbFailureTest, EveryConnectionFailureShowsTheFixedTextAndItsCauseInABox) {
  LoopbackPort closed(false), silent(true);
  GreetingPeer closesAtOnce("", GreetingPeer::CLOSE), closesInGreeting(GREETING_START, GreetingPeer::CLOSE),
      silentInGreeting(GREETING_START, GreetingPeer::SILENCE);
  TrickleProxy trickle(std::atoi(std::getenv("OV_DB_PORT")), 1, std::chrono::milliseconds(200));  // 5 bytes/s
  // Both waits take 1 s here: which of them ends it, and so is named, is left to the clock.
  const std::string noAnswer = "(1 s).";
  struct {
    const char *name;
    std::string port, password, database, cause;
    bool causeWhole;  // the cause is the whole reason, or a part of the server's text
  } cases[] = {
      {"nothing listens", std::to_string(closed.port), cfgParam.mySqlPwd, cfgParam.mySqlDB, MsgLang.dbRefused, true},
      {"wrong password", std::getenv("OV_DB_PORT"), "not-the-password", cfgParam.mySqlDB,
       "Access denied for user '" + std::string(cfgParam.mySqlUsr) + "'", false},
      {"unknown database", std::getenv("OV_DB_PORT"), cfgParam.mySqlPwd, "no_such_db", "to database 'no_such_db'",
       false},
      {"a server that never answers", std::to_string(silent.port), cfgParam.mySqlPwd, cfgParam.mySqlDB, noAnswer,
       false},
      {"a greeting that stops", std::to_string(silentInGreeting.port), cfgParam.mySqlPwd, cfgParam.mySqlDB,
       MsgLang.dbSlowAnswer, true},
      {"a greeting that trickles", std::to_string(trickle.port()), cfgParam.mySqlPwd, cfgParam.mySqlDB,
       MsgLang.dbSlowAnswer, true},
      {"a server that closes at once", std::to_string(closesAtOnce.port), cfgParam.mySqlPwd, cfgParam.mySqlDB,
       MsgLang.dbClosed, true},
      {"a server that closes in its greeting", std::to_string(closesInGreeting.port), cfgParam.mySqlPwd,
       cfgParam.mySqlDB, MsgLang.dbClosed, true},
  };
  ScopedEnv connectTimeout("OV_DB_CONNECT_TIMEOUT", "1");
  ScopedEnv base("OV_DB_DOWNLOAD_TIMEOUT", "1");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv port("OV_DB_PORT", c.port);
    std::snprintf(cfgParam.mySqlPwd, sizeof cfgParam.mySqlPwd, "%s", c.password.c_str());
    std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", c.database.c_str());
    platform::headless().clear();
    platform::headless().answerMessageBox("", IDOK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runJob(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    expectFailedWith(DB_CONNECT_FAILED);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string head = std::string(DB_CONNECT_FAILED) + "\r\n";
    ASSERT_EQ(boxes()[0].text.rfind(head, 0), 0u) << boxes()[0].text;
    const std::string cause = boxes()[0].text.substr(head.size());
    if (c.causeWhole) EXPECT_EQ(cause, c.cause);
    else EXPECT_NE(cause.find(c.cause), std::string::npos) << cause;
    EXPECT_EQ(boxes()[0].caption, MsgLang.errTitle);
    EXPECT_EQ(boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  }
}

// A server that accepts and says nothing: the box names the setting whose time ended the wait,
// with its value, whichever is the shortest.
TEST_F(DbFailureTest, NoAnswerNamesTheWaitThatEndedIt) {
  LoopbackPort silent(true);
  ScopedEnv port("OV_DB_PORT", std::to_string(silent.port));
  const struct {
    const char *download, *connect, *read, *setting;
    int seconds;
  } cases[] = {
      {"2", "5", "10", "DB_DOWNLOAD_TIMEOUT", 2},
      {"1", "120", "10", "DB_DOWNLOAD_TIMEOUT", 1},
      {"60", "1", "10", "DB_CONNECT_TIMEOUT", 1},
      {"60", "2", "1", "DB_CONNECT_TIMEOUT", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.download) + " " + c.connect + " " + c.read);
    ScopedEnv download("OV_DB_DOWNLOAD_TIMEOUT", c.download), connect("OV_DB_CONNECT_TIMEOUT", c.connect),
        read("OV_DB_READ_TIMEOUT", c.read);
    platform::headless().clear();
    platform::headless().answerMessageBox("", IDOK);
    EXPECT_EQ(runJob(), 1);
    expectFailedWith(DB_CONNECT_FAILED);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              std::string(DB_CONNECT_FAILED) + "\r\n" + formatText(MsgLang.dbNoAnswer, c.setting, c.seconds));
  }
}

// A wait that ran out and that the connector got past, such as its wait for the first of a host
// name's addresses when the second one answers, is no cause of what fails after it: a refused
// login, or a statement's error, is told with the server's text alone.
TEST_F(DbFailureTest, AWaitTheConnectorGotPastIsNoCauseOfALaterFailure) {
  const auto ranOutThenReady = [](DownloadLimit &limit, int socket) {
    EXPECT_EQ(limit.wait(socket, true, 1), 0) << "nothing comes";
    EXPECT_EQ(limit.wait(socket, false, 10000), 1) << "a connected socket takes bytes";
  };
  {
    SCOPED_TRACE("a refused login, after an address that never answers");
    LoopbackPort silent(true);
    const int first = connectToServer(silent.port);
    ASSERT_GE(first, 0);
    MYSQL *conn = mysql_init(nullptr);
    {
      DownloadLimit limit(conn, timeSetting(TimeKey::DB_DOWNLOAD));
      ranOutThenReady(limit, first);
      ASSERT_EQ(mysql_real_connect(conn, cfgParam.mySqlIP, cfgParam.mySqlUsr, "not-the-password", cfgParam.mySqlDB,
                                   std::atoi(std::getenv("OV_DB_PORT")), nullptr, 0),
                nullptr);
      const std::string refusal = mysql_error(conn);
      EXPECT_EQ(refusal.rfind("Access denied for user '" + std::string(cfgParam.mySqlUsr) + "'", 0), 0u) << refusal;
      EXPECT_EQ(connectFailure(MsgLang, conn, limit), refusal);
    }
    mysql_close(conn);
    close(first);
  }
  {
    SCOPED_TRACE("a statement's error, on the connection that answered");
    DbSession s(&p);
    ASSERT_TRUE(dbConnect(s)) << status(1);
    ranOutThenReady(*s.limit, mysql_get_socket(s.conn));
    DbResult r;
    EXPECT_FALSE(dbQuery(s, {1, "SELECT no_such_column FROM Sats"}, nullptr, r));
    const std::string error = mysql_error(s.conn);
    EXPECT_EQ(error.rfind("Unknown column 'no_such_column'", 0), 0u) << error;
    EXPECT_EQ(status(1), error);
  }
}

// A link that passes a few bytes now and then keeps every read alive, which the read time-out
// alone never ends: the download's overall limit does, soon after its base, and says so. (It is
// fast enough for the connection to be made within the base; a slower one ends the connection.)
TEST_F(DbFailureTest, ATricklingLinkEndsTheDownloadAtItsOverallLimit) {
  TrickleProxy link(std::atoi(std::getenv("OV_DB_PORT")), 64, std::chrono::milliseconds(125));  // 512 bytes/s
  ScopedEnv port("OV_DB_PORT", std::to_string(link.port()));
  ScopedEnv base("OV_DB_DOWNLOAD_TIMEOUT", "1");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(runJob(), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(status(0), MsgLang.errTitle);
  EXPECT_TRUE(status(1).ends_with(MsgLang.dbTooSlow)) << status(1);
  EXPECT_FALSE(listReady());
  EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
}

// A slow but real link (4 KiB/s) meets the overall limit however long the download takes: each KiB
// that came gives it a second more, and the whole list comes, well past the base. The base is
// what the server's first answers and the link's pauses use up before the rows' bytes earn their
// time (a loaded process under the sanitizers spent above 0.7 s of it); the link's pauses make
// the download last some 7 s on any machine.
TEST_F(DbTest, ASlowLinkMeetsTheOverallLimit) {
  constexpr int BASE_SECONDS = 5;
  TrickleProxy link(std::atoi(std::getenv("OV_DB_PORT")), 512, std::chrono::milliseconds(125));
  ScopedEnv port("OV_DB_PORT", std::to_string(link.port()));
  ScopedEnv base("OV_DB_DOWNLOAD_TIMEOUT", std::to_string(BASE_SECONDS));
  select(SEED_SATS);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run(), 0) << status(1);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(BASE_SECONDS))
      << "longer than the base, " << link.passed() << " bytes";
  EXPECT_GT(chDB.count, 0);
}

TEST_F(DbFailureTest, FailingQueryShowsTheClientErrorBehindItsName) {
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s_noaudio", std::getenv("OV_DB_NAME"));
  EXPECT_EQ(runJob(), 1);
  EXPECT_EQ(status(0), MsgLang.errTitle);
  EXPECT_EQ(status(1).rfind("selectAudio: ", 0), 0u) << status(1);
  EXPECT_NE(status(1).find("ChannelAudio"), std::string::npos) << status(1);
  EXPECT_FALSE(listReady());
  EXPECT_GT(chDB.count, 0);  // what was read so far stays
}

TEST_F(DbFailureTest, VersionGateStopsAVersionWithoutMessageRow) {
  // 2.3 has a row that is no longer in use; the key with a quote must not widen the query.
  for (const char *version : {"9.9", "2.3", "2.5' OR '1'='1"}) {
    SCOPED_TRACE(version);
    std::snprintf(cfgParam.appVersion, sizeof cfgParam.appVersion, "%s", version);
    cfgParam.showForum = 0;
    platform::headless().clear();
    platform::headless().answerMessageBox("", IDOK);
    EXPECT_EQ(runJob(), 1);
    expectFailedWith(MsgLang.opCanceled);
    EXPECT_EQ(cfgParam.showForum, 2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, MsgLang.oldVersion);
    EXPECT_EQ(boxes()[0].caption, MsgLang.errTitle);
    EXPECT_EQ(boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(satDB.count, 0);
  }
}

TEST_F(DbTest, OlderVersionInUseIsServedWithItsOwnMessage) {
  std::strcpy(cfgParam.appVersion, "2.4");
  select({{28}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(cfgParam.showForum, 1);  // its row says "Y"
  EXPECT_STREQ(cfgParam.pVer, "1.3.0");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("non \xE8 pi\xF9 supportata"), std::string::npos);  // Windows-1252
}

TEST_F(DbTest, MessageRowsSetForumAndPluginVersionExactly) {
  struct {
    const char *version;
    int showForum;
    const char *pVer, *message;
  } cases[] = {
      // Two rows in force: the last one's message and version stand, "Y" of either one counts,
      // and a plug-in version is cut to 15 characters.
      {"2.5m", 1, "1.5.0-beta.buil", "Second row"},
      // Only "Y" itself asks for the web page.
      {"2.5y", 0, "1.4.2", "Lower case"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    std::snprintf(cfgParam.appVersion, sizeof cfgParam.appVersion, "%s", c.version);
    cfgParam.showForum = 0;
    select({{28}});
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(cfgParam.showForum, c.showForum);
    EXPECT_STREQ(cfgParam.pVer, c.pVer);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string(MsgLang.dbReadOk) + "\r\n\r\n" + c.message);
  }
}

TEST_F(DbTest, EachDownloadCountsOnceForItsApplication) {
  std::strcpy(cfgParam.appVersion, "2.5c");  // a key of this test alone
  // Copies of this test that run at once count on the same server: one at a time.
  ASSERT_EQ(sqlInt("SELECT GET_LOCK('Ostravell2.5c', 600)"), 1);
  select({{28}});
  const std::string counter = "SELECT counter FROM DravikToolsCounter WHERE application = ";
  long long before = sqlInt(counter + "'Ostravell2.5c'");
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(sqlInt(counter + "'Ostravell2.5c'"), before + 1);
  EXPECT_EQ(sqlInt(counter + "'Ostravell2.5d'"), 7);
}

TEST(FieldReading, NumbersAreLeadingDigitsAndNullsAreEmpty) {
  const char *values[] = {"12345", "27500abc", "abc", nullptr, "-7", " 42", "99999999999", ""};
  MYSQL_ROW row = const_cast<MYSQL_ROW>(values);
  int expected[] = {12345, 27500, 0, 0, -7, 42, 2147483647, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(fieldInt(row, i), expected[i]) << i;
  char small[5];
  fieldText(small, row, 0);
  EXPECT_STREQ(small, "1234");
  fieldText(small, row, 3);
  EXPECT_STREQ(small, "");
}
