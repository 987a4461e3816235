// Statements longer than the database client's first write buffer (8 KiB), which it sends on the
// compressed protocol in two or more compressed packets: the server numbers its reply on from the
// statement's last, and the reply is the statement's own. Against the test server, plain and
// compressed, as the first statement of a session and followed by a short one; and each list
// type's download with every exclusion table full of long ids that the server does not hold, so
// that the list is the one without them.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "download/dbServer.h"
#include "groupListFixture.h"
#include "listTypes.h"
#include "tests/scopedEnv.h"
#include "trickleProxy.h"

namespace {

// A statement of BYTES whose answer is one count: the satellites that are not among ids the
// server does not hold.
std::string countNotIn(size_t bytes) {
  std::string sql = "SELECT count(*) FROM Sats WHERE sat_id NOT IN (0";
  for (int id = 1000000; sql.size() + 9 < bytes; id++) sql += "," + std::to_string(id);
  sql.append(bytes - 1 - sql.size(), ' ');
  return sql + ")";
}

// The smallest id a table holds, and the ids above it: as long in decimal as an id gets.
constexpr int LONG_ID = INT_MIN;

}  // namespace

class LongStatementTest : public GroupListTest {
 protected:
  // What the list holds.
  std::array<int, 6> held() const {
    return {satDB.count, tpDB.count, chDB.count, favDB.count, chFavDB.count, Report.tv + Report.radio};
  }
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT") ? std::getenv("OV_DB_PORT") : "0");
};

TEST_F(LongStatementTest, ALongStatementGetsItsOwnReply) {
  const std::string shortOne = "SELECT count(*) FROM Transponders";
  for (bool plain : {true, false})
    for (size_t bytes : {size_t(8) << 10, size_t(12) << 10, size_t(16) << 10, size_t(24) << 10, size_t(48) << 10,
                         size_t(1) << 20}) {
      SCOPED_TRACE(std::string(plain ? "plain, " : "compressed, ") + std::to_string(bytes) + " bytes");
      // The plain protocol through a link that takes the server's offer of compression away.
      std::optional<TrickleProxy> link;
      if (plain) link.emplace(serverPort, 4096, std::chrono::milliseconds(0), std::chrono::seconds(60), true);
      ScopedEnv port("OV_DB_PORT", std::to_string(plain ? link->port() : serverPort));
      DbSession s(&p);
      ASSERT_TRUE(dbConnect(s)) << status(1);
      for (const std::string &sql : {countNotIn(bytes), shortOne}) {
        SCOPED_TRACE(sql.substr(0, 40));
        ASSERT_EQ(sql.size(), sql == shortOne ? shortOne.size() : bytes);
        DbResult r;
        if (!dbQuery(s, {1, sql}, nullptr, r)) {
          ADD_FAILURE() << status(1);
          break;
        }
        ASSERT_EQ(r.rows, 1u);
        EXPECT_EQ(fieldInt(r.next(), 0), sqlInt(sql));
      }
    }
}

// Every excluded bouquet, category and favourite group a user's tables can hold, each with an id
// of eleven characters: the longest statements a download sends, some 8,000 bytes, however many
// satellites are selected (each satellite has statements of its own). The replies before them
// have grown the client's write buffer past that, so each goes in one compressed packet, and this
// holds the list whole with them; the reply to a statement the client sends in two compressed
// packets is held by the test above.
TEST_F(LongStatementTest, ADownloadWithEveryExclusionTableFullIsWhole) {
  select(SEED_SATS);
  for (const ListType &type : LIST_TYPES) {
    SCOPED_TRACE(type.name);
    bouEParam = T_idxBou{};
    favEParam = T_idxFav{};
    ASSERT_EQ(runList(type.job), 0) << status(1);
    const std::array<int, 6> without = held();

    for (int i = 0; i < CAT_LIMIT; i++) catParam.item[i].catId = LONG_ID + i;
    catParam.count = CAT_LIMIT;
    for (int i = 1; i <= satParam.count; i++) std::memset(satParam.item[i].catCfg, '0', CAT_LIMIT);
    for (int i = 1; i <= BOU_LIMIT; i++) bouEParam.item[i].bouId = LONG_ID + i;
    bouEParam.count = BOU_LIMIT;
    for (int i = 1; i <= FAV_EXCL_LIMIT; i++) favEParam.item[i].favId = LONG_ID + i;
    favEParam.count = FAV_EXCL_LIMIT;
    EXPECT_EQ(runList(type.job), 0) << status(1);
    EXPECT_EQ(held(), without);
    EXPECT_TRUE(listReady());
    select(SEED_SATS);
  }
}
