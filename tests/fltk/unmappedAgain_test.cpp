// A dialog that another program unmaps each time it maps, however often, is mapped again each time,
// and once left alone it is on the screen and answers: were it left hidden, the main window behind
// it would take nothing from the user. Where no window manager runs nothing but the program maps its
// windows. Under a window manager each unmap withdraws the dialog, before the manager ever showed it
// too, and clears the marks the manager read of it; the manager shows it again only when the program
// maps it again, and every dialog, a box, FLTK's own chooser and the desktop's (GTK's), comes back
// marked again, modal. icewm drops a map that comes in the middle of its withdrawal: GTK's chooser,
// mapped again at once at each unmap, stayed hidden there for good.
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

enum Kind { BOX, FLTKS_CHOOSER, DESKTOPS_CHOOSER };
struct Dialog {
  const char *name;
  Kind kind;
  const char *title;
  unsigned long key;  // the key that answers it
};
const Dialog dialogs[] = {
    {"AMessageBox", BOX, "Question", XK_Return},
    {"FltksOwnChooser", FLTKS_CHOOSER, "Save As", XK_Escape},
    {"TheDesktopsChooser", DESKTOPS_CHOOSER, "Save As", XK_Escape},
};
// Each dialog under each window manager, and without one.
struct Case {
  Dialog dialog;
  xsession::WindowManagerKind windowManager;
};
std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Dialog &dialog : dialogs)
    for (xsession::WindowManagerKind manager : xsession::EVERY_WINDOW_MANAGER) all.push_back({dialog, manager});
  return all;
}
std::string nameOf(const Case &c) { return c.dialog.name + std::string(xsession::nameOf(c.windowManager)); }
// How often the other program unmaps the dialog before it leaves it alone, and how often each is
// tried: the program's map and the other's unmap race.
const int unmapsInARow[] = {1, 5, 30};
constexpr int TRIES = 5;

void PrintTo(const Case &c, std::ostream *os) { *os << nameOf(c); }

bool markedModal(xsession::RemoteUser &user, unsigned long window) {
  for (unsigned long state : user.property(window, "_NET_WM_STATE"))
    if (user.atomName(state) == "_NET_WM_STATE_MODAL") return true;
  return false;
}

class UnmappedAgainAndAgain : public DisplayTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The dialog's answer to its key: the box's OK, the chooser's Cancel.
  bool showAndAnswer(HWND main, const Dialog &dialog) {
    if (dialog.kind == BOX) return MessageBoxA(main, "Saved.", dialog.title, MB_OK | MB_ICONINFORMATION) == IDOK;
    char path[MAX_PATH] = "list.txt";
    return !saveDialog(main, path);
  }
};

TEST_P(UnmappedAgainAndAgain, ComesBackAndAnswers) {
  const Dialog &dialog = GetParam().dialog;
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, dialog.kind == DESKTOPS_CHOOSER);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, GetParam().windowManager, window));
  for (const int unmaps : unmapsInARow) {
    for (int tried = 0; tried < TRIES; tried++) {
      SCOPED_TRACE(std::to_string(unmaps) + " unmaps in a row, try " + std::to_string(tried + 1));
      xsession::RemoteUser other(x.name());
      ASSERT_TRUE(other.connected());
      other.hearMaps();
      xsession::RemoteUser::Unmapped unmapped;
      bool back = false, modal = false;
      std::thread otherProgram([&] {
        unmapped = other.unmapAsItMaps(dialog.title, unmaps);
        if (!unmapped.window) return;
        back = unmapped.times == unmaps && other.waitForWindow(dialog.title) == unmapped.window;
        modal = markedModal(other, unmapped.window);
        other.pressKey(unmapped.window, dialog.key);
      });
      const bool answered = showAndAnswer(main, dialog);
      otherProgram.join();
      ASSERT_NE(unmapped.window, 0u) << "no dialog came up";
      ASSERT_EQ(unmapped.times, unmaps) << "the dialog stayed hidden while the other program waited for it";
      EXPECT_TRUE(back) << "the dialog stayed hidden once left alone";
      EXPECT_TRUE(modal) << "the dialog came back as no modal dialog";
      EXPECT_TRUE(answered) << "the dialog did not answer its key";
      // A dialog left hidden leaves the program deaf: the rows after it would find it so.
      ASSERT_FALSE(HasFailure());
    }
  }
  EXPECT_EQ(gtkLoaded(), dialog.kind == DESKTOPS_CHOOSER) << "FLTK took another chooser than asked for";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UnmappedAgainAndAgain, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return nameOf(info.param); });

}  // namespace
