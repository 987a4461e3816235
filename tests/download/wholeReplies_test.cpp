// A download concludes only from whole replies, each its statement's. Through a link before the
// test server that puts packets into one reply, or before it, each numbered as the reply's own
// would be, plain and compressed, for the three list types: an end marker just after the header
// of the last list statement's reply (its rows then come as packets left of it); a copy of a
// reply's header before the reply (which shifts every later reply onto the statement after its
// own); a row of the channels' reply once more; a copy with another value before the usage
// counter's reply; a copy before the version statement's. Each rest comes at once or later. None
// ends in success with a record missing, foreign or moved (every record the job keeps is compared
// with a download without the link's faults), none writes the counter otherwise than one up or
// not at all, and none is told as an old version or sets the configuration from the copy.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/lang.h"
#include "groupListFixture.h"
#include "listText.h"
#include "listTypes.h"
#include "replyProxy.h"
#include "statementProxy.h"
#include "tests/scopedEnv.h"

namespace {

using std::chrono::milliseconds;

// Which statement's reply is spoiled: the first (or last) whose text starts so.
struct Where {
  const char *start;
  bool last;
};
constexpr Where VERSION{"SELECT msg, show_forum", false}, CHANNELS{"SELECT c.sat_id", false},
    FIRST_MEMBERSHIP{"SELECT DISTINCT cf.sat_id", false}, LAST_LIST{"SELECT DISTINCT cf.sat_id", true},
    COUNTER{"SELECT max(counter)", false};

struct Case {
  const char *name;
  ReplyProxy::Fault fault;
  Where where;
  milliseconds late;
  int result;  // of the job
};
const Case CASES[] = {
    {"an end marker after the header of the last list reply", ReplyProxy::END_AFTER_HEADER, LAST_LIST,
     milliseconds(0), 1},
    {"an end marker after the header of the last list reply, its rows 0.5 s later", ReplyProxy::END_AFTER_HEADER,
     LAST_LIST, milliseconds(500), 1},
    {"a copy before the first membership reply", ReplyProxy::COPY_BEFORE, FIRST_MEMBERSHIP, milliseconds(0), 1},
    {"a copy before the first membership reply, the reply 0.3 s later", ReplyProxy::COPY_BEFORE, FIRST_MEMBERSHIP,
     milliseconds(300), 1},
    {"a copy before the last list reply", ReplyProxy::COPY_BEFORE, LAST_LIST, milliseconds(0), 1},
    {"a row of the channels once more", ReplyProxy::REPEATED_ROW, CHANNELS, milliseconds(0), 1},
    {"a copy with a row before the version statement's reply", ReplyProxy::COPY_WITH_ROW_BEFORE, VERSION,
     milliseconds(0), 1},
    {"a copy before the version statement's reply, the reply 0.3 s later", ReplyProxy::COPY_BEFORE, VERSION,
     milliseconds(300), 1},
    {"an end marker after the header of the version statement's reply", ReplyProxy::END_AFTER_HEADER, VERSION,
     milliseconds(0), 1},
    // The lists were found whole before the counter's statements, whose failures end nothing.
    {"a copy with another value before the counter's reply, the reply 0.3 s later",
     ReplyProxy::COPY_WITH_ROW_BEFORE, COUNTER, milliseconds(300), 0},
};

}  // namespace

class WholeRepliesTest : public GroupListTest {
 protected:
  void SetUp() override {
    GroupListTest::SetUp();
    if (IsSkipped()) return;
    useOwnDatabase();
    select(SEED_SATS);
  }
  template <class Proxy>
  int runThrough(const ListType &type, const Proxy &proxy) {
    ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
    cfgParam.showForum = 0;
    std::strcpy(cfgParam.pVer, "");
    return runList(type.job);
  }
  // The failure is told, behind its step's name if it has one, as a reply that is not the
  // statement's, or, where the reply left over is another statement's whole, as one of other
  // columns than the statement's: which of the two the client meets first depends on when the
  // rest arrives.
  static bool toldAsNotItsStatements(const std::string &told) {
    for (const std::string why : {MsgLang.dbStrayAnswer, MsgLang.dbOtherColumns})
      if (told.size() >= why.size() && told.compare(told.size() - why.size(), why.size(), why) == 0) return true;
    return false;
  }
  long long counter() {
    return sqlInt("SELECT counter FROM DravikToolsCounter WHERE application = 'Ostravell2.5'");
  }
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT") ? std::getenv("OV_DB_PORT") : "0");
};

TEST_F(WholeRepliesTest, ADownloadConcludesOnlyFromWholeReplies) {
  const struct {
    const char *name;
    bool compressed;
  } protocols[] = {{"plain", false}, {"compressed", true}};
  for (const ListType &type : LIST_TYPES) {
    StatementProxy whole(serverPort);
    ASSERT_EQ(runThrough(type, whole), 0) << status(1);
    const std::string server = listText();
    const std::string pVer = cfgParam.pVer;
    const std::vector<std::string> all = whole.statements();
    const auto numberOf = [&all](const Where &w) {
      size_t found = 0;
      for (size_t i = 0; i < all.size(); ++i)
        if (all[i].rfind(w.start, 0) == 0 && (w.last || found == 0)) found = i + 1;
      EXPECT_NE(found, 0u) << "no statement " << w.start;
      return found ? found : 1;
    };
    for (const auto &protocol : protocols)
      for (const Case &c : CASES) {
        const size_t at = numberOf(c.where);
        SCOPED_TRACE(std::string(type.name) + ", " + protocol.name + ", " + c.name + " at " + std::to_string(at));
        const long long before = counter();
        ReplyProxy proxy(serverPort, protocol.compressed, c.fault, at, c.late);
        const int result = runThrough(type, proxy);
        EXPECT_EQ(result, c.result) << status(1);
        const long long after = counter();
        EXPECT_TRUE(after == before || after == before + 1) << "the counter went from " << before << " to " << after;
        EXPECT_NE(cfgParam.showForum, 2) << "told as an old version";
        if (result == 0) {
          EXPECT_EQ(listText(), server) << "success with a record missing, foreign or moved";
          EXPECT_TRUE(listReady());
          EXPECT_EQ(cfgParam.pVer, pVer);
          continue;
        }
        EXPECT_FALSE(listReady());
        EXPECT_EQ(status(0), MsgLang.errTitle);
        EXPECT_TRUE(toldAsNotItsStatements(status(1))) << status(1);
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(cfgParam.showForum, 0);
        EXPECT_STREQ(cfgParam.pVer, "") << "the version text taken from a reply not known whole";
      }
  }
}
