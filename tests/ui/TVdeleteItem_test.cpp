// Deleting with the Delete key: channels, favourite members, empty groups; the counters, their
// labels, the favourite entries, the rebuilt preview and the node selected afterwards.
#include <cstring>

#include "ListPreviewFixture.h"
#include "core/codes.h"
#include "core/tables.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"
#include "ui/uiGlobals.h"

namespace {

using Names = std::vector<std::string>;

class TVdeleteItemTest : public PreviewTest {
 protected:
  // Selects the node holding `part` and presses Delete on the tree.
  void deleteNode(const std::string &part, int nth = 0) {
    expandAll();
    HTREEITEM h = node(part, nth);
    ASSERT_TRUE(h) << part;
    ASSERT_TRUE(ui.selectTreeItem(tree, h));
    ASSERT_TRUE(ui.pressDelete(tree));
  }
  // The shape line of the selected node, "" when none is selected.
  std::string selectedText() const {
    std::vector<uitest::TreeRow> rows = ui.treeRows(tree);
    Names lines = shape();
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].selected) return lines[i];
    return "";
  }
  void expectDeleted() {
    EXPECT_EQ(status(0), lang.msgTitle);
    EXPECT_EQ(status(1), lang.chDeleted);
  }
};

TEST_F(TVdeleteItemTest, FreeHdTvChannel) {
  showSatPreviewChFake(tree, &fn);
  T_Report r = Report;
  deleteNode("[0002]");  // Rai 2: free, HD
  EXPECT_EQ(Report.tv, r.tv - 1);
  EXPECT_EQ(Report.tvFta, r.tvFta - 1);
  EXPECT_EQ(Report.tvHd, r.tvHd - 1);
  EXPECT_EQ(Report.tvCod, r.tvCod);
  EXPECT_EQ(Report.tvFake, r.tvFake);
  EXPECT_EQ(text(widget.hRepTv), "13 (Fake=5, Fta=4, Cod=4) (HD=3)(3D=1)");
  EXPECT_EQ(chDB.count, 15);
  EXPECT_STREQ(chDB.item[2].chName, "Radio 1");
  expectDeleted();
  // The channel that followed now shows the deleted index and is selected.
  EXPECT_EQ(selectedText(), "    Radio 1 [0002] #6");
  expectFavPointsRight();
}

TEST_F(TVdeleteItemTest, CountersOfEachKind) {
  struct Case {
    const char *node;
    const char *tvLabel, *radioLabel;
  } cases[] = {
      {"[0006]", "13 (Fake=5, Fta=5, Cod=3) (HD=3)(3D=0)", ""},   // Italia 1: coded, HD, 3D
      {"[0008]", "", "1 (Fta=1, Cod=0)"},                           // R101: coded radio
      {"[0003]", "", "1 (Fta=0, Cod=1)"},                           // Radio 1: free radio
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.node);
    buildTestList();
    SetWindowText(widget.hRepTv, "");
    SetWindowText(widget.hRepRadio, "");
    showSatPreviewChFake(tree, &fn);
    deleteNode(c.node);
    EXPECT_EQ(text(widget.hRepTv), c.tvLabel);
    EXPECT_EQ(text(widget.hRepRadio), c.radioLabel);
    expectDeleted();
  }
}

TEST_F(TVdeleteItemTest, LastChannelOfAGroupThenTheEmptyGroup) {
  showSatPreviewChFake(tree, &fn);
  deleteNode("[000A]");  // Sky Sport, alone in its group
  EXPECT_EQ(Report.tvFake, 5);
  EXPECT_EQ(selectedText(), "  @ Sky @ [130] #8");  // the group has no channel left
  ASSERT_NE(node("@ Sky @ [130]"), nullptr);
  T_Report r = Report;
  deleteNode("@ Sky @ [130]");
  EXPECT_EQ(node("@ Sky @"), nullptr);
  EXPECT_EQ(Report.tvFake, r.tvFake - 1);
  EXPECT_EQ(Report.tv, r.tv);
  EXPECT_EQ(text(widget.hRepTv), "12 (Fake=4, Fta=5, Cod=3) (HD=3)(3D=1)");
  EXPECT_EQ(chDB.count, 14);
  EXPECT_STREQ(chDB.item[9].chName, "@ Canal+ @");
  expectDeleted();
  expectFavPointsRight();
}

TEST_F(TVdeleteItemTest, SelectionAfterwards) {
  struct Case {
    int preview;
    const char *node, *selected;
  } cases[] = {
      {PREVIEW_SAT_FAKE, "[0006]", "    Rete 4 [0006] #2"},    // the middle: the one that followed
      {PREVIEW_SAT_FAKE, "[0008]", "    Rete 4 [0007] #2"},    // the last of its group: the new last
      {PREVIEW_SAT_FAKE, "[0010]", "  @ Rai DTT @ [200] #8"},  // the list's last record: the new last
      {PREVIEW_SAT, "[0003]", "  @ Mediaset @ [0003] #2"},
      {PREVIEW_BOU, "[000E]", "  Radio 1 [0003] #6"},          // last of Rai, then its new last
      {PREVIEW_BOU, "[0003]", "  Rai 1 [000D] #2"},            // the next sibling is of another run
      {PREVIEW_FAV, "[0001-0003]", "  Rai 2 [0002-0003] #4"},
      {PREVIEW_FAV, "[0010-0007]", "Empty #9"},                // the very last member: the tree's last node
      {PREVIEW_FAV, "[000C-0005]", "  Sky Sport [000A-0002] #5"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.node);
    buildTestList();
    showPreview(tree, &fn, c.preview);
    deleteNode(c.node);
    EXPECT_EQ(selectedText(), c.selected);
    expectDeleted();
  }
}

// The favourite entries of a deleted channel go with it; all others follow the shift.
TEST_F(TVdeleteItemTest, FavouriteEntriesFollowTheChannelTable) {
  showSatPreviewChFake(tree, &fn);
  deleteNode("[0005]");  // Canale 5, member of Sport
  EXPECT_EQ(chFavDB.count, 6);
  EXPECT_EQ(Report.favCh, 6);
  EXPECT_EQ(text(widget.hRepFavCh), "6");
  for (int k = 1; k <= chFavDB.count; k++) EXPECT_STRNE(chFavDB.item[k].sid, "1389");
  EXPECT_EQ(chFavDB.item[1].chIdx, 8);  // Sky Sport, formerly at 10
  expectFavPointsRight();
  deleteNode("[000F]");  // Rai 1 HD, the last record, member of News
  EXPECT_EQ(chFavDB.count, 5);
  expectFavPointsRight();
  showFavPreview(tree, &fn);
  EXPECT_EQ(shape(), (Names{"Sport #9", "  Sky Sport [0009-0001] #5", "  Canal+ [000B-0004] #3", "News #9",
                            "  Rai 1 [0001-0002] #2", "  Rai 2 [0002-0003] #4", "  Rai 1 [000D-0005] #2", "Empty #9"}));
}

TEST_F(TVdeleteItemTest, FavouriteMemberLeavesTheChannel) {
  showFavPreview(tree, &fn);
  deleteNode("[0002-0004]");
  EXPECT_EQ(chDB.count, 16);
  EXPECT_EQ(chFavDB.count, 6);
  EXPECT_EQ(Report.favCh, 6);
  EXPECT_EQ(text(widget.hRepFavCh), "6");
  EXPECT_EQ(chFavDB.item[4].chIdx, 11);  // Canal+ moved down one place
  expectFavPointsRight();
  EXPECT_EQ(node("Rai 2"), nullptr);
  expectDeleted();
}

TEST_F(TVdeleteItemTest, EmptyFavouriteGroupOnly) {
  showFavPreview(tree, &fn);
  deleteNode("Sport");  // has members: nothing but the status bar emptied
  EXPECT_EQ(favDB.count, 3);
  EXPECT_EQ(status(1), "");
  deleteNode("Empty");
  EXPECT_EQ(favDB.count, 2);
  EXPECT_EQ(Report.favGrp, 2);
  EXPECT_EQ(text(widget.hRepFavGrp), "2");
  EXPECT_EQ(chFavDB.count, 7);
  EXPECT_EQ(selectedText(), "News #9");  // the group before the deleted one
  expectDeleted();
}

// Two favourite groups with one name: the deleted one is the selected one.
TEST_F(TVdeleteItemTest, FavouriteGroupFoundByItsRecord) {
  std::strcpy(favDB.item[1].favName, "Empty");
  showFavPreview(tree, &fn);
  deleteNode("Empty", 1);
  EXPECT_EQ(favDB.count, 2);
  EXPECT_EQ(favDB.item[1].favId, 5);
  EXPECT_EQ(favDB.item[2].favId, 6);
}

TEST_F(TVdeleteItemTest, NodesThatStandForNothingDeletable) {
  struct Case {
    int preview;
    const char *node;
  } cases[] = {{PREVIEW_SAT_FAKE, "13.0E Hot Bird"}, {PREVIEW_SAT_FAKE, "@ Rai @ [130]"},
               {PREVIEW_SAT, "DVB-T Lazio"},        {PREVIEW_BOU, "Mediaset"},
               {PREVIEW_CAT, "[0001]"},              {PREVIEW_CAT, "Kids"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.node);
    buildTestList();
    showPreview(tree, &fn, c.preview);
    expandAll();
    if (HTREEITEM h = node(c.node)) {
      ui.selectTreeItem(tree, h);
      ui.pressDelete(tree);
    }
    EXPECT_EQ(chDB.count, 16);
    EXPECT_EQ(chFavDB.count, 7);
    EXPECT_EQ(favDB.count, 3);
  }
  // The category preview refuses even when the Delete key reaches the editor.
  buildTestList();
  showCatPreview(tree, &fn);
  expandAll();
  ui.selectTreeItem(tree, node("[0001]"));
  TVdeleteItem(tree, &fn);
  EXPECT_EQ(chDB.count, 16);
  // A group without a fake channel, emptied: nothing to delete (its node is gone with its run).
  buildTestList();
  showSatPreviewChFake(tree, &fn);
  deleteNode("[0003]");
  deleteNode("[0002]");
  deleteNode("[0001]");
  EXPECT_EQ(node("@ Rai @ [130]"), nullptr);
  EXPECT_EQ(chDB.count, 13);
  EXPECT_EQ(selectedText(), "  @ Mediaset @ [130] #8");
}

TEST_F(TVdeleteItemTest, TwentyChannelsDeleteTheTenth) {
  ListBuilder b;
  b.clear();
  b.sat(SATTYPE_SAT, 130, "Hot Bird", "13.0E");
  char name[16], sid[8];
  for (int i = 1; i <= 20; i++) {
    std::snprintf(name, sizeof name, "ch%d", i);
    std::snprintf(sid, sizeof sid, "%04X", i);
    b.ch(130, 1, 11, "Rai", name, sid, 1);
  }
  b.fav(5, "Sport");
  for (int i = 1; i <= 20; i++) b.member(5, i);
  b.countReport();
  showSatPreviewNoChFake(tree, &fn);
  deleteNode("[000A]");
  ASSERT_EQ(chFavDB.count, 19);
  for (int k = 10; k <= 19; k++) EXPECT_EQ(chFavDB.item[k].chIdx, k - 1) << k;
  expectFavPointsRight();
}

}  // namespace
