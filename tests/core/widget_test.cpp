/*
 * Tests the four functions that change the main window's controls around a job: ghostWidget4Job
 * greys the job inputs and shows the busy cursor, showWidget4Job turns them back on by rules that
 * read other controls, resetDownGen marks a downloaded list stale, and changeWidgetsLang relabels
 * the controls. The fixture builds a real child control for every T_Widget handle under one test
 * window, so enabled state, captions and cursors can be read back after each call. jobInputs() and
 * untouched() split the handles into what a job greys and what it must leave, and most tests
 * compare against these two lists. Table-driven tests cover the dish, bouquet-arrow and generate
 * rules case by case, and the last two tests run a job from its own thread while this thread
 * serves the window's messages.
 */
#include "core/widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "core/lang.h"
#include "platform/testing/uiTest.h"

namespace {

// Passes every message to DefWindowProc, so the main window is a plain frame whose only role here
// is to parent the controls and carry a cursor.
LRESULT mainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(h, m, wp, lp); }

// Registered in SetUp and used for the one main window of each test.
constexpr const char *mainClass = "WidgetTestMain";

// The system cursors by their numbers, as the driver reports them.
const int arrowCursor = (int)(ULONG_PTR)IDC_ARROW;
// IDC_ARROW and IDC_APPSTARTING are resource identifiers built with MAKEINTRESOURCE, so casting
// through ULONG_PTR gives the integer that mainCursor() is compared with.
const int busyCursor = (int)(ULONG_PTR)IDC_APPSTARTING;

// Control handles paired with a readable name, so a failed expectation in a loop says which
// control it was.
typedef std::vector<std::pair<std::string, HWND>> Named;

// Stringizes the field name and reads that field from the fixture's table, so each label is
// exactly the member it came from; it only compiles inside a member function where w is in scope.
#define NAMED(field) \
  { #field, w.field }

// Appends array[first] to array[end - 1], each labelled with its index; end is exclusive, so first
// 1 and end 61 give hSatCheck[1] to hSatCheck[60].
void addRange(Named &out, const char *name, const HWND *array, int first, int end) {
  for (int i = first; i < end; i++)
    out.push_back({std::string(name) + "[" + std::to_string(i) + "]", array[i]});
}

// The main window's controls, created on their own parent so that every T_Widget handle names a
// live control. The categories and favourite groups in use are fewer than the boxes, as in a
// real table.
class WidgetProtocol : public uitest::UiTest {
 protected:
  // Only this many category boxes are created in SetUp; the other hCatCheck entries stay null.
  static constexpr int catCount = 5;
  // All favourite boxes are created, but only the first favCount are passed as in use; untouched()
  // lists the boxes from favCount to 47 as ones a job must leave.
  static constexpr int favCount = 40;

  // Registers the window class, creates the main window, gives every handle in the table a live
  // child of the matching class, then seeds the combos and radios that the enabling rules read.
  void SetUp() override {
    UiTest::SetUp();
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = mainProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = mainClass;
    ASSERT_NE(RegisterClassEx(&wc), 0);
    main = CreateWindowEx(0, mainClass, "Ostravell", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                          nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(main));
    // The tests expect ghost and show to change this window's cursor; mainCursor() reads it back
    // from the same window.
    w.hMainWnd = main;
    w.hStatusBar = make(WC_STATIC, 0);
    w.hProgDown = make(PROGRESS_CLASS, 0);
    w.hProgGen = make(PROGRESS_CLASS, 0);
    w.hTabCtrl = make(WC_STATIC, 0);
    w.hTreeView = make(WC_TREEVIEW, 0);
    for (HWND *h : {&w.hRepSat, &w.hRepTp, &w.hRepBou, &w.hRepTv, &w.hRepRadio, &w.hRepFavGrp,
                    &w.hRepFavCh, &w.hBouILabel, &w.hBouICount, &w.hBouISortLabel, &w.hBouELabel,
                    &w.hBouECount, &w.hBouESortLabel, &w.hMaxBouLabel, &w.hMaxCtvLabel,
                    &w.hMaxCraLabel, &w.hFtpInfo, &w.hSendCfgText, &w.hInstallText})
      *h = make(WC_STATIC, SS_LEFT);
    for (HWND *h : {&w.hSatGroup, &w.hCurSatGroup, &w.hDishGroup, &w.hCatGroup, &w.hPosGroup,
                    &w.hDttGroup, &w.hLimitGroup, &w.hListGroup, &w.hPreviewGroup})
      *h = make(WC_BUTTON, BS_GROUPBOX);
    for (HWND *h : {&w.hLnb, &w.hFrqLo, &w.hFrqHi, &w.hFrqUn, &w.hPower, &w.hSwMode, &w.hSw10,
                    &w.hSw11, &w.hSwComb, &w.hDiseqc, &w.hDtt})
      *h = make(WC_COMBOBOX, CBS_DROPDOWNLIST);
    for (HWND *h : {&w.hPosId, &w.hLatDeg, &w.hLatDec, &w.hLongDeg, &w.hLongDec, &w.hMaxBou,
                    &w.hMaxCtv, &w.hMaxCra, &w.hBackupDir, &w.hSettingsDir, &w.hIp, &w.hUsr,
                    &w.hPwd, &w.hPath, &w.hFtpLog})
      *h = make(WC_EDIT, ES_AUTOHSCROLL);
    w.hBouIList = make(WC_LISTBOX, LBS_NOTIFY);
    w.hBouEList = make(WC_LISTBOX, LBS_NOTIFY);
    for (HWND *h : {&w.hKhz22, &w.hVolt12, &w.hSkew,  &w.hRadio,  &w.hRadioFta, &w.hRadioCod,
                    &w.hTv,    &w.hTvFta,  &w.hTvCod, &w.hTvHd,   &w.hTv3d,     &w.hTpFeed,
                    &w.hTpS2,  &w.hPc,     &w.hGTpOf, &w.hGTpS2,  &w.hGPc,      &w.hChFake,
                    &w.hGHd,   &w.hG3d,    &w.hGRad,  &w.hLogFile})
      *h = make(WC_BUTTON, BS_AUTOCHECKBOX);
    // Satellite boxes and buttons use indexes 1 to 60; index 0 stays null, matching the ranges in
    // jobInputs().
    for (int i = 1; i <= 60; i++) w.hSatCheck[i] = make(WC_BUTTON, BS_AUTOCHECKBOX);
    for (int i = 0; i < catCount; i++) w.hCatCheck[i] = make(WC_BUTTON, BS_AUTOCHECKBOX);
    // Every favourite box exists, including those at favCount and beyond, so tests can check that
    // boxes past the count keep their state.
    for (HWND &h : w.hFavCheck) h = make(WC_BUTTON, BS_AUTOCHECKBOX);
    // Radios that the tests set one by one, so none is an automatic radio.
    for (HWND *h : {&w.hWest, &w.hEast, &w.hBouISortName, &w.hBouISortNation, &w.hBouESortName,
                    &w.hBouESortNation, &w.hPcToStb, &w.hStbToPc})
      *h = make(WC_BUTTON, BS_RADIOBUTTON);
    for (HWND &h : w.hList) h = make(WC_BUTTON, BS_RADIOBUTTON);
    for (HWND &h : w.hFile) h = make(WC_BUTTON, BS_RADIOBUTTON);
    for (HWND &h : w.hE1Type) h = make(WC_BUTTON, BS_RADIOBUTTON);
    for (HWND &h : w.hE2Type) h = make(WC_BUTTON, BS_RADIOBUTTON);
    for (int i = 1; i <= 60; i++) w.hSatButton[i] = make(WC_BUTTON, BS_PUSHBUTTON);
    for (HWND *h : {&w.hCatAll, &w.hCatNone, &w.hBouToE, &w.hBouAllToE, &w.hBouToI, &w.hBouAllToI,
                    &w.hFavAll, &w.hFavNone, &w.hDownload, &w.hMoveUp, &w.hMoveDown, &w.hSatAll,
                    &w.hSatNone, &w.hGenerate, &w.hFtpPut, &w.hFtpGet, &w.hSendCfg, &w.hInstall})
      *h = make(WC_BUTTON, BS_PUSHBUTTON);
    for (HWND &h : w.hPreview) h = make(WC_BUTTON, BS_PUSHBUTTON);
    // The items are added in the order in which the tests select them by the LNB_ and SW_
    // constants, since ComboBox_SetCurSel picks by position.
    for (const char *item : {"Single", "Universal", "OCS", "Unicable"})
      ComboBox_AddString(w.hLnb, item);
    for (const char *item : {"Off", "1.0", "1.1", "1.0/1.1"}) ComboBox_AddString(w.hSwMode, item);
    ComboBox_SetCurSel(w.hLnb, LNB_UNIVERSAL);
    ComboBox_SetCurSel(w.hSwMode, SW_OFF);
    // Default choices: bouquets as channels for the list type and Enigma2 for the format, which
    // the fake-channel and generate rules read.
    Button_SetCheck(w.hList[LIST_BOU_AS_CH], BST_CHECKED);
    Button_SetCheck(w.hFile[FMT_ENIGMA2], BST_CHECKED);
  }

  // Destroying the main window also destroys every child made by make(), so no control outlives
  // its test.
  void TearDown() override {
    DestroyWindow(main);
    UiTest::TearDown();
  }

  // Creates a visible 10 by 10 child of main with the given class and extra style; it uses EXPECT
  // rather than ASSERT so a failed control is reported by class name and SetUp carries on with the
  // rest.
  HWND make(const char *cls, DWORD style) {
    HWND h = CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, main, nullptr,
                            nullptr, nullptr);
    EXPECT_TRUE(IsWindow(h)) << cls;
    return h;
  }

  // Every input that a job greys, by name.
  Named jobInputs() const {
    // Together with untouched() this covers every handle the tests check; a control a job greys
    // must be listed here or no test looks at it.
    Named n = {
        NAMED(hLnb),       NAMED(hFrqLo),    NAMED(hFrqHi),     NAMED(hFrqUn),    NAMED(hPower),
        NAMED(hKhz22),     NAMED(hVolt12),   NAMED(hSwMode),    NAMED(hSw10),     NAMED(hSw11),
        NAMED(hSwComb),    NAMED(hDiseqc),   NAMED(hPosId),     NAMED(hSkew),     NAMED(hLatDeg),
        NAMED(hLatDec),    NAMED(hLongDeg),  NAMED(hLongDec),   NAMED(hWest),     NAMED(hEast),
        NAMED(hDtt),       NAMED(hMoveUp),   NAMED(hMoveDown),  NAMED(hSatAll),   NAMED(hSatNone),
        NAMED(hRadio),     NAMED(hRadioFta), NAMED(hRadioCod),  NAMED(hTv),       NAMED(hTvFta),
        NAMED(hTvCod),     NAMED(hTvHd),     NAMED(hTv3d),      NAMED(hCatAll),   NAMED(hCatNone),
        NAMED(hTpFeed),    NAMED(hTpS2),     NAMED(hPc),        NAMED(hBouIList), NAMED(hBouToE),
        NAMED(hBouAllToE), NAMED(hBouToI),   NAMED(hBouAllToI), NAMED(hBouEList), NAMED(hFavAll),
        NAMED(hFavNone),   NAMED(hGTpOf),    NAMED(hGTpS2),     NAMED(hGPc),      NAMED(hMaxBou),
        NAMED(hMaxCtv),    NAMED(hMaxCra),   NAMED(hChFake),    NAMED(hGHd),      NAMED(hG3d),
        NAMED(hGRad),      NAMED(hDownload), NAMED(hGenerate),  NAMED(hLogFile)};
    // Satellites 1 to 60, then categories and favourites only up to the counts in use, three
    // list-type radios, FMT_COUNT format radios, three each of the E1 and E2 type radios and four
    // preview buttons.
    addRange(n, "hSatCheck", w.hSatCheck, 1, 61);
    addRange(n, "hSatButton", w.hSatButton, 1, 61);
    addRange(n, "hCatCheck", w.hCatCheck, 0, catCount);
    addRange(n, "hFavCheck", w.hFavCheck, 0, favCount);
    addRange(n, "hList", w.hList, 0, 3);
    addRange(n, "hFile", w.hFile, 0, FMT_COUNT);
    addRange(n, "hE1Type", w.hE1Type, 0, 3);
    addRange(n, "hE2Type", w.hE2Type, 0, 3);
    addRange(n, "hPreview", w.hPreview, 0, 4);
    return n;
  }

  // Controls that no job greys: frames, labels, the bouquet sort radios, report values, progress
  // bars, the tree view, the FTP page, and the boxes of categories and groups not in use.
  Named untouched() const {
    Named n = {NAMED(hStatusBar),
               NAMED(hProgDown),
               NAMED(hProgGen),
               NAMED(hTabCtrl),
               NAMED(hTreeView),
               NAMED(hRepSat),
               NAMED(hRepTp),
               NAMED(hRepBou),
               NAMED(hRepTv),
               NAMED(hRepRadio),
               NAMED(hRepFavGrp),
               NAMED(hRepFavCh),
               NAMED(hSatGroup),
               NAMED(hCurSatGroup),
               NAMED(hDishGroup),
               NAMED(hCatGroup),
               NAMED(hPosGroup),
               NAMED(hDttGroup),
               NAMED(hBouILabel),
               NAMED(hBouICount),
               NAMED(hBouISortLabel),
               NAMED(hBouISortName),
               NAMED(hBouISortNation),
               NAMED(hBouELabel),
               NAMED(hBouECount),
               NAMED(hBouESortLabel),
               NAMED(hBouESortName),
               NAMED(hBouESortNation),
               NAMED(hLimitGroup),
               NAMED(hMaxBouLabel),
               NAMED(hMaxCtvLabel),
               NAMED(hMaxCraLabel),
               NAMED(hListGroup),
               NAMED(hPreviewGroup),
               NAMED(hPcToStb),
               NAMED(hStbToPc),
               NAMED(hBackupDir),
               NAMED(hSettingsDir),
               NAMED(hIp),
               NAMED(hUsr),
               NAMED(hPwd),
               NAMED(hPath),
               NAMED(hFtpInfo),
               NAMED(hFtpPut),
               NAMED(hFtpGet),
               NAMED(hFtpLog),
               NAMED(hSendCfgText),
               NAMED(hSendCfg),
               NAMED(hInstallText),
               NAMED(hInstall)};
    // Favourite boxes from favCount to index 47 lie beyond the count in use, so the job functions
    // must not touch them.
    addRange(n, "hFavCheck", w.hFavCheck, favCount, 48);
    return n;
  }

  // Compared with arrowCursor and busyCursor.
  int mainCursor() const { return ui.cursorId(main); }

  // ghost and show always pass the fixture's counts, so every test works with the same five
  // categories and forty groups; exportTxtMode defaults to 0.
  void ghost() { ghostWidget4Job(&w, catCount, favCount); }
  void show(bool listReady, int exportTxtMode = 0) {
    showWidget4Job(&w, catCount, favCount, listReady, exportTxtMode);
  }

  bool enabled(HWND h) const { return ui.isEnabled(h); }
  std::string text(HWND h) const { return ui.text(h); }

  HWND main = nullptr;
  T_Widget w{};
};

// After a job begins, every job input is disabled, every other control stays enabled, and the main
// window shows the busy cursor.
TEST_F(WidgetProtocol, GhostGreysEveryJobInputAndNothingElse) {
  ghost();
  for (const auto &[name, h] : jobInputs()) EXPECT_FALSE(enabled(h)) << name;
  for (const auto &[name, h] : untouched()) EXPECT_TRUE(enabled(h)) << name;
  EXPECT_EQ(mainCursor(), busyCursor);
}

// Counts larger than the handle arrays must not reach the fields behind them.
TEST_F(WidgetProtocol, CountsBeyondTheBoxesStopAtTheLastBox) {
  // Counts of 1000 are far larger than the arrays; the test expects the functions to stop at the
  // last box, greying every favourite box and nothing outside the table's own controls, and a show
  // with the same counts turns every favourite box back on.
  ghostWidget4Job(&w, 1000, 1000);
  for (const auto &[name, h] : untouched()) {
    // With a count of 1000 every favourite box is in use, so they are checked on their own below
    // instead of as untouched.
    if (name.starts_with("hFavCheck")) continue;
    EXPECT_TRUE(enabled(h)) << name;
  }
  for (HWND h : w.hFavCheck) EXPECT_FALSE(enabled(h));
  showWidget4Job(&w, 1000, 1000, true, 0);
  for (HWND h : w.hFavCheck) EXPECT_TRUE(enabled(h));
}

// Inputs whose state after a job depends on other controls; every other job input comes back.
TEST_F(WidgetProtocol, ShowRestoresTheInputsAndTheArrowCursor) {
  // These inputs come back only when a combo selection, a list selection, the list type or the
  // format allows it, so their own tests cover them and this test skips them.
  const std::vector<HWND> ruled = {
      w.hKhz22,     w.hFrqLo,     w.hFrqHi,     w.hFrqUn,
      w.hSwMode,    w.hDiseqc,    w.hPosId,     w.hSw10,
      w.hSw11,      w.hSwComb,    w.hBouToE,    w.hBouAllToE,
      w.hBouToI,    w.hBouAllToI, w.hChFake,    w.hFile[FMT_EXPORT_TXT],
      w.hE1Type[0], w.hE1Type[1], w.hE1Type[2], w.hE2Type[0],
      w.hE2Type[1], w.hE2Type[2]};
  // Ghost first, as a real job does, so show has to undo every greying.
  ghost();
  show(true);
  for (const auto &[name, h] : jobInputs()) {
    if (std::find(ruled.begin(), ruled.end(), h) != ruled.end()) continue;
    EXPECT_TRUE(enabled(h)) << name;
  }
  for (const auto &[name, h] : untouched()) EXPECT_TRUE(enabled(h)) << name;
  EXPECT_EQ(mainCursor(), arrowCursor);
}

TEST_F(WidgetProtocol, BoxesBehindTheCountsKeepTheirState) {
  // The box at favCount is the first one not in use; disabled beforehand, it must still be
  // disabled after ghost and show, while its neighbours on either side show the normal states.
  EnableWindow(w.hFavCheck[favCount], FALSE);
  ghost();
  show(true);
  EXPECT_FALSE(enabled(w.hFavCheck[favCount]));
  EXPECT_TRUE(enabled(w.hFavCheck[favCount + 1]));
  EXPECT_TRUE(enabled(w.hFavCheck[favCount - 1]));
}

// Dish setup after a job: khz22 frqLo frqHi frqUn | swMode diseqc posId | sw10 sw11 swComb.
struct DishCase {
  // An index passed to ComboBox_SetCurSel; -1 clears the selection.
  int lnb, swMode;  // combo selections, -1 for none
  // One character per control in the order of the dish array in the test: 1 enabled, 0 disabled, a
  // space between groups. For example LNB_UNIVERSAL with SW_10 gives "0110 111 100": khz22 and
  // frqUn off, frqLo and frqHi on, the three switch controls on, and of the ports only sw10.
  const char *expected;
};
// With no LNB chosen every dish input is off; unicable turns on only frqUn; the other LNB types
// differ in the first group only, and swMode picks which port is on, SW_COMB enabling all three.
const DishCase dishCases[] = {
    {LNB_SINGLE, SW_OFF, "1100 111 000"},
    {LNB_SINGLE, SW_10, "1100 111 100"},
    {LNB_SINGLE, SW_11, "1100 111 010"},
    {LNB_SINGLE, SW_COMB, "1100 111 111"},
    {LNB_SINGLE, -1, "1100 111 000"},
    {LNB_UNIVERSAL, SW_OFF, "0110 111 000"},
    {LNB_UNIVERSAL, SW_10, "0110 111 100"},
    {LNB_UNIVERSAL, SW_11, "0110 111 010"},
    {LNB_UNIVERSAL, SW_COMB, "0110 111 111"},
    {LNB_UNIVERSAL, -1, "0110 111 000"},
    {LNB_OCS, SW_OFF, "1110 111 000"},
    {LNB_OCS, SW_10, "1110 111 100"},
    {LNB_OCS, SW_11, "1110 111 010"},
    {LNB_OCS, SW_COMB, "1110 111 111"},
    {LNB_OCS, -1, "1110 111 000"},
    {LNB_UNICABLE, SW_OFF, "0001 000 000"},
    {LNB_UNICABLE, SW_10, "0001 000 000"},
    {LNB_UNICABLE, SW_11, "0001 000 000"},
    {LNB_UNICABLE, SW_COMB, "0001 000 000"},
    {LNB_UNICABLE, -1, "0001 000 000"},
    {-1, SW_OFF, "0000 000 000"},
    {-1, SW_COMB, "0000 000 000"},
    {-1, -1, "0000 000 000"},
};

TEST_F(WidgetProtocol, DishSetupFollowsTheLnbAndDiseqcCombos) {
  for (const DishCase &c : dishCases) {
    SCOPED_TRACE("lnb " + std::to_string(c.lnb) + " switch " + std::to_string(c.swMode));
    ComboBox_SetCurSel(w.hLnb, c.lnb);
    ComboBox_SetCurSel(w.hSwMode, c.swMode);
    ghost();
    show(true);
    std::string got;
    // The null entries become spaces in the result, so the string splits into the same groups as
    // the expected patterns.
    const HWND dish[] = {w.hKhz22,  w.hFrqLo, w.hFrqHi, w.hFrqUn, 0,       w.hSwMode,
                         w.hDiseqc, w.hPosId, 0,        w.hSw10,  w.hSw11, w.hSwComb};
    for (HWND h : dish) got += h ? (enabled(h) ? '1' : '0') : ' ';
    EXPECT_EQ(got, c.expected);
    // The LNB combo itself always comes back, whatever it holds.
    EXPECT_TRUE(enabled(w.hLnb));
  }
}

// Without a job before, controls that a rule turns off go off; those it leaves alone stay.
TEST_F(WidgetProtocol, UnicableTurnsOffTheSwitchPortsEvenWhenTheyWereOn) {
  // No ghost first: show alone must also turn off what unicable rules out, even controls that were
  // enabled before.
  ComboBox_SetCurSel(w.hLnb, LNB_UNICABLE);
  ComboBox_SetCurSel(w.hSwMode, SW_COMB);
  show(true);
  for (HWND h :
       {w.hKhz22, w.hFrqLo, w.hFrqHi, w.hSwMode, w.hDiseqc, w.hPosId, w.hSw10, w.hSw11, w.hSwComb})
    EXPECT_FALSE(enabled(h));
  // The unicable frequency field is the one dish input this rule turns on.
  EXPECT_TRUE(enabled(w.hFrqUn));
}

// items is how many bouquets are put in the list; moveOne and moveAll are the states the two
// arrows are expected to end in.
struct ArrowCase {
  int items;
  int selected;    // -1 for none
  bool jobBefore;  // ghostWidget4Job first, as a job does
  bool moveOne, moveAll;
};
// After a job, move-all follows whether the list has items and move-one whether one is selected.
// Without a job, an empty list still turns both arrows off, but a missing selection leaves
// move-one as it was.
const ArrowCase arrowCases[] = {
    {0, -1, true, false, false},
    {3, -1, true, false, true},
    {3, 1, true, true, false},
    // The arrow that a rule does not name keeps its state.
    {3, 1, false, true, true},
    {3, -1, false, true, true},
    {0, -1, false, false, false},
};

TEST_F(WidgetProtocol, BouquetArrowsFollowTheirLists) {
  struct Side {
    const char *name;
    HWND list, moveOne, moveAll;
  };
  for (const Side &s : {Side{"included", w.hBouIList, w.hBouToE, w.hBouAllToE},
                        Side{"excluded", w.hBouEList, w.hBouToI, w.hBouAllToI}}) {
    for (const ArrowCase &c : arrowCases) {
      SCOPED_TRACE(std::string(s.name) + " items " + std::to_string(c.items) + " selected " +
                   std::to_string(c.selected) + (c.jobBefore ? " after a job" : " alone"));
      ListBox_ResetContent(s.list);
      for (int i = 0; i < c.items; i++)
        ListBox_AddString(s.list, ("Bouquet " + std::to_string(i)).c_str());
      ListBox_SetCurSel(s.list, c.selected);
      // Both arrows start enabled in every case, so the cases without a job show only what show()
      // itself turns off.
      EnableWindow(s.moveOne, TRUE);
      EnableWindow(s.moveAll, TRUE);
      if (c.jobBefore) ghost();
      show(true);
      EXPECT_EQ(enabled(s.moveOne), c.moveOne);
      EXPECT_EQ(enabled(s.moveAll), c.moveAll);
    }
  }
}

// For each list type, only bouquets as channels enables the fake-channel box, and the three
// list-type radios always come back.
TEST_F(WidgetProtocol, FakeChannelsOnlyForBouquetsAsChannels) {
  for (int list : {LIST_BOU_AS_CH, LIST_BOU_AS_SAT, LIST_FAV_AS_SAT}) {
    // Checks exactly one list-type radio; none of them is automatic, so the others have to be
    // cleared by hand.
    for (int i = 0; i < 3; i++)
      Button_SetCheck(w.hList[i], i == list ? BST_CHECKED : BST_UNCHECKED);
    ghost();
    show(true);
    EXPECT_EQ(enabled(w.hChFake), list == LIST_BOU_AS_CH) << "list type " << list;
    for (HWND h : w.hList) EXPECT_TRUE(enabled(h));
  }
}

// listReady and exportTxtMode are the arguments given to show; the four flags are the expected
// states of Generate, the export-text radio, and the E1 and E2 type radios.
struct GenerateCase {
  bool listReady;
  int exportTxtMode;
  int format;  // the format radio that is on
  bool generate, exportTxt, e1Types, e2Types;
};
// Without a usable list nothing in the generate part is enabled. With one, Generate, the log box
// and the format radios come on, the export-text radio only when exportTxtMode is 1, the E1 types
// only with the Enigma1 format and the E2 types only with Enigma2.
const GenerateCase generateCases[] = {
    {false, 1, FMT_ENIGMA2, false, false, false, false},
    {false, 0, FMT_ENIGMA1, false, false, false, false},
    {true, 0, FMT_ENIGMA1, true, false, true, false},
    {true, 1, FMT_ENIGMA2, true, true, false, true},
    {true, 1, FMT_NDF_SD, true, true, false, false},
    {true, 0, FMT_EXPORT_TXT, true, false, false, false},
};

TEST_F(WidgetProtocol, GeneratePartNeedsAUsableList) {
  for (const GenerateCase &c : generateCases) {
    SCOPED_TRACE("listReady " + std::to_string(c.listReady) + " export " +
                 std::to_string(c.exportTxtMode) + " format " + std::to_string(c.format));
    for (int f = 0; f < FMT_COUNT; f++)
      Button_SetCheck(w.hFile[f], f == c.format ? BST_CHECKED : BST_UNCHECKED);
    ghost();
    show(c.listReady, c.exportTxtMode);
    EXPECT_EQ(enabled(w.hGenerate), c.generate);
    EXPECT_EQ(enabled(w.hLogFile), c.generate);
    // Every format radio except FMT_EXPORT_TXT follows Generate; the export-text radio follows its
    // own flag.
    for (int f = 0; f < FMT_COUNT; f++) EXPECT_EQ(enabled(w.hFile[f]), f == FMT_EXPORT_TXT ? c.exportTxt : c.generate) << f;
    for (HWND h : w.hE1Type) EXPECT_EQ(enabled(h), c.e1Types);
    for (HWND h : w.hE2Type) EXPECT_EQ(enabled(h), c.e2Types);
    // The preview buttons follow listReady alone, whatever format is chosen, and Download always
    // comes back.
    for (HWND h : w.hPreview) EXPECT_EQ(enabled(h), c.listReady);
    EXPECT_TRUE(enabled(w.hDownload));
  }
}

// The report writer restores the inputs on its error exit, and the writer does it again.
TEST_F(WidgetProtocol, ASecondShowChangesNothing) {
  // Sets a state in which several rules apply (a switch port, a bouquet in the included list,
  // export mode 1), so a second show has real work it could undo or repeat differently.
  ComboBox_SetCurSel(w.hSwMode, SW_11);
  ListBox_AddString(w.hBouIList, "Sky");
  ghost();
  show(true, 1);
  std::vector<bool> first;
  for (const auto &[name, h] : jobInputs()) first.push_back(enabled(h));
  show(true, 1);
  size_t i = 0;
  // first holds the states in jobInputs() order, so the same walk compares each control with its
  // own state after the first show.
  for (const auto &[name, h] : jobInputs()) EXPECT_EQ(enabled(h), first[i++]) << name;
}

// Inserts a text-only item as the last child of parent and returns its handle, so a second call
// can nest beneath it.
HTREEITEM addTreeItem(HWND tree, HTREEITEM parent, const char *label) {
  TVINSERTSTRUCT is{};
  is.hParent = parent;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = const_cast<char *>(label);
  return TreeView_InsertItem(tree, &is);
}

// Fills the progress bars, a two-row tree, the preview group caption and the log box, then calls
// resetDownGen twice to check that a call on an already reset state gives the same result.
TEST_F(WidgetProtocol, ResetDownGenMakesTheListStale) {
  SendMessage(w.hProgDown, PBM_SETPOS, 40, 0);
  SendMessage(w.hProgGen, PBM_SETPOS, 70, 0);
  HTREEITEM sat = addTreeItem(w.hTreeView, TVI_ROOT, "Astra 19.2E");
  addTreeItem(w.hTreeView, sat, "Das Erste [0001]");
  ASSERT_EQ(ui.treeRows(w.hTreeView).size(), 2u);
  SetWindowText(w.hPreviewGroup, " Satellites ");
  Button_SetCheck(w.hLogFile, BST_CHECKED);
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE("call " + std::to_string(round + 1));
    // Cleared before each call, so the expectation below shows that resetDownGen itself sets it.
    w.cfgModified = false;
    resetDownGen(&w);
    EXPECT_FALSE(enabled(w.hGenerate));
    for (HWND h : w.hPreview) EXPECT_FALSE(enabled(h));
    EXPECT_EQ(ui.progress(w.hProgDown), 0);
    EXPECT_EQ(ui.progress(w.hProgGen), 0);
    EXPECT_TRUE(ui.treeRows(w.hTreeView).empty());
    EXPECT_EQ(text(w.hPreviewGroup), "");
    EXPECT_TRUE(w.cfgModified);
    // The format choice stays usable: only the list itself is gone.
    for (HWND h : w.hFile) EXPECT_TRUE(enabled(h));
    EXPECT_TRUE(enabled(w.hLogFile));
    EXPECT_TRUE(ui.isChecked(w.hLogFile));
    EXPECT_TRUE(ui.isChecked(w.hFile[FMT_ENIGMA2]));
    for (HWND h : w.hE2Type) EXPECT_TRUE(enabled(h));
  }
}

TEST_F(WidgetProtocol, ChangeWidgetsLangRelabelsInEveryLanguage) {
  const int languages[] = {LANG_ITALIAN, LANG_ENGLISH, LANG_FRENCH,
                           LANG_GERMAN,  LANG_SPANISH, LANG_CATALAN};
  // Captions the preview buttons and checks PC-to-STB, so the test can show that the preview
  // captions are left alone and that the FTP description takes its put form.
  for (HWND h : w.hPreview) SetWindowText(h, "Satellites");
  Button_SetCheck(w.hPcToStb, BST_CHECKED);
  for (int id : languages) {
    SCOPED_TRACE("language " + std::to_string(id));
    LangStruct lang;
    setLang(&lang, id, nullptr, nullptr);
    // Cleared for each language, so every call is seen setting the flag.
    w.cfgModified = false;
    changeWidgetsLang(&w, &lang);
    const std::pair<HWND, const char *> captions[] = {
        {w.hSatGroup, lang.satellitesCap},
        {w.hCurSatGroup, lang.noSatSelGrp},
        {w.hDishGroup, lang.dishSetupGrp},
        {w.hPosGroup, lang.dishPosGrp},
        {w.hDttGroup, lang.dttAreaGrp},
        {w.hCatGroup, lang.categoriesCap},
        {w.hTpFeed, lang.tpFeedChk},
        {w.hPc, lang.parentalChk},
        {w.hBouILabel, lang.bouInclLbl},
        {w.hBouISortLabel, lang.sortByLbl},
        {w.hBouISortName, lang.sortName},
        {w.hBouISortNation, lang.sortNation},
        {w.hBouELabel, lang.bouExclLbl},
        {w.hBouESortLabel, lang.sortByLbl},
        {w.hBouESortName, lang.sortName},
        {w.hBouESortNation, lang.sortNation},
        {w.hLimitGroup, lang.limitsGrp},
        {w.hMaxBouLabel, lang.maxBouLbl},
        {w.hMaxCtvLabel, lang.maxTvLbl},
        {w.hMaxCraLabel, lang.maxRadioLbl},
        {w.hListGroup, lang.listTypeGrp},
        {w.hList[LIST_BOU_AS_CH], lang.listTypeCh},
        {w.hChFake, lang.writeFakeChk},
        {w.hList[LIST_BOU_AS_SAT], lang.listTypeBSat},
        {w.hList[LIST_FAV_AS_SAT], lang.listTypeFSat},
        {w.hGTpOf, lang.tpFeedChk},
        {w.hGPc, lang.parentalChk},
        {w.hLogFile, lang.writeLogChk},
        {w.hFtpInfo, lang.ftpPutDesc},
        {w.hSendCfgText, lang.sendCfgLbl},
        {w.hSendCfg, lang.sendBtn},
        {w.hInstallText, lang.installPluginLbl},
        {w.hInstall, lang.installBtn},
    };
    // Each relabelled control must hold exactly the string that setLang put in the structure for
    // that language.
    for (const auto &[h, expected] : captions) EXPECT_EQ(text(h), expected);
    for (HWND h : w.hPreview) EXPECT_EQ(text(h), "Satellites");
    EXPECT_TRUE(w.cfgModified);
  }
}

// pcToStb and stbToPc are the check states set on the two direction radios.
struct FtpInfoCase {
  int pcToStb, stbToPc;
  const char *expected;  // "put", "get", or the text it had
};

TEST_F(WidgetProtocol, FtpDescriptionFollowsTheDirection) {
  // With neither direction checked, the description keeps whatever text it had.
  const FtpInfoCase cases[] = {{BST_CHECKED, BST_UNCHECKED, "put"},
                               {BST_UNCHECKED, BST_CHECKED, "get"},
                               {BST_UNCHECKED, BST_UNCHECKED, "as it was"}};
  LangStruct lang;
  setLang(&lang, LANG_ENGLISH, nullptr, nullptr);
  for (const FtpInfoCase &c : cases) {
    SCOPED_TRACE(c.expected);
    // Reset before each case, so the third case can tell an untouched caption from a rewritten
    // one.
    SetWindowText(w.hFtpInfo, "as it was");
    Button_SetCheck(w.hPcToStb, c.pcToStb);
    Button_SetCheck(w.hStbToPc, c.stbToPc);
    changeWidgetsLang(&w, &lang);
    std::string want = c.expected;
    if (want == "put") want = lang.ftpPutDesc;
    if (want == "get") want = lang.ftpGetDesc;
    EXPECT_EQ(text(w.hFtpInfo), want);
  }
}

// Before the main window has filled the table every handle is null; each call then does nothing.
TEST_F(WidgetProtocol, ATableWithoutHandlesOnlyChangesTheFlag) {
  // A zeroed table with every handle null, as before the main window has filled it.
  T_Widget empty{};
  LangStruct lang;
  setLang(&lang, LANG_ENGLISH, nullptr, nullptr);
  // ghost and show return 0 and leave cfgModified false, while resetDownGen and changeWidgetsLang
  // return 0 and set it.
  EXPECT_EQ(ghostWidget4Job(&empty, catCount, favCount), 0);
  EXPECT_EQ(showWidget4Job(&empty, catCount, favCount, true, 1), 0);
  EXPECT_FALSE(empty.cfgModified);
  EXPECT_EQ(resetDownGen(&empty), 0);
  EXPECT_TRUE(empty.cfgModified);
  empty.cfgModified = false;
  EXPECT_EQ(changeWidgetsLang(&empty, &lang), 0);
  EXPECT_TRUE(empty.cfgModified);
  // The fixture's window keeps the arrow cursor, as the empty table does not name it as the main
  // window.
  EXPECT_EQ(mainCursor(), arrowCursor);
}

// Jobs grey and restore the inputs from their own thread while the user-interface thread runs
// its loop.
TEST_F(WidgetProtocol, AJobThreadGreysAndRestoresTheInputs) {
  // Handshake between the two threads: 1 means the inputs are greyed, 2 lets the job go on to
  // restore them, 3 means they are restored. The job thread holds at 1, so this thread can inspect
  // the greyed state.
  std::atomic<int> stage{0};
  std::thread job([&] {
    ghostWidget4Job(&w, catCount, favCount);
    stage = 1;
    while (stage != 2) std::this_thread::yield();
    showWidget4Job(&w, catCount, favCount, false, 0);
    stage = 3;
  });
  // This thread keeps serving its windows while it waits, up to 5000, as the job thread works on
  // controls that this thread owns.
  ui.pumpUntil([&] { return stage == 1; }, 5000, "the job greys the inputs");
  EXPECT_FALSE(enabled(w.hDownload));
  EXPECT_FALSE(enabled(w.hSatCheck[60]));
  // FTP put is not a job input, so it stays enabled during the job.
  EXPECT_TRUE(enabled(w.hFtpPut));
  EXPECT_EQ(mainCursor(), busyCursor);
  stage = 2;
  ui.pumpUntil([&] { return stage == 3; }, 5000, "the job restores the inputs");
  job.join();
  EXPECT_TRUE(enabled(w.hDownload));
  EXPECT_TRUE(enabled(w.hSatCheck[60]));
  // The job restores with listReady false, so Generate stays off while the other inputs come back.
  EXPECT_FALSE(enabled(w.hGenerate));
  EXPECT_EQ(mainCursor(), arrowCursor);
}

// A job's greying reaches the window as one change: between the calls the window's thread serves
// (and draws), the inputs are all as they were or all greyed, never some of them.
TEST_F(WidgetProtocol, AJobThreadsGreyingReachesTheWindowAsOneChange) {
  const Named inputs = jobInputs();
  // Counts the job inputs that are disabled at the moment it is called.
  auto greyed = [&] {
    return (int)std::count_if(inputs.begin(), inputs.end(), [&](const auto &named) { return !enabled(named.second); });
  };
  std::atomic<bool> done{false};
  std::thread job([&] {
    ghostWidget4Job(&w, catCount, favCount);
    done = true;
  });
  std::vector<int> seen;
  // Each pass of the loop records the count before checking done, so every state the window passes
  // through between served messages is sampled, the last one after ghost has returned.
  ui.pumpUntil([&] {
    seen.push_back(greyed());
    return done.load();
  }, 5000, "the job greys the inputs");
  job.join();
  // Any count other than 0 or all would mean the window was served while only some inputs were
  // greyed.
  for (int count : seen) EXPECT_TRUE(count == 0 || count == (int)inputs.size()) << count << " of " << inputs.size();
  EXPECT_EQ(greyed(), (int)inputs.size());
}

}  // namespace
