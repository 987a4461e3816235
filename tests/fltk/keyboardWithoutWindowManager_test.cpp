// Where no window manager runs, the program hands out the keyboard itself, as one would, through
// the real window on a bare X server. A box takes the keyboard from no one: X's focus on the root
// window (where it falls when the window that had it closes), on no window, or on the pointer; it
// leaves it with another program's window until the user clicks the box, or the main window
// behind it, as Windows then brings the box forward. Closing, the box gives the keyboard to the
// main window, and a click into the main window takes it from wherever it is. Where a window
// manager runs, as the marks it leaves on the display tell, the program leaves the keyboard to it.
#include <atomic>
#include <string>
#include <thread>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/platform.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/keysym.h>

namespace {

constexpr int FTP_PAGE = 5;
constexpr const char *BOX_TITLE = "Question";
constexpr UINT BOX_TYPE = MB_YESNOCANCEL | MB_ICONQUESTION;
// A point of a box's text, right of its 40-pixel icon: 12 pixels of margin on either side of it.
constexpr int TEXT_LEFT = 12 + 40 + 12 + 4, TEXT_TOP = 12 + 4;

enum Where { ROOT, NO_WINDOW, POINTER, OTHER_PROGRAM };
// Where the user clicks for the keyboard when the box leaves it where it is.
enum Click { NO_CLICK, INTO_BOX, INTO_MAIN_WINDOW };
struct KeyboardBefore {
  const char *name;
  Where where;
  Click click;  // none: the box takes the keyboard as it comes up
};
const KeyboardBefore befores[] = {
    {"the root window", ROOT, NO_CLICK},
    {"no window", NO_WINDOW, NO_CLICK},
    {"the pointer", POINTER, NO_CLICK},
    {"another program's window, the box clicked", OTHER_PROGRAM, INTO_BOX},
    {"another program's window, the main window clicked", OTHER_PROGRAM, INTO_MAIN_WINDOW},
};

TEST_F(DisplayTest, WithoutAWindowManagerTheProgramHandsOutTheKeyboard) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const unsigned long mainWindow = fl_xid(window);
  xsession::RemoteUser observer(x.name());  // the pointer goes to a corner, away from the windows
  ASSERT_TRUE(observer.connected());
  const unsigned long otherProgram = observer.showOwnWindow();
  // The status bar: a click there starts nothing.
  Fl_Widget *bar = host.widgetOf(Widget.hStatusBar);
  ASSERT_NE(bar, nullptr);
  const int barX = bar->x() + bar->w() / 2, barY = bar->y() + bar->h() / 2;
  for (const KeyboardBefore &before : befores) {
    SCOPED_TRACE(std::string("the keyboard on ") + before.name);
    const unsigned long focus[] = {observer.root(), 0, xsession::POINTER_ROOT, otherProgram};
    observer.focusOn(focus[before.where]);

    bool leftAlone = false, keyboardOnBox = false;
    std::atomic<bool> done{false};
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      const unsigned long box = u.waitForWindow(BOX_TITLE);
      if (box && before.click != NO_CLICK) {
        // The box looks for the keyboard as it comes up, before it is first drawn.
        u.steadyLook(box, 0, 0);
        leftAlone = u.focus() == otherProgram;
        if (before.click == INTO_BOX) u.click(box, TEXT_LEFT, TEXT_TOP);
        else u.click(mainWindow, barX, barY);
      }
      keyboardOnBox = box && u.waitForFocus(box);
      // Return at the keyboard, with the pointer away from the box: only the box's keyboard has it.
      if (keyboardOnBox) u.type(XK_Return);
      else if (box) u.pressKey(box, XK_Escape);
      u.waitForNoWindow(BOX_TITLE);
      done = true;
    });
    const int answer = MessageBoxA(main, "Exit without saving?", BOX_TITLE, BOX_TYPE);
    EXPECT_TRUE(loopUntil([&] { return done.load(); }));
    user.join();
    if (before.click != NO_CLICK) EXPECT_TRUE(leftAlone) << "the box took the keyboard from another program's window";
    EXPECT_TRUE(keyboardOnBox) << "the box did not get the keyboard";
    EXPECT_EQ(answer, IDYES) << "Return did not reach the box";
    // Nobody but the program gives the keyboard back, before the box's call returns.
    XSync(fl_display, False);
    EXPECT_EQ(observer.focus(), mainWindow) << "the keyboard did not come back to the main window";

    observer.focusOn(focus[before.where]);
    xsession::clickAt(window, barX, barY);
    EXPECT_TRUE(loopUntil([&] { return observer.focus() == mainWindow; }))
        << "a click into the main window did not give it the keyboard";
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// The marks a window manager leaves on the display, made on a connection of their own and gone
// with it: the selection of the screen's manager (ICCCM) or the root's check window, which names
// itself (EWMH). A manager that ends without clearing the root leaves the name of a window gone.
enum Mark { SELECTION, CHECK_WINDOW, CHECK_WINDOW_GONE };
struct ManagerMark {
  const char *name;
  Mark mark;
  bool managed;
};
const ManagerMark marks[] = {
    {"the screen's selection WM_S0 owned", SELECTION, true},
    {"a check window that names itself", CHECK_WINDOW, true},
    {"the check window of a manager that ended without clearing the root", CHECK_WINDOW_GONE, false},
};

class ManagerMarks {
 public:
  ManagerMarks(const std::string &display, Mark mark) : d(XOpenDisplay(display.c_str())) {
    if (!d) return;
    const Window root = DefaultRootWindow(d);
    const Window own = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    if (mark == SELECTION) {
      XSetSelectionOwner(d, XInternAtom(d, "WM_S0", False), own, CurrentTime);
    } else {
      check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
      for (Window named : {root, own})
        XChangeProperty(d, named, check, XA_WINDOW, 32, PropModeReplace, (const unsigned char *)&own, 1);
      if (mark == CHECK_WINDOW_GONE) XDestroyWindow(d, own);
    }
    XSync(d, False);
  }
  ~ManagerMarks() {
    if (!d) return;
    if (check != None) XDeleteProperty(d, DefaultRootWindow(d), check);
    XCloseDisplay(d);
  }
  bool made() const { return d != nullptr; }

 private:
  Display *d;
  Atom check = None;
};

// Nothing hands out the keyboard here but the program, where it sees no manager: the box takes the
// keyboard from the root window only then, and a click into the main window gives it the keyboard
// only then.
TEST_F(DisplayTest, UnderAWindowManagerTheProgramLeavesTheKeyboardToIt) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const unsigned long mainWindow = fl_xid(window);
  ui.chooseTab(Widget.hTabCtrl, FTP_PAGE);
  settle();
  HWND edit = GetDlgItem(main, ID_USR);
  Fl_Widget *editWidget = host.widgetOf(edit);
  ASSERT_NE(editWidget, nullptr);
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(observer.connected());
  for (const ManagerMark &mark : marks) {
    SCOPED_TRACE(mark.name);
    ManagerMarks manager(x.name(), mark.mark);
    ASSERT_TRUE(manager.made());
    observer.focusOn(observer.root());

    unsigned long keyboardAtBox = 0, box = 0;
    std::atomic<bool> done{false};
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      box = u.waitForWindow(BOX_TITLE);
      if (box) {
        // The box looks for the keyboard as it comes up, before it is first drawn.
        u.steadyLook(box, 0, 0);
        keyboardAtBox = u.focus();
        u.pressKey(box, XK_Escape);
        u.waitForNoWindow(BOX_TITLE);
      }
      done = true;
    });
    MessageBoxA(main, "Exit without saving?", BOX_TITLE, BOX_TYPE);
    EXPECT_TRUE(loopUntil([&] { return done.load(); }));
    user.join();
    ASSERT_NE(box, 0u);
    XSync(fl_display, False);
    const unsigned long afterBox = observer.focus();

    observer.focusOn(observer.root());
    SetFocus(main);
    xsession::clickAt(editWidget->window(), editWidget->x() + editWidget->w() / 2,
                      editWidget->y() + editWidget->h() / 2);
    ASSERT_TRUE(loopUntil([&] { return GetFocus() == edit; }));
    XSync(fl_display, False);
    const unsigned long afterClick = observer.focus();
    if (mark.managed) {
      EXPECT_EQ(keyboardAtBox, observer.root()) << "the box took the keyboard from a window manager";
      EXPECT_EQ(afterBox, observer.root()) << "the box's end gave the keyboard out under a window manager";
      EXPECT_EQ(afterClick, observer.root()) << "a click gave the keyboard out under a window manager";
    } else {
      EXPECT_EQ(keyboardAtBox, box) << "the box did not get the keyboard";
      EXPECT_EQ(afterBox, mainWindow) << "the keyboard did not come back to the main window";
      EXPECT_EQ(afterClick, mainWindow) << "a click into the main window did not give it the keyboard";
    }
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
