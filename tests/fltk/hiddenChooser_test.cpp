// A chooser is modal: while it is up, the main window takes nothing from the user. One hidden (a
// window manager minimises it, and openbox takes the main window with it; another program unmaps
// it, even as it maps) comes back at once with the main window, as a box does, the desktop's (GTK's)
// as FLTK's own: nothing else would bring the program back to the user.
#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr const char *CHOOSER_TITLE = "Save As";

// Minimised by a window manager, or unmapped by another program without one, once drawn or as soon
// as it maps.
enum How { MINIMISED, UNMAPPED, UNMAPPED_AS_IT_MAPS };
struct Hiding {
  std::string name;
  bool desktops;  // GTK's chooser, or FLTK's own
  How how;
  xsession::WindowManagerKind windowManager;
};
std::vector<Hiding> hidings() {
  std::vector<Hiding> all;
  for (bool desktops : {true, false}) {
    const std::string chooser = desktops ? "TheDesktops" : "FltksOwn";
    // icewm offers no minimise for a window whose frame has no minimise box, as FLTK's chooser's has
    // none (a Windows dialog's), and does not minimise it when asked.
    for (xsession::WindowManagerKind manager : xsession::EVERY_WINDOW_MANAGER)
      if (manager != xsession::NO_WINDOW_MANAGER && (desktops || manager != xsession::ICEWM))
        all.push_back({chooser + "Minimised" + xsession::nameOf(manager), desktops, MINIMISED, manager});
    all.push_back({chooser + "UnmappedByAnotherProgram", desktops, UNMAPPED, xsession::NO_WINDOW_MANAGER});
    all.push_back({chooser + "UnmappedAsItMaps", desktops, UNMAPPED_AS_IT_MAPS, xsession::NO_WINDOW_MANAGER});
  }
  return all;
}

void PrintTo(const Hiding &hiding, std::ostream *os) { *os << hiding.name; }

class HiddenChooser : public DisplayTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(HiddenChooser, ComesBackWithTheMainWindow) {
  const Hiding &hiding = GetParam();
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, hiding.desktops);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, hiding.windowManager, window));
  const std::string mainTitle = window->label();
  const unsigned long mainWindow = fl_xid(window);
  xsession::RemoteUser u(x.name());
  if (hiding.how == UNMAPPED_AS_IT_MAPS) u.hearMaps();
  std::atomic<bool> shown{false}, hidden{false}, back{false}, mainBack{false};
  std::thread user([&] {
    const unsigned long chooser =
        hiding.how == UNMAPPED_AS_IT_MAPS ? u.unmapAsItMaps(CHOOSER_TITLE).window : u.waitForWindow(CHOOSER_TITLE);
    if (!chooser) return;
    shown = hidden = true;
    if (hiding.how != UNMAPPED_AS_IT_MAPS) {
      // Drawn: the chooser is all there before it goes.
      u.steadyLook(chooser, 0, 0);
      if (hiding.how == MINIMISED) hidden = u.askToMinimise(chooser);
      else u.minimise(chooser);
    }
    // A window manager may hide the main window with the chooser, its dialog (openbox does).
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

INSTANTIATE_TEST_SUITE_P(Choosers, HiddenChooser, ::testing::ValuesIn(hidings()),
                         [](const ::testing::TestParamInfo<Hiding> &info) { return info.param.name; });

}  // namespace
