// Moving groups: bouquet groups of the fake preview with their runs (the list's first run never
// has a fake channel), list satellites with their runs, favourite groups with their records.
#include <cstring>

#include "ListPreviewFixture.h"
#include "core/codes.h"
#include "core/tables.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"
#include "ui/uiGlobals.h"

namespace {

using Names = std::vector<std::string>;

// `original` holds the channel names in record order before any move: index k is record k+1 of
// chDB, and a leading '*' marks a fake channel, as record 5 after the first move shows (fake == 1,
// shown as "*@ Rai @" at index 4).
class TVmoveGroupItemTest : public PreviewTest {
 protected:
  const Names original = {"Rai 1",    "Rai 2",     "Radio 1",    "*@ Mediaset @", "Canale 5", "Italia 1",
                          "Rete 4",   "R101",      "*@ Sky @",   "Sky Sport",     "*@ Canal+ @", "Canal+",
                          "*@ Rai @", "Rai 1",     "*@ Rai DTT @", "Rai 1 HD"};
};

// Rai is the list's first run (Rai 1, Rai 2, Radio 1, no fake), so dropping it on Mediaset makes
// Mediaset first: Mediaset loses its fake (4 records), Rai gains one (1 + 3), and the count stays
// 16.
TEST_F(TVmoveGroupItemTest, FirstGroupOfTheListAndItsFakeChannel) {
  showSatPreviewChFake(tree, &fn);
  // The counters are copied before the drag so the byte compare below can show that one removed
  // and one added fake leave them as they were.
  T_Report report = Report;
  ASSERT_TRUE(drag("@ Rai @ [130]", "@ Mediaset @ [130]"));
  EXPECT_EQ(chNames(), (Names{"Canale 5", "Italia 1", "Rete 4", "R101", "*@ Rai @", "Rai 1", "Rai 2", "Radio 1",
                              "*@ Sky @", "Sky Sport", "*@ Canal+ @", "Canal+", "*@ Rai @", "Rai 1", "*@ Rai DTT @",
                              "Rai 1 HD"}));
  // Record 5 is the first record after Mediaset's four channels, so it is the fake channel newly
  // placed in front of Rai.
  const T_dbChItem &fake = chDB.item[5];
  EXPECT_EQ(fake.fake, 1);
  EXPECT_EQ(fake.satKey, 130);
  EXPECT_EQ(fake.satId, 130);
  // Every field of the new fake record is pinned down, so any change in how a fake channel is
  // built shows up here.
  EXPECT_EQ(fake.stpId, 1);
  EXPECT_EQ(fake.grpId, 11);
  EXPECT_EQ(fake.bouId, 11);
  EXPECT_STREQ(fake.grpName, "Rai");
  EXPECT_STREQ(fake.sid, "FFF4");
  EXPECT_EQ(fake.audioCount, 1);
  EXPECT_STREQ(fake.audio[1].langName, "UDF");
  EXPECT_EQ(fake.skip, 1);
  // Unchanged because the move removes one fake and adds one; MoveThatAddsAFakeChannel covers the
  // case where tvFake grows.
  EXPECT_EQ(std::memcmp(&report, &Report, sizeof report), 0);
  expectFavPointsRight();
  // The rebuilt preview, with the satellite opened again.
  Names s = shape();
  // The first channel of the now-first group shows [0001], the record index it holds after the
  // move.
  EXPECT_EQ(Names(s.begin(), s.begin() + 3), (Names{"13.0E Hot Bird #0", "  @ Mediaset @ [130] #8", "    Canale 5 [0001] #3"}));
  // Row 0 is the satellite, row 1 Mediaset, rows 2 to 5 its four channels, so Rai's group node is
  // row 6.
  EXPECT_EQ(s[6], "  @ Rai @ [130] #8");
  EXPECT_TRUE(ui.treeRows(tree).at(0).expanded);
  // And back: the first group loses its new fake channel, the other one gets one again.
  ASSERT_TRUE(drag("@ Rai @ [130]", "@ Mediaset @ [130]"));
  EXPECT_EQ(chNames(), original);
  expectFavPointsRight();
}

// Dropping a group takes the target's place and shifts the groups between them; both cases touch
// only the three Hot Bird groups.
TEST_F(TVmoveGroupItemTest, GroupsRotateOverSeveralPlaces) {
  struct Case {
    const char *from, *to;
    Names first10;
  } cases[] = {
      {"@ Sky @ [130]", "@ Rai @ [130]",
       {"Sky Sport", "*@ Rai @", "Rai 1", "Rai 2", "Radio 1", "*@ Mediaset @", "Canale 5", "Italia 1", "Rete 4", "R101"}},
      {"@ Rai @ [130]", "@ Sky @ [130]",
       {"Canale 5", "Italia 1", "Rete 4", "R101", "*@ Sky @", "Sky Sport", "*@ Rai @", "Rai 1", "Rai 2", "Radio 1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.from) + " onto " + c.to);
    // Both cases are measured against `original`, so each drag starts from an unmoved list.
    ASSERT_TRUE(dragInFreshList(c.from, c.to));
    Names names = chNames();
    // One fake removed and one added keep the total at 16.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(Names(names.begin(), names.begin() + 10), c.first10);
    // From index 10 on (Canal+ and the 19.2E runs) nothing moves.
    EXPECT_EQ(Names(names.begin() + 10, names.end()), Names(original.begin() + 10, original.end()));
    expectFavPointsRight();
  }
}

// Neither run here is the list's first, so both keep their fake channels and simply trade places:
// Canal+ at 10-11 goes behind Rai.
TEST_F(TVmoveGroupItemTest, GroupsOfALaterSatelliteKeepTheirFakeChannels) {
  showSatPreviewChFake(tree, &fn);
  ASSERT_TRUE(drag("@ Canal+ @ [192]", "@ Rai @ [192]"));
  Names names = chNames();
  EXPECT_EQ(Names(names.begin() + 10, names.begin() + 14), (Names{"*@ Rai @", "Rai 1", "*@ Canal+ @", "Canal+"}));
  expectFavPointsRight();
}

// Two bouquets with the same name on one satellite show the same text; the moved records are
// those of the dragged node.
TEST_F(TVmoveGroupItemTest, GroupFoundByItsRecordNotItsName) {
  // Record 9 is Sky's fake channel and record 10 its channel (indexes 8 and 9 of `original`);
  // renaming them gives 13.0E two nodes with the same text.
  std::strcpy(chDB.item[9].chName, "@ Mediaset @");
  std::strcpy(chDB.item[9].grpName, "Mediaset");
  std::strcpy(chDB.item[10].grpName, "Mediaset");
  showSatPreviewChFake(tree, &fn);
  expandAll();
  // Index 1 picks the second node with that text, the former Sky run, which must end up first.
  ASSERT_TRUE(ui.drag(tree, node("@ Mediaset @ [130]", 1), node("@ Rai @ [130]")));
  Names names = chNames();
  EXPECT_EQ(Names(names.begin(), names.begin() + 10), (Names{"Sky Sport", "*@ Rai @", "Rai 1", "Rai 2", "Radio 1",
                                                              "*@ Mediaset @", "Canale 5", "Italia 1", "Rete 4", "R101"}));
  // Records 1 and 6 keep the group ids of their own runs, so the two "Mediaset" runs stayed
  // distinct.
  EXPECT_EQ(chDB.item[1].grpId, 13);
  EXPECT_EQ(chDB.item[6].grpId, 12);
  expectFavPointsRight();
}

TEST_F(TVmoveGroupItemTest, SatellitesOfABouquetListDoNotMove) {
  for (int preview : {PREVIEW_SAT_FAKE, PREVIEW_SAT}) {
    showPreview(tree, &fn, preview);
    ASSERT_TRUE(drag("13.0E Hot Bird", "19.2E Astra"));
    EXPECT_EQ(chNames(), original);
    EXPECT_STREQ(satDB.item[1].name, "Hot Bird");
  }
  // In the bouquet preview, group nodes do not move either.
  showBouPreview(tree, &fn);
  ASSERT_TRUE(drag("Rai", "Mediaset"));
  EXPECT_EQ(chNames(), original);
}

TEST_F(TVmoveGroupItemTest, FavouriteGroups) {
  showFavPreview(tree, &fn);
  T_dbChFav entries = chFavDB;
  // Sport and News trade places in favDB.
  ASSERT_TRUE(drag("Sport", "News"));
  EXPECT_STREQ(favDB.item[1].favName, "News");
  EXPECT_STREQ(favDB.item[2].favName, "Sport");
  EXPECT_EQ(favDB.item[1].favId, 6);
  Names moved = shape();
  EXPECT_EQ(moved.at(0), "News #9");
  EXPECT_EQ(moved.at(1), "  Rai 1 [0001-0003] #2");
  EXPECT_EQ(moved.at(5), "Sport #9");
  // The member entries stay byte for byte the same: only favDB's group records change order.
  EXPECT_EQ(std::memcmp(&entries, &chFavDB, sizeof entries), 0);
  // The tree edited in place must match one rebuilt from the tables.
  EXPECT_EQ(rebuiltShape(), moved);
  // Empty, third after the first move, goes first and News and Sport shift down one each.
  ASSERT_TRUE(drag("Empty", "News"));
  EXPECT_STREQ(favDB.item[1].favName, "Empty");
  EXPECT_STREQ(favDB.item[2].favName, "News");
  EXPECT_STREQ(favDB.item[3].favName, "Sport");
  moved = shape();
  EXPECT_EQ(rebuiltShape(), moved);
}

// A list of bouquets as satellites: list satellites move with their channel runs; two adjacent
// satellites with the same bouquet stay two runs.
TEST_F(TVmoveGroupItemTest, ListSatellitesMoveWithTheirRuns) {
  ListBuilder b;
  b.clear();
  cfgParam.list = LIST_BOU_AS_SAT;
  // Four list satellites; the last one gets no channels.
  b.sat(SATTYPE_SAT, 130011, "Rai 13.0E", "13.0E");
  b.sat(SATTYPE_SAT, 192011, "Rai 19.2E", "19.2E");
  b.sat(SATTYPE_SAT, 130012, "Mediaset 13.0E", "13.0E");
  b.sat(SATTYPE_SAT, 130099, "Empty 13.0E", "13.0E");
  // Rai 13.0E has two channels, while Rai 19.2E and Mediaset 13.0E have one each.
  b.ch(130011, 1, 11, "Rai", "Rai 1", "0D49", 1);
  b.ch(130011, 1, 11, "Rai", "Rai 2", "0D4A", 1);
  b.ch(192011, 1, 11, "Rai", "Rai 1 Astra", "0D49", 1);
  b.ch(130012, 2, 12, "Mediaset", "Canale 5", "1389", 1);
  b.fav(5, "Sport");
  b.member(5, 4);
  b.member(5, 3);
  b.countReport();
  showSatPreviewNoChFake(tree, &fn);
  // Runs follow their satellites: the one-record 19.2E run goes in front, and satDB's records swap
  // with them.
  ASSERT_TRUE(drag("Rai 13.0E", "Rai 19.2E"));
  // Rai 1 Astra and Rai 1 now stand side by side with the same group but different satellite keys,
  // so they stay two runs.
  EXPECT_EQ(chNames(), (Names{"Rai 1 Astra", "Rai 1", "Rai 2", "Canale 5"}));
  EXPECT_STREQ(satDB.item[1].name, "Rai 19.2E");
  EXPECT_STREQ(satDB.item[2].name, "Rai 13.0E");
  expectFavPointsRight();
  // A satellite without channels moves in satDB alone; the channel records stay put.
  ASSERT_TRUE(drag("Empty 13.0E", "Rai 19.2E"));
  EXPECT_STREQ(satDB.item[1].name, "Empty 13.0E");
  EXPECT_EQ(chNames(), (Names{"Rai 1 Astra", "Rai 1", "Rai 2", "Canale 5"}));
  ASSERT_TRUE(drag("Mediaset 13.0E", "Empty 13.0E"));
  EXPECT_EQ(chNames(), (Names{"Canale 5", "Rai 1 Astra", "Rai 1", "Rai 2"}));
  EXPECT_EQ(shape().at(0), "Mediaset 13.0E #0");
  // The preview without fake channels adds none, so the count stays 4.
  EXPECT_EQ(chDB.count, 4);
  expectFavPointsRight();
}

// When the group that becomes first had no fake channel to give up, the former first one still
// needs one: the count grows, the counter follows, and a full table refuses the move.
TEST_F(TVmoveGroupItemTest, MoveThatAddsAFakeChannel) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full table" : "room left");
    buildTestList();
    // Shifting records 5 to 16 down one slot drops record 4, Mediaset's fake, and the count and
    // tvFake are lowered to match.
    std::memmove(&chDB.item[4], &chDB.item[5], sizeof(T_dbChItem) * 12);  // Mediaset without fake
    chDB.count = 15;
    Report.tvFake--;
    if (full) {
      while (chDB.count < DBCH_SLOTS - 1) chDB.item[chDB.count + 1] = chDB.item[chDB.count], chDB.count++;
    }
    renumChPositioninFavCH(&fn);
    showSatPreviewChFake(tree, &fn);
    Names before = chNames();
    int fakes = Report.tvFake;
    // Mediaset becomes first with no fake to give up, while Rai, no longer first, needs one, so a
    // record is added; with a full table the drag is refused and nothing changes.
    ASSERT_TRUE(drag("@ Mediaset @ [130]", "@ Rai @ [130]"));
    if (full) {
      EXPECT_EQ(chNames(), before);
      EXPECT_EQ(Report.tvFake, fakes);
      continue;
    }
    // 15 records plus Rai's new fake.
    EXPECT_EQ(chDB.count, 16);
    Names names = chNames();
    EXPECT_EQ(Names(names.begin(), names.begin() + 6),
              (Names{"Canale 5", "Italia 1", "Rete 4", "R101", "*@ Rai @", "Rai 1"}));
    EXPECT_EQ(Report.tvFake, fakes + 1);
    // The report widget shows the raised counter along with the other counts.
    EXPECT_EQ(ui.text(widget.hRepTv), "14 (Fake=5, Fta=5, Cod=4) (HD=4)(3D=1)");
    expectFavPointsRight();
  }
}

}  // namespace
