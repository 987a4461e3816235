// The "bouquets as satellites" download: the seed data with counts checked against what the
// server holds, the names and keys of the list satellites, the filters and limits of this list
// type, and on a database of its own the group ids without a key and the satellite capacity.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "download/DownloadDataBSat.h"
#include "groupListFixture.h"

namespace {

// The bouquet rows of the selected satellites as the list holds them.
std::string wideRows(const std::string &sats, const std::string &cond = "1") {
  // Each row is one channel in one bouquet of its satellite, so a channel in two bouquets is
  // counted twice. sats and cond are pasted as raw SQL on the cb, c, t, b and s aliases; cond
  // defaults to 1, always true, which leaves only the satellite filter.
  return "FROM ChannelBouquet cb JOIN Channels c ON c.sat_id = cb.sat_id AND c.stp_id = cb.stp_id "
         "AND c.sid = cb.sid JOIN Transponders t ON t.sat_id = c.sat_id AND t.stp_id = c.stp_id "
         "JOIN Bouquets b ON b.bou_id = cb.bou_id JOIN Sats s ON s.sat_id = c.sat_id WHERE " + sats +
         " AND " + cond;
}

class BSatTest : public GroupListTest {
 protected:
  // Runs the bouquets-as-satellites download through the group-list fixture and returns its result
  // code.
  int run() { return runList(DownloadDataBSat); }
  int channelsWhere(bool (*pred)(const T_dbChItem &)) const {
    // chDB items start at index 1, so the range is item + 1 to item + count + 1.
    return static_cast<int>(std::count_if(chDB.item + 1, chDB.item + chDB.count + 1, pred));
  }
};

}  // namespace

TEST_F(BSatTest, EveryBouquetOfEverySatelliteIsAListSatellite) {
  select(SEED_SATS);
  ASSERT_EQ(run(), 0) << status(1);
  std::string sats = satList("cb.sat_id");
  std::string rows = wideRows(sats);

  // One list satellite for each distinct pair of satellite and bouquet.
  EXPECT_EQ(satDB.count, sqlInt("SELECT count(DISTINCT cb.sat_id, cb.bou_id) " + rows));
  EXPECT_EQ(Report.satReal, 7);
  // Every list satellite is reported as a fake satellite, and each stands for one bouquet.
  EXPECT_EQ(Report.satFake, satDB.count);
  EXPECT_EQ(Report.bou, satDB.count);
  EXPECT_EQ(chDB.count, sqlInt("SELECT count(*) " + rows));
  // Transponders are counted per bouquet, so a transponder shared by two bouquets is held twice.
  EXPECT_EQ(tpDB.count, sqlInt("SELECT count(DISTINCT cb.sat_id, cb.stp_id, cb.bou_id) " + rows));
  EXPECT_EQ(Report.tp, tpDB.count);
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '0'")));
  EXPECT_EQ(Report.tvCod, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '0' AND c.scrambled <> '0'")));
  // The free count is derived as the TV count less the scrambled ones.
  EXPECT_EQ(Report.tvFta, Report.tv - Report.tvCod);
  EXPECT_EQ(Report.tvHd, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '0' AND c.hd <> '0'")));
  EXPECT_EQ(Report.tv3d, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '0' AND c.d3 <> '0'")));
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '1'")));
  EXPECT_EQ(Report.radioCod, sqlInt("SELECT count(*) " + wideRows(sats, "c.ch_type = '1' AND c.scrambled <> '0'")));
  EXPECT_EQ(Report.tvFake, 0);

  int audio = 0, cas = 0;
  for (int i = 1; i <= chDB.count; ++i) audio += chDB.item[i].audioCount, cas += chDB.item[i].casCount;
  // The joins without the WHERE clause, so the audio and CAS tables can be joined on before the
  // satellite filter is added again.
  std::string joined = rows.substr(0, rows.find(" WHERE "));
  EXPECT_EQ(audio, sqlInt("SELECT count(*) " + joined + " JOIN ChannelAudio a ON a.sat_id = cb.sat_id AND "
                          "a.stp_id = cb.stp_id AND a.sid = cb.sid JOIN Languages l ON l.lang_id = a.lang_id WHERE " + sats));
  EXPECT_EQ(cas, sqlInt("SELECT count(*) " + joined + " JOIN ChannelCas k ON k.sat_id = cb.sat_id AND "
                        "k.stp_id = cb.stp_id AND k.sid = cb.sid WHERE " + sats));

  std::string members = membershipRows();
  EXPECT_EQ(Report.favCh, sqlInt("SELECT count(*) " + members));
  EXPECT_EQ(chFavDB.count, Report.favCh);
  EXPECT_EQ(Report.favGrp, sqlInt("SELECT count(DISTINCT cf.fav_id) " + members + " AND cf.fav_id IN (1,2,3,5)"));
  expectKeysAndJoins();

  // List satellites in selection order, within a satellite by the bouquets' display order.
  EXPECT_EQ(groupsOf(130), (std::vector<int>{15, 1, 7, 12, 60}));
  EXPECT_EQ(satDB.item[1].satId, 130);
  // Keys are the satellite id times 1000 plus the bouquet id, so satellite 200 with bouquet 50
  // gives 200050; that list satellite keeps its satellite's DTT type and comes last.
  const T_dbSatItem *zone = listSat(200 * 1000 + 50);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->type, SATTYPE_DTT);
  EXPECT_EQ(satDB.item[satDB.count].satKey, zone->satKey);

  // The report label gives the real satellite count and the list-satellite count as the fake one.
  EXPECT_EQ(label(Widget.hRepSat), "Real=7 Fake=" + std::to_string(satDB.count));
  EXPECT_EQ(label(Widget.hRepTv), std::to_string(Report.tv) + " (Fta=" + std::to_string(Report.tvFta) +
                                       ", Cod=" + std::to_string(Report.tvCod) + ") (HD=" +
                                       std::to_string(Report.tvHd) + ")(3D=" + std::to_string(Report.tv3d) + ")");
  EXPECT_EQ(progress(), 100);
  EXPECT_TRUE(listReady());
  // The run ends with exactly one message box, and it is an information box.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(BSatTest, ListSatellitesAreNamedAfterBouquetAndLocation) {
  select({{130}, {192}});
  // Dish settings on the first selected satellite, which its list satellites must copy.
  satParam.item[1].lnb = LNB_UNIVERSAL;
  satParam.item[1].diseqc = MOTOR_USALS;
  satParam.item[1].posId = 7;
  ASSERT_EQ(run(), 0) << status(1);

  // Key 130007 is bouquet 7 of satellite 130 and key 130012 is bouquet 12.
  const T_dbSatItem *tele = listSat(130 * 1000 + 7), *deutsch = listSat(130 * 1000 + 12);
  ASSERT_NE(tele, nullptr);
  ASSERT_NE(deutsch, nullptr);
  EXPECT_STREQ(tele->name, "T\xE9l\xE9 Fran\xE7" "aise 13.0E");
  EXPECT_STREQ(deutsch->name, "Deutsch Free 13.0E");
  EXPECT_EQ(tele->satId, 130);
  EXPECT_EQ(tele->grpId, 7);
  EXPECT_STREQ(tele->satName, "Hot Bird 13B/13C/13E");
  EXPECT_STREQ(tele->location, "13.0E");
  EXPECT_EQ(tele->position, 130);
  EXPECT_EQ(tele->lnb, LNB_UNIVERSAL);
  EXPECT_EQ(tele->diseqc, MOTOR_USALS);
  EXPECT_EQ(tele->posId, 7);
  EXPECT_STREQ(tele->tCfg, "11111");
  // The bouquet name is cut to 16 characters by the query.
  const T_dbSatItem *astra = listSat(192 * 1000 + 20);
  ASSERT_NE(astra, nullptr);
  EXPECT_STREQ(astra->name, "Astra Deutschlan 19.2E");

  // A channel in two bouquets stands in both list satellites, its transponder once in each.
  int inTele = 0, inDeutsch = 0;
  // Counts the records of service id 2EE1 among each list satellite's channels.
  for (int c : channelsOf(tele->satKey)) inTele += std::strcmp(chDB.item[c].sid, "2EE1") == 0;
  for (int c : channelsOf(deutsch->satKey)) inDeutsch += std::strcmp(chDB.item[c].sid, "2EE1") == 0;
  EXPECT_EQ(inTele, 1);
  EXPECT_EQ(inDeutsch, 1);
  int tp3 = 0;
  // Transponder 3 of satellite 130 is held once for each of the two bouquets that use it.
  for (int i = 1; i <= tpDB.count; ++i) tp3 += tpDB.item[i].satId == 130 && tpDB.item[i].stpId == 3;
  EXPECT_EQ(tp3, 2);
  for (int c : channelsOf(tele->satKey)) {
    EXPECT_EQ(chDB.item[c].bouId, 7);
    EXPECT_STREQ(chDB.item[c].grpName, "T\xE9l\xE9 Fran\xE7" "aise");
    EXPECT_EQ(chDB.item[c].natId, 2);
  }
  // Its membership of group 3 is through bouquet 7: only the record in that list satellite.
  int members = 0;
  for (int i = 1; i <= chFavDB.count; ++i) {
    const T_dbChFavItem &m = chFavDB.item[i];
    if (m.favId != 3 || std::strcmp(m.sid, "2EE1") != 0) continue;
    ++members;
    // chIdx counts from zero while chDB items start at 1, hence the + 1.
    EXPECT_EQ(chDB.item[m.chIdx + 1].satKey, tele->satKey);
  }
  EXPECT_EQ(members, 1);
  expectKeysAndJoins();
}

TEST_F(BSatTest, FiltersOfEachSelectedSatellite) {
  // HD left out of the second satellite only.
  select({{130}, {192, "111", "11101"}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.satId == 192 && c.hd != 0; }), 0);
  EXPECT_GT(channelsWhere([](const T_dbChItem &c) { return c.satId == 130 && c.hd != 0; }), 0);

  // A satellite that wants neither TV nor radio counts but gives no list satellite.
  select({{130}, {192, "011", "01111"}});
  ASSERT_EQ(run(), 0);
  // A satellite that gives no list satellite still counts as a real one.
  EXPECT_EQ(Report.satReal, 2);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.satId == 192; }), 0);

  // Radio only: one list satellite per bouquet with radio channels.
  select({{130, "111", "01111"}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tv, 0);
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + wideRows("cb.sat_id = 130", "c.ch_type = '1'")));
  EXPECT_EQ(satDB.count, sqlInt("SELECT count(DISTINCT cb.bou_id) " + wideRows("cb.sat_id = 130", "c.ch_type = '1'")));

  // With the general radio option off a radio-only satellite gives its TV channels.
  cfgParam.gRad = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.radio, 0);
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + wideRows("cb.sat_id = 130", "c.ch_type = '0'")));
  cfgParam.gRad = 1;

  // Free TV only.
  select({{130, "111", "11011"}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tvCod, 0);
  EXPECT_EQ(Report.tvFta, sqlInt("SELECT count(*) " + wideRows("cb.sat_id = 130", "c.ch_type = '0' AND c.scrambled = '0'")));

  // An excluded bouquet gives no list satellite.
  select({{130}});
  // Adds bouquet 7 to the excluded list; the pre-increment fills the next slot, as items start at
  // 1.
  bouEParam.item[++bouEParam.count].bouId = 7;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(listSat(130 * 1000 + 7), nullptr);
  EXPECT_NE(listSat(130 * 1000 + 12), nullptr);
}

TEST_F(BSatTest, ParentalLockAndFakeChannelOption) {
  select({{192}, {30}});
  // This list type writes no fake channels even with the option on.
  cfgParam.chFake = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tvFake, 0);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.fake != 0; }), 0);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.locked != 0; }), 2);
  // Real channels carry no update date.
  EXPECT_EQ(chDB.item[1].updDate[0], '\0');

  // Turning off parental lock on the first satellite leaves the one locked channel of the other;
  // the general option off then leaves none.
  satParam.item[1].pc = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.locked != 0; }), 1);
  cfgParam.gPc = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(channelsWhere([](const T_dbChItem &c) { return c.locked != 0; }), 0);
}

TEST_F(BSatTest, BouquetLimitKeepsTheFirstRunsWhole) {
  select({{130}, {192}});
  // With two bouquets allowed, the first two in order, 15 and then 1 of satellite 130, are kept
  // with all their channels, and satellite 192 gives none.
  cfgParam.maxBou = 2;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.bou, 2);
  EXPECT_EQ(Report.satFake, 2);
  ASSERT_EQ(satDB.count, 2);
  EXPECT_EQ(satDB.item[1].satKey, 130015);
  EXPECT_EQ(satDB.item[2].satKey, 130001);
  EXPECT_EQ(chDB.count, sqlInt("SELECT count(*) " + wideRows("cb.sat_id = 130", "cb.bou_id IN (15, 1)")));
}

TEST_F(BSatTest, TvLimitLeavesRadioRunsTheirListSatellites) {
  select({{130}});
  // One TV channel allowed in all; the radio channels are not limited by it.
  cfgParam.maxCtv = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tv, 1);
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + wideRows("cb.sat_id = 130", "c.ch_type = '1'")));
  // Bouquet 1 opens with TV channels that are refused; its radio channels still open its list satellite.
  const T_dbSatItem *italia = listSat(130 * 1000 + 1);
  ASSERT_NE(italia, nullptr);
  for (int c : channelsOf(italia->satKey)) EXPECT_EQ(chDB.item[c].chType, CH_RADIO);

  cfgParam.maxCtv = 0;
  cfgParam.maxCra = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.radio, 1);
}

TEST_F(BSatTest, BouquetIdsWithoutAKeyOfTheirOwnAreLeftOutAndTold) {
  useOwnDatabase();
  select({{197}});
  ASSERT_EQ(run(), 0) << status(1);
  ASSERT_EQ(satDB.count, 3);
  // The first list satellite is bouquet 999; the message names the bouquets of id 1000 or more
  // that were left out.
  EXPECT_EQ(satDB.item[1].satKey, 197999);
  EXPECT_STREQ(chDB.item[1].chName, "Edge One");
  for (int i = 1; i <= chDB.count; ++i) EXPECT_STRNE(chDB.item[i].chName, "Big One");
  // The left-out bouquets turn the run into a warning, yet the list is still usable.
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("bouquets with an id of 1000 or more were left out"), std::string::npos)
      << boxes()[0].text;
  EXPECT_TRUE(listReady());
}

TEST_F(BSatTest, MoreListSatellitesThanTheTableHoldsAreCut) {
  useOwnDatabase();
  select({{196}});
  ASSERT_EQ(run(), 0) << status(1);
  // The list satellites stop one short of the table's slots, each with one channel and one
  // transponder, and one message box names the cut.
  EXPECT_EQ(satDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(chDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(tpDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(satDB.item[satDB.count].satKey, 196 * 1000 + 699 + DBSAT_SLOTS - 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("satellites"), std::string::npos) << boxes()[0].text;
  expectKeysAndJoins();
}

TEST_F(BSatTest, FailingQueryShowsTheBareClientErrorAndLeavesPlainKeys) {
  // When the query fails, satDB keeps plain satellite keys such as 130 and no list-satellite key
  // of the form satellite times 1000 plus bouquet.
  expectBareClientErrorWithoutAudio(DownloadDataBSat);
  ASSERT_GT(satDB.count, 0);
  EXPECT_EQ(satDB.item[1].satKey, 130);
}

TEST_F(BSatTest, TranspondersNoListCanHoldAreLeftOutWithTheirChannelsAndNamed) {
  useOwnDatabase("tests/download/data/outOfRange.sql");
  // A DTT satellite is selected next to a real one, so the rows out of range are checked for both
  // kinds.
  select({{194}, {200, "111", "11111", 1, 1, 1, SATTYPE_DTT}});
  ASSERT_EQ(run(), 0) << status(1);
  expectOutOfRangeRowsLeftOut();
}

TEST_F(BSatTest, RowsWithIdsNoListCanHoldAreLeftOutAndNamed) {
  useOwnDatabase("tests/download/data/hostileIds.sql");
  select({{193}});
  ASSERT_EQ(run(), 0) << status(1);
  // The ids expected to remain, then the message naming each left-out channel by its satellite,
  // transponder and the service id it had.
  expectHostileIdsLeftOut({"0001", "1000", "a8"},
                          "Channels left out, a list cannot hold their service id: sat_id 193 stp_id 1 (sid \"\"), "
                          "sat_id 193 stp_id 1 (sid \"0x12\"), sat_id 193 stp_id 1 (sid \"10000\").");
  expectKeysAndJoins();
}
