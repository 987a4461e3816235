// Page switching: which controls each page shows, the tree view's place, the status bar, and
// the colours of the static controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"
#include "platform/testing/driver.h"
#include "mainWindowFixture.h"
#include "uiTestSupport.h"

namespace {

// Maps both corners of the child's screen rectangle into the main window's client coordinates.
RECT clientRect(HWND main, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  POINT tl{r.left, r.top}, br{r.right, r.bottom};
  ScreenToClient(main, &tl);
  ScreenToClient(main, &br);
  return RECT{tl.x, tl.y, br.x, br.y};
}

}  // namespace

TEST(ShowTab, EachPageShowsItsOwnControlsOnly) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = App;
    // The pages on which each control is visible, as a set of page bits.
    struct Row {
      // Bit n of pages set means the control is visible on page n; for example 0b001100 means
      // pages 2 and 3, and 0 means no page.
      HWND hwnd;
      unsigned pages;
      const char *name;
    } rows[] = {
        {a.satGroup.hwnd, 0b000011, "satellite list"},
        {a.satButton[60].hwnd, 0b000011, "row 60"},
        {a.satNone.hwnd, 0b000011, "Unselect All"},
        {a.curSatGroup.hwnd, 0b000011, "current satellite"},
        {a.dishGroup.hwnd, 0b000001, "dish setup"},
        {a.lnb.hwnd, 0b000001, "LNB"},
        {a.westEast[1].hwnd, 0b000001, "east"},
        {a.dtt.hwnd, 0b000001, "DVB-T"},
        {a.tvRadioGroup.hwnd, 0b000010, "Tv - Radio"},
        {a.catCheck[24].hwnd, 0b000010, "category 24"},
        {a.catCheck[25].hwnd, 0, "category 25, beyond the count"},
        {a.pc.hwnd, 0b000010, "parental control"},
        {a.filterFrame.hwnd, 0b001100, "frame of pages 2 and 3"},
        {a.bouEList.hwnd, 0b000100, "excluded bouquets"},
        {a.favCheck[9].hwnd, 0b000100, "favourite 9"},
        {a.favCheck[32].hwnd, 0, "favourite 32, beyond the count"},
        {a.gPc.hwnd, 0b000100, "general parental control"},
        {a.download.hwnd, 0b001000, "Download Data"},
        {Widget.hProgDown, 0b001000, "download progress"},
        {Widget.hProgGen, 0b001000, "generate progress"},
        {a.repFavCh.hwnd, 0b001000, "report value"},
        {a.file[FMT_NDF_SD].hwnd, 0b001000, "NDF SD"},
        {a.file[FMT_OPTICUM9600].hwnd, 0b001000, "Opticum"},
        {a.file[FMT_EXPORT_TXT].hwnd, 0, "Export TXT without its mode"},
        {a.e2Type[2].hwnd, 0b001000, "Enigma2 content"},
        {a.capFavCh.hwnd, 0b001000, "capacity value"},
        {a.previewGroup.hwnd, 0b010000, "preview frame"},
        {a.previewCat.hwnd, 0b010000, "category preview"},
        {a.ftpFrame.hwnd, 0b100000, "FTP frame"},
        {a.settingsDir.hwnd, 0b100000, "settings folder"},
        {a.ftpPut.hwnd, 0b100000, "PC => STB"},
        {a.backupDir.hwnd, 0, "backup folder of the other direction"},
        {a.ftpGet.hwnd, 0, "PC <= STB of the other direction"},
        {a.pwd.hwnd, 0b100000, "password"},
        {a.install.hwnd, 0b100000, "Install"},
    };
    // -1: as the window starts, on page 0.
    for (int step : {-1, 3, 0, 5, 1, 4, 2, 0}) {
      // Step -1 checks the window as it starts, on page 0, without choosing a tab; the sequence
      // visits every page and ends back on 0.
      int tab = step < 0 ? 0 : step;
      // Text is put into both status bar parts, so the check after the switch can see that the
      // switch emptied them.
      SendMessage(Widget.hStatusBar, SB_SETTEXT, 0, (LPARAM) "Written");
      SendMessage(Widget.hStatusBar, SB_SETTEXT, 1, (LPARAM) "/some/file");
      if (step >= 0) {
        ASSERT_TRUE(w.ui.chooseTab(Widget.hTabCtrl, tab));
      }
      EXPECT_EQ(currTab, tab);
      for (const Row &r : rows)
        EXPECT_EQ(w.ui.isVisible(r.hwnd), (bool)(r.pages >> tab & 1))
            << r.name << " on page " << tab;
      // The starting state is skipped here, since only a page switch is expected to empty the
      // status bar.
      if (step >= 0) {
        EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 0), "") << "page " << tab;
        EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 1), "") << "page " << tab;
      }
      RECT t = clientRect(w.main, hTreeView);
      // Only page 4 sizes the tree view, at 40,100 in the client area, 835 by 450; every other
      // page gives it zero width and height.
      if (tab == 4) {
        EXPECT_EQ(t.left, 40);
        EXPECT_EQ(t.top, 100);
        EXPECT_EQ(t.right - t.left, 835);
        EXPECT_EQ(t.bottom - t.top, 450);
      } else {
        EXPECT_EQ(t.right - t.left, 0) << "page " << tab;
        EXPECT_EQ(t.bottom - t.top, 0) << "page " << tab;
      }
      EXPECT_TRUE(IsWindowVisible(hTreeView)) << "the tree view is given no size, not hidden";
    }
  });
}

TEST(ShowTab, ExportModeShowsTheExportRadioAndOutOfRangeChangesNothing) {
  inFreshProcess([] {
    WorkDir dir;
    uitest::Driver ui;
    // The warning box that Export TXT mode shows at start-up is answered.
    ui.answerMessageBox("Export TXT", IDOK);
    setArgs({"ostravell", "-exportTXT"});
    HWND main = startMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, 3));
    EXPECT_TRUE(ui.isVisible(App.file[FMT_EXPORT_TXT].hwnd));
    // Page 6 does not exist, so this call leaves page 3's controls, the Download button among
    // them, as they were.
    App.showTab(main, 6);
    EXPECT_TRUE(IsWindowVisible(App.download.hwnd)) << "no page 6: the controls stay";
    ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, 0));
    EXPECT_FALSE(ui.isVisible(App.file[FMT_EXPORT_TXT].hwnd));
  });
}

TEST(OnColorStatic, ColoursGroupBoxesLabelsAndTheRest) {
  inMainWindow([](MainWindow &w) {
    // The check box's answered text colour is the plain colour, which the last row expects
    // unchanged.
    platform::ControlColours plain = w.ui.colours(App.radio.hwnd);
    struct {
      HWND control;
      COLORREF text;
      const char *name;
    } rows[] = {{App.repTpLabel.hwnd, ltc, "label"},
                {App.reportGroup.hwnd, ttc, "group box"},
                {App.repTp.hwnd, ttc, "report value"},
                {App.radio.hwnd, plain.text, "check box"}};
    // Labels take ltc, while group boxes and report values take ttc; every row shares the bgc
    // background and the single App.hStaticBrush.
    for (const auto &r : rows) {
      platform::ControlColours c = w.ui.colours(r.control);
      ASSERT_TRUE(c.answered) << r.name;
      EXPECT_EQ(c.text, r.text) << r.name;
      EXPECT_EQ(c.background, bgc) << r.name;
      COLORREF brush = 0;
      ASSERT_TRUE(platform::brushColour(c.brush, &brush));
      EXPECT_EQ(brush, bgc);
      EXPECT_EQ(c.brush, App.hStaticBrush) << "one brush for every control";
    }
    // The check box row tests a third case only if its plain colour differs from both ltc and ttc.
    EXPECT_NE(plain.text, ltc);
    EXPECT_NE(plain.text, ttc);
  });
}

// With " PC <= STB" on, a page switch shows the backup row and its button, never the upload set.
TEST(ShowTab, TransferPageShowsTheSetOfTheChosenDirection) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = App;
    ASSERT_TRUE(w.ui.chooseTab(Widget.hTabCtrl, 5));
    // direction[1] is " PC <= STB".
    ASSERT_TRUE(w.click(a.direction[1]));
    // The test leaves the page and comes back, so the set shown comes from the page switch and not
    // from the click.
    for (int tab : {0, 5}) ASSERT_TRUE(w.ui.chooseTab(Widget.hTabCtrl, tab));
    for (const CppCntrl *c : {&a.backupLabel, &a.backupDir, &a.backupOpen, &a.ftpGet})
      EXPECT_TRUE(w.ui.isVisible(c->hwnd)) << GetDlgCtrlID(c->hwnd);
    for (const CppCntrl *c : {&a.settingsLabel, &a.settingsDir, &a.settingsOpen, &a.ftpPut})
      EXPECT_FALSE(w.ui.isVisible(c->hwnd)) << GetDlgCtrlID(c->hwnd);
    // On page 0 the backup set is hidden like the rest of page 5.
    ASSERT_TRUE(w.ui.chooseTab(Widget.hTabCtrl, 0));
    for (const CppCntrl *c : {&a.backupLabel, &a.backupDir, &a.backupOpen, &a.ftpGet})
      EXPECT_FALSE(w.ui.isVisible(c->hwnd)) << GetDlgCtrlID(c->hwnd);
  });
}
