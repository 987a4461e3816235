// Start-up of the main window from the fixture configuration: the frame, the menus, the title,
// the failures that end the start, the command-line modes and the tooltips.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "core/listTables.h"
#include "core/shownPath.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/formatTable.h"
#include "ui/uiGlobals.h"
#include "platform/testing/driver.h"
#include "tests/pagesInMemory.h"
#include "tests/readFile.h"
#include "mainWindowFixture.h"
#include "uiTestSupport.h"

namespace {

// Joins each recorded box's caption and text with ": ", in the order the boxes were shown.
std::vector<std::string> boxTexts(const uitest::Driver &ui) {
  std::vector<std::string> texts;
  for (const auto &box : ui.messageBoxes()) texts.push_back(box.caption + ": " + box.text);
  return texts;
}

}  // namespace

TEST(StartUp, BuildsTheFrameAroundTheFirstPage) {
  inMainWindow([](MainWindow &w) {
    // A normal start shows no message box.
    EXPECT_TRUE(w.ui.messageBoxes().empty());

    EXPECT_STREQ(cfgParam.appName, "Ostravell");
    EXPECT_STREQ(cfgParam.appVersion, "2.5");
    EXPECT_EQ(std::string(cfgFile), w.dir.path() + "/Default.cfg");
    EXPECT_EQ(std::string(icoFile), w.dir.path() + "/Ostravell.icl");
    // The title joins the application name and version without a space, then the team and the
    // shown configuration path.
    EXPECT_EQ(windowText(w.main), "Ostravell2.5 - Kelvaro TEAM - " + shownPath(w.dir.path() + "/Default.cfg"));

    RECT r;
    GetWindowRect(w.main, &r);
    // The window sits at a tenth of the screen width and a twelfth of its height, with a fixed
    // size of 931 by 645.
    EXPECT_EQ(r.left, platform::SCREEN_WIDTH / 10);
    EXPECT_EQ(r.top, platform::SCREEN_HEIGHT / 12);
    EXPECT_EQ(r.right - r.left, 931);
    EXPECT_EQ(r.bottom - r.top, 645);
    DWORD style = (DWORD)GetWindowLong(w.main, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              (DWORD)(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u) << "the window must keep its size";
    EXPECT_TRUE(IsWindowVisible(w.main));

    EXPECT_EQ(Widget.hMainWnd, w.main);
    ASSERT_NE(Widget.hTabCtrl, nullptr);
    // The six pages' tab labels.
    const char *pages[] = {"Satelliti - Setup",     "Satelliti - Search Filter",
                           "General Search Filter", "Download and Generate",
                           "List Preview / Editor", "FTP Function"};
    ASSERT_EQ(TabCtrl_GetItemCount(Widget.hTabCtrl), 6);
    for (int i = 0; i < 6; i++) {
      char text[64] = "";
      TCITEM item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      TabCtrl_GetItem(Widget.hTabCtrl, i, &item);
      EXPECT_STREQ(text, pages[i]);
    }

    // The status bar has ID 160 and two parts: the first ends at 80, and -1 extends the second to
    // the right edge.
    EXPECT_EQ(GetDlgCtrlID(Widget.hStatusBar), 160);
    int parts[4] = {};
    ASSERT_EQ(SendMessage(Widget.hStatusBar, SB_GETPARTS, 4, (LPARAM)parts), 2);
    EXPECT_EQ(parts[0], 80);
    EXPECT_EQ(parts[1], -1);

    // Both progress bars sit at x 181 and measure 545 by 15; they differ in ID and top, and are
    // hidden while page 0 is shown.
    struct {
      HWND bar;
      int id, top;
    } bars[] = {{Widget.hProgDown, 171, 77}, {Widget.hProgGen, 172, 307}};
    for (auto &b : bars) {
      EXPECT_EQ(GetDlgCtrlID(b.bar), b.id);
      EXPECT_FALSE(IsWindowVisible(b.bar)) << b.id << " belongs to page 3 only";
      GetWindowRect(b.bar, &r);
      POINT p{r.left, r.top};
      ScreenToClient(w.main, &p);
      EXPECT_EQ(p.x, 181);
      EXPECT_EQ(p.y, b.top);
      EXPECT_EQ(r.right - r.left, 545);
      EXPECT_EQ(r.bottom - r.top, 15);
    }

    EXPECT_EQ(Widget.hTreeView, hTreeView);
    // The tree view uses the static background colour and an image list of 12 images.
    EXPECT_EQ(TreeView_GetBkColor(hTreeView), bgc);
    EXPECT_EQ(TreeView_GetImageList(hTreeView, TVSIL_NORMAL), hImages);
    EXPECT_EQ(platform::imageListCount(hImages), 12);
    // The window icon is read from the class, and its pixels must come out 16 wide.
    HICON windowIcon = (HICON)GetClassLongPtr(w.main, GCLP_HICON);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(platform::iconPixels(windowIcon, &width, &height, &pixels));
    EXPECT_EQ(width, 16);

    EXPECT_FALSE(Widget.cfgModified);
    EXPECT_EQ(currTab, 0);
  });
}

// The first download does not wait for the pages of its tables: while the window waits for the
// user, they come into memory without a download.
TEST(StartUp, TheDownloadsTablesComeIntoMemoryBeforeTheFirstDownload) {
  if (!systemReadiesPages()) GTEST_SKIP() << "the system cannot make pages ready ahead";
  inFreshProcess([] {
    // The tables as a process that never downloaded has them, whatever ran before in this one:
    // empty, and their pages out of memory.
    releasePages(&chDB, sizeof chDB);
    releasePages(&chFavDB, sizeof chFavDB);
    chDB.count = 0;
    chFavDB.count = 0;
    ASSERT_FALSE(pagesInMemory(&chDB, sizeof chDB) || pagesInMemory(&chFavDB, sizeof chFavDB));
    MainWindow w;
    ASSERT_NE(w.main, nullptr);
    // Messages are pumped, with a limit of 20000, until the pages of both tables are in memory.
    EXPECT_TRUE(w.ui.pumpUntil([] { return pagesInMemory(&chDB, sizeof chDB) && pagesInMemory(&chFavDB, sizeof chFavDB); },
                               20000, "the tables' pages"));
    // A count still at 0 shows that no download brought the pages in.
    EXPECT_EQ(chDB.count, 0) << "no download ran";
  });
}

TEST(StartUp, BuildsTheMenus) {
  inMainWindow([](MainWindow &w) {
    std::vector<platform::MenuItem> bar = platform::menuItems(GetMenu(w.main));
    ASSERT_EQ(bar.size(), 4u);
    EXPECT_EQ(bar[0].text, "File");
    EXPECT_EQ(bar[1].text, "Language");
    EXPECT_EQ(bar[2].text, "Forum");
    EXPECT_EQ(bar[3].text, "Disclaimer");
    // Disclaimer is a plain command, ID 120, with no popup.
    EXPECT_EQ(bar[3].id, 120u);
    EXPECT_EQ(bar[3].popup, nullptr);

    struct Expected {
      UINT_PTR id;
      const char *text;  // null: separator
    };
    // Compares each item's ID and text; an expected null text checks only the separator flag.
    auto check = [](HMENU menu, std::vector<Expected> expected) {
      std::vector<platform::MenuItem> items = platform::menuItems(menu);
      ASSERT_EQ(items.size(), expected.size());
      for (size_t i = 0; i < items.size(); i++) {
        if (expected[i].text == nullptr) {
          EXPECT_TRUE(items[i].flags & MF_SEPARATOR) << "item " << i;
          continue;
        }
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].text, expected[i].text);
      }
    };
    check(bar[0].popup, {{105, "Open Cfg"}, {110, "Save Cfg"}, {0, nullptr},
                         {115, "Update Application Cfg"}, {0, nullptr}, {100, "Exit"}});
    check(bar[1].popup, {{200, "Italian"}, {201, "English"}, {202, "French"},
                         {203, "Deutsch"}, {204, "Spanish"}, {205, "Catala"}});
    check(bar[2].popup, {{130, "Kelvaro Forum"}});
    // The configured language, English with ID 201, must be the one ticked.
    EXPECT_EQ(GetMenuState(bar[1].popup, 201, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED)
        << "the configured language (English) is ticked";
  });
}

TEST(StartUp, RunsWithoutIconsWhenTheIconLibraryIsMissing) {
  inFreshProcess([] {
    WorkDir dir;
    // Without the icon library the start goes on with no box, an empty image list and no class
    // icon.
    dir.remove("Ostravell.icl");
    uitest::Driver ui;
    setArgs({"ostravell"});
    HWND main = startMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(ui.messageBoxes().empty());
    EXPECT_EQ(platform::imageListCount(hImages), 0);
    EXPECT_EQ((HICON)GetClassLongPtr(main, GCLP_HICON), nullptr);
  });
}

// A language id outside 1 to 6, or none that can be read (a file damaged into CR-only line ends
// reads as one line), ends the start with one box of the window that names the file and its
// folder, the frame's own box, and an exit code that tells the start failed.
TEST(StartUp, UnknownLanguageEndsTheStartNamingTheFile) {
  // Three cases: LANG set to 0 or 7, and a file with every '\n' removed, so that it reads as one
  // line.
  for (const char *lang : {"0", "7", "CR-only line ends"}) {
    inFreshProcess([lang] {
      WorkDir dir;
      const std::string cfg = dir.path() + "/Default.cfg";
      if (std::isdigit(static_cast<unsigned char>(lang[0]))) {
        dir.setCfgKey("LANG", lang);
      } else {
        std::string text = readFile(cfg);
        std::erase(text, '\n');
        std::ofstream(cfg, std::ios::binary) << text;
      }
      uitest::Driver ui;
      ui.answerMessageBox("Language ID unknow", IDOK);
      ui.answerMessageBox("Failed to create wnd", IDOK);
      setArgs({"ostravell"});
      // WinMain returns 1 when the start fails.
      EXPECT_EQ(WinMain(GetModuleHandle(nullptr), nullptr, (LPSTR) "", SW_SHOW), 1);
      std::vector<platform::MessageBoxRequest> boxes = ui.messageBoxes();
      // Exactly two boxes appear: the configuration error and the failed window creation.
      ASSERT_EQ(boxes.size(), 2u) << lang;
      EXPECT_EQ(boxes[0].text, "Language ID unknow\n\rError in configuration file.\nFile: " +
                                   shownPath("Default.cfg") + "\nFolder: " + shownPath(dir.path()));
      EXPECT_EQ(boxes[0].caption, "Application cfg Error!");
      EXPECT_EQ(boxes[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);
      EXPECT_EQ(boxes[1].text, "Failed to create wnd");
      EXPECT_EQ(boxes[1].caption, "ERROR");
      // The second box has no owner, since no window survives the failure.
      EXPECT_EQ(boxes[1].owner, nullptr);
      EXPECT_TRUE(platform::topLevelWindows().empty()) << "no window is left after the failure";
    });
  }
}

// The first box names the file that could not be read and the folder it was looked for in: a
// start from another folder, a missing user configuration, and one that is a FIFO (which must
// not hold the start waiting for a writer).
TEST(StartUp, UnreadableConfigurationEndsTheStartNamingTheFile) {
  enum Fault { OTHER_FOLDER, CFG_MISSING, CFG_FIFO };
  for (Fault fault : {OTHER_FOLDER, CFG_MISSING, CFG_FIFO}) {
    inFreshProcess([fault] {
      // SIGALRM's default action ends the child if the FIFO open blocks, so a hung start fails
      // instead of hanging the run.
      alarm(20);  // a start held by the FIFO ends the child, which fails the test
      WorkDir dir;
      std::string folder = dir.path(), file = "Default.cfg";
      // The start runs from an empty subfolder, where the file it looks for is OVconfig.ovc and
      // not Default.cfg.
      if (fault == OTHER_FOLDER) {
        folder += "/elsewhere";
        file = "OVconfig.ovc";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chdir(folder.c_str()), 0);
      } else {
        dir.remove("Default.cfg");
        // In the FIFO case Default.cfg is replaced by a named pipe that has no writer.
        if (fault == CFG_FIFO) {
          ASSERT_EQ(mkfifo((folder + "/Default.cfg").c_str(), 0600), 0);
        }
      }
      uitest::Driver ui;
      ui.answerMessageBox("Unable to open configuration file", IDOK);
      ui.answerMessageBox("Error in loadCfg", IDOK);
      ui.answerMessageBox("Failed to create wnd", IDOK);
      setArgs({"ostravell"});
      // Each fault yields three boxes: the unreadable file, loadCfg's failure in OnCreate, and the
      // failed window creation.
      EXPECT_EQ(WinMain(GetModuleHandle(nullptr), nullptr, (LPSTR) "", SW_SHOW), 1);
      std::vector<std::string> texts = boxTexts(ui);
      ASSERT_EQ(texts.size(), 3u);
      EXPECT_EQ(texts[0], "Application Error: Unable to open configuration file.\nFile: " + shownPath(file) +
                              "\nFolder: " + shownPath(folder));
      EXPECT_EQ(texts[1], "Application Error!: OnCreate()\n\rError in loadCfg().");
      EXPECT_EQ(texts[2], "ERROR: Failed to create wnd");
    });
  }
}

TEST(StartUp, ClassThatCannotBeRegisteredEndsTheStart) {
  inFreshProcess([] {
    WorkDir dir;
    uitest::Driver ui;
    ui.answerMessageBox("Failed to register wnd class", IDOK);
    // Registering a class under the same name first makes the application's own registration fail;
    // the start then ends with one "ERROR" box and exit code 1.
    WNDCLASSEX taken{};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProc;
    taken.hInstance = GetModuleHandle(nullptr);
    taken.lpszClassName = "WND_CLASS_NAME";
    ASSERT_TRUE(RegisterClassEx(&taken));
    setArgs({"ostravell"});
    EXPECT_EQ(WinMain(GetModuleHandle(nullptr), nullptr, (LPSTR) "", SW_SHOW), 1);
    ASSERT_EQ(ui.messageBoxes().size(), 1u);
    EXPECT_EQ(ui.messageBoxes()[0].caption, "ERROR");
  });
}

TEST(StartUp, CommandLineModes) {
  // Each case holds the command line, the expected testFavorite and exportTXT flags, and the
  // warning texts in order.
  struct Case {
    std::vector<std::string> args;
    int testFavorite, exportTXT;
    std::vector<std::string> boxes;
  } cases[] = {
      {{"ostravell"}, 0, 0, {}},
      {{"ostravell", "-exportTXT", "-exportTXT", "-EXPORTTXT"},
       0,
       1,
       {"Warning: Mode \"Export TXT\" activated.", "Warning: Mode \"Export TXT\" activated."}},
      {{"ostravell", "-testFavorite", "-exportTXT"},
       1,
       1,
       {"Warning: Methods of testing new favorite groups enabled.",
        "Warning: Mode \"Export TXT\" activated."}},
      {{"ostravell", "-exportTXTx", "exportTXT", "-testfavorite"}, 0, 0, {}},
  };
  for (const Case &c : cases) {
    inFreshProcess([&c] {
      WorkDir dir;
      uitest::Driver ui;
      // One box is answered for each expected warning; the empty text matches any box.
      for (size_t i = 0; i < c.boxes.size(); i++) ui.answerMessageBox("", IDOK);
      setArgs(c.args);
      ASSERT_NE(startMainWindow(), nullptr);
      EXPECT_EQ(cfgParam.testFavorite, c.testFavorite);
      EXPECT_EQ(cfgParam.exportTXT, c.exportTXT);
      EXPECT_EQ(boxTexts(ui), c.boxes);
      for (const auto &box : ui.messageBoxes()) {
        // Each warning is owned by the main window and carries the information icon.
        EXPECT_EQ(box.owner, App.hMainWnd);
        EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
      }
    });
  }
}

TEST(Tooltips, AreRegisteredOnceWithThePasswordsFromTheSettings) {
  inMainWindow([](MainWindow &w) {
    // The window is hidden and shown again, so a second showing is seen not to register the tools
    // twice.
    ShowWindow(w.main, SW_HIDE);
    ShowWindow(w.main, SW_SHOW);

    std::vector<platform::ToolTip> tips = platform::toolTips();
    // A tool for each format whose registration has a tooltip, and the FTP page's user, password
    // and folder fields.
    size_t formatTips = 0;
    // One tool is expected per writer with a tooltip, plus the FTP page's user, password and
    // folder fields.
    for (const WriterEntry &e : registeredWriters()) formatTips += e.facts.tooltip != nullptr;
    ASSERT_EQ(tips.size(), formatTips + 3) << "each showing must not add the tools again";
    HWND tipWindow = tips[0].toolTipWindow;
    EXPECT_EQ(platform::toolTipMaxWidth(tipWindow), 290);
    // The tools are keyed by control handle (TTF_IDISHWND); "(none)" stands for a control with no
    // tool.
    auto tipOf = [&](int id) -> std::string {
      for (const auto &t : tips)
        if ((HWND)t.id == GetDlgItem(w.main, id)) return t.text;
      return "(none)";
    };
    for (const WriterEntry &e : registeredWriters())
      if (e.facts.tooltip) {
        // Each format's radio has the ID FMT_RADIO_ID0 plus its format code.
        EXPECT_EQ(tipOf(FMT_RADIO_ID0 + e.format), e.facts.tooltip) << e.format;
      }
    for (const auto &t : tips) {
      EXPECT_EQ(t.toolTipWindow, tipWindow);
      EXPECT_EQ(t.owner, w.main);
      EXPECT_EQ(t.flags & (TTF_IDISHWND | TTF_SUBCLASS), (UINT)(TTF_IDISHWND | TTF_SUBCLASS));
    }
    EXPECT_EQ(tipOf(824), "Clarke Tech: HD3100, HD5000-S");
    EXPECT_EQ(tipOf(828), tipOf(842)) << "both AZbox generations share one text";
    EXPECT_EQ(tipOf(851), "Export TXT(csv)");
    EXPECT_EQ(tipOf(826), "(none)");
    EXPECT_EQ(tipOf(827), "(none)");
    // The user field, ID 988, is checked both in the tool list and as the driver reads its
    // tooltip.
    EXPECT_EQ(tipOf(988), "Username = root");
    EXPECT_EQ(w.ui.tooltip(GetDlgItem(w.main, 988)), "Username = root");
    // The password field's tip lists the passwords taken from the settings, one receiver family
    // per line.
    EXPECT_EQ(tipOf(989),
              "Nemesis, Black Hole, Dream Elite = test-enigma\r\nVu+ = (no pwd)\r\n"
              "AZBox = test-azbox\r\nCoolstream = test-neutrino\r\nBluePeerCrew = (no pwd)\r\n"
              "EGAMI = (no pwd)");
  });
}
