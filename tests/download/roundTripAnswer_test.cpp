// Only the server's reply to the round trip's statement answers it. A peer that speaks the
// protocol, plain and compressed, answers every statement of a download ("bouquets as channels",
// one satellite), of "Update Application Cfg" and of the usage counter as a server does, the round
// trip with the number it asks for, but spoils the reply to the statement before a round trip: the
// last list statement's, the message row's (whose empty reply leads to the version gate) or the
// counter's SELECT. It cuts the reply short with an end marker after 255 packets, so that the
// packet left next carries the number 1, as the first packet of the round trip's reply does: a row
// whose first value is empty, which begins as an OK does, or the server's error. Or it cuts the
// reply short after its first row (after its header at the message row, whose empty reply leads
// to the gate), and a stray OK or the server's error numbered 1 comes before the rest. That packet
// comes just after the round trip's statement, and the rest, with the server's own answer, once
// the client sends another statement, as from a link that holds them back. None is taken for the
// answer: the job ends as a reply that is not its statement's ends it (an error with its own
// text), and concludes nothing: the list not ready, the update's tables and files as they were,
// no old-version box, and at the usage counter, whose failures end nothing, the counter not
// written. A peer that spoils nothing shows that each would have concluded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "core/lang.h"
#include "dbFixture.h"
#include "download/UpdOVC.h"
#include "download/dbServer.h"
#include "download/download.h"
#include "platform/headlessHost.h"
#include "protocolPeer.h"
#include "replyProxy.h"
#include "tests/scopedEnv.h"
#include "updateTables.h"

namespace {

using peerPacket::Row;

enum Fault {
  NONE,
  CUT_LEAVING_ROW,    // after 255 packets; a row whose first value is empty left next
  CUT_LEAVING_ERROR,  // after 255 packets; the server's error left next
  STRAY_OK,           // after the header; an OK numbered 1 after the round trip's statement
  STRAY_ERROR,        // the same with the server's error
  ANOTHER_NUMBER,     // nothing cut; the round trip answered by a whole result of another number
};

// The packets a reply is cut short after, so that the end marker put there carries the number 0,
// and the packet left next the number 1.
constexpr int CUT_AFTER = 255;
const std::string LEFT_ERROR = "PEER error left over";
const std::string STRAY_ERROR_TEXT = "PEER stray error";
constexpr unsigned PEER_ERROR_CODE = 1105;

// The columns a SELECT names, as a server counts them: the commas between SELECT and FROM outside
// parentheses, and one.
size_t columnsOf(const std::string &sql) {
  size_t columns = 1;
  int depth = 0;
  for (size_t i = 0; i < sql.size(); ++i) {
    if (sql.compare(i, 6, " FROM ") == 0 || sql.compare(i, 6, " from ") == 0) break;
    if (sql[i] == '(') depth++;
    else if (sql[i] == ')') depth--;
    else if (sql[i] == ',' && depth == 0) columns++;
  }
  return columns;
}

using Packets = std::vector<std::string>;

Packets result(size_t columns, const std::vector<Row> &rows) {
  Packets out{peerPacket::columnCount(columns)};
  for (size_t c = 0; c < columns; c++) out.push_back(peerPacket::definition("c" + std::to_string(c)));
  out.push_back(peerPacket::endOfRows());
  for (const Row &row : rows) out.push_back(peerPacket::row(row));
  out.push_back(peerPacket::endOfRows());
  return out;
}

// PACKETS numbered on from the reply's first, then what follows numbered from the first again.
void send(ProtocolPeer::Reply &r, const Packets &packets) {
  for (const std::string &p : packets) r.packet(p);
  r.restart();
}

// A server of one satellite whose every statement but three gives no rows; the reply to the
// statement with WHERE in its text is made up of as many rows as reach past the cut, and spoiled
// by FAULT: what is left of it, or a stray, comes just after the next statement (the round trip),
// and the rest of it, with the server's own answer to that statement, once the client sends one
// more, as from a link that holds them back. It notes every statement it receives.
class JobServer {
 public:
  JobServer(bool compressed, Fault fault, const std::string &where, size_t rowsBeforeStray)
      : fault_(fault), where_(where), rowsBeforeStray_(rowsBeforeStray),
        peer_(compressed, [this](ProtocolPeer::Reply &r, const std::string &sql) { answer(r, sql); }) {}

  int port() const { return peer_.port(); }
  std::vector<std::string> statements() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return statements_;
  }
  bool counterWritten() const {
    for (const std::string &s : statements())
      if (s.rfind("UPDATE DravikToolsCounter", 0) == 0) return true;
    return false;
  }

 private:
  void answer(ProtocolPeer::Reply &r, const std::string &sql) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      statements_.push_back(sql);
    }
    for (const Packets &p : late_) send(r, p);
    late_.clear();
    const Packets before = std::move(left_);
    left_.clear();
    const Packets reply = replyTo(sql);
    if (before.empty()) return send(r, reply);
    send(r, before);
    late_ = {rest_, reply};
    rest_.clear();
  }

  Packets replyTo(const std::string &sql) {
    std::smatch roundTrip;
    if (std::regex_match(sql, roundTrip, ROUND_TRIP)) {
      const std::string number = roundTrip[1];
      return result(1, {{fault_ == ANOTHER_NUMBER ? number + "1" : number}});
    }
    // A statement of no result, the round trip of the code before this one among them.
    if (sql.rfind("SELECT", 0) != 0) return {peerPacket::ok()};
    const size_t columns = columnsOf(sql);
    if (sql.find(where_) != std::string::npos) return spoiled(columns);
    if (sql.find("FROM TeamMsg") != std::string::npos) return result(columns, {{"message", "N", "1.0"}});
    if (sql.find("max(counter)") != std::string::npos) return result(columns, {{"1001"}});
    return result(columns, {});
  }

  // The made-up reply, as far as it goes now; what is left of it goes after the next statement.
  Packets spoiled(size_t columns) {
    const size_t header = columns + 2, cut = CUT_AFTER - header;
    std::vector<Row> rows(cut + 2, Row(columns, std::string("1")));
    // The first row past the cut: its first value empty, it begins as an OK packet does, and the
    // values after it read as an OK's fields (no status flag that asks for more).
    rows[cut] = Row(columns, std::string("12345"));
    rows[cut][0] = "";
    Packets whole = result(columns, rows);
    if (fault_ == NONE || fault_ == ANOTHER_NUMBER) return whole;
    const bool cutLate = fault_ == CUT_LEAVING_ROW || fault_ == CUT_LEAVING_ERROR;
    const size_t kept = header + (cutLate ? cut : rowsBeforeStray_);
    Packets now(whole.begin(), whole.begin() + static_cast<long>(kept));
    now.push_back(peerPacket::endOfRows());
    const Packets left(whole.begin() + static_cast<long>(kept), whole.end());
    if (fault_ == CUT_LEAVING_ROW) {
      left_ = {left.front()};
      rest_.assign(left.begin() + 1, left.end());
    } else if (fault_ == CUT_LEAVING_ERROR) {
      left_ = {peerPacket::error(PEER_ERROR_CODE, LEFT_ERROR)};
    } else {
      left_ = {fault_ == STRAY_OK ? peerPacket::ok() : peerPacket::error(PEER_ERROR_CODE, STRAY_ERROR_TEXT)};
      rest_ = left;
    }
    return now;
  }

  // A SELECT of a number, as a server reads it, a comment before it or not.
  const std::regex ROUND_TRIP{R"(SELECT\s+(?:/\*[^*]*\*/\s*)?([0-9]+))"};
  const Fault fault_;
  const std::string where_;
  const size_t rowsBeforeStray_;
  // The peer's thread alone touches them: what goes just after the next statement, and what after
  // the one after it, in groups each numbered from a reply's first.
  Packets left_, rest_;
  std::vector<Packets> late_;
  mutable std::mutex mutex_;
  std::vector<std::string> statements_;
  // Last: its thread stops before the rest goes.
  ProtocolPeer peer_;
};

enum Job { DOWNLOAD, UPDATE };

// Which reply is spoiled, and what the job's end tells of it.
struct Where {
  const char *name;
  Job job;
  const char *statement;   // a part of its text
  size_t rowsBeforeStray;  // the rows the reply keeps before a stray's cut (the message row's none)
  bool concludes;          // the job ends in success all the same: the lists were found whole
};
const Where LAST_LIST{"the download's last list statement", DOWNLOAD, "SELECT DISTINCT cf.sat_id", 1, false},
    UPDATE_LAST{"the update's last statement", UPDATE, "position=0 and sat_id > 199", 1, false},
    VERSION{"the message row, before the version gate", DOWNLOAD, "FROM TeamMsg", 0, false},
    COUNTER{"the usage counter's SELECT", DOWNLOAD, "max(counter)", 1, true};

struct Case {
  const char *name;
  Fault fault;
  const Where &where;
};
// A one-column row whose value is empty is too short to begin as an OK, so the counter's reply is
// not cut leaving one; and no reply to the message row reaches the gate after 255 packets.
const Case CASES[] = {
    {"a cut leaving a row of an empty first value", CUT_LEAVING_ROW, LAST_LIST},
    {"a cut leaving the server's error", CUT_LEAVING_ERROR, LAST_LIST},
    {"a stray OK on a cut", STRAY_OK, LAST_LIST},
    {"a stray error on a cut", STRAY_ERROR, LAST_LIST},
    {"a whole answer of another number", ANOTHER_NUMBER, LAST_LIST},
    {"a cut leaving a row of an empty first value", CUT_LEAVING_ROW, UPDATE_LAST},
    {"a cut leaving the server's error", CUT_LEAVING_ERROR, UPDATE_LAST},
    {"a stray OK on a cut", STRAY_OK, UPDATE_LAST},
    {"a stray error on a cut", STRAY_ERROR, UPDATE_LAST},
    {"a stray OK on a cut", STRAY_OK, VERSION},
    {"a stray error on a cut", STRAY_ERROR, VERSION},
    {"a cut leaving the server's error", CUT_LEAVING_ERROR, COUNTER},
    {"a stray OK on a cut", STRAY_OK, COUNTER},
    {"a stray error on a cut", STRAY_ERROR, COUNTER},
};

}  // namespace

class RoundTripAnswerTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    std::strcpy(cfgParam.mySqlIP, "127.0.0.1");
    select({{130}});
    tables = UpdateTables::now();
    char d[] = "/tmp/roundTripXXXXXX";
    ASSERT_NE(mkdtemp(d), nullptr);
    dir = d;
    cfgPath = dir + "/Default.cfg";
    p.cfgFile = cfgPath.data();
  }
  void TearDown() override {
    if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
    DbTest::TearDown();
  }
  // JOB against SERVER, its closing box answered.
  int runAgainst(const JobServer &server, Job job) {
    ScopedEnv port("OV_DB_PORT", std::to_string(server.port()));
    platform::headless().clear();
    platform::headless().answerMessageBox("", IDOK);
    return job == DOWNLOAD ? static_cast<int>(DownloadDataCh(&p)) : updOVC(&p, dir.c_str());
  }
  bool exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }
  // Each case starts from the same tables, without the update's files.
  void startCase() {
    tables.restore();
    for (const char *name : {"/Default.cfg", "/OVconfig.ovc"}) unlink((dir + name).c_str());
    cfgParam.showForum = 0;
    std::strcpy(cfgParam.pVer, "");
  }

  std::string dir, cfgPath;
  // The tables the update replaces or adds to, as SetUp made them.
  UpdateTables tables{};
};

// The peer as a server: every job concludes, the counter is written and the update's files too.
TEST_F(RoundTripAnswerTest, APeerThatSpoilsNothingLetsEveryJobConclude) {
  for (bool compressed : {false, true})
    for (const Where *w : {&LAST_LIST, &UPDATE_LAST, &VERSION, &COUNTER}) {
      SCOPED_TRACE(std::string(compressed ? "compressed, " : "plain, ") + w->name);
      startCase();
      JobServer server(compressed, NONE, w->statement, w->rowsBeforeStray);
      EXPECT_EQ(runAgainst(server, w->job), 0) << status(1);
      EXPECT_TRUE(listReady());
      if (w->job == DOWNLOAD) EXPECT_TRUE(server.counterWritten());
      else EXPECT_TRUE(exists(dir + "/OVconfig.ovc") && exists(cfgPath));
    }
}

TEST_F(RoundTripAnswerTest, NothingButTheServersReplyToTheRoundTripAnswersIt) {
  for (bool compressed : {false, true})
    for (const Case &c : CASES) {
      SCOPED_TRACE(std::string(compressed ? "compressed, " : "plain, ") + c.name + " at " + c.where.name);
      startCase();
      JobServer server(compressed, c.fault, c.where.statement, c.where.rowsBeforeStray);
      const int result = runAgainst(server, c.where.job);
      EXPECT_FALSE(server.counterWritten()) << "the counter written";
      EXPECT_NE(cfgParam.showForum, 2) << "told as an old version";
      if (c.where.concludes) {
        EXPECT_EQ(result, 0) << status(1);
        EXPECT_TRUE(listReady());
        continue;
      }
      EXPECT_EQ(result, 1);
      EXPECT_FALSE(listReady());
      EXPECT_EQ(status(0), MsgLang.errTitle);
      const std::string told = c.fault == CUT_LEAVING_ERROR ? LEFT_ERROR
                               : c.fault == STRAY_ERROR     ? STRAY_ERROR_TEXT
                                                            : std::string(MsgLang.dbStrayAnswer);
      EXPECT_EQ(status(1), told);
      EXPECT_TRUE(boxes().empty());
      EXPECT_EQ(cfgParam.showForum, 0);
      EXPECT_STREQ(cfgParam.pVer, "") << "the version text taken from a reply not known whole";
      EXPECT_FALSE(exists(cfgPath)) << "Default.cfg written";
      EXPECT_FALSE(exists(dir + "/OVconfig.ovc")) << "OVconfig.ovc written";
      tables.expectUnchanged();
    }
}

// A limit, which docs/download.md names ("What the checks do not hold"), not a fault mended: a block of 256 rows repeated, or left out,
// within a reply through a link before the test server, plain and compressed, keeps every packet's
// number in turn and leaves nothing over, so the reply passes as whole and the round trip after it
// is answered. Only an encrypted connection to a verified server keeps a link from doing so.
TEST_F(RoundTripAnswerTest, ABlockOf256RowsRepeatedOrLeftOutPassesAsWhole) {
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT"));
  constexpr uint64_t ROWS = 300;
  const struct {
    const char *name;
    ReplyProxy::Fault fault;
    uint64_t held;
  } cases[] = {{"repeated", ReplyProxy::BLOCK_REPEATED, ROWS + ReplyProxy::BLOCK},
               {"left out", ReplyProxy::BLOCK_LEFT_OUT, ROWS - ReplyProxy::BLOCK}};
  for (bool compressed : {false, true})
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(compressed ? "compressed, " : "plain, ") + c.name);
      ReplyProxy proxy(serverPort, compressed, c.fault, 1);
      ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
      DbSession s(&p);
      ASSERT_TRUE(dbConnect(s)) << status(1);
      DbResult r;
      const Statement numbers{1, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                     std::to_string(ROWS) + ") SELECT i FROM n"};
      ASSERT_TRUE(dbQuery(s, numbers, nullptr, r)) << status(1);
      EXPECT_EQ(r.rows, c.held);
      EXPECT_TRUE(dbNothingMore(s, true)) << status(1);
    }
}
