// The statements of a download as the server receives them. The job sends each statement while it
// still works on the rows of the one before, but the server gets the texts and the order of the
// list type's steps, as tests/download/data/statements-*.sql hold them (written by the job that
// sent each statement only once it had handled the rows before). A failure at any statement ends
// the job as its step's failure does, and nothing is sent after it; the version gate lets nothing
// past it but the round trip that shows the connection held nothing more, each round trip with a
// number of its own; the usage counter's UPDATE carries the value that its SELECT read. A reply
// that is not its statement's is refused before it is read, so no later reply is taken for the
// wrong statement.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/lang.h"
#include "download/DownloadDataBSat.h"
#include "download/DownloadDataFSat.h"
#include "download/download.h"
#include "download/roundTrip.h"
#include "download/statementAhead.h"
#include "groupListFixture.h"
#include "replyProxy.h"
#include "statementProxy.h"
#include "tests/readFile.h"
#include "tests/scopedEnv.h"

namespace {

struct ListType {
  const char *name;
  DWORD(WINAPI *job)(LPVOID);
  const char *statements;  // below the repository
  bool prefixed;           // names its failing statements, as "bouquets as channels" does
};
const ListType LIST_TYPES[] = {
    {"bouquets as channels", DownloadDataCh, "tests/download/data/statements-ch.sql", true},
    {"bouquets as satellites", DownloadDataBSat, "tests/download/data/statements-bsat.sql", false},
    {"favourites as satellites", DownloadDataFSat, "tests/download/data/statements-fsat.sql", false},
};

// How the failure of each statement shows in status-bar part 1, by the start of its text and, where
// it is given, of the statement before it: the client's text behind the step's prefix (the first
// for "bouquets as channels", the second for the other two; null for none). The usage counter's
// statements, and the round trip between them, fail without a word. The server's error answers
// no round trip: only the number it asks for does.
struct StepFailure {
  const char *start;
  const char *channelsPrefix, *groupsPrefix;
  bool ignored;
  const char *after = nullptr;
};
const StepFailure STEP_FAILURES[] = {
    {"SELECT msg, show_forum", nullptr, nullptr, false},
    {"SELECT sat_id, substr(sat_name", nullptr, nullptr, false},
    {"SELECT t.sat_id", "selectCmd: ", "selectCmd: ", false},
    {"SELECT substr(sat_name", nullptr, nullptr, false},
    {"SELECT sat_id, stp_id, tp_name", "selectCmd: ", nullptr, false},
    {"SELECT c.sat_id", "selectCmd: ", nullptr, false},
    {"SELECT a.stp_id", "selectAudio: ", nullptr, false},
    {"SELECT stp_id, sid, cas_id", nullptr, nullptr, false},
    {"SELECT fav_id", "selectFav: ", nullptr, false},
    {"SELECT DISTINCT cf.sat_id", "selectChFav: ", nullptr, false},
    {ROUND_TRIP_PREFIX, nullptr, nullptr, true, "SELECT max(counter)"},
    {ROUND_TRIP_PREFIX, nullptr, nullptr, false},
    {"SELECT max(counter)", nullptr, nullptr, true},
    {"UPDATE DravikToolsCounter", nullptr, nullptr, true},
};

// The step of statement AT (from 1) of ALL.
const StepFailure &stepOf(const std::vector<std::string> &all, size_t at) {
  const std::string &statement = all[at - 1];
  for (const StepFailure &f : STEP_FAILURES)
    if (statement.rfind(f.start, 0) == 0 && (!f.after || (at > 1 && all[at - 2].rfind(f.after, 0) == 0))) return f;
  ADD_FAILURE() << "a statement of no step: " << statement;
  return STEP_FAILURES[0];
}

const std::regex COUNTER_VALUE("SET counter = [0-9]+ ");

// Whether S is a round trip: its prefix and a number.
bool isRoundTrip(const std::string &s) {
  const size_t prefix = std::strlen(ROUND_TRIP_PREFIX);
  return s.rfind(ROUND_TRIP_PREFIX, 0) == 0 && s.size() > prefix &&
         s.find_first_not_of("0123456789", prefix) == std::string::npos;
}

// The statements with the counter's value, which grows with every download, and the round trips'
// numbers, drawn for each, as N.
std::string withoutCounterValue(const std::vector<std::string> &statements) {
  std::string text;
  for (const std::string &s : statements) {
    if (isRoundTrip(s)) text += std::string(ROUND_TRIP_PREFIX) + "N\n";
    else text += std::regex_replace(s, COUNTER_VALUE, "SET counter = N ") + "\n";
  }
  return text;
}

std::vector<std::string> firstOf(const std::vector<std::string> &all, size_t n) {
  return std::vector<std::string>(all.begin(), all.begin() + std::min(n, all.size()));
}

}  // namespace

// The jobs of every satellite through a proxy before the test server.
class StatementTest : public GroupListTest {
 protected:
  void SetUp() override {
    GroupListTest::SetUp();
    if (IsSkipped()) return;
    select(SEED_SATS);
  }
  // The job of TYPE through PROXY; its result.
  template <class Proxy>
  int runThrough(const ListType &type, const Proxy &proxy) {
    ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
    return runList(type.job);
  }
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT") ? std::getenv("OV_DB_PORT") : "0");
};

class StatementOrderTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (IsSkipped()) return;
    useOwnDatabase();
  }
  long long counter() {
    return sqlInt("SELECT counter FROM DravikToolsCounter WHERE application = 'Ostravell2.5'");
  }
};

// On the shared database, so that copies of it may run at once.
class StrayReplyTest : public StatementTest {
 protected:
  // What the list holds.
  std::array<int, 5> held() const { return {satDB.count, tpDB.count, chDB.count, favDB.count, chFavDB.count}; }
};

TEST_F(StatementOrderTest, TheServerReceivesTheStatementsOfTheStepsInTheirOrder) {
  for (const ListType &type : LIST_TYPES) {
    SCOPED_TRACE(type.name);
    const unsigned droppedBefore = StatementAhead::dropped();
    const long long before = counter();
    StatementProxy proxy(serverPort);
    ASSERT_EQ(runThrough(type, proxy), 0) << status(1);
    const std::vector<std::string> sent = proxy.statements();
    EXPECT_EQ(withoutCounterValue(sent), readFile(std::string(OV_SOURCE_DIR) + "/" + type.statements));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "UPDATE DravikToolsCounter SET counter = " + std::to_string(before + 1) +
                               " WHERE application = 'Ostravell2.5'");
    EXPECT_EQ(counter(), before + 1);
    EXPECT_EQ(StatementAhead::dropped(), droppedBefore) << "a reply sent ahead for another statement";
  }
}

// Each statement in turn fails, by an error the server answers or by a connection it closes: the
// job ends as that step's failure ends it (the counter's alone end nothing), and sends nothing
// after it, whatever went ahead of its turn before.
TEST_F(StatementOrderTest, AFailureAtAnyStatementEndsTheJobAsItsStepDoesAndNothingFollows) {
  for (const ListType &type : LIST_TYPES) {
    StatementProxy whole(serverPort);
    ASSERT_EQ(runThrough(type, whole), 0) << status(1);
    const std::vector<std::string> all = whole.statements();
    for (StatementProxy::Fault fault : {StatementProxy::ERROR_REPLY, StatementProxy::CLOSE})
      for (size_t at = 1; at <= all.size(); ++at) {
        SCOPED_TRACE(std::string(type.name) + (fault == StatementProxy::CLOSE ? ", closed at " : ", error at ") +
                     std::to_string(at) + ": " + all[at - 1]);
        const StepFailure &step = stepOf(all, at);
        StatementProxy proxy(serverPort, fault, at);
        const int result = runThrough(type, proxy);
        EXPECT_EQ(withoutCounterValue(proxy.statements()), withoutCounterValue(firstOf(all, at)));
        if (step.ignored) {
          EXPECT_EQ(result, 0);
          EXPECT_TRUE(listReady());
          continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(listReady());
        EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
        EXPECT_EQ(status(0), MsgLang.errTitle);
        const char *prefix = type.prefixed ? step.channelsPrefix : step.groupsPrefix;
        const std::string expected = std::string(prefix ? prefix : "");
        if (fault == StatementProxy::ERROR_REPLY) EXPECT_EQ(status(1), expected + StatementProxy::ERROR_TEXT);
        else EXPECT_EQ(status(1).rfind(expected, 0), 0u) << status(1);
        EXPECT_TRUE(boxes().empty());
      }
  }
}

TEST_F(StatementOrderTest, NothingPassesTheVersionGate) {
  std::strcpy(cfgParam.appVersion, "9.9");
  for (const ListType &type : LIST_TYPES) {
    SCOPED_TRACE(type.name);
    StatementProxy proxy(serverPort);
    EXPECT_EQ(runThrough(type, proxy), 1);
    EXPECT_EQ(status(1), MsgLang.opCanceled);
    const std::vector<std::string> sent = proxy.statements();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("SELECT msg, show_forum", 0), 0u) << sent[0];
    EXPECT_TRUE(isRoundTrip(sent[1])) << sent[1];
  }
}

// A reply that is not its statement's, at the first and the second statement, at the first and
// the last membership statement and the one after the first, at the round trip after the lists,
// and at the usage counter's three, plain and compressed: a packet of the reply before it that the server sent late (an OK, or a row),
// which the client finds in its socket once it has read that reply whole and sent the statement;
// a packet numbered as the statement's reply, just before it (an OK, which answers no statement of
// columns, or a row that begins as the reply does, with its column count); or the reply's first
// packet, or first compressed packet, numbered otherwise. Taken for the statement's reply, a stray
// packet would shift every later reply onto the statement after its own, and the job could end in
// success with rows missing. It is refused before the client takes the reply, and told as the
// step's failure with our text, never as an old version; at the counter's statements, whose
// failures end nothing, the list is whole. An OK numbered as the reply to a round trip is no
// answer to it either.
TEST_F(StrayReplyTest, AReplyThatIsNotItsStatementsIsRefusedBeforeItIsRead) {
  const struct {
    const char *name;
    bool compressed;
  } protocols[] = {{"plain", false}, {"compressed", true}};
  const struct {
    const char *name;
    ReplyProxy::Fault fault;
    bool compressedOnly;
  } faults[] = {{"a stray OK", ReplyProxy::STRAY_OK, false},
                {"a stray row", ReplyProxy::STRAY_ROW, false},
                {"an OK numbered as the reply", ReplyProxy::OK_AS_REPLY, false},
                {"a row numbered as the reply", ReplyProxy::ROW_AS_REPLY, false},
                {"its first packet renumbered", ReplyProxy::FIRST_PACKET_RENUMBERED, false},
                {"its first compressed packet renumbered", ReplyProxy::FIRST_FRAME_RENUMBERED, true}};
  for (const ListType &type : LIST_TYPES) {
    StatementProxy whole(serverPort);
    ASSERT_EQ(runThrough(type, whole), 0) << status(1);
    const std::array<int, 5> server = held();
    const std::vector<std::string> all = whole.statements();
    // The number of the first, or the last, statement that starts with START.
    const auto numberOf = [&all](const char *start, bool last = false) {
      size_t found = 0;
      for (size_t i = 0; i < all.size(); ++i)
        if (all[i].rfind(start, 0) == 0 && (last || found == 0)) found = i + 1;
      if (found == 0) ADD_FAILURE() << "no statement " << start;
      return found ? found : all.size();
    };
    const size_t membership = numberOf("SELECT DISTINCT cf.sat_id"), counter = numberOf("SELECT max(counter)");
    const size_t lastMembership = numberOf("SELECT DISTINCT cf.sat_id", true);
    for (size_t at : {size_t(1), size_t(2), membership, membership + 1, lastMembership, lastMembership + 1, counter,
                      counter + 1, counter + 2})
      for (const auto &protocol : protocols)
        for (const auto &f : faults) {
          if (f.compressedOnly && !protocol.compressed) continue;
          SCOPED_TRACE(std::string(type.name) + ", " + protocol.name + ", " + f.name + " at " + std::to_string(at) +
                       ": " + all[at - 1]);
          const StepFailure &step = stepOf(all, at);
          cfgParam.showForum = 0;
          ReplyProxy proxy(serverPort, protocol.compressed, f.fault, at);
          const int result = runThrough(type, proxy);
          if (result == 0) {
            EXPECT_EQ(held(), server) << "success with rows the server holds missing";
          }
          if (step.ignored) {
            EXPECT_EQ(result, 0) << status(1);
            EXPECT_TRUE(listReady());
            continue;
          }
          EXPECT_EQ(result, 1);
          EXPECT_FALSE(listReady());
          EXPECT_EQ(status(0), MsgLang.errTitle);
          const char *prefix = type.prefixed ? step.channelsPrefix : step.groupsPrefix;
          EXPECT_EQ(status(1), std::string(prefix ? prefix : "") + MsgLang.dbStrayAnswer);
          EXPECT_TRUE(boxes().empty());
          EXPECT_EQ(cfgParam.showForum, 0) << "told as an old version";
        }
  }
}
