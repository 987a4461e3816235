// The list view: links resolved once with the first match winning, under either lookup; ids
// parsed; the zone; what cannot be written counted.
#include <gtest/gtest.h>

#include <cmath>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/sampleList.h"
#include "writers/byteProgress.h"
#include "writers/codeTables.h"
#include "writers/listView.h"

namespace {

const LangStruct english = langEnglish;

class ListViewTest : public testing::Test {
protected:
  void SetUp() override { clearList(); }
  ListView view(Lookup lookup) { return ListView(p, lookup, sampleStamp(), english); }
  T_FnPARAM p = listRecords::globalParams();
};

// Bouquets as satellites: one server satellite stands as two list satellites (keys 130010 and
// 130011), each with its copy of the transponder.
TEST_F(ListViewTest, LinksFollowTheLookupAndTheFirstMatchWins) {
  addSat(SATTYPE_SAT, 130010, 130, "Rai Hot Bird", "13.0E", 130);
  addSat(SATTYPE_SAT, 130011, 130, "Sky Hot Bird", "13.0E", 130);
  addTp(130010, 130, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "0d49", 0);
  addTp(130011, 130, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "0d49", 0);
  addCh({130011, 130, 1, 11, "Sky", CH_TV, 0, "Sky Uno", "0010", "0400", "0401", "0000", "0402", 0, 0, 0, 0, 0, 0});
  addCh({130011, 130, 1, 11, "Sky", CH_TV, 0, "Sky Uno", "0010", "0400", "0401", "0000", "0402", 0, 0, 0, 0, 0, 0});
  addFavGroup(5, "Sport");
  addFav(5, 2);
  {
    ListView byKey = view(BY_SAT_KEY);
    const ChannelView &ch = byKey.channels()[0];
    EXPECT_EQ(ch.tp->index, 2) << "the transponder of its own list satellite";
    EXPECT_EQ(ch.sat->index, 2);
    EXPECT_EQ(byKey.transponders()[0].channels, 0);
    EXPECT_EQ(byKey.transponders()[1].channels, 2);
    EXPECT_EQ(byKey.favourites()[0].ch->index, 1) << "the first channel with the entry's key, stpId and sid";
    EXPECT_EQ(byKey.satById(130)->index, 1);
    EXPECT_EQ(byKey.tpById(130, 1)->index, 1);
    EXPECT_EQ(byKey.channelOf(130011, 1, "0010")->index, 1);
    EXPECT_EQ(byKey.channelOf(130011, 1, "0010 "), nullptr) << "the sid is compared as text";
  }
  ListView byId = view(BY_SAT_ID);
  const ChannelView &ch = byId.channels()[1];
  EXPECT_EQ(ch.tp->index, 1) << "the first transponder with the server's ids";
  EXPECT_EQ(ch.sat->index, 1);
  EXPECT_EQ(byId.transponders()[0].channels, 2);
  EXPECT_EQ(byId.transponders()[1].channels, 2);
  EXPECT_EQ(byId.favouriteGroups()[0].members.size(), 1u);
  EXPECT_EQ(byId.favouriteGroups()[0].members[0]->tp->index, 1);
}

TEST_F(ListViewTest, IdsPositionsFrequenciesAndTheZone) {
  addSat(SATTYPE_SAT, 50, 50, "Amos", "4.0W", 3560);
  addSat(SATTYPE_DTT, 9001, 9001, "Zone", "Italia", 0);
  addTp(50, 50, 1, 12000, POL_H, 30000, FEC_3_5, MOD_DVBS_QPSK, "00b1", "00B0", 0);
  addTp(9001, 9001, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  addCh({50, 50, 1, 12, "Yes", CH_TV, 1, "Yes HD", "0E4A", "1000", "1001", "0300", "1002", 0, 0, 0, 0, 0, 0});
  chDB.item[1].audioCount = 2;
  snprintf(chDB.item[1].audio[2].apid, sizeof chDB.item[1].audio[2].apid, "1003");
  ListView v = view(BY_SAT_KEY);
  EXPECT_EQ(v.zoneKey(), 9001);
  EXPECT_EQ(v.zoneCount(), 1);
  EXPECT_EQ(v.zone()->index, 2);
  EXPECT_EQ(v.satellites()[0].position, -40);
  const TransponderView &tp = v.transponders()[0];
  EXPECT_EQ(tp.onid, 0xB1u);
  EXPECT_EQ(tp.tsid, 0xB0u);
  EXPECT_EQ(tp.frequencyKHz, 12000000);
  EXPECT_EQ(tp.symbolRate, 30000000);
  EXPECT_FALSE(tp.inZone);
  EXPECT_TRUE(v.transponders()[1].inZone);
  EXPECT_EQ(v.transponders()[1].frequencyHz, 506000000);
  const ChannelView &ch = v.channels()[0];
  EXPECT_EQ(ch.sid, 0xE4Au);
  EXPECT_EQ(ch.txtPid, 0x300u);
  EXPECT_EQ(ch.apid(1), 0x1002u);
  EXPECT_EQ(ch.apid(2), 0x1003u);
  EXPECT_EQ(dvbServiceType(*ch.rec), 0x19);
}

// Frequencies in units of 100 kHz up to the table's int range still come out whole.
TEST_F(ListViewTest, FrequenciesDoNotOverflow) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "1.0E", 10);
  addTp(1, 1, 1, 2147483, POL_H, 2147483, FEC_3_4, MOD_DVBS_QPSK, "0001", "0001", 0);
  ListView v = view(BY_SAT_KEY);
  EXPECT_EQ(v.transponders()[0].frequencyKHz, 2147483000LL);
  EXPECT_EQ(v.transponders()[0].symbolRate, 2147483000LL);
  EXPECT_EQ(v.transponders()[0].frequencyHz, 214748300000LL);
}

TEST_F(ListViewTest, WhatCannotBeWrittenIsCounted) {
  fillListWithMissingLinks();
  ListView v = view(BY_SAT_KEY);
  EXPECT_TRUE(v.channels()[0].resolved());
  EXPECT_FALSE(v.channels()[1].resolved());
  EXPECT_FALSE(v.channels()[2].resolved());
  EXPECT_FALSE(v.channels()[3].resolved());
  EXPECT_EQ(v.skippedChannels(), 2) << "fake channels are never written, so never counted";
  EXPECT_EQ(v.favourites()[2].ch, nullptr);
  EXPECT_EQ(v.skippedFavourites(), 2);
}

// The view is made before the limits, which test the counts the tables state: a count set past a
// table's slots (a limit above its capacity, tested with the count alone) reads no record beyond it.
TEST_F(ListViewTest, CountsPastTheSlotsReadNoRecordBeyondTheTable) {
  satDB.count = DBSAT_SLOTS + 2;
  tpDB.count = DBTP_SLOTS + 2;
  chDB.count = DBCH_SLOTS + 2;
  favDB.count = DBFAV_SLOTS + 2;
  chFavDB.count = DBCHFAV_SLOTS + 2;
  AllSatDB.count = DBALLSAT_SLOTS + 2;
  AllTpDB.count = DBALLTP_SLOTS + 2;
  const ListView v = view(BY_SAT_KEY);
  EXPECT_EQ(v.satellites().size(), size_t(DBSAT_SLOTS - 1));
  EXPECT_EQ(v.transponders().size(), size_t(DBTP_SLOTS - 1));
  EXPECT_EQ(v.channels().size(), size_t(DBCH_SLOTS - 1));
  EXPECT_EQ(v.favouriteGroups().size(), size_t(DBFAV_SLOTS - 1));
  EXPECT_EQ(v.favourites().size(), size_t(DBCHFAV_SLOTS - 1));
  EXPECT_EQ(v.serverSatellites().size(), size_t(DBALLSAT_SLOTS - 1));
  EXPECT_EQ(v.serverTransponders().size(), size_t(DBALLTP_SLOTS - 1));
  const ListView::TableCounts stated = v.tableCounts();
  EXPECT_EQ(stated.satellites, DBSAT_SLOTS + 2);
  EXPECT_EQ(stated.transponders, DBTP_SLOTS + 2);
  EXPECT_EQ(stated.channels, DBCH_SLOTS + 2);
  EXPECT_EQ(stated.favouriteGroups, DBFAV_SLOTS + 2);
}

// The selections as the writers read them: the enabled satellite rows in selection order, the
// bouquets and nations from slot 1, the categories from slot 0, a count past the slots cut.
TEST_F(ListViewTest, SelectionsInTheirOrderAndBouquetsByTheirFirstId) {
  addSat(SATTYPE_SAT, 10, 100, "Astra", "19.2E", 192);
  addSat(SATTYPE_SAT, 11, 130, "Hot Bird", "13.0E", 130);
  satParam = T_idxSat{};
  for (auto [satId, enable] : {std::pair{130, 1}, {100, 0}, {282, 1}, {100, 1}}) {
    T_satItem &s = satParam.item[++satParam.count];
    s.satId = satId;
    s.enable = enable;
  }
  bouIParam = T_idxBou{};
  addBouquet(7, "Sky");
  addBouquet(9, "Rai");
  addBouquet(7, "Sky again");
  catParam = T_idxCat{};
  catParam.count = 1;
  catParam.item[0].catId = 3;
  natParam = T_idxNat{};
  natParam.count = NAT_SLOTS + 5;
  {
    ListView v = view(BY_SAT_KEY);
    ASSERT_EQ(v.selectedSatellites().size(), 2u) << "a disabled row and a satellite the list lacks are left out";
    EXPECT_EQ(v.selectedSatellites()[0]->index, 2);
    EXPECT_EQ(v.selectedSatellites()[1]->index, 1);
    ASSERT_EQ(v.bouquets().size(), 3u);
    EXPECT_STREQ(v.bouquets()[1].bouName, "Rai");
    EXPECT_STREQ(v.bouquet(7)->bouName, "Sky");
    EXPECT_STREQ(v.bouquet(9)->bouName, "Rai");
    EXPECT_EQ(v.bouquet(8), nullptr);
    ASSERT_EQ(v.categories().size(), 1u);
    EXPECT_EQ(v.categories()[0].catId, 3);
    EXPECT_EQ(v.nations().size(), size_t(NAT_SLOTS - 1));
  }
  natParam = T_idxNat{};
  bouIParam = T_idxBou{};
  satParam = T_idxSat{};
}

TEST(CodeTables, MapsWithAFallback) {
  EXPECT_EQ(codeOf(DVB_POLARIZATION, POL_V, -1), 1);
  EXPECT_EQ(codeOf(DVB_POLARIZATION, POL_L, -1), 2);
  EXPECT_EQ(codeOf(DVB_POLARIZATION, 4, -1), -1);
  EXPECT_EQ(codeOf(DVB_POLARIZATION, -1, 9), 9);
  EXPECT_EQ(signedPosition(1799), 1799);
  EXPECT_EQ(signedPosition(1800), -1800);
  EXPECT_EQ(signedPosition(3590), -10);
}

// A table keyed by its values finds its code by the value whatever the pairs' order, and tells a
// value left out, given twice or outside the kind.
TEST(CodeTables, KeyedByTheirValues) {
  constexpr auto shuffled = keyedCodes<int, POL_COUNT>({{POL_L, 13}, {POL_V, 10}, {POL_R, 12}, {POL_H, 11}});
  static_assert(shuffled.keyedOnce);
  for (int pol : {POL_V, POL_H, POL_R, POL_L}) EXPECT_EQ(codeOf(shuffled, pol, -1), 10 + pol);
  EXPECT_EQ(codeOf(shuffled, int(POL_COUNT), -1), -1);
  static_assert(!keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 3}}).keyedOnce, "a value left out");
  static_assert(!keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_H, 3}, {POL_L, 2}}).keyedOnce, "a value twice");
  static_assert(!keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 3}, {POL_L, 2}, {4, 5}}).keyedOnce,
                "a value outside the kind");
}

// The generate bar over one file: the values posted, each only when it changed.
std::vector<int> posts(ByteProgress how, size_t length, size_t piece) {
  ByteProgressCounter counter(how, length);
  std::vector<int> values;
  for (size_t at = piece; at < length + piece; at += piece) {
    const int v = counter.at(at < length ? at : length);
    if (v >= 0 && (values.empty() || values.back() != v)) values.push_back(v);
  }
  return values;
}

TEST(ByteProgress, FollowsTheBytesAsTheFrameCounts) {
  // 1050 bytes, posted after every 100: the last post at 1000 bytes, truncated.
  std::vector<int> every100 = posts(ByteProgress::EVERY_100_BYTES, 1050, 1);
  ASSERT_FALSE(every100.empty());
  EXPECT_EQ(every100.front(), 9);
  EXPECT_EQ(every100.back(), 95);
  EXPECT_EQ(posts(ByteProgress::EVERY_100_BYTES, 1050, 4096), std::vector<int>{95}) << "one piece, one post";
  // 101 bytes, 100 / (101 - 1) per byte: 100 steps after the first 100 bytes (single precision).
  EXPECT_EQ(posts(ByteProgress::EVERY_100_BYTES_LESS_ONE, 101, 1), std::vector<int>{100});
  // Before each byte: from 0 up to the steps of all bytes but the last.
  std::vector<int> eachByte = posts(ByteProgress::EVERY_BYTE, 200, 1);
  EXPECT_EQ(eachByte.front(), 0);
  EXPECT_EQ(eachByte.back(), 99);
  EXPECT_EQ(eachByte.size(), 100u);
  // Before the first byte: 0 where the bar goes before each byte, nothing where after 100 bytes.
  EXPECT_EQ(ByteProgressCounter(ByteProgress::EVERY_BYTE, 200).at(0), 0);
  EXPECT_EQ(ByteProgressCounter(ByteProgress::EVERY_100_BYTES, 200).at(0), -1);
  EXPECT_TRUE(posts(ByteProgress::NONE, 5000, 1).empty());
  EXPECT_TRUE(posts(ByteProgress::EVERY_100_BYTES, 99, 1).empty());
  EXPECT_TRUE(posts(ByteProgress::EVERY_100_BYTES_LESS_ONE, 1, 1).empty());
  // An 8 MiB image: the bar is not full before its last bytes.
  constexpr size_t IMAGE = 8u << 20;
  EXPECT_EQ(ByteProgressCounter(ByteProgress::EVERY_100_BYTES, IMAGE).at(IMAGE - IMAGE / 100 - 100), 98);
}

// The sum of a byte-by-byte loop, made without the loop, is the loop's to the last bit: over the
// bar's steps (whole images, shares on top of the files before) and steps that stop at the
// rounding's corners (halfway between two units from an even or an odd sum, too small to count,
// crossing powers of two).
TEST(ByteProgress, RepeatedAdditionIsTheLoopsSum) {
  const auto loop = [](double sum, double step, size_t times) {
    for (size_t i = 0; i < times; i++) sum += step;
    return sum;
  };
  struct Case {
    double start, step;
    size_t times;
  };
  const double big = std::ldexp(1.0, 52);  // from here on the unit is 1
  std::vector<Case> cases = {
      {0, 100.0 / (8u << 20), 8u << 20},
      {0, 100.0 / ((8u << 20) + 17), (8u << 20) + 17},
      {0, 100.0 / 1999, 1999},
      {0, 0.1, 1000},
      {40, 16.0 / 1024, 1024},
      {big, 0.5, 1001},
      {big + 1, 0.5, 1001},
      {big, 1.5, 1001},
      {big + 1, 2.5, 1001},
      {big * 2 - 100, 1.0, 300},
      {1.0, 1e-17, 1000},
      {0.75, 0.3, 100},
      {56, 0, 10},
  };
  for (size_t length : {1u, 2u, 3u, 7u, 100u, 101u, 4095u, 65537u, 1000003u})
    for (const auto &[start, share] : std::vector<std::pair<double, int>>{{0, 100}, {20, 20}, {60, 16}, {99.5, 3}})
      cases.push_back({start, double(share) / double(length), length});
  for (const Case &c : cases)
    EXPECT_EQ(addedRepeatedly(c.start, c.step, c.times), loop(c.start, c.step, c.times))
        << c.start << " + " << c.step << " x " << c.times;
}

// A file's share of the bar on top of what the files before it carried, posted after every 100
// bytes: 16 points over 1024 bytes from 40 (a step single precision holds exactly); the next file
// starts from the whole share.
TEST(ByteProgress, ShareOnTopOfTheFilesBefore) {
  ByteProgressCounter counter(ByteProgress::SHARE_EVERY_100_BYTES, 1024, 16, 40.0);
  std::vector<int> values;
  for (size_t at = 1; at <= 1024; at++)
    if (const int v = counter.at(at); v >= 0 && (values.empty() || values.back() != v)) values.push_back(v);
  EXPECT_EQ(values, (std::vector<int>{41, 43, 44, 46, 47, 49, 50, 52, 54, 55})) << "the last post at 1000 bytes";
  EXPECT_EQ(counter.carried(), 56.0);
  ByteProgressCounter next(ByteProgress::SHARE_EVERY_100_BYTES, 1024, 16, counter.carried());
  EXPECT_EQ(next.at(100), 57);
  EXPECT_EQ(ByteProgressCounter(ByteProgress::SHARE_EVERY_100_BYTES, 0, 16, 56.0).carried(), 56.0)
      << "an empty file carries nothing";
  EXPECT_EQ(ByteProgressCounter(ByteProgress::EVERY_100_BYTES, 300).carried(), 0.0f) << "only shares carry";
}

}  // namespace
