// Transponder and channel codes outside the configuration's tables, and records that name what
// the list lacks: each field gets its table's neutral value, every record keeps its size, and a
// channel on no transponder of the list is left out.
#include <gtest/gtest.h>

#include <cstring>

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/sampleList.h"

namespace {

constexpr size_t SAT_ENTRY_AT = 128, TP_AT = 128 + 124;

TEST(AzboxCodes, TransponderCodesOutsideTheTables) {
  clearAzboxList();
  exampleSatellite(130);
  T_dbTpItem &tp = exampleTransponder(130, "0001");
  tp.polarity = 7;
  tp.fec = 12;
  tp.modulation = 5;
  tp.pilot = 9;
  T_dbChItem &ch = exampleChannel(130, 1, "0001");
  ch.chType = 3;
  strcpy(ch.txtPid, "0100");
  exampleSatellite(SAMPLE_ZONE_KEY);
  exampleTransponder(SAMPLE_ZONE_KEY, "0001").bandwidth = 6;

  const AzboxFolder f = buildAzbox(AZBOX_0A);
  ASSERT_EQ(f.satellite.size(), SAT_ENTRY_AT + 124 + 36);
  EXPECT_EQ(le(f.satellite, TP_AT + 24, 1), 0u) << "FEC: auto";
  EXPECT_EQ(le(f.satellite, TP_AT + 25, 1), 1u) << "polarisation: as vertical";
  EXPECT_EQ(le(f.satellite, TP_AT + 27, 1), 0u) << "pilot: off";
  EXPECT_EQ(bytesAt(f.satellite, TP_AT + 33, 2), (std::vector<uint8_t>{0, 1})) << "DVB-S QPSK";
  ASSERT_EQ(f.terrestrial.size(), 252u + 36);
  EXPECT_EQ(le(f.terrestrial, 252 + 22, 1), 1u) << "bandwidth: 8 MHz";

  EXPECT_EQ(le(f.channel, ALL_LIST_AT + 12, 1), 1u) << "polarisation";
  EXPECT_EQ(le(f.channel, TV_LIST_AT - 4, 2), 1u);
  EXPECT_EQ(le(f.channel, RADIO_LIST_AT - 4, 2), 0u) << "neither TV";
  EXPECT_EQ(le(f.channel, MEMBERS_AT - 4, 2), 0u) << "nor radio";
  const NodeWalk walk = walkNodes0A(f.channel);
  ASSERT_EQ(walk.serviceAt.size(), 1u);
  const size_t s = walk.serviceAt.begin()->second.at;
  EXPECT_EQ(le(f.channel, s + 128, 1), 1u) << "kind: as TV";
  EXPECT_EQ(le(f.channel, s + 140, 1), 1u) << "polarisation";
  EXPECT_EQ(le(f.channel, s + 180, 4), 0u) << "no teletext but for TV";
}

// A channel whose transponder is not in the list has no node and no record anywhere; the
// favourite entry that names it goes with it.
TEST(AzboxCodes, ChannelOnNoTransponderIsLeftOut) {
  fillAzboxSample(true);
  addAzCh({130, 130, 99, 10, 1, 0, CH_TV, 0, "Nowhere", "0777", "0100", "0100", "0100", "0", nullptr, 0, 0, 0, 0});
  listRecords::addFav(5, chDB.count);
  for (const AzboxGeneration *gen : {&AZBOX_0A, &AZBOX_09}) {
    const AzboxFolder f = buildAzbox(*gen);
    const NodeWalk walk = walkNodes(*gen, f.channel);
    EXPECT_TRUE(walk.faults.empty()) << testing::PrintToString(walk.faults);
    EXPECT_EQ(le(f.channel, TV_LIST_AT - 4, 2), 19u);
    EXPECT_EQ(le(f.channel, RADIO_LIST_AT - 4, 2), 15u);
    EXPECT_EQ(le(f.channel, MEMBER_COUNTS_AT, 2), 5u);
    for (const auto &[address, s] : walk.serviceAt) EXPECT_NE(s.sid, 0x0777);
  }
}

}  // namespace
