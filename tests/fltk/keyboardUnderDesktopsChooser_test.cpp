// While the desktop's chooser (GTK's) is up it is the main window's modal dialog: whatever a window
// manager does with the main window, the keys go to the chooser, as they go to a box or to FLTK's own
// chooser. A click on the main window, the main window minimised and brought back from the taskbar,
// the chooser minimised and brought back: the chooser has the keyboard after each, and Escape typed
// at the keyboard closes it. Without a window manager nothing minimises, and a click moves no keyboard.
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr const char *CHOOSER_TITLE = "Save As";
// How far into the main window its uncovered corner is clicked.
constexpr int CORNER_INSET = 8;

enum Step { CLICK_ON_MAIN_WINDOW, MAIN_WINDOW_MINIMISED_AND_ACTIVATED, CHOOSER_MINIMISED };
struct Action {
  const char *name;
  Step step;
  bool needsWindowManager;
};
const Action actions[] = {
    {"a click on the main window", CLICK_ON_MAIN_WINDOW, false},
    {"the main window minimised and activated from the taskbar", MAIN_WINDOW_MINIMISED_AND_ACTIVATED, true},
    {"the chooser minimised", CHOOSER_MINIMISED, true},
};

// A corner of the main window that the chooser leaves uncovered, in the main window's coordinates.
std::pair<int, int> uncoveredCorner(xsession::RemoteUser &u, unsigned long main, unsigned long chooser) {
  const auto [mainX, mainY] = u.origin(main);
  const auto [mainWidth, mainHeight] = u.size(main);
  const auto [left, top] = u.origin(chooser);
  const auto [width, height] = u.size(chooser);
  for (int x : {CORNER_INSET, mainWidth - CORNER_INSET})
    for (int y : {CORNER_INSET, mainHeight - CORNER_INSET}) {
      const int atX = mainX + x, atY = mainY + y;
      if (atX < left || atX >= left + width || atY < top || atY >= top + height) return {x, y};
    }
  return {-1, -1};
}

class KeyboardUnderTheDesktopsChooser : public DisplayTest,
                                        public ::testing::WithParamInterface<xsession::WindowManagerKind> {};

TEST_P(KeyboardUnderTheDesktopsChooser, StaysWithTheChooser) {
  const xsession::WindowManagerKind kind = GetParam();
  Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, kind, window));
  const unsigned long mainWindow = fl_xid(window);
  const std::string mainTitle = window->label();
  struct Seen {
    bool done = false, keyboard = false;
    bool chooserShown = false, mainShown = false;
    unsigned long focus = 0;
  };
  Seen seenAfter[std::size(actions)];
  std::atomic<bool> chooserUp{false}, keyboardAtFirst{false}, keptThroughout{false}, closedByEscape{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long chooser = u.waitForWindow(CHOOSER_TITLE);
    if (!chooser) return;
    chooserUp = true;
    keyboardAtFirst = u.waitForFocusIn(chooser);
    keptThroughout = keyboardAtFirst.load();
    for (size_t i = 0; keptThroughout && i < std::size(actions); i++) {
      const Action &action = actions[i];
      if (action.needsWindowManager && kind == xsession::NO_WINDOW_MANAGER) continue;
      switch (action.step) {
        case CLICK_ON_MAIN_WINDOW: {
          const auto [x, y] = uncoveredCorner(u, mainWindow, chooser);
          if (x < 0) continue;
          u.pointAt(mainWindow, x, y);
          u.clickHere();
          u.pointAway();
          break;
        }
        case MAIN_WINDOW_MINIMISED_AND_ACTIVATED:
          if (!u.askToMinimise(mainWindow)) continue;
          // The user clicks the taskbar once the minimise is over. Most window managers minimise the
          // chooser with the main window and let the program bring it back at once; metacity keeps
          // it minimised until the main window is activated.
          if (kind == xsession::METACITY)
            xsession::waitFor([&] {
              const std::vector<unsigned long> state = u.property(chooser, "WM_STATE");
              return !state.empty() && state[0] == IconicState;
            });
          else
            u.waitForWindow(CHOOSER_TITLE);
          u.askToActivate(mainWindow);
          break;
        case CHOOSER_MINIMISED:
          if (!u.askToMinimise(chooser)) continue;
          break;
      }
      seenAfter[i].done = true;
      Seen &seen = seenAfter[i];
      seen.chooserShown = u.waitForWindow(CHOOSER_TITLE) == chooser;
      seen.mainShown = seen.chooserShown && u.waitForWindow(mainTitle) == mainWindow;
      seen.keyboard = seen.mainShown && u.waitForFocusIn(chooser);
      seen.focus = u.focus();
      keptThroughout = seen.keyboard;
    }
    if (keptThroughout) {
      u.type(XK_Escape);
      closedByEscape = u.waitForNoWindow(CHOOSER_TITLE);
    }
    // A chooser deaf to the keys would keep the program waiting for ever: Escape straight into it.
    if (!closedByEscape) u.pressKey(chooser, XK_Escape);
  });
  char path[MAX_PATH] = "list.txt";
  EXPECT_FALSE(saveDialog(main, path));
  user.join();
  ASSERT_TRUE(gtkLoaded()) << "FLTK took its own chooser: GTK is not installed";
  ASSERT_TRUE(chooserUp) << "no chooser came up";
  ASSERT_TRUE(keyboardAtFirst) << "the chooser did not get the keyboard";
  for (size_t i = 0; i < std::size(actions); i++) {
    if (actions[i].needsWindowManager && kind == xsession::NO_WINDOW_MANAGER) continue;
    EXPECT_TRUE(seenAfter[i].done) << "the user could not do this: " << actions[i].name;
    const Seen &seen = seenAfter[i];
    EXPECT_TRUE(seen.keyboard) << "the chooser did not have the keyboard after " << actions[i].name << " (chooser "
                               << (seen.chooserShown ? "shown" : "hidden") << ", main window "
                               << (seen.mainShown ? "shown" : "hidden") << ", keyboard at " << std::hex << seen.focus
                               << ")";
  }
  EXPECT_TRUE(closedByEscape) << "Escape at the keyboard did not close the chooser";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(Displays, KeyboardUnderTheDesktopsChooser,
                         ::testing::ValuesIn(xsession::EVERY_WINDOW_MANAGER),
                         ::testing::PrintToStringParamName());

}  // namespace
