// The bouquet lists of page 2: selection, moving one or all bouquets between the included and
// the excluded table, the capacity and duplicate guards, and sorting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "ui/commandIds.h"

namespace {

// The fixture: Zeta, Sky, Alpha and Mediaset; Sky excluded. The included list shows the others
// sorted by name.
using Names = std::vector<std::string>;

// The tables are 1-based: records 1 to count.
Names names(const T_idxBou &t) {
  Names n;
  for (int k = 1; k <= t.count; k++) n.push_back(t.item[k].bouName);
  return n;
}

// Table views (incl, excl) and listbox views (*Shown) are both exposed, so tests can check the two
// stay in step; send delivers the WM_COMMAND a control would, even when its button is disabled or
// nothing is selected.
struct BouquetPage : MainWindow {
  BouquetPage() { page(PAGE_GENERAL); }
  Names incl() const { return names(bouIParam); }
  Names excl() const { return names(bouEParam); }
  Names inclShown() const { return ui.items(app.bouIList.hwnd); }
  Names exclShown() const { return ui.items(app.bouEList.hwnd); }
  int inclSel() const { return ui.selection(app.bouIList.hwnd); }
  int exclSel() const { return ui.selection(app.bouEList.hwnd); }
  void send(int id, unsigned code, const CppCntrl &c) {
    SendMessage(main, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)c.hwnd);
  }
};

}  // namespace

// The included list shows "name (country)" sorted by name. Choosing in one list clears the other
// list's selection and enables only the arrows out of the chosen list.
TEST(Bouquets, SelectingAnEntryEnablesItsArrowsAndInvalidatesTheList) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    EXPECT_EQ(p.inclShown(), (Names{"Alpha (Germany)", "Mediaset (Italy)", "Zeta (Italy)"}));
    // Marks the list valid first, so the check after the choice sees it invalidated.
    p.listReady();
    ASSERT_TRUE(p.ui.choose(a.bouEList.hwnd, 0));
    EXPECT_TRUE(p.enabled(a.bouToI) && p.enabled(a.bouAllToI));
    EXPECT_FALSE(p.enabled(a.bouToE));
    EXPECT_FALSE(p.listValid());
    ASSERT_TRUE(p.ui.choose(a.bouIList.hwnd, 1));
    EXPECT_EQ(p.exclSel(), -1);
    EXPECT_TRUE(p.enabled(a.bouToE) && p.enabled(a.bouAllToE));
    EXPECT_FALSE(p.enabled(a.bouToI));
  });
}

// The moved record is appended to the excluded table with its ids, and the included selection
// stays at the same index, now Zeta.
TEST(Bouquets, MovingOneKeepsTablesAndListsInStep) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    ASSERT_TRUE(p.ui.choose(a.bouIList.hwnd, 1));
    p.listReady();
    ASSERT_TRUE(p.click(a.bouToE));
    EXPECT_EQ(p.incl(), (Names{"Alpha", "Zeta"}));
    EXPECT_EQ(p.excl(), (Names{"Sky", "Mediaset"}));
    EXPECT_EQ(p.exclShown(), (Names{"Sky (Italy)", "Mediaset (Italy)"}));
    EXPECT_EQ(bouEParam.item[2].bouId, 40);
    EXPECT_EQ(bouEParam.item[2].natId, 1);
    EXPECT_EQ(p.inclSel(), 1) << "the entry now at the same place";
    EXPECT_EQ(p.text(a.bouICount), "(2)");
    EXPECT_EQ(p.text(a.bouECount), "(2)");
    EXPECT_TRUE(p.enabled(a.bouAllToI));
    EXPECT_FALSE(p.listValid());

    // Removing the last entry moves the selection back to the new last one.
    ASSERT_TRUE(p.click(a.bouToE));  // Zeta, the last entry
    EXPECT_EQ(p.inclSel(), 0) << "the new last entry";
    ASSERT_TRUE(p.ui.doubleClick(a.bouIList.hwnd, 0));  // Alpha, the only one
    EXPECT_TRUE(p.incl().empty());
    EXPECT_TRUE(p.inclShown().empty());
    EXPECT_FALSE(p.enabled(a.bouToE));
    EXPECT_FALSE(p.enabled(a.bouAllToE));
    EXPECT_EQ(p.excl(), (Names{"Sky", "Mediaset", "Zeta", "Alpha"}));

    ASSERT_TRUE(p.ui.choose(a.bouEList.hwnd, 0));
    ASSERT_TRUE(p.click(a.bouToI));
    EXPECT_EQ(p.incl(), (Names{"Sky"}));
    EXPECT_EQ(p.inclShown(), (Names{"Sky (Italy)"}));
    // Sky leaves, and the excluded selection stays at index 0, now on Mediaset.
    EXPECT_EQ(p.exclSel(), 0);
    EXPECT_TRUE(p.enabled(a.bouAllToE));
    EXPECT_EQ(p.text(a.bouECount), "(3)");
  });
}

// With no selection, a double click moves nothing and leaves the list valid.
TEST(Bouquets, DoubleClickWithoutSelectionDoesNothing) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    p.listReady();
    p.send(ID_BOUI_LIST, LBN_DBLCLK, p.app.bouIList);
    p.send(ID_BOUE_LIST, LBN_DBLCLK, p.app.bouEList);
    EXPECT_EQ(p.incl(), (Names{"Alpha", "Mediaset", "Zeta"}));
    EXPECT_EQ(p.excl(), (Names{"Sky"}));
    EXPECT_TRUE(p.listValid());
  });
}

TEST(Bouquets, ABouquetAlreadyInTheOtherTableStays) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    // Alpha, record 1, is given Sky's id, so it counts as a duplicate of the excluded Sky.
    bouIParam.item[1].bouId = 20;  // Sky is excluded already
    ASSERT_TRUE(p.ui.choose(a.bouIList.hwnd, 0));
    ASSERT_TRUE(p.click(a.bouToE));
    EXPECT_EQ(p.incl(), (Names{"Alpha", "Mediaset", "Zeta"}));
    EXPECT_EQ(p.excl(), (Names{"Sky"}));
    ASSERT_TRUE(p.click(a.bouAllToE));
    // Move-all moves the others and leaves only the duplicate behind.
    EXPECT_EQ(p.incl(), (Names{"Alpha"})) << "the duplicate stays where it is";
    EXPECT_EQ(p.inclShown(), (Names{"Alpha (Germany)"}));
    EXPECT_EQ(p.excl(), (Names{"Sky", "Mediaset", "Zeta"}));

    // Mediaset, now second in the excluded table, gets the same id as Alpha, so it cannot move
    // back.
    bouEParam.item[2].bouId = 20;  // the one left in the included table
    ASSERT_TRUE(p.ui.choose(a.bouEList.hwnd, 1));
    ASSERT_TRUE(p.click(a.bouToI));
    EXPECT_EQ(p.incl(), (Names{"Alpha"}));
    EXPECT_EQ(p.excl(), (Names{"Sky", "Mediaset", "Zeta"}));
  });
}

TEST(Bouquets, MovingAllMovesEveryRecordAndItsButtons) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    p.listReady();
    // Records are appended in table order behind Sky, and the arrows toward the empty table turn
    // off.
    ASSERT_TRUE(p.click(a.bouAllToE));
    EXPECT_TRUE(p.incl().empty());
    EXPECT_EQ(p.excl(), (Names{"Sky", "Alpha", "Mediaset", "Zeta"}));
    EXPECT_EQ(p.exclShown().size(), 4u);
    EXPECT_FALSE(p.enabled(a.bouToE) || p.enabled(a.bouAllToE));
    EXPECT_TRUE(p.enabled(a.bouAllToI));
    EXPECT_EQ(p.text(a.bouICount), "(0)");
    EXPECT_EQ(p.text(a.bouECount), "(4)");
    EXPECT_FALSE(p.listValid());

    // Nothing left to move: the tables stay, the list is invalidated all the same.
    p.listReady();
    // The button is disabled, so the command is sent directly.
    p.send(ID_BOU_ALL_TO_E, BN_CLICKED, a.bouAllToE);
    EXPECT_EQ(p.excl().size(), 4u);
    EXPECT_FALSE(p.listValid());

    ASSERT_TRUE(p.click(a.bouAllToI));
    EXPECT_EQ(p.incl(), (Names{"Sky", "Alpha", "Mediaset", "Zeta"}));
    EXPECT_TRUE(p.excl().empty());
    EXPECT_FALSE(p.enabled(a.bouToI) || p.enabled(a.bouAllToI));
    EXPECT_TRUE(p.enabled(a.bouAllToE));
  });
}

// Either table takes 499 records: moves into a full table are refused, and nothing is written
// past its end.
TEST(Bouquets, AFullTableTakesNoMore) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    // Fills the excluded table to BOU_LIMIT records.
    for (int k = 1; k <= BOU_LIMIT; k++) bouEParam.item[k] = {1000 + k, "Full", 1, "Italy"};
    bouEParam.count = BOU_LIMIT;
    // Move-all is refused as a whole: no record moves and its button stays enabled.
    ASSERT_TRUE(p.click(a.bouAllToE));
    EXPECT_EQ(bouEParam.count, BOU_LIMIT);
    EXPECT_EQ(p.incl(), (Names{"Alpha", "Mediaset", "Zeta"}));
    EXPECT_EQ(p.inclShown().size(), 3u);
    EXPECT_TRUE(p.enabled(a.bouAllToE));
    ASSERT_TRUE(p.ui.choose(a.bouIList.hwnd, 0));
    ASSERT_TRUE(p.click(a.bouToE));
    EXPECT_EQ(bouEParam.count, BOU_LIMIT);
    EXPECT_EQ(p.incl().size(), 3u);
  });
}

// Sorting reorders the table and its listbox but keeps the generated list valid and the
// configuration unmodified. It also drops the selection, which turns the arrow off.
TEST(Bouquets, SortingReordersTheTableOnly) {
  inMainWindow<BouquetPage>([](BouquetPage &p) {
    CppWnd &a = p.app;
    ASSERT_TRUE(p.ui.choose(a.bouIList.hwnd, 1));
    // Moving Mediaset leaves Alpha and Zeta included and Sky and Mediaset excluded.
    ASSERT_TRUE(p.click(a.bouToE));  // Mediaset: excluded Sky, Mediaset
    ASSERT_TRUE(p.ui.choose(a.bouEList.hwnd, 0));
    p.listReady();
    ASSERT_TRUE(p.click(a.bouISort[1]));
    EXPECT_EQ(p.incl(), (Names{"Alpha", "Zeta"})) << "Germany before Italy";
    ASSERT_TRUE(p.click(a.bouESort[0]));
    EXPECT_EQ(p.excl(), (Names{"Mediaset", "Sky"}));
    EXPECT_EQ(p.exclShown(), (Names{"Mediaset (Italy)", "Sky (Italy)"}));
    EXPECT_FALSE(p.enabled(a.bouToI));
    EXPECT_TRUE(p.listValid());
    EXPECT_FALSE(Widget.cfgModified);
    EXPECT_EQ(p.text(a.bouECount), "(2)");
  });
}
