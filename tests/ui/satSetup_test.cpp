// The satellite page: the current record shown and its controls enabled, the dish combos stored
// with the LNB rule, the rows' boxes, the moves, the per-satellite filters and the DVB-T zone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"

namespace {

// The fixture's records: 1 "Hot Bird 13.0E" (selected), 2 "Astra 19.2E", 3 the DVB-T zone; each
// Universal LNB, LO 3, HI 6, power 3, DiSEqC 1.0 on port 0.
constexpr int DTT_ROW = 3;

// Copies entries 0 through count inclusive, so count + 1 entries; with the three fixture records
// that is four, index 0 included. The tests keep this as a snapshot and compare against it later.
std::vector<T_satItem> records() {
  return std::vector<T_satItem>(satParam.item, satParam.item + satParam.count + 1);
}
// True only when count is unchanged and every byte of entries 0..count matches the snapshot, so a
// change to any field of any record, index 0 included, makes it false.
bool sameRecords(const std::vector<T_satItem> &a) {
  return a.size() == (size_t)satParam.count + 1 &&
         memcmp(a.data(), satParam.item, a.size() * sizeof(T_satItem)) == 0;
}

}  // namespace

TEST(SatSetup, NameButtonShowsTheRecordAndChangesNoTable) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    auto before = records();
    // Marks the list valid first, so that listValid() afterwards shows the click itself did not
    // invalidate it.
    w.listReady();
    ASSERT_TRUE(w.click(a.satButton[1]));
    EXPECT_EQ(currSatBtn, 1);
    EXPECT_TRUE(sameRecords(before));
    EXPECT_TRUE(w.listValid());
    EXPECT_EQ(w.text(a.curSatGroup), "Hot Bird 13.0E");
    // The bold font marks only the current row; row 2 keeps the plain font.
    EXPECT_EQ((HFONT)SendMessage(a.satButton[1].hwnd, WM_GETFONT, 0, 0), a.hFontBold);
    EXPECT_EQ((HFONT)SendMessage(a.satButton[2].hwnd, WM_GETFONT, 0, 0), a.hFont);
    EXPECT_EQ(GetFocus(), a.satButton[1].hwnd);
    // The combos show the fixture record: Universal, LO index 3, HI index 6, power 3, DiSEqC 1.0
    // (SW_10). The port is read back as the text "0".
    EXPECT_EQ(w.ui.selection(a.lnb.hwnd), LNB_UNIVERSAL);
    EXPECT_EQ(w.ui.selection(a.frqLo.hwnd), 3);
    EXPECT_EQ(w.ui.selection(a.frqHi.hwnd), 6);
    EXPECT_EQ(w.ui.selection(a.power.hwnd), 3);
    EXPECT_EQ(w.ui.selection(a.swMode.hwnd), SW_10);
    EXPECT_EQ(w.text(a.posId), "0");
    // Universal with DiSEqC 1.0.
    struct Expect {
      // The control to check and whether it must be enabled for a Universal LNB on DiSEqC 1.0.
      const CppCntrl *c;
      bool on;
    } rule[] = {{&a.khz22, false}, {&a.frqLo, true},   {&a.frqHi, true},  {&a.frqUn, false},
                {&a.swMode, true}, {&a.diseqc, true},  {&a.posId, true},  {&a.sw10, true},
                {&a.sw11, false},  {&a.swComb, false}, {&a.power, true},  {&a.skew, true},
                {&a.latDeg, true}, {&a.westEast[0], true}, {&a.dtt, false}, {&a.moveUp, false},
                {&a.moveDown, true}, {&a.tv, true}, {&a.tvHd, true},    {&a.catAll, true},
                {&a.tpS2, true}};
    // The control ID is streamed so that a failure names the control that broke the rule.
    for (const Expect &e : rule) EXPECT_EQ(w.enabled(*e.c), e.on) << GetDlgCtrlID(e.c->hwnd);
    // The fixture record has RADIO, coded radio and 3D ticked. catCheck[24] is the last of the 25
    // categories that the catCfg strings hold.
    EXPECT_TRUE(w.checked(a.radio) && w.checked(a.radioCod) && w.checked(a.tv3d));
    EXPECT_TRUE(w.checked(a.catCheck[24]));
    EXPECT_TRUE(w.checked(a.tpS2));
    EXPECT_FALSE(w.checked(a.tpFeed));

    // On record 2 both moves are enabled, although Move Down from row 2 would meet the DVB-T
    // record and change nothing.
    ASSERT_TRUE(w.click(a.satButton[2]));
    EXPECT_TRUE(w.enabled(a.moveUp));
    EXPECT_TRUE(w.enabled(a.moveDown)) << "offered above the DVB-T zone, though it moves nothing";
  });
}

TEST(SatSetup, DvbTRecordDisablesTheDishButKeepsItsFilters) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[DTT_ROW]));
    // Every dish, DiSEqC, coordinate and move control must be disabled on the DVB-T record.
    for (const CppCntrl *c : {&a.lnbLabel, &a.lnb, &a.frqLo, &a.frqHi, &a.frqUn, &a.power,
                              &a.khz22, &a.volt12, &a.swMode, &a.sw10, &a.sw11, &a.swComb,
                              &a.diseqc, &a.posIdLabel, &a.posId, &a.skew, &a.latDeg, &a.latDec,
                              &a.longDeg, &a.longDec, &a.westEast[0], &a.westEast[1], &a.moveUp,
                              &a.moveDown})
      EXPECT_FALSE(w.enabled(*c)) << GetDlgCtrlID(c->hwnd);
    // The zone combo and the filter controls stay usable for the DVB-T record.
    for (const CppCntrl *c : {&a.dtt, &a.radio, &a.tv, &a.tvFta, &a.catCheck[0], &a.catNone,
                              &a.tpFeed, &a.tpS2, &a.pc})
      EXPECT_TRUE(w.enabled(*c)) << GetDlgCtrlID(c->hwnd);
    EXPECT_EQ(w.text(a.curSatGroup), "DVB-T");
  });
}

TEST(SatSetup, DishCombosAreStoredAndFollowTheLnbRule) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[2]));
    // Each row is an LNB type, a switch mode to pick, and the expected enabled state of each dish
    // control afterwards. Single enables 22 kHz, LO and the switch mode; OCS with SW_COMB enables
    // every switch combo; Unicable enables only frqUn; Universal with SW_11 enables LO, HI and
    // sw11.
    struct Row {
      int lnb, mode;
      bool khz22, lo, hi, un, swMode, sw10, sw11, swComb;
    } rows[] = {
        {LNB_SINGLE, SW_OFF, true, true, false, false, true, false, false, false},
        {LNB_OCS, SW_COMB, true, true, true, false, true, true, true, true},
        {LNB_UNICABLE, SW_COMB, false, false, false, true, false, false, false, false},
        {LNB_UNIVERSAL, SW_11, false, true, true, false, true, false, true, false},
    };
    for (const Row &r : rows) {
      SCOPED_TRACE(r.lnb);
      // Re-marking the list valid on each pass means a false listValid() below comes from this
      // row's choice alone.
      w.listReady();
      ASSERT_TRUE(w.ui.choose(a.lnb.hwnd, r.lnb));
      // Under Unicable the switch-mode combo is disabled, so no mode is chosen and the row's mode
      // value goes unused.
      if (r.lnb != LNB_UNICABLE) {
        ASSERT_TRUE(w.ui.choose(a.swMode.hwnd, r.mode));
      }
      EXPECT_EQ(satParam.item[2].lnb, r.lnb);
      EXPECT_EQ(satParam.item[1].lnb, LNB_UNIVERSAL) << "only the current record";
      EXPECT_FALSE(w.listValid());
      EXPECT_EQ(w.enabled(a.khz22), r.khz22);
      EXPECT_EQ(w.enabled(a.frqLo), r.lo);
      EXPECT_EQ(w.enabled(a.frqHi), r.hi);
      EXPECT_EQ(w.enabled(a.frqUn), r.un);
      EXPECT_EQ(w.enabled(a.swMode), r.swMode);
      // The DiSEqC combo and the port field follow the enabled state of the switch-mode combo.
      EXPECT_EQ(w.enabled(a.diseqc), r.swMode);
      EXPECT_EQ(w.enabled(a.posId), r.swMode);
      EXPECT_EQ(w.enabled(a.sw10), r.sw10);
      EXPECT_EQ(w.enabled(a.sw11), r.sw11);
      EXPECT_EQ(w.enabled(a.swComb), r.swComb);
    }
    // The last row left SW_11 stored, and that mode enables sw11, so choosing index 7 there stores
    // 7.
    EXPECT_EQ(satParam.item[2].swMode, SW_11);
    ASSERT_TRUE(w.ui.choose(a.sw11.hwnd, 7));
    EXPECT_EQ(satParam.item[2].sw11, 7);
  });
}

// The writers index tables with the dish codes: a combo without a selection must not turn them
// into -1.
TEST(SatSetup, ComboWithoutSelectionKeepsTheStoredCode) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[1]));
    // Index -1 clears the selection of the Unicable and sw11 combos while the record keeps its
    // stored codes.
    SendMessage(a.frqUn.hwnd, CB_SETCURSEL, (WPARAM)-1, 0);
    SendMessage(a.sw11.hwnd, CB_SETCURSEL, (WPARAM)-1, 0);
    // Choosing power stores the current dish combos; the two with no selection must keep their
    // stored 0 rather than take -1.
    ASSERT_TRUE(w.ui.choose(a.power.hwnd, 1));
    EXPECT_EQ(satParam.item[1].power, 1);
    EXPECT_EQ(satParam.item[1].frqUn, 0);
    EXPECT_EQ(satParam.item[1].sw11, 0);

    // A selection in another list stores no dish setup at all.
    auto before = records();
    // With every dish combo cleared, a choice on the general page must leave all records byte for
    // byte as they were.
    for (const CppCntrl *c : {&a.lnb, &a.frqLo, &a.frqHi, &a.power, &a.swMode})
      SendMessage(c->hwnd, CB_SETCURSEL, (WPARAM)-1, 0);
    w.page(PAGE_GENERAL);
    ASSERT_TRUE(w.ui.choose(a.bouIList.hwnd, 0));
    EXPECT_TRUE(sameRecords(before));
  });
}

TEST(SatSetup, RowBoxesSelectRecords) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    w.listReady();
    // Record 2 starts unticked, so one click stores enable 1 and invalidates the list.
    ASSERT_TRUE(w.click(a.satCheck[2]));
    EXPECT_EQ(satParam.item[2].enable, 1);
    EXPECT_FALSE(w.listValid());
    // Unselect All clears enable on every record, the DVB-T record included, and unticks the
    // boxes.
    ASSERT_TRUE(w.click(a.satNone));
    for (int i = 1; i <= 3; i++) EXPECT_EQ(satParam.item[i].enable, 0);
    EXPECT_FALSE(w.checked(a.satCheck[1]));
    // The list is marked valid again, so the Select All click is shown to invalidate it by itself.
    w.listReady();
    ASSERT_TRUE(w.click(a.satAll));
    for (int i = 1; i <= 3; i++) EXPECT_EQ(satParam.item[i].enable, 1);
    EXPECT_TRUE(w.checked(a.satCheck[DTT_ROW]));
    EXPECT_FALSE(w.listValid());
  });
}

TEST(SatSetup, MovesSwapWholeRecordsAndKeepTheDvbTRecordLast) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    // A posId of 42 marks record 2, so the test can see that the whole record moves and not just
    // its name.
    satParam.item[2].posId = 42;
    ASSERT_TRUE(w.click(a.satButton[2]));
    w.listReady();
    // Move Up from row 2 swaps records 1 and 2 and moves the current row with the record, to 1.
    ASSERT_TRUE(w.click(a.moveUp));
    EXPECT_EQ(currSatBtn, 1);
    EXPECT_STREQ(satParam.item[1].name, "Astra 19.2E");
    EXPECT_EQ(satParam.item[1].posId, 42);
    // The enable flag travels with its record: Astra stays unticked and Hot Bird stays ticked.
    EXPECT_EQ(satParam.item[1].enable, 0);
    EXPECT_STREQ(satParam.item[2].name, "Hot Bird 13.0E");
    EXPECT_EQ(satParam.item[2].enable, 1);
    // The button text is the record name with one leading space.
    EXPECT_EQ(w.text(a.satButton[1]), " Astra 19.2E");
    EXPECT_FALSE(w.checked(a.satCheck[1]));
    EXPECT_TRUE(w.checked(a.satCheck[2]));
    EXPECT_EQ((HFONT)SendMessage(a.satButton[1].hwnd, WM_GETFONT, 0, 0), a.hFontBold);
    // On row 1 Move Up is disabled, because there is no row above.
    EXPECT_FALSE(w.enabled(a.moveUp));
    EXPECT_TRUE(w.enabled(a.moveDown));
    EXPECT_FALSE(w.listValid());

    ASSERT_TRUE(w.click(a.moveDown));
    EXPECT_EQ(currSatBtn, 2);
    EXPECT_STREQ(satParam.item[2].name, "Astra 19.2E");
    // Above the DVB-T record "Move Down" moves nothing.
    ASSERT_TRUE(w.click(a.moveDown));
    EXPECT_EQ(currSatBtn, 2);
    EXPECT_STREQ(satParam.item[2].name, "Astra 19.2E");
    EXPECT_EQ(satParam.item[DTT_ROW].type, SATTYPE_DTT);

    // Sent without a current record (or on the DVB-T record), a move writes no record.
    currSatBtn = 0;
    auto before = records();
    SendMessage(w.main, WM_COMMAND, MAKEWPARAM(ID_MOVE_UP, BN_CLICKED), (LPARAM)a.moveUp.hwnd);
    SendMessage(w.main, WM_COMMAND, MAKEWPARAM(ID_MOVE_DOWN, BN_CLICKED), (LPARAM)a.moveDown.hwnd);
    EXPECT_TRUE(sameRecords(before));
    // With the DVB-T record current, Move Up must not swap it either.
    currSatBtn = DTT_ROW;
    SendMessage(w.main, WM_COMMAND, MAKEWPARAM(ID_MOVE_UP, BN_CLICKED), (LPARAM)a.moveUp.hwnd);
    EXPECT_TRUE(sameRecords(before));
  });
}

TEST(SatSetup, PerSatelliteBoxesWriteTheCurrentRecord) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[2]));
    struct Row {
      // Each row holds a pointer to a CppWnd check box, a pointer to the int field of T_satItem it
      // writes, and the page the box sits on.
      CppCntrl CppWnd::*box;
      int T_satItem::*field;
      Page page;
    } rows[] = {
        {&CppWnd::volt12, &T_satItem::volt12, PAGE_SAT_SETUP},
        {&CppWnd::skew, &T_satItem::skew, PAGE_SAT_SETUP},
        {&CppWnd::tpFeed, &T_satItem::tpFeed, PAGE_SAT_FILTER},
        {&CppWnd::pc, &T_satItem::pc, PAGE_SAT_FILTER},
    };
    for (const Row &r : rows) {
      // The page is switched first so that the box is shown there and can be clicked.
      w.page(r.page);
      // Two passes toggle the box one way and then back; each time the stored value must equal the
      // box state as 0 or 1.
      for (int pass = 0; pass < 2; pass++) {
        w.listReady();
        ASSERT_TRUE(w.click(a.*r.box));
        EXPECT_EQ(satParam.item[2].*r.field, w.checked(a.*r.box) ? 1 : 0);
        // Record 1 must stay 0 in the same field, so only the current record is written.
        EXPECT_EQ(satParam.item[1].*r.field, 0);
        EXPECT_FALSE(w.listValid());
      }
    }
    w.page(PAGE_SAT_SETUP);
    // The 22 kHz box is disabled under Universal; choosing Single enables it, and then a click
    // ticks it and stores 1.
    ASSERT_TRUE(w.ui.choose(a.lnb.hwnd, LNB_SINGLE));
    ASSERT_TRUE(w.click(a.khz22));
    EXPECT_EQ(satParam.item[2].khz22, 1);
  });
}

TEST(SatSetup, RadioTvAndCategoryFilters) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[2]));
    w.page(PAGE_SAT_FILTER);
    T_satItem &r = satParam.item[2];

    // RADIO starts ticked, so this click unticks it: all three rCfg characters become 0 and the
    // free-radio box is disabled.
    ASSERT_TRUE(w.click(a.radio));
    EXPECT_STREQ(r.rCfg, "000");
    EXPECT_FALSE(w.enabled(a.radioFta));
    ASSERT_TRUE(w.click(a.radio));
    EXPECT_STREQ(r.rCfg, "111");
    ASSERT_TRUE(w.click(a.radioFta));
    ASSERT_TRUE(w.click(a.radioCod));
    // Unticking both the free and the coded kind leaves no kind, and that unticks RADIO as well,
    // giving "000".
    EXPECT_STREQ(r.rCfg, "000") << "no kind left unticks RADIO";

    // tCfg has five characters; unticking coded TV clears only the third one.
    ASSERT_TRUE(w.click(a.tvCod));
    EXPECT_STREQ(r.tCfg, "11011");
    // With neither free nor coded TV ticked, all five characters are cleared.
    ASSERT_TRUE(w.click(a.tvFta));
    EXPECT_STREQ(r.tCfg, "00000") << "neither free nor coded: no TV, HD or 3D";
    ASSERT_TRUE(w.click(a.tv));
    EXPECT_STREQ(r.tCfg, "11111");

    w.listReady();
    // Unticking DVB-S2 stores tpS2 0, clears the last two tCfg characters and unticks HD.
    ASSERT_TRUE(w.click(a.tpS2));
    EXPECT_EQ(r.tpS2, 0);
    EXPECT_STREQ(r.tCfg, "11100");
    EXPECT_FALSE(w.checked(a.tvHd));
    ASSERT_TRUE(w.click(a.tvHd));
    EXPECT_STREQ(r.tCfg, "11100") << "HD needs DVB-S2";
    // Ticking DVB-S2 again restores all five characters.
    ASSERT_TRUE(w.click(a.tpS2));
    EXPECT_STREQ(r.tCfg, "11111");
    EXPECT_FALSE(w.listValid());

    // catCheck[1] is the second of the 25 characters, so unticking it clears only that one.
    ASSERT_TRUE(w.click(a.catCheck[1]));
    EXPECT_STREQ(r.catCfg, "1011111111111111111111111");
    ASSERT_TRUE(w.click(a.catNone));
    EXPECT_STREQ(r.catCfg, "0000000000000000000000000");
    EXPECT_FALSE(w.checked(a.catCheck[3]));
    ASSERT_TRUE(w.click(a.catAll));
    EXPECT_STREQ(r.catCfg, "1111111111111111111111111");
  });
}

TEST(SatSetup, DvbTZoneChoosesTheZoneOfTheDvbTRecord) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    ASSERT_TRUE(w.click(a.satButton[DTT_ROW]));
    w.listReady();
    // Combo index 1 selects zone item 2 and deselects item 1. It also stores 2 as the DVB-T
    // record's satId, while satellite record 1 keeps 130.
    ASSERT_TRUE(w.ui.choose(a.dtt.hwnd, 1));
    EXPECT_EQ(dttParam.item[1].selected, 0);
    EXPECT_EQ(dttParam.item[2].selected, 1);
    EXPECT_EQ(satParam.item[DTT_ROW].satId, 2);
    EXPECT_EQ(satParam.item[1].satId, 130);
    EXPECT_FALSE(w.listValid());
  });
}
