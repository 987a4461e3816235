// The "favourites as satellites" download: the seed data with counts checked against what the
// server holds, the names and keys of the list satellites, the favourite filters and test mode,
// the limits, and on a database of its own a channel in one group through two bouquets, group ids
// without a key and the satellite capacity.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "download/DownloadDataFSat.h"
#include "groupListFixture.h"

namespace {

// The group rows of the selected satellites as the list holds them: one per channel, group and
// bouquet through which the channel is a member.
std::string wideRows(const std::string &sats, const std::string &cond = "1") {
  return "FROM ChannelFavorite cf JOIN Favorites f ON f.fav_id = cf.fav_id "
         "JOIN ChannelBouquet cb ON cb.sat_id = cf.sat_id AND cb.stp_id = cf.stp_id AND cb.sid = cf.sid "
         "AND cb.bou_id = cf.bou_id JOIN Bouquets b ON b.bou_id = cb.bou_id "
         "JOIN Channels c ON c.sat_id = cf.sat_id AND c.stp_id = cf.stp_id AND c.sid = cf.sid "
         "JOIN Transponders t ON t.sat_id = c.sat_id AND t.stp_id = c.stp_id "
         "JOIN Sats s ON s.sat_id = c.sat_id WHERE " + sats + " AND " + cond;
}
const std::string ENABLED = "f.enable = '1'";

class FSatTest : public GroupListTest {
 protected:
  int run() { return runList(DownloadDataFSat); }
  bool anyChannel(bool (*pred)(const T_dbChItem &)) const {
    return std::any_of(chDB.item + 1, chDB.item + chDB.count + 1, pred);
  }
  bool inFavDB(int favId) const {
    return std::any_of(favDB.item + 1, favDB.item + favDB.count + 1, [&](const T_dbFavItem &f) { return f.favId == favId; });
  }
  int membershipsOf(int favId) const {
    return static_cast<int>(std::count_if(chFavDB.item + 1, chFavDB.item + chFavDB.count + 1,
                                          [&](const T_dbChFavItem &m) { return m.favId == favId; }));
  }
};

}  // namespace

TEST_F(FSatTest, EveryGroupOfEverySatelliteIsAListSatellite) {
  select(SEED_SATS);
  ASSERT_EQ(run(), 0) << status(1);
  std::string sats = satList("cf.sat_id");

  EXPECT_EQ(satDB.count, sqlInt("SELECT count(DISTINCT cf.sat_id, cf.fav_id) " + wideRows(sats, ENABLED)));
  EXPECT_EQ(Report.satReal, 7);
  EXPECT_EQ(Report.satFake, satDB.count);
  EXPECT_EQ(Report.bou, satDB.count);
  EXPECT_EQ(chDB.count, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED)));
  EXPECT_EQ(tpDB.count, sqlInt("SELECT count(DISTINCT cf.sat_id, cf.stp_id, cf.fav_id) " + wideRows(sats, ENABLED)));
  EXPECT_EQ(Report.tp, tpDB.count);
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED + " AND c.ch_type = '0'")));
  EXPECT_EQ(Report.tvCod, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED + " AND c.ch_type = '0' AND c.scrambled <> '0'")));
  EXPECT_EQ(Report.tvHd, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED + " AND c.ch_type = '0' AND c.hd <> '0'")));
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED + " AND c.ch_type = '1'")));
  EXPECT_EQ(Report.radioCod, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED + " AND c.ch_type = '1' AND c.scrambled <> '0'")));
  EXPECT_EQ(Report.tvFake, 0);
  // The seed has no channel in one group through two bouquets: one membership per row.
  EXPECT_EQ(Report.favCh, sqlInt("SELECT count(*) " + wideRows(sats, ENABLED)));
  EXPECT_EQ(chFavDB.count, Report.favCh);
  EXPECT_EQ(Report.favGrp, sqlInt("SELECT count(DISTINCT cf.fav_id) " + wideRows(sats, ENABLED + " AND cf.fav_id IN (1,2,3,5)")));
  EXPECT_EQ(favDB.count, Report.favGrp);
  int audio = 0;
  for (int i = 1; i <= chDB.count; ++i) audio += chDB.item[i].audioCount;
  std::string rows = wideRows(sats, ENABLED);
  std::string joined = rows.substr(0, rows.find(" WHERE "));
  EXPECT_EQ(audio, sqlInt("SELECT count(*) " + joined + " JOIN ChannelAudio a ON a.sat_id = c.sat_id AND "
                          "a.stp_id = c.stp_id AND a.sid = c.sid JOIN Languages l ON l.lang_id = a.lang_id WHERE " +
                          sats + " AND " + ENABLED));
  expectKeysAndJoins();
  EXPECT_FALSE(anyChannel([](const T_dbChItem &c) { return c.grpId == 4; }));

  // List satellites by the groups' display order within each satellite.
  EXPECT_EQ(groupsOf(130), (std::vector<int>{2, 1, 3, 5}));
  const T_dbSatItem *zone = listSat(200 * 1000 + 3);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->type, SATTYPE_DTT);
  EXPECT_EQ(label(Widget.hRepSat), "Real=7 Fake=" + std::to_string(satDB.count));
  EXPECT_EQ(progress(), 100);
  EXPECT_TRUE(listReady());
}

TEST_F(FSatTest, ListSatellitesAreNamedAfterGroupAndLocation) {
  select({{130}, {160, "111", "01111"}});
  ASSERT_EQ(run(), 0) << status(1);
  const T_dbSatItem *sport = listSat(130 * 1000 + 1), *cinema = listSat(130 * 1000 + 2);
  ASSERT_NE(sport, nullptr);
  ASSERT_NE(cinema, nullptr);
  EXPECT_STREQ(sport->name, "Sport 13.0E");
  EXPECT_STREQ(cinema->name, "Cin\xE9ma & S\xE9ries 13.0E");
  EXPECT_EQ(sport->satId, 130);
  EXPECT_EQ(sport->grpId, 1);
  EXPECT_STREQ(sport->satName, "Hot Bird 13B/13C/13E");
  // A channel carries its group, the bouquet it is a member through and that bouquet's nation.
  std::vector<int> inSport = channelsOf(sport->satKey);
  ASSERT_FALSE(inSport.empty());
  const T_dbChItem &first = chDB.item[inSport[0]];
  EXPECT_STREQ(first.sid, "3A99");
  EXPECT_EQ(first.grpId, 1);
  EXPECT_EQ(first.bouId, 15);
  EXPECT_EQ(first.natId, 1);
  EXPECT_STREQ(first.grpName, "Sport");
  // The radio-only satellite gives one list satellite per group with radio channels.
  std::vector<int> keys160;
  for (int i = 1; i <= satDB.count; ++i)
    if (satDB.item[i].satId == 160) keys160.push_back(satDB.item[i].satKey);
  EXPECT_EQ(keys160, std::vector<int>{160005});
  for (int c : channelsOf(160005)) EXPECT_EQ(chDB.item[c].chType, CH_RADIO);
  expectKeysAndJoins();
}

TEST_F(FSatTest, FavouriteGroupFilters) {
  // A group with members that the user's table lacks: in the list, not in favDB.
  select({{130}});
  favParam.count = 3;  // groups 1, 2, 3
  ASSERT_EQ(run(), 0);
  EXPECT_NE(listSat(130005), nullptr);
  EXPECT_GT(membershipsOf(5), 0);
  EXPECT_FALSE(inFavDB(5));
  EXPECT_TRUE(inFavDB(1));

  // Test mode takes the disabled group too, and every group with members into favDB.
  cfgParam.testFavorite = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_NE(listSat(130004), nullptr);
  EXPECT_TRUE(inFavDB(4));
  EXPECT_TRUE(inFavDB(5));
  cfgParam.testFavorite = 0;

  // An excluded group is nowhere.
  favEParam.item[++favEParam.count].favId = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(listSat(130001), nullptr);
  EXPECT_EQ(membershipsOf(1), 0);
  EXPECT_FALSE(inFavDB(1));
  EXPECT_NE(listSat(130002), nullptr);
}

TEST_F(FSatTest, FiltersAndLimitsOfEachSelectedSatellite) {
  select({{130}, {192, "111", "11101"}});
  ASSERT_EQ(run(), 0);
  EXPECT_FALSE(anyChannel([](const T_dbChItem &c) { return c.satId == 192 && c.hd != 0; }));
  EXPECT_TRUE(anyChannel([](const T_dbChItem &c) { return c.satId == 130 && c.hd != 0; }));

  // TV refused after the limit, radio goes on: group 5 opens with a radio channel.
  select({{130}});
  cfgParam.maxCtv = 1;
  cfgParam.chFake = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tv, 1);
  EXPECT_EQ(Report.tvFake, 0);
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + wideRows("cf.sat_id = 130", ENABLED + " AND c.ch_type = '1'")));
  ASSERT_NE(listSat(130005), nullptr);
  for (int c : channelsOf(130005)) EXPECT_EQ(chDB.item[c].chType, CH_RADIO);
}

TEST_F(FSatTest, OwnRowsTwinBouquetsAndGroupIdsWithoutAKey) {
  useOwnDatabase();
  select({{197}});
  ASSERT_EQ(run(), 0) << status(1);
  ASSERT_EQ(satDB.count, 2);
  EXPECT_EQ(satDB.item[1].satKey, 197999);
  EXPECT_EQ(satDB.item[2].satKey, 197998);
  // Twin One stands once per bouquet, and each of its two membership rows names both records.
  std::vector<int> twins = channelsOf(197998);
  ASSERT_EQ(twins.size(), 2u);
  EXPECT_EQ(chDB.item[twins[0]].bouId + chDB.item[twins[1]].bouId, 997 + 998);
  EXPECT_EQ(membershipsOf(998), 4);
  for (int i = 1; i <= chDB.count; ++i) EXPECT_STRNE(chDB.item[i].chName, "Big One");
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("favourite groups with an id of 1000 or more were left out"), std::string::npos)
      << boxes()[0].text;
  expectKeysAndJoins();
}

TEST_F(FSatTest, MoreListSatellitesThanTheTableHoldsAreCut) {
  useOwnDatabase();
  select({{196}});
  ASSERT_EQ(run(), 0) << status(1);
  EXPECT_EQ(satDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(chDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(chFavDB.count, DBSAT_SLOTS - 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("satellites"), std::string::npos) << boxes()[0].text;
  expectKeysAndJoins();
}

TEST_F(FSatTest, FailingQueryShowsTheBareClientErrorAndLeavesPlainKeys) {
  expectBareClientErrorWithoutAudio(DownloadDataFSat);
  ASSERT_GT(chDB.count, 0);
  EXPECT_EQ(chDB.item[1].satKey, 130);
}

// Only the members of a group reach this list: of the channels with an id no list holds, those.
TEST_F(FSatTest, RowsWithIdsNoListCanHoldAreLeftOutAndNamed) {
  useOwnDatabase("tests/download/data/hostileIds.sql");
  select({{193}});
  ASSERT_EQ(run(), 0) << status(1);
  expectHostileIdsLeftOut({"0001", "a8"}, "Channels left out, a list cannot hold their service id: "
                                          "sat_id 193 stp_id 1 (sid \"\"), sat_id 193 stp_id 1 (sid \"10000\").");
  expectKeysAndJoins();
}
