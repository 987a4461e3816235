// A job goes on while the desktop's chooser (GTK's) is up, as it does under FLTK's own: GTK runs the
// chooser in a loop of its own, and what the job hands to the window, and the box it shows, are
// served there. The menus are never greyed, so File -> Save Cfg opens during a download. The box is
// a dialog of the main window over the chooser and has the keyboard, and the chooser has it back
// after the box, so that the name typed then is the one saved: from the program where no window
// manager hands it out, and under every window manager tried, whatever it does with the keyboard.
// GTK marks its chooser modal only once it is up; xfwm4 gave the keyboard to the main window as the
// box went, which takes no key while the chooser is up, icewm left it with the chooser as the box
// came, which took the keys meant for the box.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/lang.h"
#include "core/listTables.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/platform.h"
#include "tests/download/heldRepliesProxy.h"
#include "tests/scopedEnv.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

constexpr int DOWNLOAD_PAGE = 3;
constexpr const char *CHOOSER_TITLE = "Save As";
// The name typed into the chooser after the box, and the file the configuration is saved in.
constexpr unsigned long TYPED_NAME = XK_s;
constexpr const char *SAVED_FILE = "s.cfg";

const char *env(const char *name) {
  const char *v = std::getenv(name);
  return v ? v : "";
}

// The list a download left in the tables: its counters, and its channels in table order.
struct List {
  T_Report report{};
  int sats = 0, tps = 0, favs = 0, memberships = 0;
  std::vector<std::string> channels;
  bool operator==(const List &o) const {
    return std::memcmp(&report, &o.report, sizeof report) == 0 && sats == o.sats && tps == o.tps &&
           favs == o.favs && memberships == o.memberships && channels == o.channels;
  }
};

List listHeld() {
  List list;
  list.report = Report;
  list.sats = satDB.count;
  list.tps = tpDB.count;
  list.favs = favDB.count;
  list.memberships = chFavDB.count;
  for (int c = 1; c <= chDB.count; c++)
    list.channels.push_back(std::to_string(chDB.item[c].satKey) + " " + chDB.item[c].sid + " " + chDB.item[c].chName);
  return list;
}

// The job's closing box, whose caption tells how the job ended: found by the user, or none.
struct JobBox {
  unsigned long window = 0;
  std::string title;
};

JobBox waitForJobBox(xsession::RemoteUser &u, const std::vector<std::string> &titles) {
  JobBox box;
  xsession::waitFor([&] {
    for (const std::string &title : titles)
      if (u.shows(title)) box.title = title;
    return !box.title.empty();
  });
  if (!box.title.empty()) box.window = u.waitForWindow(box.title);
  return box;
}

// What the user found while the chooser was up.
struct Seen {
  bool chooser = false, chooserKeyboard = false;
  bool boxWhileChooserUp = false, boxOverChooser = false, boxKeyboard = false, boxAnswered = false;
  bool chooserKeyboardAfter = false, folderKnown = false;
};

// The chooser, and the window manager the display runs, if any.
struct Case {
  bool desktops;  // GTK's chooser, or FLTK's own
  xsession::WindowManagerKind windowManager;
};
std::vector<Case> cases() {
  std::vector<Case> all;
  for (bool desktops : {true, false})
    for (xsession::WindowManagerKind manager : xsession::EVERY_WINDOW_MANAGER) all.push_back({desktops, manager});
  return all;
}

std::string nameOf(const Case &c) {
  return std::string(c.desktops ? "TheDesktops" : "FltksOwn") + xsession::nameOf(c.windowManager);
}

void PrintTo(const Case &c, std::ostream *os) { *os << nameOf(c); }

class AJobGoesOn : public DisplayTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AJobGoesOn, WhileAChooserIsUp) {
  const Case &c = GetParam();
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  // GTK notes each file saved among the user's recent ones: the test's go to its working folder.
  const fs::path folder = fs::current_path();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, c.desktops);
  // The replies held until the chooser is up, which may take long on a busy machine: the job waits
  // for its first one meanwhile.
  ScopedEnv readTimeout("OV_DB_READ_TIMEOUT", "600");
  ScopedEnv downloadTimeout("OV_DB_DOWNLOAD_TIMEOUT", "3600");
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, c.windowManager, window));
  const std::vector<std::string> boxTitles = {MsgLang.msgTitle, MsgLang.errTitle};
  const int serverPort = std::atoi(env("OV_DB_PORT"));
  ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, DOWNLOAD_PAGE));

  // The list a download left alone brings, its box answered at once.
  List alone;
  {
    HeldRepliesProxy proxy(serverPort);
    proxy.open();
    ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
    ASSERT_TRUE(ui.click(Widget.hDownload));
    std::atomic<bool> answered{false};
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      const JobBox box = waitForJobBox(u, boxTitles);
      if (box.window) u.pressKey(box.window, XK_Return);
      answered = true;
    });
    EXPECT_TRUE(loopUntil([&] { return answered && !listJobRunning(); })) << "the download left alone did not end";
    user.join();
    ASSERT_EQ(ui.statusText(Widget.hStatusBar, 1), MsgLang.dbReadOk);
    alone = listHeld();
    ASSERT_GT(alone.channels.size(), 0u);
  }
  // A job's block lives as long as the process, and the program points at the latest one only:
  // the first download's is held here, so that the leak check at the end sees it as the process's.
  static const T_FnPARAM *volatile aloneBlock = nullptr;
  aloneBlock = pFnData;

  // The same download, its first reply held until GTK's chooser is up.
  HeldRepliesProxy proxy(serverPort);
  ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
  ASSERT_TRUE(ui.click(Widget.hDownload));
  ASSERT_TRUE(loopUntil([&] { return proxy.statementHeld(); })) << "the download sent no statement";
  Seen seen;
  std::atomic<bool> userDone{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long chooser = u.waitForWindow(CHOOSER_TITLE);
    seen.chooser = chooser != 0;
    seen.chooserKeyboard = seen.chooser && u.waitForFocusIn(chooser);
    proxy.open();
    JobBox box = seen.chooserKeyboard ? waitForJobBox(u, boxTitles) : JobBox{};
    seen.boxWhileChooserUp = box.window && u.shows(CHOOSER_TITLE);
    if (seen.boxWhileChooserUp) {
      seen.boxOverChooser = u.stackedAbove(box.window, chooser);
      seen.boxKeyboard = u.waitForFocus(box.window);
      // Return at the keyboard: only the box's keyboard has it.
      if (seen.boxKeyboard) u.type(XK_Return);
      else u.pressKey(box.window, XK_Return);
      seen.boxAnswered = u.waitForNoWindow(box.title);
      seen.chooserKeyboardAfter = seen.boxAnswered && u.waitForFocusIn(chooser);
      seen.folderKnown = seen.chooserKeyboardAfter && (!c.desktops || waitForChooserFolder(chooser));
      if (seen.folderKnown) {
        // The name field has the keyboard: all its text selected, then replaced.
        u.type(XK_a, xsession::CONTROL);
        u.type(TYPED_NAME);
        u.type(XK_Return);
      }
    }
    // A chooser deaf to the keys would keep the program waiting for ever: Escape straight into it
    // ends it, and a box that waited for its end is answered then.
    if (chooser && (!seen.boxWhileChooserUp || !u.waitForNoWindow(CHOOSER_TITLE))) u.pressKey(chooser, XK_Escape);
    if (!seen.boxWhileChooserUp && (box = waitForJobBox(u, boxTitles)).window) u.pressKey(box.window, XK_Return);
    userDone = true;
  });
  ui.chooseMenu(main, ID_SAVE_CFG);
  EXPECT_TRUE(loopUntil([&] { return userDone && !listJobRunning(); }));
  user.join();
  ASSERT_EQ(gtkLoaded(), c.desktops) << "FLTK took another chooser than asked for";
  ASSERT_TRUE(seen.chooser) << "no chooser came up";
  ASSERT_TRUE(seen.chooserKeyboard) << "the chooser did not get the keyboard";
  EXPECT_TRUE(seen.boxWhileChooserUp) << "the job's box waited for the chooser's end";
  if (seen.boxWhileChooserUp) {
    EXPECT_TRUE(seen.boxOverChooser) << "the box came up under the chooser";
    EXPECT_TRUE(seen.boxKeyboard) << "the box did not get the keyboard";
    EXPECT_TRUE(seen.boxAnswered) << "the box took no Return";
    EXPECT_TRUE(seen.chooserKeyboardAfter) << "the keyboard did not come back to the chooser after the box";
  }
  if (seen.chooserKeyboardAfter) {
    EXPECT_TRUE(seen.folderKnown) << "the chooser never knew its folder";
  }
  EXPECT_TRUE(fs::exists(folder / SAVED_FILE)) << "the chooser took no name after the box";
  EXPECT_TRUE(listHeld() == alone) << "the list differs from the one a download left alone brings";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(Choosers, AJobGoesOn, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return nameOf(info.param); });

}  // namespace
