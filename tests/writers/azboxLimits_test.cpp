// The silent cuts of the channel file (15000 channels, 10000 TV, 5000 radio, 50 favourite groups
// of 200 members with their overflow groups) and the numbering of list types 1 and 2.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/sampleList.h"

namespace {

constexpr size_t ALL_COUNT_AT = TV_LIST_AT - 4, TV_COUNT_AT = RADIO_LIST_AT - 4, RADIO_COUNT_AT = MEMBERS_AT - 4;
constexpr size_t GROUP_NAMES_AT = 270418, GROUP_COUNT_AT = 275618;
constexpr size_t MEMBER_LIST = 200 * REFERENCE;

// Channels of one kind, each with a service of its own, spread over transponders of satellite 130.
void addChannels(int n, int type) {
  for (int i = 0; i < n; i++) {
    const int c = chDB.count;
    if (c % 1000 == 0) exampleTransponder(130, "0001");
    char sid[8];
    snprintf(sid, sizeof sid, "%04X", c % 1000 + 1);
    exampleChannel(130, tpDB.count, sid).chType = type;
  }
}

class AzboxLimits : public testing::Test {
protected:
  void SetUp() override {
    clearAzboxList();
    exampleSatellite(130);
  }
};

TEST_F(AzboxLimits, TenThousandTvAndFifteenThousandChannels) {
  addChannels(10001, CH_TV);   // the 10001st is missing from the TV list only
  addChannels(4999, CH_RADIO);
  addChannels(1, CH_TV);       // the 15001st: no node, in no list
  for (const AzboxGeneration *gen : {&AZBOX_0A, &AZBOX_09}) {
    const auto b = buildAzbox(*gen).channel;
    EXPECT_EQ(le(b, ALL_COUNT_AT, 2), 15000u);
    EXPECT_EQ(le(b, TV_COUNT_AT, 2), 10000u);
    EXPECT_EQ(le(b, RADIO_COUNT_AT, 2), 4999u);
    EXPECT_EQ(le(b, TV_LIST_AT + 9999 * REFERENCE + 20, 4), le(b, ALL_LIST_AT + 9999 * REFERENCE + 20, 4))
        << "the TV list ends with the 10000th";
    EXPECT_EQ(le(b, ALL_LIST_AT + 10000 * REFERENCE + 2, 2), 10001u) << "the 10001st stands in the all-channel list";
    const NodeWalk walk = walkNodes(*gen, b);
    EXPECT_TRUE(walk.faults.empty());
    EXPECT_EQ(walk.serviceAt.size(), 15000u);
  }
}

TEST_F(AzboxLimits, FiveThousandRadio) {
  addChannels(5001, CH_RADIO);
  addChannels(2, CH_TV);
  const auto b = buildAzbox(AZBOX_0A).channel;
  EXPECT_EQ(le(b, ALL_COUNT_AT, 2), 5003u);
  EXPECT_EQ(le(b, TV_COUNT_AT, 2), 2u);
  EXPECT_EQ(le(b, RADIO_COUNT_AT, 2), 5000u);
}

// The largest list the checks allow: 15000 channels on 3000 transponders in 999 networks
// (generation 0A) or on 2999 transponders (09). Its channel file is larger than the 4,823,449
// bytes of a buffer of the receiver's old fixed size, and is written whole.
TEST_F(AzboxLimits, LargestListIsWrittenWhole) {
  struct Case {
    const AzboxGeneration *gen;
    int transponders;
    size_t networks, size;
  };
  const Case cases[] = {
      {&AZBOX_0A, 3000, 999, 1595990 + 2 + 304 + 999 * 304 + 3000 * 224 + 15000 * 200},
      {&AZBOX_09, 2999, 2999, 1595990 + 2 + 304 + 2999 * (304 + 224) + 15000 * 200},
  };
  // 37 satellites with 27 network ids each: the transponders 0 to 998 meet all 999 pairs.
  constexpr int SATELLITES = 37, NIDS = 27, CHANNELS = 15000;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.transponders);
    clearAzboxList();
    for (int s = 1; s <= SATELLITES; s++) exampleSatellite(s);
    char id[8];
    for (int t = 0; t < c.transponders; t++) {
      snprintf(id, sizeof id, "%04X", t % NIDS);
      exampleTransponder(1 + t % SATELLITES, id);
    }
    for (int n = 0; n < CHANNELS; n++) {
      const T_dbTpItem &tp = tpDB.item[1 + n % c.transponders];
      snprintf(id, sizeof id, "%04X", 1 + n / c.transponders);
      exampleChannel(tp.satKey, tp.stpId, id);
    }
    const auto b = buildAzbox(*c.gen).channel;
    EXPECT_GT(c.size, 4823449u);
    EXPECT_EQ(b.size(), c.size);
    const NodeWalk walk = walkNodes(*c.gen, b);
    EXPECT_EQ(walk.faults.size(), 0u) << (walk.faults.empty() ? "" : walk.faults.front());
    EXPECT_EQ(walk.networks.size(), c.networks);
    EXPECT_EQ(walk.serviceAt.size(), size_t(CHANNELS));
  }
}

TEST_F(AzboxLimits, AnEmptyListKeepsEveryTable) {
  fillAzboxSample(false);
  tpDB.count = chDB.count = chFavDB.count = 0;
  const auto b = buildAzbox(AZBOX_09).channel;
  EXPECT_EQ(b.size(), 1595990u + 2);
  EXPECT_EQ(le(b, 208012, 2), 4u) << "the bouquet names as loaded";
  EXPECT_EQ(le(b, ALL_COUNT_AT, 2), 0u);
  EXPECT_EQ(le(b, GROUP_COUNT_AT, 2), 2u);
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT, 4), 0u);
}

// A group of 210 members and one of 3: the first goes on in an overflow group behind them.
TEST_F(AzboxLimits, OverfullFavouriteGroup) {
  addChannels(210, CH_TV);
  listRecords::addFavGroup(5, "Sport");
  listRecords::addFavGroup(7, "News");
  for (int c = 1; c <= 210; c++) listRecords::addFav(5, c);
  for (int c = 1; c <= 3; c++) listRecords::addFav(7, c);
  const auto b = buildAzbox(AZBOX_0A).channel;
  EXPECT_EQ(le(b, GROUP_COUNT_AT, 2), 3u);
  EXPECT_EQ(le(b, GROUP_NAMES_AT + 2 * NAME_RECORD + 2, 2), 105u);
  EXPECT_EQ(le(b, GROUP_NAMES_AT + 2 * NAME_RECORD + 4, 1), 7u);
  EXPECT_EQ(text(b, GROUP_NAMES_AT + 2 * NAME_RECORD + 6, 98), "Sport-B");
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT, 2), 200u);
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 2, 2), 3u);
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 4, 2), 10u);
  for (size_t g = 3; g < 50; g++) EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 2 * g, 2), 0u) << g;
  // Members 201 to 210, positions 1 to 10.
  const size_t overflow = MEMBERS_AT + 2 * MEMBER_LIST;
  EXPECT_EQ(le(b, overflow + 2, 2), 1u);
  EXPECT_EQ(le(b, overflow + 20, 4), le(b, ALL_LIST_AT + 200 * REFERENCE + 20, 4));
  EXPECT_EQ(le(b, overflow + 10 * REFERENCE, 4), 0u) << "then empty records";
}

// 47 groups, 4 of them over-full: 51 would not fit the 50, so no group overflows.
TEST_F(AzboxLimits, NoOverflowGroupsWhenTheyDoNotAllFit) {
  addChannels(201, CH_TV);
  for (int g = 1; g <= 47; g++) {
    char name[16];
    snprintf(name, sizeof name, "Group %d", g);
    listRecords::addFavGroup(g, name);
    for (int c = 1; c <= (g <= 4 ? 201 : 1); c++) listRecords::addFav(g, c);
  }
  const auto b = buildAzbox(AZBOX_0A).channel;
  EXPECT_EQ(le(b, GROUP_COUNT_AT, 2), 47u);
  for (size_t g = 0; g < 4; g++) EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 2 * g, 2), 200u) << g;
  EXPECT_EQ(le(b, MEMBER_COUNTS_AT + 2 * 47, 2), 0u);
}

// Favourite groups as satellites: a list satellite is numbered by its place in satDB, its name
// carries the location twice (the download already ends it with the location), the group field
// holds the bouquet id.
TEST_F(AzboxLimits, FavouritesAsSatellites) {
  clearAzboxList();
  cfgParam.list = LIST_FAV_AS_SAT;
  listRecords::addSat(SATTYPE_SAT, 130005, 130, "Sport 13.0E", "13.0E", 130);
  listRecords::addSat(SATTYPE_SAT, 192007, 192, "News 19.2E", "19.2E", 192);
  listRecords::addTp(192007, 192, 1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
  exampleChannel(192007, 1, "0100").satId = 192;
  const AzboxFolder f = buildAzbox(AZBOX_0A);
  EXPECT_EQ(le(f.channel, ALL_LIST_AT + 6, 2), 2u);
  const NodeWalk walk = walkNodes0A(f.channel);
  ASSERT_EQ(walk.networks.size(), 1u);
  EXPECT_EQ(walk.networks[0].satNumber, 2);
  EXPECT_EQ(text(f.channel, walk.networks[0].at + 12, 64), "News 19.2E 19.2E");
  const WalkedService &s = walk.serviceAt.begin()->second;
  EXPECT_EQ(le(f.channel, s.at + 114, 2), 101u) << "bouId";
  EXPECT_EQ(le(f.channel, s.at + 116, 2), 2u);

  const auto &sat = f.satellite;
  EXPECT_EQ(le(sat, 128 + 8, 1), 1u);
  EXPECT_EQ(text(sat, 128 + 9, 64), "Sport 13.0E 13.0E");
  EXPECT_EQ(le(sat, 128 + 124 + 8, 1), 2u);
}

}  // namespace
