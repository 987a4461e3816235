// The run of a job's statements on one connection: a statement goes ahead while the job still
// works on the rows before it, past work that cannot end the job but never past a barrier, and
// every statement's rows are its own reply, the round trip's too.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dbFixture.h"
#include "download/roundTrip.h"
#include "download/statementAhead.h"
#include "download/statementRun.h"
#include "statementProxy.h"
#include "tests/scopedEnv.h"

namespace {

// A statement whose one row is its own name.
Statement named(const std::string &name) { return {1, "SELECT '" + name + "'"}; }

// Whether PROXY has received N statements within a generous limit.
bool received(const StatementProxy &proxy, size_t n) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (proxy.statements().size() < n)
    if (std::chrono::steady_clock::now() > until) return false;
    else std::this_thread::yield();
  return true;
}

}  // namespace

class StatementRunTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    proxy.emplace(std::atoi(std::getenv("OV_DB_PORT")));
    ScopedEnv port("OV_DB_PORT", std::to_string(proxy->port()));
    ASSERT_TRUE(dbConnect(s)) << status(1);
  }
  // A step of NAME that notes the rows it got.
  void query(const std::string &name) {
    run.query(named(name), nullptr, [this](DbResult &r) {
      while (MYSQL_ROW row = r.next()) got.push_back(row[0]);
    });
  }
  std::vector<std::string> namedAll(const std::vector<std::string> &names) {
    std::vector<std::string> out;
    for (const std::string &n : names) out.push_back(named(n).sql);
    return out;
  }

  std::optional<StatementProxy> proxy;  // between the session and the server
  DbSession s{&p};
  StatementRun run;
  std::vector<std::string> got;
};

TEST_F(StatementRunTest, TheNextStatementGoesAheadPastWorkButNotPastABarrier) {
  bool aheadDuringWork = false, aheadDuringBarrier = true;
  query("a");
  run.then([&] { aheadDuringWork = received(*proxy, 2); });
  query("b");
  run.barrier([&] {
    aheadDuringBarrier = proxy->statements().size() > 2;
    return false;
  });
  query("c");
  EXPECT_FALSE(run.run(s));
  EXPECT_TRUE(aheadDuringWork) << "b was not sent while the job worked on a's rows";
  // Whatever went ahead of its turn has reached the server before the reply to this.
  DbResult r;
  ASSERT_TRUE(dbQuery(s, named("after"), nullptr, r));
  EXPECT_FALSE(aheadDuringBarrier);
  EXPECT_EQ(proxy->statements(), namedAll({"a", "b", "after"}));
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
}

// Statements that a barrier adds come after it and before the steps that followed it, each with
// its own rows; the round trip that shows the connection held nothing more comes last, ahead
// while the job works on the last rows.
TEST_F(StatementRunTest, StepsABarrierAddsComeNextEachWithItsOwnReply) {
  bool roundTripAhead = false;
  query("a");
  run.barrier([&] {
    query("c");
    run.then([&] { got.push_back("work after c"); });
    query("d");
    return true;
  });
  query("b");
  run.then([&] { roundTripAhead = received(*proxy, 5); });
  EXPECT_TRUE(run.run(s));
  std::vector<std::string> sent = proxy->statements();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[4].rfind(ROUND_TRIP_PREFIX, 0), 0u) << sent[4];
  sent.pop_back();
  EXPECT_EQ(sent, namedAll({"a", "c", "d", "b"}));
  EXPECT_EQ(got, (std::vector<std::string>{"a", "c", "work after c", "d", "b"}));
  EXPECT_TRUE(roundTripAhead) << "the round trip was not sent while the job worked on b's rows";
}

// Each run's round trip asks for a number of its own, so that no answer to an earlier one, nor
// anything else that came before, can stand for its answer; the one sent ahead is the one whose
// answer is checked.
TEST_F(StatementRunTest, EachRunsRoundTripAsksForANumberOfItsOwn) {
  const unsigned droppedBefore = StatementAhead::dropped();
  for (int i = 0; i < 2; ++i) {
    query("a");
    EXPECT_TRUE(run.run(s)) << status(1);
  }
  const std::vector<std::string> sent = proxy->statements();
  ASSERT_EQ(sent.size(), 4u);
  for (size_t trip : {1u, 3u}) EXPECT_EQ(sent[trip].rfind(ROUND_TRIP_PREFIX, 0), 0u) << sent[trip];
  EXPECT_NE(sent[1], sent[3]);
  EXPECT_EQ(StatementAhead::dropped(), droppedBefore) << "a round trip sent ahead was not the one answered";
}
