// A chooser is modal: while it is up, the main window takes nothing from the user. One hidden (a
// window manager minimises it, and openbox takes the main window with it; another program unmaps
// it) comes back at once with the main window, as a box does, the desktop's (GTK's) as FLTK's own:
// nothing else would bring the program back to the user.
#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr const char *CHOOSER_TITLE = "Save As";

struct Hiding {
  const char *name;
  bool desktops;  // GTK's chooser, or FLTK's own
  bool openbox;   // minimised by openbox, or unmapped by another program without a window manager
};
const Hiding hidings[] = {
    {"TheDesktopsMinimisedUnderOpenbox", true, true},
    {"FltksOwnMinimisedUnderOpenbox", false, true},
    {"TheDesktopsUnmappedByAnotherProgram", true, false},
    {"FltksOwnUnmappedByAnotherProgram", false, false},
};

void PrintTo(const Hiding &hiding, std::ostream *os) { *os << hiding.name; }

class HiddenChooser : public DisplayTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(HiddenChooser, ComesBackWithTheMainWindow) {
  const Hiding &hiding = GetParam();
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, hiding.desktops);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> openbox;
  if (hiding.openbox) ASSERT_NO_FATAL_FAILURE(startOpenbox(openbox, window));
  const std::string mainTitle = window->label();
  const unsigned long mainWindow = fl_xid(window);
  std::atomic<bool> shown{false}, hidden{false}, back{false}, mainBack{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long chooser = u.waitForWindow(CHOOSER_TITLE);
    if (!chooser) return;
    shown = true;
    // Drawn: the chooser is all there before it goes.
    u.steadyLook(chooser, 0, 0);
    if (hiding.openbox) {
      hidden = u.askToMinimise(chooser);
    } else {
      u.minimise(chooser);
      hidden = true;
    }
    // Openbox hides the main window before the chooser, its dialog.
    back = u.waitForWindow(CHOOSER_TITLE) == chooser;
    mainBack = back && u.waitForWindow(mainTitle) == mainWindow;
    u.pressKey(chooser, XK_Escape);
  });
  char path[MAX_PATH] = "list.txt";
  EXPECT_FALSE(saveDialog(main, path));
  user.join();
  EXPECT_EQ(gtkLoaded(), hiding.desktops) << "FLTK took another chooser than asked for";
  ASSERT_TRUE(shown) << "no chooser came up";
  ASSERT_TRUE(hidden) << "the chooser was not hidden";
  EXPECT_TRUE(back) << "the chooser stayed hidden";
  EXPECT_TRUE(mainBack) << "the main window stayed hidden";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(Choosers, HiddenChooser, ::testing::ValuesIn(hidings),
                         [](const ::testing::TestParamInfo<Hiding> &info) { return info.param.name; });

}  // namespace
