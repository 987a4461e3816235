// A server that sends more than a list can hold, over the plain and the compressed protocol: a
// result past the bound ends the download with its own text, whatever its rows are like, while
// the process's memory stays within a bound; rows without end at a pace that keeps ahead of the
// overall limit end at the limit's ceiling.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/lang.h"
#include "groupListFixture.h"
#include "peakMemory.h"
#include "tests/scopedEnv.h"
#include "trickleProxy.h"

namespace {

// What the job may add to the process's peak memory (peakMemory.h): the result it holds (32 MiB at the
// most), the connector's largest row and the rest of a job.
constexpr long long PEAK_GROWTH_MAX = 64ll << 20;

struct Protocol {
  const char *name;
  bool plain;
};
constexpr Protocol PROTOCOLS[] = {{"plain", true}, {"compressed", false}};

}  // namespace

// The message row of tests/download/data/flood.sql, whose shape the application key chooses.
class ResultBoundTest : public GroupListTest {
 protected:
  void SetUp() override {
    GroupListTest::SetUp();
    if (IsSkipped()) return;
    useOwnDatabase("tests/download/data/flood.sql");
    select({{130}});
  }
  void flood(const char *shape) { std::snprintf(cfgParam.appVersion, sizeof cfgParam.appVersion, "2.5%s", shape); }
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT") ? std::getenv("OV_DB_PORT") : "0");
};

TEST_F(ResultBoundTest, AResultPastTheBoundEndsTheDownloadInBoundedMemory) {
  const char *shapes[] = {"rows", "wide", "huge"};
  for (const Protocol &protocol : PROTOCOLS)
    for (const char *shape : shapes) {
      SCOPED_TRACE(std::string(protocol.name) + ", " + shape);
      TrickleProxy link(serverPort, 4096, std::chrono::milliseconds(0), std::chrono::seconds(60), protocol.plain);
      ScopedEnv port("OV_DB_PORT", std::to_string(link.port()));
      flood(shape);
      resetPeak();
      EXPECT_EQ(runJob(), 1);
      EXPECT_LT(peakGrowth(), PEAK_GROWTH_MAX);
      EXPECT_EQ(status(0), MsgLang.errTitle);
      EXPECT_EQ(status(1), MsgLang.dbTooMuch);
      EXPECT_FALSE(listReady());
      EXPECT_TRUE(IsWindowEnabled(Widget.hDownload));
    }
}

// 2 KiB/s: each second of it moves the limit on by two, so only the ceiling (ten times the base
// of 1 s) ends it.
TEST_F(ResultBoundTest, RowsWithoutEndAheadOfTheLimitEndAtItsCeiling) {
  ScopedEnv base("OV_DB_DOWNLOAD_TIMEOUT", "1");
  flood("rows");
  for (const Protocol &protocol : PROTOCOLS) {
    SCOPED_TRACE(protocol.name);
    TrickleProxy link(serverPort, 256, std::chrono::milliseconds(125), std::chrono::seconds(60), protocol.plain);
    ScopedEnv port("OV_DB_PORT", std::to_string(link.port()));
    EXPECT_EQ(runJob(), 1);
    EXPECT_EQ(status(0), MsgLang.errTitle);
    EXPECT_EQ(status(1), MsgLang.dbTooSlow);
    EXPECT_FALSE(listReady());
  }
}
