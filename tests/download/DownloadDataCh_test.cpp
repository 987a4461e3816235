// The "bouquets as channels" download against the seed data: counts checked against what the
// server holds, every filter, the limits, fake channels, memberships, malformed rows, capacity.
#include <cstring>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "dbFixture.h"
#include "download/download.h"
#include "groupListFixture.h"

namespace {

// Channel-bouquet rows of the selected satellites as the list should hold them.
std::string listedRows(const std::string &sats, const std::string &cond = "1") {
  // Builds the FROM/WHERE part of a query over the channel-bouquet rows of the chosen satellites;
  // the inner joins drop any row whose channel, transponder or bouquet is absent, and the default
  // condition "1" keeps every joined row, so callers narrow the count by passing a condition such
  // as "c.ch_type = '0'".
  return "FROM ChannelBouquet cb JOIN Channels c ON c.sat_id = cb.sat_id AND c.stp_id = cb.stp_id "
         "AND c.sid = cb.sid JOIN Transponders t ON t.sat_id = c.sat_id AND t.stp_id = c.stp_id "
         "JOIN Bouquets b ON b.bou_id = cb.bou_id WHERE " + sats + " AND " + cond;
}

// Totals the audio tracks held by channels 1..count; the tables are read from index 1, so item 0
// is never summed.
int sumAudio() {
  int n = 0;
  for (int i = 1; i <= chDB.count; ++i) n += chDB.item[i].audioCount;
  return n;
}

// Same walk as sumAudio but over CA systems, to compare with the server's ChannelCas rows of the
// listed channels.
int sumCas() {
  int n = 0;
  for (int i = 1; i <= chDB.count; ++i) n += chDB.item[i].casCount;
  return n;
}

}  // namespace

// Every count the download reports is checked against an SQL count of the same rows, so a change
// in the filters or the joins shows up as a mismatch here rather than as a fixed number going
// stale.
TEST_F(DbTest, MainPathMatchesWhatTheServerHolds) {
  select(SEED_SATS);
  // status(1) is streamed only on failure, to show why run() did not return 0.
  ASSERT_EQ(run(), 0) << status(1);
  std::string sats = satList("cb.sat_id");
  std::string rows = listedRows(sats);

  // Seven list satellites for the seed selection, the last of them the terrestrial zone checked
  // further down.
  EXPECT_EQ(satDB.count, 7);
  EXPECT_EQ(Report.satReal, sqlInt("SELECT count(*) FROM Sats WHERE " + satList()));
  EXPECT_EQ(Report.tp, sqlInt("SELECT count(*) FROM Transponders WHERE " + satList()));
  EXPECT_EQ(tpDB.count, Report.tp);
  EXPECT_EQ(chDB.count, sqlInt("SELECT count(*) " + rows));
  // Counts distinct satellite and bouquet pairs, so a bouquet id present on two satellites counts
  // as two bouquets.
  EXPECT_EQ(Report.bou, sqlInt("SELECT count(DISTINCT cb.sat_id, cb.bou_id) " + rows));
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '0'")));
  EXPECT_EQ(Report.tvFta, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '0' AND c.scrambled = '0'")));
  EXPECT_EQ(Report.tvCod, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '0' AND c.scrambled <> '0'")));
  EXPECT_EQ(Report.tvHd, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '0' AND c.hd <> '0'")));
  EXPECT_EQ(Report.tv3d, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '0' AND c.d3 <> '0'")));
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '1'")));
  EXPECT_EQ(Report.radioCod, sqlInt("SELECT count(*) " + listedRows(sats, "c.ch_type = '1' AND c.scrambled <> '0'")));
  // Free radio is not queried: it is what is left of all radio once the coded radio is taken away.
  EXPECT_EQ(Report.radioFta, Report.radio - Report.radioCod);
  EXPECT_EQ(Report.tvFake, 0);
  // Keeps the joins but drops the WHERE clause, so the audio and CA tables can be joined before
  // the satellite condition is added again; the default condition "1" is the part lost here.
  std::string joined = rows.substr(0, rows.find(" WHERE "));
  // The join with Languages means a track whose language has no row is not counted on the server
  // side either.
  EXPECT_EQ(sumAudio(), sqlInt("SELECT count(*) " + joined +
                               " JOIN ChannelAudio a ON a.sat_id = cb.sat_id AND a.stp_id = cb.stp_id AND a.sid = cb.sid "
                               "JOIN Languages l ON l.lang_id = a.lang_id WHERE " + sats));
  EXPECT_EQ(sumCas(), sqlInt("SELECT count(*) " + joined +
                             " JOIN ChannelCas k ON k.sat_id = cb.sat_id AND k.stp_id = cb.stp_id AND k.sid = cb.sid "
                             "WHERE " + sats));
  // The membership fragment ends in a WHERE clause, which is why conditions are appended to it
  // with " AND".
  std::string members = membershipRows();
  EXPECT_EQ(Report.favCh, sqlInt("SELECT count(*) " + members));
  EXPECT_EQ(chFavDB.count, Report.favCh);
  // Only groups 1, 2, 3 and 5 enter the group count, so members of any other group raise favCh but
  // not favGrp.
  EXPECT_EQ(Report.favGrp, sqlInt("SELECT count(DISTINCT cf.fav_id) " + members + " AND cf.fav_id IN (1,2,3,5)"));
  // The all-satellites table is independent of the selection: every enabled satellite with an id
  // below 200, so the zone ids from 200 up stay out.
  EXPECT_EQ(AllSatDB.count, sqlInt("SELECT count(*) FROM Sats WHERE enable = '1' AND sat_id < 200"));
  EXPECT_EQ(AllTpDB.count, sqlInt("SELECT count(*) FROM Transponders t JOIN Sats s ON s.sat_id = t.sat_id "
                                  "WHERE s.enable = '1' AND s.sat_id < 200"));
  // Starting at 2 compares each transponder with the one before it, proving the table is sorted by
  // satellite id and then by frequency.
  for (int i = 2; i <= AllTpDB.count; ++i) {
    const T_dbAllTpItem &a = AllTpDB.item[i - 1], &b = AllTpDB.item[i];
    ASSERT_TRUE(a.satId < b.satId || (a.satId == b.satId && a.frequency <= b.frequency)) << i;
  }

  // Order: satellites as selected, the zone last; transponders by frequency; channels by the
  // bouquets' display order, TV before radio.
  EXPECT_EQ(satDB.item[7].type, SATTYPE_DTT);
  EXPECT_STREQ(satDB.item[1].name, "Hot Bird 13B/13C/13E");
  EXPECT_STREQ(satDB.item[5].location, "7.0W");
  EXPECT_EQ(satDB.item[5].position, 3530);
  // Frequencies only have to rise within one satellite key; the order resets where the key
  // changes.
  for (int i = 2; i <= tpDB.count; ++i)
    if (tpDB.item[i].satKey == tpDB.item[i - 1].satKey) {
      ASSERT_LE(tpDB.item[i - 1].frequency, tpDB.item[i].frequency);
    }
  // Bouquet 15 leads although lower bouquet ids exist, so the list follows the bouquets' display
  // order and not their ids.
  EXPECT_STREQ(chDB.item[1].chName, "Calcio 1 HD");  // bouquet 15 is shown first
  EXPECT_EQ(chDB.item[1].grpId, 15);
  EXPECT_STREQ(chDB.item[1].grpName, "Calcio Premium");
  EXPECT_STREQ(chDB.item[1].updDate, "2026-11-01 23:36:00");
  // The zone was selected last, so its key 200 ends the channel table.
  EXPECT_EQ(chDB.item[chDB.count].satKey, 200);
  // Within a run (same satellite and group, one after the other) chType may only rise, so TV
  // always comes before radio.
  for (int i = 2; i <= chDB.count; ++i) {
    const T_dbChItem &a = chDB.item[i - 1], &b = chDB.item[i];
    if (a.satKey == b.satKey && a.grpId == b.grpId) {
      ASSERT_LE(a.chType, b.chType) << b.chName;
    }
  }

  EXPECT_EQ(status(0), "");
  EXPECT_EQ(status(1), MsgLang.dbReadOk);
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(label(Widget.hRepSat), std::to_string(Report.satReal));
  char tv[100];
  // The label must match this format to the character, spaces and brackets included.
  std::snprintf(tv, sizeof tv, "%d (Fake=0, Fta=%d, Cod=%d) (HD=%d)(3D=%d)", Report.tv, Report.tvFta,
                Report.tvCod, Report.tvHd, Report.tv3d);
  EXPECT_EQ(label(Widget.hRepTv), tv);
  EXPECT_TRUE(listReady());
  // Exactly one closing box: a second message would mean a warning was raised on clean seed data.
  ASSERT_EQ(boxes().size(), 1u);
  // The server message keeps its per-cent sign; its backslash-n becomes a line break.
  EXPECT_EQ(boxes()[0].text, std::string(MsgLang.dbReadOk) +
                                 "\r\n\r\nLista aggiornata al 01/12/2026 - 100% canali verificati.\r\nBuona visione!");
  EXPECT_EQ(boxes()[0].caption, MsgLang.msgTitle);
  EXPECT_EQ(boxes()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
  EXPECT_STREQ(cfgParam.pVer, "1.4.2");
  EXPECT_EQ(cfgParam.showForum, 0);
}

// One filter scenario: the selection of a satellite, the SQL condition that should select the same
// rows, and an optional hook that edits the general options, the bouquet exclusions, the category
// table or the satellite entry.
struct FilterCase {
  const char *name;
  SatChoice sat;
  std::string expected;  // the condition on the listed rows
  void (*configure)(T_cfgStruct &, T_idxBou &, T_idxCat &, T_satItem &);
};

// Takes the database fixture and adds a FilterCase parameter, so each instance below runs the same
// check.
class FilterTest : public DbTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, AdmitsWhatTheServerHoldsForTheFilter) {
  const FilterCase &c = GetParam();
  // Each case selects 19.2E as well, with the same settings, so every filter has to hold on two
  // satellites at once.
  std::vector<SatChoice> sats = {c.sat, {192, c.sat.rCfg, c.sat.tCfg, c.sat.tpFeed, c.sat.tpS2, c.sat.pc}};
  select(sats);
  if (c.configure)
    for (int i = 1; i <= satParam.count; ++i) c.configure(cfgParam, bouEParam, catParam, satParam.item[i]);
  ASSERT_EQ(run(), 0) << status(1);
  std::string rows = listedRows(satList("cb.sat_id"), c.expected);
  EXPECT_EQ(chDB.count, sqlInt("SELECT count(*) " + rows));
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + rows + " AND c.ch_type = '0'"));
  EXPECT_EQ(Report.radio, sqlInt("SELECT count(*) " + rows + " AND c.ch_type = '1'"));
  // The transponder count is only checked when the feed or DVB-S2 option is off; each part of the
  // condition is "1" when its option is on, so for example tpFeed 0 with tpS2 1 adds only
  // "t.flag_feed = '0'".
  if (c.sat.tpFeed == 0 || c.sat.tpS2 == 0) {
    EXPECT_EQ(tpDB.count, sqlInt("SELECT count(*) FROM Transponders t WHERE " + satList("t.sat_id") + " AND " +
                                 (c.sat.tpFeed ? "1" : "t.flag_feed = '0'") + " AND " +
                                 (c.sat.tpS2 ? "1" : "t.modulation NOT IN ('1','2')")));
  }
}

// From the cases, the first radio character off gives TV only and the first TV character off gives
// radio only; the next TV characters drop free or coded TV, and the last two drop HD and 3D.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(
        FilterCase{"TvOnly", {130, "011", "11111"}, "c.ch_type = '0'", nullptr},
        FilterCase{"RadioOnly", {130, "111", "01111"}, "c.ch_type = '1'", nullptr},
        FilterCase{"FreeTvOnly", {130, "111", "11011"}, "(c.ch_type <> '0' OR c.scrambled = '0')", nullptr},
        FilterCase{"CodedTvOnly", {130, "111", "10111"}, "(c.ch_type <> '0' OR c.scrambled <> '0')", nullptr},
        FilterCase{"TvFreeAndCodedBothUnticked", {130, "111", "10011"}, "1", nullptr},
        FilterCase{"CodedRadioOnly", {130, "101", "11111"}, "(c.ch_type <> '1' OR c.scrambled <> '0')", nullptr},
        FilterCase{"NoHd", {130, "111", "11101"}, "c.hd = '0'", nullptr},
        FilterCase{"No3d", {130, "111", "11110"}, "c.d3 = '0'", nullptr},
        FilterCase{"GeneralHdOff", {130}, "c.hd = '0'",
                   [](T_cfgStruct &cfg, T_idxBou &, T_idxCat &, T_satItem &) { cfg.gHd = 0; }},
        FilterCase{"General3dOff", {130}, "c.d3 = '0'",
                   [](T_cfgStruct &cfg, T_idxBou &, T_idxCat &, T_satItem &) { cfg.g3d = 0; }},
        FilterCase{"NoFeeds", {130, "111", "11111", 0}, "t.flag_feed = '0'", nullptr},
        FilterCase{"GeneralFeedsOff", {130}, "t.flag_feed = '0'",
                   [](T_cfgStruct &cfg, T_idxBou &, T_idxCat &, T_satItem &) { cfg.tpOf = 0; }},
        FilterCase{"NoDvbS2", {130, "111", "11111", 1, 0}, "t.modulation NOT IN ('1','2')", nullptr},
        FilterCase{"OneCategoryExcluded", {130}, "c.cat_id <> 2",
                   [](T_cfgStruct &, T_idxBou &, T_idxCat &, T_satItem &s) { s.catCfg[2] = '0'; }},
        FilterCase{"TwoCategoriesExcluded", {130}, "c.cat_id NOT IN (0, 7)",
                   [](T_cfgStruct &, T_idxBou &, T_idxCat &, T_satItem &s) { s.catCfg[0] = s.catCfg[7] = '0'; }},
        FilterCase{"OneBouquetExcluded", {130}, "b.bou_id <> 12",
                   [](T_cfgStruct &, T_idxBou &e, T_idxCat &, T_satItem &) { e.item[e.count = 1].bouId = 12; }},
        FilterCase{"TwoBouquetsExcluded", {130}, "b.bou_id NOT IN (15, 20)",
                   [](T_cfgStruct &, T_idxBou &e, T_idxCat &, T_satItem &) {
                     // The count is set as well as the two entries, because the exclusion table is
                     // read from index 1 up to count.
                     e.count = 2;
                     e.item[1].bouId = 15;
                     e.item[2].bouId = 20;
                   }},
        FilterCase{"GeneralRadioOffRadioOnlySatGetsTv", {130, "111", "01111"}, "c.ch_type = '0'",
                   [](T_cfgStruct &cfg, T_idxBou &, T_idxCat &, T_satItem &) { cfg.gRad = 0; }},
        FilterCase{"NeitherTvNorRadio", {130, "011", "01111"}, "0", nullptr}),
    [](const ::testing::TestParamInfo<FilterCase> &i) { return std::string(i.param.name); });

// Turning off both TV and radio empties the channel table but still reads all transponders of
// 13.0E.
TEST_F(DbTest, NeitherTvNorRadioStillReadsTransponders) {
  select({{130, "011", "01111"}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(chDB.count, 0);
  EXPECT_EQ(Report.tp, sqlInt("SELECT count(*) FROM Transponders WHERE sat_id = 130"));
}

// Each row is a general switch, the satellite's switch and the number of locked channels expected;
// a channel stays locked only when both switches are 1.
TEST_F(DbTest, ParentalLockIsKeptOnlyWhenBothOptionsAreOn) {
  struct {
    int gPc, pc, locked;
  } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
  for (auto c : cases) {
    cfgParam.gPc = c.gPc;
    // select is called again on each pass, so every run starts from this one choice while the
    // general switch is set just before it.
    select({{130, "111", "11111", 1, 1, c.pc}});
    ASSERT_EQ(run(), 0);
    int locked = 0;
    for (int i = 1; i <= chDB.count; ++i) locked += chDB.item[i].locked;
    EXPECT_EQ(locked, c.locked) << c.gPc << c.pc;  // only "Cinema Notte" is locked on 13.0E
  }
}

// Satellite 13.0E in list order: bouquet 15 (4 TV), 1 (6 TV, 2 radio), 7 (3 TV, 1 radio),
// 12 (4 TV, 1 radio), 60 (1 TV).
TEST_F(DbTest, BouquetLimitKeepsTheFirstRunsWhole) {
  // Worked count: bouquet 15 gives 4 TV, a fake channel opens bouquet 1, whose 6 TV and 2 radio
  // follow, so 4 + 1 + 8 = 13 channels. The limit covers the whole list, so 19.2E adds nothing and
  // the last key is 130.
  cfgParam.maxBou = 2;
  cfgParam.chFake = 1;
  select({{130}, {192}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.bou, 2);
  EXPECT_EQ(chDB.count, 4 + 1 + 8);
  EXPECT_EQ(chDB.item[5].fake, 1);
  EXPECT_EQ(chDB.item[5].grpId, 1);
  EXPECT_EQ(chDB.item[chDB.count].satKey, 130);
}

// Worked count: bouquet 15's 4 TV, then the fake channel of bouquet 1, then 5 of its TV reach 10,
// so TV is 9 and the fake is 1. The radio of bouquets 1, 7 and 12 (2 + 1 + 1) still comes in,
// opening four bouquets; bouquet 60 holds only TV and stays out.
TEST_F(DbTest, TvLimitCountsFakeChannels) {
  cfgParam.maxCtv = 10;
  cfgParam.chFake = 1;
  select({{130}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.tv + Report.tvFake, 10);
  EXPECT_EQ(Report.tvFake, 1);
  EXPECT_EQ(Report.tv, 9);
  // Radio rows go on after the TV limit and still open their runs, without a fake channel.
  EXPECT_EQ(Report.radio, 4);
  EXPECT_EQ(Report.bou, 4);
  EXPECT_STREQ(chDB.item[chDB.count].chName, "Rhein Klassik");
}

// The radio limit leaves TV untouched: the TV count still matches every TV row of both satellites.
TEST_F(DbTest, RadioLimitKeepsTheFirstRadioChannel) {
  cfgParam.maxCra = 1;
  select({{130}, {192}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(Report.radio, 1);
  EXPECT_EQ(Report.tv, sqlInt("SELECT count(*) " + listedRows(satList("cb.sat_id"), "c.ch_type = '0'")));
}

// A fake channel must open every run except the first, copying the satellite, transponder and
// group of the channel after it, with one "UDF" track and no CA system.
TEST_F(DbTest, FakeChannelSeparatesEveryRunButTheFirst) {
  cfgParam.chFake = 1;
  select({{130}, {160}});
  ASSERT_EQ(run(), 0);
  ASSERT_GT(chDB.count, 0);
  EXPECT_EQ(chDB.item[1].fake, 0);
  int runs = 0, fakes = 0;
  for (int i = 1; i <= chDB.count; ++i) {
    const T_dbChItem &c = chDB.item[i];
    if (c.fake) {
      ++fakes;
      ASSERT_LT(i, chDB.count);
      const T_dbChItem &next = chDB.item[i + 1];
      EXPECT_EQ(c.grpId, next.grpId);
      EXPECT_EQ(c.bouId, next.grpId);
      EXPECT_EQ(c.satKey, next.satKey);
      EXPECT_EQ(c.stpId, next.stpId);
      EXPECT_EQ(c.audioCount, 1);
      EXPECT_STREQ(c.audio[1].langName, "UDF");
      EXPECT_EQ(c.casCount, 0);
      char sid[5];
      // The fake service id is 65535 minus the group id in four hex digits, so group 15 gives
      // 65520, "FFF0"; the buffer holds four digits and the terminator.
      std::snprintf(sid, sizeof sid, "%04X", 65535 - c.grpId);
      EXPECT_STREQ(c.sid, sid);
      EXPECT_EQ(std::string(c.chName), "@ " + std::string(next.grpName) + " @");
    } else if (i == 1 || chDB.item[i - 1].fake || chDB.item[i - 1].grpId != c.grpId ||
               chDB.item[i - 1].satKey != c.satKey) {
      ++runs;
    }
  }
  // One fake fewer than runs, and the report counts exactly those fakes.
  EXPECT_EQ(fakes, runs - 1);
  EXPECT_EQ(Report.tvFake, fakes);
  // The radio-only bouquet of 16.0E still gets its fake TV channel.
  EXPECT_TRUE(chDB.item[chDB.count - 6].fake);
  EXPECT_EQ(chDB.item[chDB.count - 6].grpId, 41);
  EXPECT_EQ(chDB.item[chDB.count - 5].chType, CH_RADIO);
}

TEST_F(DbTest, FirstRunHasNoFakeChannelEvenOnTheSecondSatellite) {
  cfgParam.chFake = 1;
  // With TV and radio off, 13.0E gives nothing, so the first run is on 19.2E and it still has no
  // fake channel.
  select({{130, "011", "01111"}, {192}});
  ASSERT_EQ(run(), 0);
  ASSERT_GT(chDB.count, 0);
  EXPECT_EQ(chDB.item[1].fake, 0);
  EXPECT_EQ(chDB.item[1].satKey, 192);
}

TEST_F(DbTest, MembershipNamesTheRunOfItsOwnBouquet) {
  select({{130}});
  ASSERT_EQ(run(), 0);
  int found = 0;
  for (int m = 1; m <= chFavDB.count; ++m) {
    const T_dbChFavItem &f = chFavDB.item[m];
    // chIdx counts from 0 while chDB is read from 1, hence the +1.
    const T_dbChItem &c = chDB.item[f.chIdx + 1];
    EXPECT_EQ(c.satKey, f.satKey);
    EXPECT_EQ(c.stpId, f.stpId);
    EXPECT_EQ(c.grpId, f.grpId);
    EXPECT_STREQ(c.sid, f.sid);
    // Service "2EE1" is listed twice, once per bouquet, yet its only membership points at the run
    // of bouquet 7, in group 3.
    if (std::strcmp(f.sid, "2EE1") == 0) {
      ++found;
      EXPECT_EQ(f.grpId, 7);
      EXPECT_EQ(f.favId, 3);
    }
  }
  EXPECT_EQ(found, 1);  // "Télé Ouest HD" stands in bouquets 7 and 12
  int twice = 0;
  for (int i = 1; i <= chDB.count; ++i) twice += std::strcmp(chDB.item[i].sid, "2EE1") == 0;
  EXPECT_EQ(twice, 2);
}

TEST_F(DbTest, FavouriteGroupsOfTheList) {
  // Shrinks the user's group table to its first three entries, so group 5 can be seen to keep its
  // memberships while staying out of favDB.
  favParam.count = 3;  // groups 1, 2, 3: group 5 has members but is not selectable
  select({{130}, {160}});
  ASSERT_EQ(run(), 0);
  std::vector<int> groups;
  for (int i = 1; i <= favDB.count; ++i) groups.push_back(favDB.item[i].favId);
  // Groups come in their display order, not by id.
  EXPECT_EQ(groups, (std::vector<int>{2, 1, 3}));  // in the groups' display order
  int inGroup5 = 0, inGroup4 = 0;
  for (int m = 1; m <= chFavDB.count; ++m) {
    inGroup5 += chFavDB.item[m].favId == 5;
    inGroup4 += chFavDB.item[m].favId == 4;
  }
  EXPECT_EQ(inGroup5, 5);
  EXPECT_EQ(inGroup4, 0);  // disabled on the server
  EXPECT_EQ(Report.favCh, chFavDB.count);
  EXPECT_EQ(label(Widget.hRepFavGrp), "3");

  // Test mode: disabled groups too, and every group with members.
  cfgParam.testFavorite = 1;
  ASSERT_EQ(run(), 0);
  groups.clear();
  for (int i = 1; i <= favDB.count; ++i) groups.push_back(favDB.item[i].favId);
  EXPECT_EQ(groups, (std::vector<int>{2, 1, 3, 4, 5}));

  // Excluded groups leave the memberships and the list.
  cfgParam.testFavorite = 0;
  // The exclusions are read from index 1 up to count; groups 1 and 3 go, leaving only group 2 in
  // favDB.
  favEParam.count = 2;
  favEParam.item[1].favId = 1;
  favEParam.item[2].favId = 3;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(favDB.count, 1);
  for (int m = 1; m <= chFavDB.count; ++m) EXPECT_TRUE(chFavDB.item[m].favId == 2 || chFavDB.item[m].favId == 5);
}

TEST_F(DbTest, MalformedRowsAreReadAsTheirFieldsAllow) {
  // Satellite 199 holds rows with overlong, missing or malformed fields; the download must finish
  // and keep what each field can hold.
  select({{199}});
  ASSERT_EQ(run(), 0) << status(1);
  // Strings longer than their field are cut, not refused.
  EXPECT_STREQ(satDB.item[1].name, "Testsat with an overlong");
  EXPECT_STREQ(satDB.item[1].location, "199.9E-long");
  ASSERT_EQ(tpDB.count, 2);
  EXPECT_STREQ(tpDB.item[1].tpName, "An overlong tra");
  EXPECT_EQ(tpDB.item[1].polarity, 0);   // null
  // Numbers keep their leading digits, and text with no leading digits reads as 0.
  EXPECT_EQ(tpDB.item[1].sr, 27500);     // "27500abc"
  EXPECT_EQ(tpDB.item[1].fec, 0);        // "x"
  EXPECT_STREQ(tpDB.item[1].nid, "abcd");
  EXPECT_STREQ(tpDB.item[1].tid, "ab");
  EXPECT_STREQ(tpDB.item[2].tpName, "");
  EXPECT_EQ(tpDB.item[2].sr, 0);
  // The channel of service id "12345" is left out: no list holds it.
  ASSERT_EQ(chDB.count, 3);
  const T_dbChItem &a = chDB.item[1];
  EXPECT_STREQ(a.grpName, "A bouquet name longe");
  EXPECT_STREQ(a.chName, "A very long channel name");
  EXPECT_STREQ(a.sid, "ab1f");
  EXPECT_STREQ(a.vpid, "zz12");
  EXPECT_STREQ(a.pmtPid, "");
  EXPECT_STREQ(a.txtPid, "");
  EXPECT_STREQ(a.updDate, "");
  EXPECT_EQ(a.scrambled, 0);  // "abc"
  EXPECT_EQ(Report.tvFta, 1);
  EXPECT_EQ(Report.tvCod, 1);  // scrambled "2"
  // Its second track has a NULL PID, the radio channel's only track an empty one: both stay, as
  // tracks without a PID, and no box names them.
  ASSERT_EQ(a.audioCount, 2);
  EXPECT_STREQ(a.audio[1].apid, "01b2");
  EXPECT_STREQ(a.audio[1].langName, "Portugu");
  EXPECT_EQ(a.audio[1].dts, 0);
  EXPECT_STREQ(a.audio[2].apid, "");
  EXPECT_EQ(a.audio[2].ac3, 1);
  ASSERT_EQ(chDB.item[3].audioCount, 1);
  EXPECT_STREQ(chDB.item[3].audio[1].apid, "");
  EXPECT_EQ(chDB.item[3].audio[1].langId, 2);
  EXPECT_EQ(a.casCount, 1);
  EXPECT_STREQ(chDB.item[2].grpName, "");  // bouquet without a name
  // 31 tracks and 31 CA systems on the server: the channel holds 29 of each, and says so.
  EXPECT_EQ(chDB.item[2].audioCount, 29);
  EXPECT_EQ(chDB.item[2].casCount, 29);
  EXPECT_STREQ(chDB.item[2].audio[29].apid, "021D");
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  // The status line names every kind of table that hit its limit, and then the channels left out
  // with their satellite, transponder and service id.
  EXPECT_EQ(status(1), "The list was cut: it holds no more audio tracks, CA systems. "
                       "Channels left out, a list cannot hold their service id: sat_id 199 stp_id 1 (sid \"12345\").");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("The list was cut"), std::string::npos);
  EXPECT_TRUE(listReady());
  EXPECT_EQ(chFavDB.count, 1);
}

// Satellite 198 (20 transponders, 100 channels with three tracks each) chosen 253 times
// overflows every list table; each stops at its capacity.
TEST_F(DbTest, ListLargerThanTheTablesIsCutAtTheirCapacity) {
  // Choosing satellite 198 once for every usable slot of the satellite table fills it; each of its
  // three tracks and twenty transponders multiplies the other tables past their capacity.
  std::vector<SatChoice> many(DBSAT_SLOTS - 1, SatChoice{198});
  select(many);
  ASSERT_EQ(run(), 0) << status(1);
  // The usable capacity of each table is its slot count minus one, since entries start at index 1.
  EXPECT_EQ(satDB.count, DBSAT_SLOTS - 1);
  EXPECT_EQ(tpDB.count, DBTP_SLOTS - 1);
  EXPECT_EQ(chDB.count, DBCH_SLOTS - 1);
  EXPECT_EQ(chFavDB.count, DBCHFAV_SLOTS - 1);
  EXPECT_EQ(Report.tv, DBCH_SLOTS - 1);
  EXPECT_EQ(Report.tp, DBTP_SLOTS - 1);
  EXPECT_EQ(status(1), "The list was cut: it holds no more transponders, channels, favourite memberships, "
                       "audio tracks, CA systems.");
  EXPECT_TRUE(listReady());
}

// Transponders whose frequency or symbol rate overflows the writers' fields once scaled: their
// rows and the channels on them are refused, and the closing box names them.
class OutOfRangeChTest : public GroupListTest {};

TEST_F(OutOfRangeChTest, TranspondersNoListCanHoldAreLeftOutAndNamed) {
  // Loads a database of its own with out-of-range transponders instead of the seed data.
  useOwnDatabase("tests/download/data/outOfRange.sql");
  // The second choice sets every field, to make 200 a terrestrial zone.
  select({{194}, {200, "111", "11111", 1, 1, 1, SATTYPE_DTT}});
  ASSERT_EQ(runList(DownloadDataCh), 0) << status(1);
  expectOutOfRangeRowsLeftOut();
}

// Ids no list holds: NULL, empty, not hexadecimal or wider than four digits. Each row is left out
// (a transponder with its channels, a channel, an audio track alone) and named.
TEST_F(OutOfRangeChTest, RowsWithIdsNoListCanHoldAreLeftOutAndNamed) {
  useOwnDatabase("tests/download/data/hostileIds.sql");
  select({{193}});
  ASSERT_EQ(runList(DownloadDataCh), 0) << status(1);
  // The first argument lists the ids that should survive, and the text names each channel left
  // out, in the order read.
  expectHostileIdsLeftOut({"0001", "1000", "a8"},
                          "Channels left out, a list cannot hold their service id: sat_id 193 stp_id 1 (sid \"\"), "
                          "sat_id 193 stp_id 1 (sid \"0x12\"), sat_id 193 stp_id 1 (sid \"10000\").");
}

// A selection that no channel matches is still a download that worked; its box says that the
// list is empty, then gives the server's message, and does not invite to save the list.
TEST_F(DbTest, SelectionWithoutChannelsEndsWithAnEmptyListAndSaysSo) {
  // All TV and radio options off, so no channel can pass.
  select({{130, "000", "00000"}});
  ASSERT_EQ(run(), 0) << status(1);
  EXPECT_EQ(chDB.count, 0);
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  EXPECT_EQ(status(1), "No channel matched the selection: the list is empty.");
  ASSERT_EQ(boxes().size(), 1u);
  // The box is a warning here, where the successful main path gives an information icon.
  EXPECT_EQ(boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(boxes()[0].text, "No channel matched the selection: the list is empty.\r\n\r\n"
                             "Lista aggiornata al 01/12/2026 - 100% canali verificati.\r\nBuona visione!");
  EXPECT_TRUE(listReady());
}
