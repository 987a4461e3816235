// The command handler: numeric edits, the FTP page's fields, presets and address filter, the
// general filters, the language and the menu items that open, save and leave a configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "core/shownPath.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "tests/download/replyProxy.h"
#include "tests/readFile.h"
#include "tests/scopedEnv.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"

namespace fs = std::filesystem;

TEST(Commands, NumericEditsStoreValuesInRangeOnly) {
  inMainWindow([](MainWindow &w) {
    struct Row {
      CppCntrl CppWnd::*edit;
      std::function<int()> field;
      Page page;
      const char *typed;
      int stored;
      const char *negative;  // null: the edit is too short for a sign and a digit
    } rows[] = {
        {&CppWnd::latDeg, [] { return cfgParam.latDeg; }, PAGE_SAT_SETUP, "47", 47, "-5"},
        {&CppWnd::latDec, [] { return cfgParam.latDec; }, PAGE_SAT_SETUP, "8", 8, nullptr},
        {&CppWnd::longDeg, [] { return cfgParam.longDeg; }, PAGE_SAT_SETUP, "12", 12, "-5"},
        {&CppWnd::longDec, [] { return cfgParam.longDec; }, PAGE_SAT_SETUP, "3", 3, nullptr},
        {&CppWnd::maxBou, [] { return cfgParam.maxBou; }, PAGE_GENERAL, "999", 999, "-5"},
        {&CppWnd::maxCtv, [] { return cfgParam.maxCtv; }, PAGE_GENERAL, "99999", 99999, "-5"},
        {&CppWnd::maxCra, [] { return cfgParam.maxCra; }, PAGE_GENERAL, "0", 0, "-5"},
    };
    for (const Row &r : rows) {
      const CppCntrl &edit = w.app.*r.edit;
      SCOPED_TRACE(GetDlgCtrlID(edit.hwnd));
      w.page(r.page);
      w.listReady();
      w.typeInto(edit, r.typed);
      EXPECT_EQ(r.field(), r.stored);
      EXPECT_FALSE(w.listValid());
      EXPECT_TRUE(Widget.cfgModified);

      if (r.negative) {
        w.listReady();
        w.pasteInto(edit, r.negative);
        EXPECT_EQ(r.field(), r.stored) << "a negative value is not stored";
        EXPECT_EQ(w.text(edit), r.negative) << "the edit keeps what was typed";
        EXPECT_FALSE(w.listValid()) << "the list is invalidated all the same";
      }
      w.pasteInto(edit, "x");
      EXPECT_EQ(r.field(), 0) << "text without leading digits counts as 0";
    }
  });
}

TEST(Commands, PositionerEditInvalidatesOnlyWhenStored) {
  inMainWindow([](MainWindow &w) {
    w.click(w.app.satButton[2]);
    w.listReady();
    w.typeInto(w.app.posId, "123");
    EXPECT_EQ(satParam.item[2].posId, 123);
    EXPECT_EQ(satParam.item[1].posId, 0);
    EXPECT_FALSE(w.listValid());

    w.listReady();
    w.pasteInto(w.app.posId, "-7");
    EXPECT_EQ(satParam.item[2].posId, 123);
    EXPECT_TRUE(w.listValid()) << "a refused positioner keeps the list";
  });
}

TEST(Commands, AddressFilterKeepsDigitsAndThreeDots) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_FTP);
    HWND ip = w.app.ip.hwnd;
    ASSERT_TRUE(w.ui.clearAndType(ip, "1.2.3.4.5"));
    EXPECT_EQ(w.ui.text(ip), "1.2.3.45") << "a typed fourth dot is refused, the 5 stays";
    ASSERT_TRUE(w.ui.clearAndType(ip, ""));
    ASSERT_TRUE(w.ui.paste(ip, "1.2.3.4.5"));
    EXPECT_EQ(w.ui.text(ip), "1.2.3.4") << "pasted, everything from the fourth dot goes";
    ASSERT_TRUE(w.ui.type(ip, "x"));
    EXPECT_EQ(w.ui.text(ip), "1.2.3.4");
    ASSERT_TRUE(w.ui.clearAndType(ip, "10a.0b.0.1"));
    EXPECT_EQ(w.ui.text(ip), "10.0.0.1");
    w.listReady();
    w.leave();
    EXPECT_STREQ(cfgParam.ip, "10.0.0.1");
    EXPECT_TRUE(Widget.cfgModified);
    EXPECT_TRUE(w.listValid()) << "the FTP page's fields leave the list valid";
  });
}

TEST(Commands, LoginFieldsAreStoredOnLeaving) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_FTP);
    struct Row {
      CppCntrl CppWnd::*edit;
      const char *field;
    } rows[] = {{&CppWnd::usr, cfgParam.usr}, {&CppWnd::pwd, cfgParam.pwd},
                {&CppWnd::path, cfgParam.path}};
    for (const Row &r : rows) {
      w.listReady();
      w.typeInto(w.app.*r.edit, "/typed/");
      EXPECT_STREQ(r.field, "/typed/");
      EXPECT_TRUE(Widget.cfgModified);
      EXPECT_TRUE(w.listValid());
    }
  });
}

TEST(Commands, PresetsFillTheLoginFromTheSettings) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_FTP);
    struct Row {
      int entry;
      const char *password;
      const char *folder;
      bool plugin;  // with the Enigma2 format checked
    } rows[] = {
        {1, "test-azbox", "/DISK2/", false},
        {2, "test-enigma", "/var/tuxbox/config/enigma/", false},
        {3, "test-enigma", "/etc/enigma2/", true},
        {4, "test-enigma", "/var/usr/local/share/enigma2/defaults/", false},
        {5, "test-neutrino", "/var/tuxbox/config/zapit/", false},
    };
    for (const Row &r : rows) {
      SCOPED_TRACE(r.entry);
      w.listReady();
      ASSERT_TRUE(w.ui.choose(w.app.preset.hwnd, r.entry));
      EXPECT_EQ(w.text(w.app.usr), "root");
      EXPECT_EQ(w.text(w.app.pwd), r.password);
      EXPECT_EQ(w.text(w.app.path), r.folder);
      EXPECT_STREQ(cfgParam.usr, "root");
      EXPECT_STREQ(cfgParam.pwd, r.password);
      EXPECT_STREQ(cfgParam.path, r.folder);
      EXPECT_EQ(w.enabled(w.app.sendCfg), r.plugin);
      EXPECT_EQ(w.enabled(w.app.install), r.plugin);
      EXPECT_FALSE(w.listValid());
    }
    // "-- Preset --" keeps the texts but still stores them.
    ASSERT_TRUE(w.ui.clearAndType(w.app.usr.hwnd, "admin"));
    w.listReady();
    ASSERT_TRUE(w.ui.choose(w.app.preset.hwnd, 0));
    EXPECT_EQ(w.text(w.app.usr), "admin");
    EXPECT_STREQ(cfgParam.usr, "admin");
    EXPECT_FALSE(w.listValid());

    // A factory password longer than the field is refused with a box that names its key; the
    // password stays as it was. One of full length is taken.
    setenv("OV_RECEIVER_PASSWORD_AZBOX", std::string(32, 'a').c_str(), 1);
    w.ui.answerMessageBox("RECEIVER_PASSWORD_AZBOX (at most 31 characters)", IDOK);
    ASSERT_TRUE(w.ui.choose(w.app.preset.hwnd, 1));
    EXPECT_EQ(w.text(w.app.pwd), "test-neutrino");
    EXPECT_STREQ(cfgParam.pwd, "test-neutrino");
    w.ui.expectAllAnswersUsed();
    // The box speaks the window's language, its caption too.
    ASSERT_FALSE(w.ui.messageBoxes().empty());
    EXPECT_EQ(w.ui.messageBoxes().back().caption, MsgLang.warnTitle);
    setenv("OV_RECEIVER_PASSWORD_AZBOX", std::string(31, 'a').c_str(), 1);
    ASSERT_TRUE(w.ui.choose(w.app.preset.hwnd, 1));
    EXPECT_EQ(w.text(w.app.pwd), std::string(31, 'a'));
    EXPECT_EQ(std::string(cfgParam.pwd), std::string(31, 'a'));
  });
}

TEST(Commands, PluginButtonsNeedEnigma2AndItsExactFolder) {
  inMainWindow([](MainWindow &w) {  // the fixture: Enigma2 and /etc/enigma2/
    EXPECT_TRUE(w.enabled(w.app.sendCfg));
    w.page(PAGE_FTP);
    w.typeInto(w.app.path, "/etc/enigma2");
    EXPECT_FALSE(w.enabled(w.app.sendCfg));
    EXPECT_FALSE(w.enabled(w.app.install));
    w.typeInto(w.app.path, "/etc/enigma2/");
    EXPECT_TRUE(w.enabled(w.app.sendCfg));
    EXPECT_TRUE(w.enabled(w.app.install));
    w.page(PAGE_GENERATE);
    w.click(w.app.file[FMT_ENIGMA1]);
    EXPECT_FALSE(w.enabled(w.app.sendCfg));
    EXPECT_FALSE(w.enabled(w.app.install));
  });
}

// Each field of the receiver takes as many characters as its key in the configuration file, so
// the value typed is the one saved and loaded again, never cut on the way. A value the file holds
// that is longer than its key is refused with a box that names the key, and its field is left
// empty instead of keeping the configuration loaded before.
TEST(Commands, ReceiverFieldsTakeWhatTheirKeysHold) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_FTP);
    struct Field {
      const char *key;
      CppCntrl CppWnd::*edit;
      char *stored;
      std::string longest;  // as many characters as the key holds
      char more;            // one character past it
    } fields[] = {
        {"IP", &CppWnd::ip, cfgParam.ip, "192.168.100.200", '1'},
        {"USR", &CppWnd::usr, cfgParam.usr, std::string(31, 'u'), 'u'},
        {"PWD", &CppWnd::pwd, cfgParam.pwd, std::string(31, 'p'), 'p'},
        {"PATH", &CppWnd::path, cfgParam.path, "/" + std::string(129, 'f') + "/", 'f'},
    };
    // Typed or pasted, the text stops at the edit's limit, without a box.
    for (bool pasted : {true, false}) {
      for (const Field &f : fields) {
        SCOPED_TRACE(std::string(f.key) + (pasted ? " pasted" : " typed"));
        if (pasted) {
          w.pasteInto(w.app.*f.edit, f.longest + f.more + f.more);
        } else {
          w.typeInto(w.app.*f.edit, f.longest + f.more);
        }
        EXPECT_EQ(w.text(w.app.*f.edit), f.longest);
        EXPECT_EQ(std::string(f.stored), f.longest);
      }
    }
    std::string saved = w.dir.path() + "/LongFields.cfg";
    w.ui.answerFileDialog(saved);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_SAVE_CFG));
    for (const Field &f : fields) strcpy(f.stored, "x");
    w.ui.answerFileDialog(saved);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_OPEN_CFG));
    for (const Field &f : fields) {
      EXPECT_EQ(std::string(f.stored), f.longest) << f.key;
      EXPECT_EQ(w.text(w.app.*f.edit), f.longest) << f.key;
    }
    EXPECT_TRUE(w.ui.messageBoxes().empty()) << "nothing refused";

    // The same file with every value one character longer.
    std::string text = readFile(saved);
    for (const Field &f : fields) {
      const std::string line = std::string(f.key) + "=" + f.longest;
      size_t at = text.find(line + "\r\n");
      ASSERT_NE(at, std::string::npos) << f.key;
      text.insert(at + line.size(), 1, f.more);
    }
    std::ofstream(saved, std::ios::binary) << text;
    w.ui.answerFileDialog(saved);
    w.ui.answerMessageBox("", IDOK);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_OPEN_CFG));
    ASSERT_EQ(w.ui.messageBoxes().size(), 1u);
    const std::string box = w.ui.messageBoxes()[0].text;
    for (const Field &f : fields) {
      EXPECT_NE(box.find(std::string(f.key) + " (at most " + std::to_string(f.longest.size()) + " characters)"),
                std::string::npos) << box;
      EXPECT_STREQ(f.stored, "") << f.key;
      EXPECT_EQ(w.text(w.app.*f.edit), "") << f.key;
    }
  });
}

TEST(Commands, FolderEditsListTheFolderAndOfferItsTransfer) {
  inMainWindow([](MainWindow &w) {
    fs::path folder = fs::path(w.dir.path()) / "list";
    fs::create_directory(folder);
    std::ofstream(folder / "lamedb") << "x";
    std::ofstream(folder / "bouquets.tv") << "x";
    w.page(PAGE_FTP);
    EXPECT_FALSE(w.enabled(w.app.ftpPut));
    w.listReady();
    w.typeInto(w.app.settingsDir, folder.string());
    EXPECT_STREQ(Widget.settingsDir, folder.c_str());
    auto items = w.ui.items(w.app.fileList.hwnd);
    EXPECT_NE(std::find(items.begin(), items.end(), "lamedb"), items.end()) << ::testing::PrintToString(items);
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
    EXPECT_TRUE(w.listValid());

    // Picking a file name in the list invalidates the downloaded list.
    ASSERT_TRUE(w.ui.choose(w.app.fileList.hwnd, 0));
    EXPECT_FALSE(w.listValid());

    w.typeInto(w.app.settingsDir, "");
    EXPECT_FALSE(w.enabled(w.app.ftpPut));
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd), items) << "an empty folder leaves the list";

    // The other direction shows the backup folder and its button.
    w.click(w.app.direction[1]);
    EXPECT_TRUE(w.ui.isVisible(w.app.backupDir.hwnd));
    EXPECT_FALSE(w.ui.isVisible(w.app.settingsDir.hwnd));
    EXPECT_EQ(w.text(w.app.ftpInfo), MsgLang.ftpGetDesc);
    w.typeInto(w.app.backupDir, folder.string());
    EXPECT_STREQ(Widget.backupDir, folder.c_str());
    EXPECT_TRUE(w.enabled(w.app.ftpGet));
    w.click(w.app.direction[0]);
    EXPECT_TRUE(w.ui.isVisible(w.app.settingsDir.hwnd));
    EXPECT_EQ(w.text(w.app.ftpInfo), MsgLang.ftpPutDesc);
  });
}

TEST(Commands, FolderDialogFillsTheFolderOrChangesNothing) {
  inMainWindow([](MainWindow &w) {
    fs::path folder = fs::path(w.dir.path()) / "chosen";
    fs::create_directory(folder);
    std::ofstream(folder / "services") << "x";
    w.page(PAGE_FTP);
    w.ui.cancelFolderDialog();
    w.click(w.app.settingsOpen);
    EXPECT_EQ(w.text(w.app.settingsDir), "");
    EXPECT_FALSE(w.enabled(w.app.ftpPut));

    w.ui.answerFolderDialog(folder.string());
    w.click(w.app.settingsOpen);
    EXPECT_EQ(w.text(w.app.settingsDir), folder.string());
    EXPECT_STREQ(Widget.settingsDir, folder.c_str());
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
    auto dialogs = w.ui.folderDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].title, "Kelvaro TEAM\n\nChoose Source Folder:");
    EXPECT_TRUE(dialogs[1].flags & BIF_NONEWFOLDERBUTTON);
    EXPECT_TRUE(dialogs[1].flags & BIF_RETURNONLYFSDIRS);
    EXPECT_EQ(dialogs[1].owner, w.main);
  });
}

TEST(Commands, GeneralFiltersStoreTheirFlags) {
  inMainWindow([](MainWindow &w) {  // the fixture: HD 1, 3D 0, radio 1, feeds 0, DVB-S2 1, parental 0
    w.page(PAGE_GENERAL);
    struct Row {
      CppCntrl CppWnd::*box;
      int T_cfgStruct::*field;
    } rows[] = {
        {&CppWnd::chFake, &T_cfgStruct::chFake}, {&CppWnd::gRad, &T_cfgStruct::gRad},
        {&CppWnd::gTpOf, &T_cfgStruct::tpOf},    {&CppWnd::gPc, &T_cfgStruct::gPc},
        {&CppWnd::gHd, &T_cfgStruct::gHd},       {&CppWnd::g3d, &T_cfgStruct::g3d},
    };
    for (const Row &r : rows) {
      for (int pass = 0; pass < 2; pass++) {
        w.listReady();
        w.click(w.app.*r.box);
        EXPECT_EQ(cfgParam.*r.field, w.checked(w.app.*r.box) ? 1 : 0);
        EXPECT_FALSE(w.listValid());
      }
    }
    // Without DVB-S2 there is no HD nor 3D.
    w.click(w.app.gTpS2);
    EXPECT_EQ(cfgParam.tpS2, 0);
    EXPECT_EQ(cfgParam.gHd, 0);
    EXPECT_EQ(cfgParam.g3d, 0);
    EXPECT_FALSE(w.checked(w.app.gHd));
    w.click(w.app.gHd);
    EXPECT_FALSE(w.checked(w.app.gHd));
    EXPECT_EQ(cfgParam.gHd, 0);
    w.click(w.app.g3d);
    EXPECT_FALSE(w.checked(w.app.g3d));
    EXPECT_EQ(cfgParam.g3d, 0);
    w.click(w.app.gTpS2);
    EXPECT_EQ(cfgParam.tpS2 + cfgParam.gHd + cfgParam.g3d, 3);
    EXPECT_TRUE(w.checked(w.app.gHd) && w.checked(w.app.g3d));
  });
}

TEST(Commands, ListTypeRadiosOfferFakeChannelsForBouquetsAsChannelsOnly) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_GENERAL);
    for (int type : {LIST_BOU_AS_SAT, LIST_FAV_AS_SAT, LIST_BOU_AS_CH}) {
      w.listReady();
      w.click(w.app.listType[type]);
      EXPECT_EQ(cfgParam.list, type);
      EXPECT_EQ(w.enabled(w.app.chFake), type == LIST_BOU_AS_CH);
      EXPECT_FALSE(w.listValid());
    }
  });
}

TEST(Commands, FavouriteBoxesRebuildTheExcludedGroups) {
  inMainWindow([](MainWindow &w) {  // ten groups, "Sport" excluded
    w.page(PAGE_GENERAL);
    w.listReady();
    w.click(w.app.favCheck[0]);  // News
    ASSERT_EQ(favEParam.count, 2);
    EXPECT_STREQ(favEParam.item[1].favName, "News");
    EXPECT_STREQ(favEParam.item[2].favName, "Sport");
    EXPECT_EQ(w.text(w.app.favGroup), " Favorites (8) ");
    EXPECT_FALSE(w.listValid());
    w.click(w.app.favAll);
    EXPECT_EQ(favEParam.count, 0);
    EXPECT_EQ(w.text(w.app.favGroup), " Favorites (10) ");
    w.click(w.app.favNone);
    EXPECT_EQ(favEParam.count, 10);
    EXPECT_EQ(favEParam.item[10].favId, 10);
    EXPECT_EQ(w.text(w.app.favGroup), " Favorites (0) ");
  });
}

// The excluded table holds 47 groups: with 48 groups the last one cannot be left out, and its box
// stays ticked.
TEST(Commands, UntickingAllOfFortyEightGroupsKeepsTheExcludedTableInBounds) {
  inFreshProcess([] {
    WorkDir dir;
    dir.writeOvc(5, FAV_LIMIT);
    uitest::Driver ui;
    setArgs({"ostravell"});
    HWND main = startMainWindow();
    ASSERT_NE(main, nullptr);
    ui.chooseTab(Widget.hTabCtrl, PAGE_GENERAL);
    ui.click(App.favNone.hwnd);
    // A 48th record would land on the count itself.
    EXPECT_EQ(favEParam.count, FAV_EXCL_LIMIT);
    EXPECT_EQ(favEParam.item[FAV_EXCL_LIMIT].favId, FAV_EXCL_LIMIT);
    EXPECT_TRUE(ui.isChecked(App.favCheck[FAV_LIMIT - 1].hwnd));
    EXPECT_EQ(ui.text(App.favGroup.hwnd), " Favorites (1) ");
    ui.click(App.favCheck[FAV_LIMIT - 1].hwnd);  // unticking it again is refused again
    EXPECT_EQ(favEParam.count, FAV_EXCL_LIMIT);
    EXPECT_TRUE(ui.isChecked(App.favCheck[FAV_LIMIT - 1].hwnd));
  });
}

// The current satellite's box keeps naming the chosen satellite; only without one does it say, in
// the new language, that none is chosen.
TEST(Commands, LanguageItemsRelabelAndMarkModifiedButKeepTheList) {
  inMainWindow([](MainWindow &w) {
    for (bool chosen : {false, true}) {
      if (chosen) {
        ASSERT_TRUE(w.click(w.app.satButton[1]));
      }
      for (int lang = LANG_ITALIAN; lang <= LANG_CATALAN; lang++) {
        SCOPED_TRACE(lang);
        w.listReady();
        ASSERT_TRUE(w.ui.chooseMenu(w.main, LANG_MENU_FIRST + lang - 1));
        EXPECT_EQ(cfgParam.lang, lang);
        EXPECT_TRUE(w.ui.menuChecked(w.main, LANG_MENU_FIRST + lang - 1));
        EXPECT_EQ(w.text(w.app.satGroup), MsgLang.satellitesCap);
        EXPECT_EQ(w.text(w.app.curSatGroup), chosen ? std::string(satParam.item[1].name) : MsgLang.noSatSelGrp);
        // The menus and most control captions are fixed texts in every language.
        std::vector<platform::MenuItem> bar = platform::menuItems(GetMenu(w.main));
        ASSERT_EQ(bar.size(), 4u);
        EXPECT_EQ(bar[1].text, "Language");
        EXPECT_EQ(w.text(w.app.download), "Download Data");
        EXPECT_TRUE(Widget.cfgModified);
        EXPECT_TRUE(w.listValid());
      }
    }
  });
}

// Every control of the window with its enabled state, in creation order.
std::vector<std::pair<HWND, bool>> enabledStates(HWND main) {
  std::vector<std::pair<HWND, bool>> states;
  for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    states.emplace_back(c, IsWindowEnabled(c) != FALSE);
  return states;
}

// A language change only relabels: no control of any page may change its enabled state, with no
// satellite chosen (dish setup, page 1 filters and Move Up/Down disabled) or with one chosen
// whose radio filter is off (its sub-filters disabled).
TEST(Commands, LanguageChangeKeepsEveryControlsEnabledState) {
  inMainWindow([](MainWindow &w) {
    auto everyLanguageKeeps = [&](const char *state) {
      auto before = enabledStates(w.main);
      for (int lang = LANG_ITALIAN; lang <= LANG_CATALAN; lang++) {
        ASSERT_TRUE(w.ui.chooseMenu(w.main, LANG_MENU_FIRST + lang - 1));
        auto after = enabledStates(w.main);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); i++)
          EXPECT_EQ(after[i].second, before[i].second)
              << state << ", language " << lang << ": control id " << GetDlgCtrlID(before[i].first)
              << " \"" << windowText(before[i].first) << "\"";
      }
    };
    ASSERT_FALSE(w.enabled(w.app.moveUp));
    everyLanguageKeeps("no satellite chosen");
    w.click(w.app.satButton[1]);
    w.page(PAGE_SAT_FILTER);
    if (w.checked(w.app.radio)) w.click(w.app.radio);
    ASSERT_FALSE(w.enabled(w.app.radioFta));
    everyLanguageKeeps("a satellite chosen");
  });
}

TEST(Commands, HemisphereAndGenerateChoicesMarkModifiedOnly) {
  inMainWindow([](MainWindow &w) {
    w.listReady();
    w.click(w.app.westEast[0]);
    EXPECT_EQ(cfgParam.longWE, 0);
    w.click(w.app.westEast[1]);
    EXPECT_EQ(cfgParam.longWE, 1);
    EXPECT_TRUE(Widget.cfgModified);
    EXPECT_TRUE(w.listValid());

    w.page(PAGE_GENERATE);
    w.listReady();
    w.click(w.app.logFile);
    EXPECT_EQ(cfgParam.logFile, w.checked(w.app.logFile) ? 1 : 0);
    EXPECT_TRUE(Widget.cfgModified);
    EXPECT_TRUE(w.listValid());
  });
}

TEST(Commands, DisclaimerAndForum) {
  inMainWindow([](MainWindow &w) {
    w.ui.answerMessageBox("Disclaimer", IDOK);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_DISCLAIMER));
    auto boxes = w.ui.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    std::string expected = std::string(cfgParam.appName) + " Version " + cfgParam.appVersion +
                           "\r\n\r\n" + MsgLang.disclaimer1 + MsgLang.disclaimer2 +
                           MsgLang.disclaimer3 + MsgLang.disclaimer4 + MsgLang.disclaimer5 +
                           MsgLang.disclaimer6;
    EXPECT_EQ(boxes[0].text, expected);
    EXPECT_EQ(boxes[0].owner, w.main);
    EXPECT_EQ(boxes[0].type, (UINT)MB_OK);

    strcpy(cfgParam.forumUrl1, "https://forum.example/one");
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_FORUM));
    auto shell = w.ui.shellRequests();
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].file, "https://forum.example/one");
    EXPECT_EQ(shell[0].operation, "open");
  });
}

// "Kelvaro Forum" says why no page opened: the address not set, not a web address, or no program
// here that opens web addresses. A page that opens needs no word.
TEST(Commands, ForumTellsWhyNoPageOpened) {
  const struct {
    const char *url;
    int shellError;    // what the shell answers
    const char *told;  // null: no box
  } cases[] = {
      {"", 0, "The forum's web address is not set (FORUM_URL1 in Settings.ini)."},
      {"forum.example/one", ERROR_FILE_NOT_FOUND,
       "The forum's address forum.example/one is not a web address: FORUM_URL1 in Settings.ini takes one that "
       "begins with http:// or https://."},
      {"https://forum.example/one", SE_ERR_NOASSOC,
       "https://forum.example/one was not opened: no program that opens web addresses was found (xdg-open)."},
      {"https://forum.example/one", 0, nullptr},
  };
  for (const auto &c : cases) {
    inMainWindow([&c](MainWindow &w) {
      SCOPED_TRACE(c.url);
      strcpy(cfgParam.forumUrl1, c.url);
      w.ui.failShellOpen(c.shellError);
      if (c.told) w.ui.answerMessageBox(c.told, IDOK);
      ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_FORUM));
      auto boxes = w.ui.messageBoxes();
      ASSERT_EQ(boxes.size(), c.told ? 1u : 0u);
      if (c.told) {
        EXPECT_EQ(boxes[0].text, c.told);
        EXPECT_EQ(boxes[0].caption, MsgLang.warnTitle);
        EXPECT_EQ(boxes[0].owner, w.main);
        EXPECT_EQ(boxes[0].type, (UINT)(MB_OK | MB_ICONWARNING));
      }
      // An empty address is not handed to the shell at all.
      EXPECT_EQ(w.ui.shellRequests().size(), c.url[0] ? 1u : 0u);
    });
  }
}

TEST(Commands, SaveCfgStoresTheEditStillBeingTyped) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_GENERAL);
    ASSERT_TRUE(w.ui.clearAndType(w.app.maxBou.hwnd, "42"));  // the focus stays in the edit
    std::string saved = w.dir.path() + "/Saved.cfg";
    w.ui.answerFileDialog(saved);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_SAVE_CFG));
    EXPECT_EQ(cfgParam.maxBou, 42);
    EXPECT_NE(readFile(saved).find("MAXBOU=042"), std::string::npos) << readFile(saved);
    EXPECT_FALSE(Widget.cfgModified);
    EXPECT_STREQ(cfgFile, saved.c_str());
    EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 0), "Saved...");
    EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 1), shownPath(saved));
    EXPECT_NE(windowText(w.main).find(" - Kelvaro TEAM - " + shownPath(saved)), std::string::npos);
    auto dialogs = w.ui.fileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].defaultExtension, "cfg");
    EXPECT_EQ(dialogs[0].filter, "Cfg Files (*.cfg)|*.cfg|All Files (*.*)|*.*");
    EXPECT_TRUE(dialogs[0].flags & OFN_OVERWRITEPROMPT);
  });
}

TEST(Commands, SaveCfgCancelledChangesNothing) {
  inMainWindow([](MainWindow &w) {
    std::string before = cfgFile;
    Widget.cfgModified = true;
    w.ui.cancelFileDialog();
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_SAVE_CFG));
    EXPECT_EQ(cfgFile, before);
    EXPECT_TRUE(Widget.cfgModified);
    EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 0), "");
  });
}

TEST(Commands, ExitAsksWhenAnEditHoldsAnUnstoredValue) {
  inMainWindow([](MainWindow &w) {
    w.page(PAGE_FTP);
    ASSERT_TRUE(w.ui.clearAndType(w.app.usr.hwnd, "someone"));
    ASSERT_FALSE(Widget.cfgModified);
    w.ui.answerMessageBox("Exit without saving?", IDNO);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_EXIT));
    EXPECT_TRUE(IsWindow(w.main));
    EXPECT_STREQ(cfgParam.usr, "someone");
    EXPECT_EQ(w.ui.messageBoxes().size(), 1u);
  });
}

TEST(Commands, OpenCfgCancelledKeepsTheChangesMarked) {
  inMainWindow([](MainWindow &w) {
    std::string before = cfgFile;
    Widget.cfgModified = true;
    w.ui.answerMessageBox("Exit without saving?", IDYES);
    w.ui.cancelFileDialog();
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_OPEN_CFG));
    EXPECT_TRUE(Widget.cfgModified) << "nothing was loaded, the changes are still unsaved";
    EXPECT_EQ(cfgFile, before);
    EXPECT_NE(windowText(w.main).find(" - Kelvaro TEAM - " + shownPath(before)), std::string::npos);

    // No: nothing is asked of the file dialog.
    w.ui.answerMessageBox("Exit without saving?", IDNO);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_OPEN_CFG));
    EXPECT_EQ(w.ui.fileDialogs().size(), 1u);
  });
}

TEST(Commands, OpenCfgLoadsTheFileAndForgetsTheCurrentSatellite) {
  inMainWindow([](MainWindow &w) {
    std::string other = w.dir.path() + "/Other.cfg";
    fs::copy_file(w.dir.path() + "/Default.cfg", other);
    w.click(w.app.satButton[2]);
    ASSERT_EQ(currSatBtn, 2);
    cfgParam.maxBou = 1;
    w.ui.answerFileDialog(other);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_OPEN_CFG));
    EXPECT_STREQ(cfgFile, other.c_str());
    EXPECT_EQ(cfgParam.maxBou, 10);
    EXPECT_EQ(currSatBtn, 0);
    EXPECT_FALSE(Widget.cfgModified);
    EXPECT_NE(windowText(w.main).find(" - Kelvaro TEAM - " + shownPath(other)), std::string::npos);
    auto dialogs = w.ui.fileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_TRUE(dialogs[0].flags & OFN_FILEMUSTEXIST);
    // With no record current, "Move Up" writes nothing.
    satParam.item[0].satId = -1;
    SendMessage(w.main, WM_COMMAND, MAKEWPARAM(ID_MOVE_UP, BN_CLICKED), (LPARAM)w.app.moveUp.hwnd);
    EXPECT_EQ(satParam.item[0].satId, -1);
    EXPECT_EQ(satParam.item[1].satId, 130);
  });
}

// A reload returns the FTP page to "PC => STB" from " PC <= STB": the radio, the folder row, the
// button and the description beneath all tell of the upload, so that no user who reads of a backup
// overwrites the receiver's list.
TEST(Commands, ReloadReturnsTheFtpPageToTheUploadWithItsDescription) {
  if (!std::getenv("OV_DB_HOST") || !*std::getenv("OV_DB_HOST"))
    GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  const std::string upload = "Send the selected channel list to the decoder.";
  const std::string download = "Copy the list of channel of the decoder in the selected folder.";
  struct Case {
    const char *menu;
    int id;
    std::function<void(MainWindow &)> answer;
  } cases[] = {
      {"Open Cfg", ID_OPEN_CFG,
       [](MainWindow &w) {
         std::string other = w.dir.path() + "/Other.cfg";
         fs::copy_file(w.dir.path() + "/Default.cfg", other);
         Widget.cfgModified = false;
         w.ui.answerFileDialog(other);
       }},
      {"Update Application Cfg", ID_UPDATE_APP_CFG,
       [](MainWindow &w) { w.ui.answerMessageBox(MsgLang.appCfgUpdated, IDOK); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.menu);
    inMainWindow([&](MainWindow &w) {
      fs::path backup = fs::path(w.dir.path()) / "backup";
      fs::create_directory(backup);
      w.page(PAGE_FTP);
      ASSERT_TRUE(w.click(w.app.direction[1]));
      w.typeInto(w.app.backupDir, backup.string());
      ASSERT_EQ(w.text(w.app.ftpInfo), download);
      c.answer(w);
      ASSERT_TRUE(w.ui.chooseMenu(w.main, c.id));
      EXPECT_TRUE(w.checked(w.app.direction[0]));
      EXPECT_FALSE(w.checked(w.app.direction[1]));
      EXPECT_TRUE(w.ui.isVisible(w.app.ftpPut.hwnd));
      EXPECT_FALSE(w.ui.isVisible(w.app.ftpGet.hwnd));
      EXPECT_EQ(w.text(w.app.ftpInfo), upload);
    });
  }
}

// The update runs on the user-interface thread, then saves and reloads the configuration; the
// reloaded table may have new records, so no record stays current.
TEST(Commands, UpdateApplicationCfgSavesReloadsAndForgetsTheCurrentSatellite) {
  if (!std::getenv("OV_DB_HOST") || !*std::getenv("OV_DB_HOST"))
    GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inMainWindow([](MainWindow &w) {
    w.click(w.app.satButton[2]);
    std::string title = windowText(w.main);
    Widget.cfgModified = true;
    w.ui.answerMessageBox(MsgLang.appCfgUpdated, IDOK);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_UPDATE_APP_CFG));
    EXPECT_EQ(w.ui.messageBoxes().size(), 1u);
    EXPECT_EQ(currSatBtn, 0);
    EXPECT_TRUE(Widget.cfgModified) << "the update leaves the flag as it was";
    EXPECT_EQ(windowText(w.main), title);
    EXPECT_NE(readFile(w.dir.path() + "/OVconfig.ovc").find("[BOU]"), std::string::npos);
    EXPECT_GT(satParam.count, 3) << "the server's satellites were added and reloaded";
    EXPECT_EQ(w.ui.items(w.app.lnb.hwnd).size(), 4u);
  });
}

// An update that a reply not its statement's refuses changes no table, and the menu command saves
// the configuration whatever the update returned: the user configuration then holds the setting
// changed in the window and not saved, with the tables as they were, and the application
// configuration is as it was. Through a link that puts a copy of the nations' header before
// their reply, which shifts every later reply onto the statement after its own. The reload shows
// the page again, and the status bar still tells why the update failed.
TEST(Commands, ARefusedUpdateSavesTheUnsavedSettingsWithTheTablesAsTheyWere) {
  if (!std::getenv("OV_DB_HOST") || !*std::getenv("OV_DB_HOST"))
    GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  // The message row, the categories, the favourite groups, the bouquets, the nations.
  constexpr size_t NATIONS = 5;
  inMainWindow([](MainWindow &w) {
    const std::string cfg = w.dir.path() + "/Default.cfg", ovc = w.dir.path() + "/OVconfig.ovc";
    // The configuration as the program writes it, so that a save of the same tables is the same file.
    w.ui.answerFileDialog(cfg);
    w.ui.answerMessageBox("already exists", IDYES);
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_SAVE_CFG));
    const std::string cfgBefore = readFile(cfg), ovcBefore = readFile(ovc);
    ASSERT_FALSE(ovcBefore.empty());
    // The receiver's address typed on the FTP page and not saved.
    const size_t ipLine = cfgBefore.find("\r\nIP=");
    ASSERT_NE(ipLine, std::string::npos);
    const size_t ipEnd = cfgBefore.find("\r\n", ipLine + 2);
    const std::string typedIp = "10.20.30.40";
    ASSERT_NE(cfgBefore.substr(ipLine, ipEnd - ipLine), "\r\nIP=" + typedIp);
    w.page(PAGE_FTP);
    w.typeInto(w.app.ip, typedIp);
    ASSERT_TRUE(Widget.cfgModified);
    const std::string cfgExpected = cfgBefore.substr(0, ipLine) + "\r\nIP=" + typedIp + cfgBefore.substr(ipEnd);
    const int satsBefore = satParam.count;
    const size_t boxes = w.ui.messageBoxes().size();
    ReplyProxy proxy(std::atoi(std::getenv("OV_DB_PORT")), true, ReplyProxy::COPY_BEFORE, NATIONS);
    ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
    ASSERT_TRUE(w.ui.chooseMenu(w.main, ID_UPDATE_APP_CFG));
    EXPECT_EQ(w.ui.messageBoxes().size(), boxes) << "no box of success";
    EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 0), MsgLang.errTitle);
    EXPECT_EQ(w.ui.statusText(Widget.hStatusBar, 1), MsgLang.dbStrayAnswer);
    EXPECT_EQ(satParam.count, satsBefore);
    EXPECT_EQ(readFile(cfg), cfgExpected) << "the typed address saved, the tables as they were";
    EXPECT_EQ(readFile(ovc), ovcBefore);
    EXPECT_TRUE(Widget.cfgModified) << "the update leaves the flag as it was";
  });
}
