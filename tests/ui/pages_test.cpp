// The controls of the six pages: their ids, classes and captions, and how they are filled from
// the fixture configuration.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"
#include "platform/testing/driver.h"
#include "mainWindowFixture.h"
#include "uiTestSupport.h"

namespace {

// The buffer starts empty, so a failed GetClassName gives "", and class names longer than 63
// characters are cut.
std::string className(HWND hwnd) {
  char buf[64] = "";
  GetClassName(hwnd, buf, sizeof buf);
  return buf;
}

// These read a control straight from its handle through the shared helpers, without the fixture's
// driver.
bool enabled(const CppCntrl &c) { return IsWindowEnabled(c.hwnd); }
std::string text(const CppCntrl &c) { return windowText(c.hwnd); }
bool checked(const CppCntrl &c) { return isChecked(c.hwnd); }

// A combo box reads its item with CB_GETLBTEXT and a list box with LB_GETTEXT; the buffer starts
// empty.
std::string listItem(HWND list, int i, bool combo) {
  char buf[256] = "";
  SendMessage(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)buf);
  return buf;
}

}  // namespace

// A sample of every kind of control of every page, with the fixed or English captions.
TEST(Pages, ControlsCarryTheirIdsClassesAndCaptions) {
  inMainWindow([](MainWindow &s) {
    CppWnd &a = App;
    // Several frames and labels share the ids 180 and 190, and frqLo and frqHi share 602, so a row
    // is found by its control and not by its id.
    struct Row {
      const CppCntrl *c;
      int id;
      const char *cls;
      const char *caption;
    } rows[] = {
        {&a.satGroup, 180, "Button", " Satellites "},
        {&a.satCheck[1], 401, "Button", ""},
        {&a.satCheck[60], 460, "Button", ""},
        {&a.satButton[60], 560, "Button", ""},
        {&a.moveUp, 870, "Button", "Move Up"},
        {&a.satNone, 571, "Button", "Unselect All"},
        {&a.curSatGroup, 180, "Button", " No satellite selected "},
        {&a.dishGroup, 180, "Button", " Dish Setup "},
        {&a.lnbLabel, 190, "Static", "LNB"},
        {&a.lnb, 601, "ComboBox", ""},
        {&a.frqLo, 602, "ComboBox", ""},
        {&a.frqHi, 602, "ComboBox", ""},
        {&a.frqUn, 621, "ComboBox", ""},
        {&a.sw10, 606, "ComboBox", ""},
        {&a.swComb, 622, "ComboBox", ""},
        {&a.posId, 609, "Edit", ""},
        {&a.skewLabel, 190, "Static", "Skew"},
        {&a.posGroup, 180, "Button", " Dish Position "},
        {&a.latNorth, 190, "Static", "\xB0N"},
        {&a.westEast[0], 615, "Button", "\xB0W "},
        {&a.westEast[1], 616, "Button", "\xB0" "E "},
        {&a.dttGroup, 180, "Button", " DTT Area "},
        {&a.dtt, 617, "ComboBox", "Italia Sud"},
        {&a.tvRadioGroup, 180, "Button", " Tv - Radio "},
        {&a.radio, 700, "Button", "RADIO "},
        {&a.radioCod, 710, "Button", "Cod."},
        {&a.tv3d, 730, "Button", "3D"},
        {&a.catGroup, 180, "Button", " Categories "},
        {&a.catCheck[0], 740, "Button", "Unknown "},
        {&a.catAll, 750, "Button", "Select All"},
        {&a.tpFeed, 618, "Button", "TP occasional or Feed"},
        {&a.pc, 620, "Button", "Use the Parental Control"},
        {&a.filterFrame, 180, "Button", ""},
        {&a.bouILabel, 190, "Static", "Included Bouquets"},
        {&a.bouISortLabel, 190, "Static", "Sort By:"},
        {&a.bouISort[1], 771, "Button", "Nation"},
        {&a.bouIList, 772, "ListBox", ""},
        {&a.bouAllToI, 776, "Button", "<<-"},
        {&a.bouESort[0], 777, "Button", "Name"},
        {&a.favGroup, 180, "Button", " Favorites (8)"},
        {&a.favCheck[0], 780, "Button", "News "},
        {&a.favNone, 782, "Button", "Unselect All"},
        {&a.limitGroup, 180, "Button", " Limits (max) "},
        {&a.maxCraLabel, 190, "Static", "Nr. Radio Channels (0=All):"},
        {&a.maxCtv, 784, "Edit", "500"},
        {&a.listType[2], 788, "Button", "Favorites such as satellites"},
        {&a.chFake, 789, "Button", "Write fake channels? "},
        {&a.gTpS2, 794, "Button", "DVB-S2"},
        {&a.gRad, 792, "Button", "Radio "},
        {&a.download, 900, "Button", "Download Data"},
        {&a.repTvLabel, 190, "Static", "Canali TV:"},
        {&a.repFavCh, 180, "Static", "0"},
        {&a.generate, 901, "Button", "Generate File"},
        {&a.logFile, 902, "Button", "Write the log file? "},
        {&a.capGroup, 180, "Button", " Enigma2 List Info "},
        {&a.capFavChLabel, 190, "Static", "MaxFavCh:"},
        {&a.capTv, 180, "Static", "10000"},
        {&a.file[FMT_NDF_SD], 823, "Button", "NDF SD"},
        {&a.file[FMT_HD9090X], 841, "Button", "Hivion HD-9090x Ultima"},
        {&a.file[FMT_EXPORT_TXT], 851, "Button", "Export TXT"},
        {&a.e1Type[0], 853, "Button", "Favorites + Bouquets"},
        {&a.e2Type[2], 860, "Button", "Only Bouquets "},
        {&a.previewGroup, 180, "Button", ""},
        {&a.previewFav, 951, "Button", " Favorite "},
        {&a.previewCat, 953, "Button", " Categories "},
        {&a.direction[0], 980, "Button", "PC => STB "},
        {&a.direction[1], 981, "Button", " PC <= STB"},
        {&a.backupLabel, 190, "Static", "Backup Folder:"},
        {&a.settingsDir, 984, "Edit", ""},
        {&a.settingsOpen, 985, "Button", "Open"},
        {&a.pluginGroup, 180, "Button", " Ostravell E2 Plugin "},
        {&a.sendCfgText, 190, "Static", "Transfer the current configuration on the STB"},
        {&a.install, 996, "Button", "Install"},
        {&a.fileList, 986, "ListBox", ""},
        {&a.ftpInfo, 190, "Static", "Send the selected channel list to the decoder."},
        {&a.ftpGet, 992, "Button", "PC <= STB"},
        {&a.ftpLog, 993, "Edit", ""},
        {&a.lanGroup, 180, "Button", " STB Lan Data "},
        {&a.preset, 994, "ComboBox", "-- Preset --"},
        {&a.pathLabel, 190, "Static", "Path:"},
        {&a.pwd, 989, "Edit", "secret"},
    };
    // Every row must be a direct child of the main window. Its class is compared through
    // platform::sameClassName rather than as a plain string, and its caption must match exactly,
    // leading and trailing spaces included.
    for (const Row &r : rows) {
      // The ASSERT ends the test at the first control that was never created, so no later check
      // runs on a null handle.
      ASSERT_NE(r.c->hwnd, nullptr) << "control " << r.id << " " << r.caption;
      EXPECT_EQ(GetDlgCtrlID(r.c->hwnd), r.id) << r.caption;
      EXPECT_EQ(GetParent(r.c->hwnd), s.main);
      EXPECT_TRUE(platform::sameClassName(className(r.c->hwnd), r.cls)) << r.id << " " << r.caption;
      EXPECT_EQ(text(*r.c), r.caption) << "control " << r.id;
    }
    EXPECT_TRUE(GetWindowLong(a.pwd.hwnd, GWL_STYLE) & ES_PASSWORD) << "typed passwords stay hidden";
    EXPECT_TRUE(GetWindowLong(a.fileList.hwnd, GWL_STYLE) & LBS_SORT);
    EXPECT_TRUE(GetWindowLong(a.latDeg.hwnd, GWL_STYLE) & ES_NUMBER);
    // The format buttons carry consecutive ids, with file[k] at 823 + k. This puts FMT_NDF_SD at
    // index 0 and FMT_EXPORT_TXT at index 28.
    for (int id = 823; id <= 851; id++)
      EXPECT_EQ(GetDlgCtrlID(a.file[id - 823].hwnd), id);
  });
}

// Every handle the jobs use is the handle of its control.
TEST(Pages, WidgetHoldsTheHandlesOfTheControls) {
  inMainWindow([](MainWindow &s) {
    CppWnd &a = App;
    const T_Widget &w = Widget;
    EXPECT_EQ(w.hRepSat, a.repSat.hwnd);
    EXPECT_EQ(w.hRepFavCh, a.repFavCh.hwnd);
    // Satellite rows start at 1 (satCheck[1] has id 401), so slot 0 of the table stays null.
    EXPECT_EQ(w.hSatCheck[0], nullptr);
    EXPECT_EQ(w.hSatButton[60], a.satButton[60].hwnd);
    EXPECT_EQ(w.hFrqLo, a.frqLo.hwnd);
    EXPECT_EQ(w.hFrqHi, a.frqHi.hwnd);
    // The two frequency combos share id 602, so only their handles show that they are separate
    // controls.
    EXPECT_NE(w.hFrqLo, w.hFrqHi);
    EXPECT_EQ(w.hWest, a.westEast[0].hwnd);
    EXPECT_EQ(w.hEast, a.westEast[1].hwnd);
    EXPECT_EQ(w.hCatCheck[24], a.catCheck[24].hwnd);
    // The fixture has 25 categories, so the last filled slot is 24.
    EXPECT_EQ(w.hCatCheck[25], nullptr) << "only the categories in use reach the jobs";
    EXPECT_EQ(w.hFavCheck[9], a.favCheck[9].hwnd);
    // Boxes 0 to 9 serve the fixture's ten groups, boxes 10 to 31 are skipped, and the third
    // column, from 32 to 47, is always made.
    EXPECT_EQ(w.hFavCheck[10], nullptr) << "boxes 10 to 31 are not created for 10 groups";
    EXPECT_NE(w.hFavCheck[32], nullptr);
    EXPECT_EQ(w.hFavCheck[47], a.favCheck[47].hwnd);
    EXPECT_EQ(w.hList[2], a.listType[2].hwnd);
    EXPECT_EQ(w.hFile[28], a.file[28].hwnd);
    EXPECT_EQ(w.hE2Type[2], a.e2Type[2].hwnd);
    // Slot 3 of the preview table is the categories preview.
    EXPECT_EQ(w.hPreview[3], a.previewCat.hwnd);
    EXPECT_EQ(w.hPcToStb, a.direction[0].hwnd);
    EXPECT_EQ(w.hBackupDir, a.backupDir.hwnd);
    EXPECT_EQ(w.hFtpPut, a.ftpPut.hwnd);
    EXPECT_EQ(w.hFtpLog, a.ftpLog.hwnd);
    EXPECT_EQ(w.hInstall, a.install.hwnd);
    EXPECT_EQ(w.hInstallText, a.installText.hwnd);
  });
}

TEST(Pages, FilledFromTheConfiguration) {
  inMainWindow([](MainWindow &s) {
    CppWnd &a = App;

    // Satellite rows: three records, the rest empty and disabled.
    EXPECT_EQ(text(a.satButton[1]), " Hot Bird 13.0E");
    // Row 1 is ticked and row 2 is not, and the rows after the third record are empty and
    // disabled.
    EXPECT_TRUE(checked(a.satCheck[1]));
    EXPECT_FALSE(checked(a.satCheck[2]));
    EXPECT_EQ(text(a.satButton[3]), " DVB-T");
    EXPECT_TRUE(enabled(a.satButton[3]));
    EXPECT_EQ(text(a.satButton[4]), "");
    EXPECT_FALSE(enabled(a.satCheck[4]));
    EXPECT_FALSE(enabled(a.satButton[60]));
    EXPECT_FALSE(enabled(a.moveUp));

    // Dish setup: filled but disabled until a satellite is chosen.
    struct Combo {
      const CppCntrl *c;
      int count;
      const char *first, *last;
    } combos[] = {{&a.lnb, 4, "Single", "Unicable"},        {&a.frqLo, 10, "5150", "11475"},
                  {&a.frqHi, 10, "5150", "11475"},          {&a.frqUn, 8, "UB1(1210Hz)", "UB8(2040Hz)"},
                  {&a.power, 4, "Off", "On (Auto)"},         {&a.swMode, 4, "Off", "Combination"},
                  {&a.sw10, 4, "1 (A)", "4 (D)"},            {&a.sw11, 16, "1", "16"},
                  {&a.swComb, 2, "UnComm/Commit", "Commit/UnComm"}, {&a.diseqc, 4, "Off", "1.2/Usals"}};
    // The count is asserted first, so that reading item count - 1 stays in range. Each combo has
    // no selection (CB_ERR) until a satellite is chosen.
    for (const Combo &c : combos) {
      ASSERT_EQ(SendMessage(c.c->hwnd, CB_GETCOUNT, 0, 0), c.count) << c.first;
      EXPECT_EQ(listItem(c.c->hwnd, 0, true), c.first);
      EXPECT_EQ(listItem(c.c->hwnd, c.count - 1, true), c.last);
      EXPECT_EQ(SendMessage(c.c->hwnd, CB_GETCURSEL, 0, 0), CB_ERR);
      EXPECT_FALSE(enabled(*c.c));
    }
    EXPECT_FALSE(enabled(a.lnbLabel));
    EXPECT_FALSE(enabled(a.posId));
    EXPECT_FALSE(enabled(a.skew));

    // DVB-T: of two selected zones the later is shown and given to the DVB-T record.
    ASSERT_EQ(SendMessage(a.dtt.hwnd, CB_GETCOUNT, 0, 0), 2);
    // Index 1 is the second of the two zones. The DVB-T record is row 3, which shows " DVB-T", so
    // its satId becomes 2.
    EXPECT_EQ(SendMessage(a.dtt.hwnd, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(satParam.item[3].satId, 2);
    EXPECT_FALSE(enabled(a.dtt));

    // The coordinates come back as stored text, and the longitude degrees keep their leading zero
    // ("09").
    EXPECT_EQ(text(a.latDeg), "45");
    EXPECT_EQ(text(a.latDec), "5");
    EXPECT_EQ(text(a.longDeg), "09");
    EXPECT_EQ(text(a.longDec), "2");
    EXPECT_FALSE(checked(a.westEast[0]));
    // Only the east radio is ticked, from the fixture's longitude side.
    EXPECT_TRUE(checked(a.westEast[1]));

    // 25 categories: 30 boxes, the last five empty and hidden everywhere; no fourth column.
    EXPECT_EQ(text(a.catCheck[24]), "Category 24 ");
    EXPECT_FALSE(enabled(a.catCheck[24]));
    EXPECT_EQ(text(a.catCheck[25]), "");
    ASSERT_NE(a.catCheck[29].hwnd, nullptr);
    EXPECT_EQ(a.catCheck[30].hwnd, nullptr);

    // Bouquets: the included list sorted by name without the excluded one.
    EXPECT_EQ(text(a.bouICount), "(3)");
    EXPECT_EQ(text(a.bouECount), "(1)");
    ASSERT_EQ(SendMessage(a.bouIList.hwnd, LB_GETCOUNT, 0, 0), 3);
    // Items read "name (nation)" and are ordered by name. bouIParam.item[1] holding "Alpha" shows
    // that the table itself is sorted the same way and indexed from 1.
    EXPECT_EQ(listItem(a.bouIList.hwnd, 0, false), "Alpha (Germany)");
    EXPECT_EQ(listItem(a.bouIList.hwnd, 1, false), "Mediaset (Italy)");
    EXPECT_EQ(listItem(a.bouIList.hwnd, 2, false), "Zeta (Italy)");
    EXPECT_STREQ(bouIParam.item[1].bouName, "Alpha");
    ASSERT_EQ(SendMessage(a.bouEList.hwnd, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(listItem(a.bouEList.hwnd, 0, false), "Sky (Italy)");
    EXPECT_TRUE(checked(a.bouISort[0]));
    EXPECT_FALSE(checked(a.bouISort[1]));
    EXPECT_TRUE(enabled(a.bouAllToE));
    EXPECT_TRUE(enabled(a.bouAllToI));
    EXPECT_FALSE(enabled(a.bouToE));

    // Favourites: the excluded group is unticked; the caption above counted an excluded entry
    // that matches no group as well.
    EXPECT_TRUE(checked(a.favCheck[0]));
    // Group 2, "Sport", is the excluded group, so its box is unticked while group 0 stays ticked.
    EXPECT_EQ(text(a.favCheck[2]), "Sport ");
    EXPECT_FALSE(checked(a.favCheck[2]));
    EXPECT_EQ(a.favCheck[10].hwnd, nullptr);
    // Box 32 exists (it is in the third column) but carries no caption, since the fixture has only
    // ten groups.
    EXPECT_EQ(text(a.favCheck[32]), "");

    EXPECT_EQ(text(a.maxBou), "10");
    EXPECT_EQ(text(a.maxCra), "200");
    // The first list type is chosen, and "Write fake channels?" is both enabled and ticked under
    // it.
    EXPECT_TRUE(checked(a.listType[0]));
    EXPECT_FALSE(checked(a.listType[1]));
    EXPECT_TRUE(enabled(a.chFake));
    EXPECT_TRUE(checked(a.chFake));
    EXPECT_TRUE(checked(a.gHd));
    EXPECT_FALSE(checked(a.g3d));
    EXPECT_TRUE(checked(a.gRad));
    EXPECT_FALSE(checked(a.gTpOf));
    EXPECT_TRUE(checked(a.gTpS2));

    EXPECT_EQ(text(a.ip), "192.168.1.10");
    EXPECT_EQ(text(a.usr), "root");
    EXPECT_EQ(text(a.path), "/etc/enigma2/");

    // These stay disabled until a download; the fixture's listReady enables "Generate File" the
    // same way a finished download does.
    EXPECT_FALSE(enabled(a.generate));
    EXPECT_FALSE(enabled(a.previewSat));
    EXPECT_TRUE(checked(a.logFile));
    EXPECT_TRUE(checked(a.file[FMT_ENIGMA2]));
    EXPECT_FALSE(checked(a.file[FMT_NDF_SD]));
    // The Enigma1 type keeps its stored tick but is disabled while Enigma2 is the chosen format.
    EXPECT_TRUE(checked(a.e1Type[1]));
    EXPECT_FALSE(enabled(a.e1Type[1]));
    EXPECT_TRUE(checked(a.e2Type[2]));
    EXPECT_FALSE(checked(a.e2Type[0]));

    EXPECT_TRUE(checked(a.direction[0]));
    // The preset combo has six entries, and the last, at index 5, is "Neutrino API 3 HD".
    EXPECT_EQ(SendMessage(a.preset.hwnd, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(listItem(a.preset.hwnd, 5, true), "Neutrino API 3 HD");
    EXPECT_FALSE(enabled(a.ftpPut)) << "no settings folder yet";
    EXPECT_FALSE(enabled(a.ftpGet));
    // The fixture's Enigma2 format with the folder "/etc/enigma2/", ending in a slash, enables
    // sending the configuration; the next test drops the slash.
    EXPECT_TRUE(enabled(a.sendCfg)) << "Enigma2 with the receiver folder /etc/enigma2/";
    EXPECT_TRUE(enabled(a.install));
    EXPECT_EQ(SendMessage(Widget.hProgDown, PBM_GETPOS, 0, 0), 0);
  });
}

// Values outside their codes leave the controls as the code tables allow.
TEST(Pages, OddValuesOfTheConfiguration) {
  inFreshProcess([] {
    // Each key is out of range or malformed: FILE 35 is beyond the last format index 28, LONGWE 2
    // is neither west nor east, LIST 5 is beyond the three list types, and PATH lacks its final
    // slash.
    MainWindow s(CfgKeys{{"FILE", "35"}, {"LONGWE", "2"}, {"LIST", "5"}, {"PATH", "/etc/enigma2"}});
    ASSERT_NE(s.main, nullptr);
    CppWnd &a = App;
    // The out-of-range format ticks the button at index 0, FMT_NDF_SD, while cfgParam.file keeps
    // the raw 35.
    EXPECT_TRUE(checked(a.file[FMT_NDF_SD]));
    EXPECT_EQ(cfgParam.file, 35);
    EXPECT_EQ(text(a.capGroup), "") << "the capacity panel is left as it was";
    EXPECT_FALSE(checked(a.westEast[0]));
    EXPECT_FALSE(checked(a.westEast[1]));
    // No list-type radio is ticked for list 5.
    for (int i = 0; i < 3; i++) EXPECT_FALSE(checked(a.listType[i]));
    EXPECT_FALSE(enabled(a.sendCfg)) << "the folder without its final slash";
    EXPECT_FALSE(enabled(a.install));
  });
}

// The boxes of categories and favourite groups are made once, from what the configuration
// holds at start: always the first three category columns and the third favourite column.
TEST(Pages, BoxesMadeForTheCategoriesAndGroupsKnownAtStart) {
  struct Case {
    int categories, groups;
    // lastCategoryBox and lastFirstGroupsBox give the highest box index expected to exist.
    // Category boxes number max(30, categories), so 20 categories still give boxes 0 to 29. The
    // first favourite boxes number min(groups, 32), so 40 groups give 0 to 31 and 0 groups give
    // none.
    int lastCategoryBox, lastFirstGroupsBox;  // -1: none
  } cases[] = {{38, 40, 37, 31}, {20, 10, 29, 9}, {40, 0, 39, -1}};
  for (const Case &c : cases) {
    inFreshProcess([&c] {
      WorkDir dir;
      // Each case writes its own configuration with the given numbers of categories and groups
      // before the window starts.
      dir.writeOvc(c.categories, c.groups);
      uitest::Driver ui;
      setArgs({"ostravell"});
      HWND main = startMainWindow();
      ASSERT_NE(main, nullptr);
      CppWnd &a = App;
      for (int i = 0; i < 40; i++)
        EXPECT_EQ(a.catCheck[i].hwnd != nullptr, i <= c.lastCategoryBox) << "category box " << i;
      // Boxes 32 to 47 must exist in every case, even with no groups at all.
      for (int i = 0; i < 48; i++)
        EXPECT_EQ(a.favCheck[i].hwnd != nullptr, i <= c.lastFirstGroupsBox || i >= 32)
            << "favourite box " << i;
      // Tab 1 is PAGE_SAT_FILTER, where the category boxes live. A box is shown only for an
      // existing category, so with 38 categories boxes 38 and 39 exist but stay hidden.
      ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, 1));
      for (int i = 0; i <= c.lastCategoryBox; i++)
        EXPECT_EQ(ui.isVisible(a.catCheck[i].hwnd), i < c.categories) << "category box " << i;
      // Tab 2 is PAGE_GENERAL. With 40 groups, boxes 32 to 39 show and 40 to 47 stay hidden; boxes
      // that were never made are skipped.
      ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, 2));
      for (int i = 0; i < 48; i++) {
        if (a.favCheck[i].hwnd == nullptr) continue;
        EXPECT_EQ(ui.isVisible(a.favCheck[i].hwnd), i < c.groups) << "favourite box " << i;
      }
      if (c.groups > 0) {
        // The last group's box is at index groups - 1, so with ten groups favCheck[9] reads "Group
        // 10 ", trailing space included.
        EXPECT_EQ(ui.text(a.favCheck[c.groups - 1].hwnd), "Group " + std::to_string(c.groups) + " ");
      }
    });
  }
}

// A configuration without satellites: every row is empty and disabled, and the selected DVB-T
// zone finds no DVB-T record to give its id to.
TEST(Pages, NoSatellitesLeaveEveryRowDisabled) {
  inFreshProcess([] {
    WorkDir dir;
    std::string cfgPath = dir.path() + "/Default.cfg";
    std::string cfg;
    {
      std::ifstream in(cfgPath, std::ios::binary);
      cfg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The cut runs from the first "[SAT]" up to, but not including, "</SATS>", so the closing tag
    // stays and the satellite section is left empty. Both the read and the write are binary, so
    // every other byte is kept as it was.
    size_t first = cfg.find("[SAT]"), end = cfg.find("</SATS>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    cfg.erase(first, end - first);
    std::ofstream(cfgPath, std::ios::binary | std::ios::trunc) << cfg;
    uitest::Driver ui;
    setArgs({"ostravell"});
    ASSERT_NE(startMainWindow(), nullptr);
    CppWnd &a = App;
    EXPECT_EQ(satParam.count, 0);
    // All 60 rows are checked, from 1 to 60, as rows start at 1.
    for (int i = 1; i <= 60; i++) {
      EXPECT_EQ(text(a.satButton[i]), "") << "row " << i;
      EXPECT_FALSE(enabled(a.satButton[i])) << "row " << i;
      EXPECT_FALSE(enabled(a.satCheck[i])) << "row " << i;
    }
    // The zone's selection, index 1, still shows even though no record received it.
    EXPECT_EQ(SendMessage(a.dtt.hwnd, CB_GETCURSEL, 0, 0), 1) << "the zone is still shown";
    // Every slot of satParam.item is checked, the unused ones included, so no slot anywhere holds
    // the zone's id 2.
    for (const T_satItem &s : satParam.item) EXPECT_NE(s.satId, 2) << "no record took the zone";
  });
}
