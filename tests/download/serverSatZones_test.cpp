// The satellites and DVB-T zones that the application configuration update adds, and the zone order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/codes.h"
#include "download/serverSatZones.h"

namespace {

// Copies the name with snprintf, so a name longer than satName is cut short and still ends in a
// terminator.
T_dttItem zone(int id, const char *name, int selected = 0) {
  T_dttItem z{};
  z.satId = id;
  std::snprintf(z.satName, sizeof z.satName, "%s", name);
  z.selected = selected;
  return z;
}

// The count is raised before each store, so the zones fill slots 1..count and slot 0 stays empty,
// as the code under test reads them.
T_idxDTT zones(const std::vector<T_dttItem> &list) {
  T_idxDTT t{};
  for (const T_dttItem &z : list) t.item[++t.count] = z;
  return t;
}

std::vector<int> ids(const T_idxDTT &t) {
  std::vector<int> out;
  for (int i = 1; i <= t.count; ++i) out.push_back(t.item[i].satId);
  return out;
}

// Gives satellites ids 301, 302, … all enabled; with dttLast the last slot becomes the DVB-T
// record with id 200, e.g. count 3 gives 301, 302, 200.
T_idxSat satellites(int count, bool dttLast) {
  T_idxSat t{};
  for (int i = 1; i <= count; ++i) {
    t.item[i].satId = 300 + i;
    t.item[i].enable = 1;
  }
  t.count = count;
  if (dttLast && count > 0) {
    t.item[count].type = SATTYPE_DTT;
    t.item[count].satId = 200;
  }
  return t;
}

}  // namespace

// The result's sign alone is compared, mapped by (r > 0) - (r < 0) to -1, 0 or 1. "\xC9vry" sorts
// after "Zurich" only when byte 0xC9 is compared as unsigned, above 'Z' (0x5A); as a signed char
// it would come first.
TEST(CompareDttByName, ComparesUnsignedBytes) {
  struct Case {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"Bari", "Milano", -1}, {"Torino", "Milano", 1}, {"Bari", "Bari", 0},
      {"Bar", "Bari", -1},    {"\xC9vry", "Zurich", 1},  {"", "A", -1},
  };
  for (const Case &c : cases) {
    T_dttItem a = zone(201, c.a), b = zone(202, c.b);
    int r = compareDttByName(&a, &b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(OrderZones, NationalZonesLeadTheirRegionsByName) {
  T_idxDTT t = zones({zone(200, "DVB-T Italia"), zone(201, "Torino", 1), zone(202, "Bari"),
                      zone(300, "TNT France"), zone(205, "Milano")});
  // The national zone 200 leads, then Bari 202, Milano 205 and Torino 201 by name, then 300. The
  // selected flag moves with Torino to slot 4.
  orderZones(t);
  EXPECT_EQ(ids(t), (std::vector<int>{200, 202, 205, 201, 300}));
  EXPECT_EQ(t.item[4].selected, 1);

  // Missing national zones take no place; zones outside 200..399 are kept behind, in their order.
  t = zones({zone(450, "Zeta"), zone(302, "Lyon"), zone(301, "Paris"), zone(150, "Alpha"), zone(203, "Roma")});
  // With no 200, Roma 203 leads; Lyon 302 and Paris 301 follow by name; 450 and 150 keep their
  // input order at the end.
  orderZones(t);
  EXPECT_EQ(ids(t), (std::vector<int>{203, 302, 301, 450, 150}));
}

TEST(AddServerSatellite, GoesInFrontOfTheDvbtRecordWithTheDefaultsOfANewSatellite) {
  // The table holds 301, 302 and the DVB-T record 200 in slot 3; the new satellite takes slot 3
  // and pushes the record to slot 4.
  T_idxSat t = satellites(3, true);
  ASSERT_EQ(addServerSatellite(t, 30, "30.0W Hispasat"), AddResult::ADDED);
  ASSERT_EQ(t.count, 4);
  EXPECT_EQ(t.item[4].type, SATTYPE_DTT);
  EXPECT_EQ(t.item[4].satId, 200);
  const T_satItem &s = t.item[3];
  EXPECT_EQ(s.satId, 30);
  EXPECT_STREQ(s.name, "30.0W Hispasat");
  EXPECT_EQ(s.type, SATTYPE_SAT);
  EXPECT_EQ(s.enable, 0);
  EXPECT_EQ(s.lnb, LNB_UNIVERSAL);
  EXPECT_EQ(s.frqLo, 3);
  EXPECT_EQ(s.frqHi, 6);
  EXPECT_EQ(s.power, PWR_AUTO);
  EXPECT_EQ(s.diseqc, MOTOR_USALS);
  EXPECT_EQ(s.tpFeed + s.tpS2 + s.pc, 3);
  EXPECT_STREQ(s.rCfg, "111");
  EXPECT_STREQ(s.tCfg, "11111");
  EXPECT_EQ(std::string(s.catCfg), std::string(38, '1'));

  // An id already in the table, the DVB-T record's 200 included, gives KNOWN and leaves the count
  // as it is.
  EXPECT_EQ(addServerSatellite(t, 30, "again"), AddResult::KNOWN);
  EXPECT_EQ(addServerSatellite(t, 200, "the zone's id"), AddResult::KNOWN);
  EXPECT_EQ(t.count, 4);
}

TEST(AddServerSatellite, EmptyTableOrNoDvbtRecordAppends) {
  T_idxSat empty{};
  ASSERT_EQ(addServerSatellite(empty, 130, "13.0E Hot Bird"), AddResult::ADDED);
  EXPECT_EQ(empty.count, 1);
  EXPECT_EQ(empty.item[1].satId, 130);

  // With no DVB-T record at the end, the new satellite goes after 302, in slot 3.
  T_idxSat plain = satellites(2, false);
  ASSERT_EQ(addServerSatellite(plain, 130, "13.0E Hot Bird"), AddResult::ADDED);
  EXPECT_EQ(plain.item[2].satId, 302);
  EXPECT_EQ(plain.item[3].satId, 130);
}

TEST(AddServerSatellite, PageOfSixtyRows) {
  // SAT_LIMIT - 1 rows plus one fill the table, with the DVB-T record still last; one more add
  // gives FULL.
  T_idxSat t = satellites(SAT_LIMIT - 1, true);
  EXPECT_EQ(addServerSatellite(t, 28, "28.2E Astra"), AddResult::ADDED);
  EXPECT_EQ(t.count, SAT_LIMIT);
  EXPECT_EQ(t.item[SAT_LIMIT].type, SATTYPE_DTT);
  EXPECT_EQ(addServerSatellite(t, 30, "30.0W Hispasat"), AddResult::FULL);
  EXPECT_EQ(t.count, SAT_LIMIT);
}

TEST(AddServerZone, AppendsWhileTheZonePageHasRoom) {
  T_idxDTT t{};
  // Zones 201 onwards fill all but one slot, so one add still fits and the next gives FULL; the
  // added zone starts unselected.
  for (int i = 1; i < DTT_LIMIT; ++i) t.item[++t.count] = zone(200 + i, "Zone");
  EXPECT_EQ(addServerZone(t, 201, "Zone"), AddResult::KNOWN);
  EXPECT_EQ(addServerZone(t, 300, "TNT France"), AddResult::ADDED);
  EXPECT_EQ(t.count, DTT_LIMIT);
  EXPECT_STREQ(t.item[DTT_LIMIT].satName, "TNT France");
  EXPECT_EQ(t.item[DTT_LIMIT].selected, 0);
  EXPECT_EQ(addServerZone(t, 301, "Paris"), AddResult::FULL);
  EXPECT_EQ(t.count, DTT_LIMIT);
}
