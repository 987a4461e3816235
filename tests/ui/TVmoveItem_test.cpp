// Moving channels by drag and drop: the records rotate among the slots of the nodes concerned,
// the node texts keep their slot's index, favourite positions follow.
#include <set>
#include <utility>

#include "ListPreviewFixture.h"
#include "core/codes.h"
#include "core/tables.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"
#include "ui/uiGlobals.h"

namespace {

using Names = std::vector<std::string>;

class TVmoveItemTest : public PreviewTest {
 protected:
  // Each run (satellite key and group) stands together, its fake channel in front.
  void expectRunsWhole() const {
    std::set<std::pair<int, int>> done;
    for (int j = 1; j <= chDB.count; j++) {
      const T_dbChItem &c = chDB.item[j], &prev = chDB.item[j - 1];
      bool starts = j == 1 || c.satKey != prev.satKey || c.grpId != prev.grpId;
      if (starts) {
        EXPECT_TRUE(done.insert({c.satKey, c.grpId}).second) << "run split at " << j;
      }
      if (c.fake) {
        EXPECT_TRUE(starts) << "fake channel inside a run at " << j;
      }
    }
  }
  Names rows(int first, int last) const {
    Names s = shape();
    return Names(s.begin() + first, s.begin() + last + 1);
  }
};

// The worked example: channels at records 5 to 8 of one group.
TEST_F(TVmoveItemTest, ChannelTakesTheDestinationsPlace) {
  struct Case {
    const char *from, *to;
    Names records5to8;
    Names nodes;
  } cases[] = {
      {"[0005]", "[0008]", {"Italia 1", "Rete 4", "R101", "Canale 5"},
       {"    Italia 1 [0005] #5", "    Rete 4 [0006] #2", "    R101 [0007] #7", "    Canale 5 [0008] #3"}},
      {"[0008]", "[0005]", {"R101", "Canale 5", "Italia 1", "Rete 4"},
       {"    R101 [0005] #7", "    Canale 5 [0006] #3", "    Italia 1 [0007] #5", "    Rete 4 [0008] #2"}},
      {"[0006]", "[0007]", {"Canale 5", "Rete 4", "Italia 1", "R101"},
       {"    Canale 5 [0005] #3", "    Rete 4 [0006] #2", "    Italia 1 [0007] #5", "    R101 [0008] #7"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.from) + " onto " + c.to);
    ASSERT_TRUE(dragInFreshList(c.from, c.to));
    Names names = chNames();
    EXPECT_EQ(Names(names.begin() + 4, names.begin() + 8), c.records5to8);
    EXPECT_EQ(names[3], "*@ Mediaset @");
    EXPECT_EQ(rows(6, 9), c.nodes);
    HTREEITEM selected = TreeView_GetSelection(tree);
    EXPECT_EQ(selected, node(c.to));
    expectFavPointsRight();
    EXPECT_EQ(chFavDB.item[1].favId, 5);  // the entries keep their order
    EXPECT_STREQ(chFavDB.item[1].sid, "1389");
    Names moved = shape();
    EXPECT_EQ(rebuiltShape(), moved);
  }
}

TEST_F(TVmoveItemTest, DropsThatMoveNothing) {
  showSatPreviewChFake(tree, &fn);
  Names before = chNames();
  ASSERT_TRUE(drag("[0005]", "[0005]"));
  EXPECT_EQ(chNames(), before);
  // Another group's node is never a drop target, and nothing was hovered on the way.
  ASSERT_TRUE(drag("[0001]", "[000C]"));
  EXPECT_EQ(chNames(), before);
  EXPECT_EQ(TreeView_GetDropHilight(tree), nullptr);
}

TEST_F(TVmoveItemTest, FavouriteMemberMovesInItsGroupOnly) {
  showFavPreview(tree, &fn);
  Names channels = chNames();
  ASSERT_TRUE(drag("[000E-0006]", "[0001-0003]"));
  EXPECT_EQ(rows(4, 8), (Names{"News #9", "  Rai 1 [000E-0003] #2", "  Rai 1 [0001-0004] #2", "  Rai 2 [0002-0006] #4",
                               "  Rai 1 HD [0010-0007] #4"}));
  EXPECT_EQ(chNames(), channels);
  int chIdx[] = {4, 9, 13, 0, 11, 1, 15};  // entry k's chIdx: the entries moved whole
  for (int k = 1; k <= 7; k++) EXPECT_EQ(chFavDB.item[k].chIdx, chIdx[k - 1]) << k;
  Names moved = shape();
  EXPECT_EQ(rebuiltShape(), moved);
}

// Under one bouquet or one satellite node stand several runs: a channel moves within its run only.
TEST_F(TVmoveItemTest, ChannelStaysInItsRun) {
  struct Case {
    int preview;
    const char *from, *to;
    bool moves;
  } cases[] = {
      {PREVIEW_BOU, "[000E]", "[0001]", false},  // Rai of Astra into Rai of Hot Bird
      {PREVIEW_BOU, "[0003]", "[0001]", true},
      {PREVIEW_SAT, "[0003]", "[0005]", false},  // over the fake channel into Mediaset's run
      {PREVIEW_SAT, "@ Mediaset @", "[0006]", false},  // the fake channel itself
      {PREVIEW_SAT, "[0005]", "[0006]", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.from) + " onto " + c.to);
    buildTestList();
    showPreview(tree, &fn, c.preview);
    Names before = chNames();
    ASSERT_TRUE(drag(c.from, c.to));
    EXPECT_EQ(chNames() != before, c.moves);
    expectRunsWhole();
    expectFavPointsRight();
  }
}

TEST_F(TVmoveItemTest, BouquetPreviewMovesTheRecords) {
  showBouPreview(tree, &fn);
  ASSERT_TRUE(drag("[0003]", "[0001]"));
  Names names = chNames();
  EXPECT_EQ(Names(names.begin(), names.begin() + 3), (Names{"Radio 1", "Rai 1", "Rai 2"}));
  EXPECT_EQ(rows(0, 3), (Names{"Rai #10", "  Radio 1 [0001] #6", "  Rai 1 [0002] #2", "  Rai 2 [0003] #4"}));
  expectFavPointsRight();
}

TEST_F(TVmoveItemTest, CategoryPreviewIsNotEditable) {
  showCatPreview(tree, &fn);
  Names before = chNames();
  ASSERT_TRUE(drag("[0001]", "[0007]"));
  EXPECT_EQ(chNames(), before);
  EXPECT_FALSE(g_fDragging);
}

TEST_F(TVmoveItemTest, RecordIndexInNodeText) {
  struct Case {
    const char *text;
    unsigned idx;
  } cases[] = {{"Rai 1 sid:0D49 (x) [00FF]", 255}, {"a [0001-000a]", 10}, {"@ Rai @ [130]", 0},
               {"ab]", 0}, {"x [0G12]", 0}, {"", 0}};
  for (const Case &c : cases) EXPECT_EQ(getChStructIndexFromString(c.text), c.idx) << c.text;
  char text[] = "Rai 1 (x) [0001-0002]";
  setChStructIndexIntoString(text, 0x1F);
  EXPECT_STREQ(text, "Rai 1 (x) [0001-001F]");
}

}  // namespace
