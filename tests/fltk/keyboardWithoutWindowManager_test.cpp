// Where no window manager runs, the program hands out the keyboard itself, as one would, through
// the real window on a bare X server. A box takes the keyboard from no one: X's focus on no window,
// or on the pointer or the root window (where it falls when the window that had it closes) while
// the pointer is over no other program's window. It leaves it with another program's window until
// the user clicks the box, or the main window behind it, as Windows then brings the box forward,
// and with the pointer while the pointer is over another program's window, until it comes over the
// box or the main window behind it. Closing, the box gives the keyboard to the main window, and a
// click into the main window takes it from wherever it is; one taken from the pointer or the root
// window goes back to it once the pointer enters another program's window, but not for the bare
// root, and the pointer's coming back over the program takes it again, so that the keys reach the
// edit the user clicked last. The desktop's Save dialog (GTK's), which runs a loop of its own, takes
// and gives back the keyboard in the same way. Where a window manager runs, as the marks it leaves
// on the display tell, the program leaves the keyboard to it.
#include <atomic>
#include <cstdlib>
#include <filesystem>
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
constexpr const char *CHOOSER_TITLE = "Save As";
constexpr UINT BOX_TYPE = MB_YESNOCANCEL | MB_ICONQUESTION;
// A point of a box's text, right of its 40-pixel icon: 12 pixels of margin on either side of it.
constexpr int TEXT_LEFT = 12 + 40 + 12 + 4, TEXT_TOP = 12 + 4;

enum Where { ROOT, NO_WINDOW, POINTER, OTHER_PROGRAM };
// Where the user clicks for the keyboard when the box leaves it where it is.
enum Click { NO_CLICK, INTO_BOX, INTO_MAIN_WINDOW };
// Where the pointer is as the box comes up.
enum Pointer { AWAY, OVER_OTHER_PROGRAM };
// The dialog that comes up: a box, or the desktop's Save dialog, which comes last, as FLTK keeps GTK
// once it has loaded it.
enum Dialog { BOX, DESKTOPS_CHOOSER };
struct KeyboardBefore {
  const char *name;
  Where where;
  Click click;  // none: the box takes the keyboard as it comes up, or the pointer keeps it
  Pointer pointer;
  Dialog dialog = BOX;
};
const KeyboardBefore befores[] = {
    {"the root window", ROOT, NO_CLICK, AWAY},
    {"no window", NO_WINDOW, NO_CLICK, AWAY},
    {"the pointer", POINTER, NO_CLICK, AWAY},
    {"another program's window, the box clicked", OTHER_PROGRAM, INTO_BOX, AWAY},
    {"another program's window, the main window clicked", OTHER_PROGRAM, INTO_MAIN_WINDOW, AWAY},
    {"the root window, the pointer over another program's window", ROOT, NO_CLICK, OVER_OTHER_PROGRAM},
    {"the pointer, which is over another program's window", POINTER, NO_CLICK, OVER_OTHER_PROGRAM},
    {"the root window, the pointer over another program's window, GTK's chooser up", ROOT, NO_CLICK,
     OVER_OTHER_PROGRAM, DESKTOPS_CHOOSER},
    {"the pointer, which is over another program's window, GTK's chooser up", POINTER, NO_CLICK,
     OVER_OTHER_PROGRAM, DESKTOPS_CHOOSER},
};

TEST_F(DisplayTest, WithoutAWindowManagerTheProgramHandsOutTheKeyboard) {
  // GTK notes each file saved among the user's recent ones: the test's go to its working folder.
  const std::filesystem::path folder = std::filesystem::current_path();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const unsigned long mainWindow = fl_xid(window);
  // The user, who types and clicks while the program's loop runs in a box, and owns another
  // program's window.
  xsession::RemoteUser user(x.name());
  ASSERT_TRUE(user.connected());
  const unsigned long otherProgram = user.showOwnWindow();
  // The status bar: a click there starts nothing.
  Fl_Widget *bar = host.widgetOf(Widget.hStatusBar);
  ASSERT_NE(bar, nullptr);
  const int barX = bar->x() + bar->w() / 2, barY = bar->y() + bar->h() / 2;
  for (const KeyboardBefore &before : befores) {
    SCOPED_TRACE(std::string("the keyboard on ") + before.name);
    const unsigned long focus[] = {user.root(), 0, xsession::POINTER_ROOT, otherProgram};
    const bool keysFollowPointer = before.where == ROOT || before.where == POINTER;
    user.focusOn(focus[before.where]);
    if (before.pointer == AWAY) user.pointAway();
    else user.pointInto(otherProgram);
    user.keysReached(otherProgram);

    const bool chooser = before.dialog == DESKTOPS_CHOOSER;
    const char *title = chooser ? CHOOSER_TITLE : BOX_TITLE;
    bool leftAlone = false, keyboardOnBox = false, keyToOtherProgram = false, folderKnown = false;
    std::atomic<bool> done{false};
    std::thread userAtBox([&] {
      const unsigned long box = user.waitForWindow(title);
      if (box && before.pointer == OVER_OTHER_PROGRAM) {
        // The box looks for the keyboard as it comes up, before it is first drawn; GTK's chooser as
        // its loop reads that it mapped, before it draws it.
        user.waitForDrawing(box);
        user.steadyLook(box, 0, 0);
        leftAlone = user.focus() == focus[before.where];
        // "No" to the box, had it the keyboard.
        user.strike(XK_n);
        keyToOtherProgram = user.keysReached(otherProgram) == 1;
        // The pointer over the main window behind the box gives the box the keyboard.
        user.pointAt(mainWindow, barX, barY);
        keyboardOnBox = user.waitForFocus(box);
        if (!chooser) {
          user.pointAt(box, TEXT_LEFT, TEXT_TOP);
          user.strike(XK_Return);
        } else {
          folderKnown = keyboardOnBox && waitForChooserFolder(box);
          // Return at the keyboard saves under the name offered.
          if (folderKnown) user.type(XK_Return);
          else user.pressKey(box, XK_Escape);
        }
      } else if (box) {
        if (before.click != NO_CLICK) {
          user.steadyLook(box, 0, 0);
          leftAlone = user.focus() == otherProgram;
          if (before.click == INTO_BOX) user.click(box, TEXT_LEFT, TEXT_TOP);
          else user.click(mainWindow, barX, barY);
        }
        keyboardOnBox = user.waitForFocus(box);
        // Return at the keyboard, with the pointer away from the box: only the box's keyboard has it.
        if (keyboardOnBox) user.type(XK_Return);
        else user.pressKey(box, XK_Escape);
      }
      // A dialog deaf to its key would keep the program waiting for ever: Escape straight into it ends it.
      if (!user.waitForNoWindow(title) && box) user.pressKey(box, XK_Escape);
      done = true;
    });
    // Return's answer: the box's Yes, the chooser's Save under the name it offers.
    bool returned = false;
    if (chooser) {
      char path[MAX_PATH] = "list.txt";
      returned = saveDialog(main, path) && std::string(path) == (folder / "list.txt").string();
    } else {
      returned = MessageBoxA(main, "Exit without saving?", BOX_TITLE, BOX_TYPE) == IDYES;
    }
    EXPECT_TRUE(loopUntil([&] { return done.load(); }));
    userAtBox.join();
    if (chooser) {
      ASSERT_TRUE(gtkLoaded()) << "FLTK took its own chooser: GTK is not installed";
      if (keyboardOnBox) {
        EXPECT_TRUE(folderKnown) << "GTK's chooser never knew its folder";
      }
    }
    if (before.pointer == OVER_OTHER_PROGRAM) {
      EXPECT_TRUE(leftAlone) << "the dialog took the keyboard from the pointer over another program's window";
      EXPECT_TRUE(keyToOtherProgram) << "a key typed over another program's window did not reach it";
      EXPECT_TRUE(keyboardOnBox) << "the pointer over the main window did not give the dialog the keyboard";
    } else {
      if (before.click != NO_CLICK) {
        EXPECT_TRUE(leftAlone) << "the box took the keyboard from another program's window";
      }
      EXPECT_TRUE(keyboardOnBox) << "the box did not get the keyboard";
    }
    EXPECT_TRUE(returned) << "Return did not reach the dialog";
    // Nobody but the program gives the keyboard back, before the box's call returns; the pointer is
    // over the program or over no window.
    XSync(fl_display, False);
    EXPECT_EQ(user.focus(), mainWindow) << "the keyboard did not come back to the main window";
    // Keys that followed the pointer before the program took them follow it again once it enters
    // another program's window: there they reach that program.
    auto pointerIntoOtherProgram = [&] {
      user.pointInto(otherProgram);
      catchUp();
      if (keysFollowPointer)
        EXPECT_EQ(user.focus(), focus[before.where]) << "the keyboard did not go back to the pointer";
      else
        EXPECT_EQ(user.focus(), mainWindow) << "the pointer took the keyboard from the main window";
      user.strike(XK_Shift_L);
      if (keysFollowPointer)
        EXPECT_EQ(user.keysReached(otherProgram), 1) << "a key typed over another program's window did not reach it";
      else
        EXPECT_EQ(user.keysReached(otherProgram), 0) << "a key typed left the main window for the pointer";
    };
    user.pointAway();
    catchUp();
    EXPECT_EQ(user.focus(), mainWindow) << "the pointer on no window took the keyboard from the main window";
    {
      SCOPED_TRACE("after the box, the pointer from no window into another program's window");
      pointerIntoOtherProgram();
    }

    user.focusOn(focus[before.where]);
    user.pointAt(mainWindow, barX, barY);
    user.clickHere();
    catchUp();
    EXPECT_EQ(user.focus(), mainWindow) << "a click into the main window did not give it the keyboard";
    {
      SCOPED_TRACE("after a click, the pointer from the main window into another program's window");
      pointerIntoOtherProgram();
    }
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// The keys typed while X's focus follows the pointer: into the edit the user clicked, then, with the
// pointer over another program's window, into that window, and with the pointer back over the
// program's window into the same edit again, with no click, also after a box came and went
// between.
struct Return {
  const char *name;
  Where where;  // the pointer or the root window
  bool boxBetween;
};
const Return returns[] = {
    {"the pointer", POINTER, false},
    {"the root window", ROOT, false},
    {"the pointer, a box closed after the first key", POINTER, true},
};

TEST_F(DisplayTest, KeysFollowThePointerBackIntoTheClickedEdit) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const unsigned long mainWindow = fl_xid(window);
  ui.chooseTab(Widget.hTabCtrl, FTP_PAGE);
  settle();
  const HWND edit = GetDlgItem(main, ID_USR);
  Fl_Widget *editWidget = host.widgetOf(edit);
  Fl_Widget *bar = host.widgetOf(Widget.hStatusBar);
  ASSERT_NE(editWidget, nullptr);
  ASSERT_NE(bar, nullptr);
  xsession::RemoteUser user(x.name());
  ASSERT_TRUE(user.connected());
  const unsigned long otherProgram = user.showOwnWindow();
  for (const Return &row : returns) {
    SCOPED_TRACE(std::string("the keyboard on ") + row.name);
    user.focusOn(row.where == ROOT ? user.root() : xsession::POINTER_ROOT);
    user.keysReached(otherProgram);
    const std::string before = ui.text(edit);

    user.pointAt(mainWindow, editWidget->x() + editWidget->w() / 2, editWidget->y() + editWidget->h() / 2);
    user.clickHere();
    ASSERT_TRUE(loopUntil([&] { return GetFocus() == edit; }));
    user.strike(XK_a);
    EXPECT_TRUE(loopUntil([&] { return ui.text(edit) == before + "a"; })) << ui.text(edit);
    if (row.boxBetween) {
      std::atomic<bool> done{false};
      std::thread userAtBox([&] {
        xsession::RemoteUser u(x.name());
        const unsigned long box = u.waitForWindow(BOX_TITLE);
        if (box && u.waitForFocus(box)) u.strike(XK_Return);
        else if (box) u.pressKey(box, XK_Escape);
        u.waitForNoWindow(BOX_TITLE);
        done = true;
      });
      // A box of no owner, as a job's: the edit keeps the program's focus.
      EXPECT_EQ(MessageBoxA(nullptr, "Exit without saving?", BOX_TITLE, BOX_TYPE), IDYES);
      EXPECT_TRUE(loopUntil([&] { return done.load(); }));
      userAtBox.join();
    }

    user.pointInto(otherProgram);
    catchUp();
    user.strike(XK_z);
    EXPECT_EQ(user.keysReached(otherProgram), 1) << "a key typed over another program's window did not reach it";

    user.pointAt(mainWindow, bar->x() + bar->w() / 2, bar->y() + bar->h() / 2);
    catchUp();
    user.strike(XK_b);
    catchUp();
    EXPECT_EQ(ui.text(edit), before + "ab")
        << "the key typed with the pointer back over the program did not reach the edit";
    EXPECT_EQ(user.keysReached(otherProgram), 0) << "a key typed over the program reached another program";
    user.pointAway();
    catchUp();
  }
  // Where the keys do not follow the pointer, its coming back over the program takes nothing: they
  // stay with another program's window, or reach no one.
  for (const Where where : {OTHER_PROGRAM, NO_WINDOW}) {
    SCOPED_TRACE(where == OTHER_PROGRAM ? "the keyboard on another program's window" : "the keyboard on no window");
    const unsigned long focus = where == OTHER_PROGRAM ? otherProgram : 0;
    user.focusOn(focus);
    const std::string before = ui.text(edit);
    user.pointAt(mainWindow, bar->x() + bar->w() / 2, bar->y() + bar->h() / 2);
    catchUp();
    EXPECT_EQ(user.focus(), focus) << "the pointer over the program took the keyboard";
    user.strike(XK_c);
    catchUp();
    EXPECT_EQ(user.keysReached(otherProgram), where == OTHER_PROGRAM ? 1 : 0);
    EXPECT_EQ(ui.text(edit), before) << "a key typed reached the edit";
    user.pointAway();
    catchUp();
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
        // The box looks for the keyboard as it comes up, before it is first drawn. Where it takes
        // the keyboard, that is waited for: a box not yet drawn looks as steady as a drawn one.
        if (!mark.managed) u.waitForFocus(box);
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

    observer.focusOn(observer.root());
    observer.pointInto(mainWindow);
    catchUp();
    const unsigned long afterEntering = observer.focus();
    observer.pointAway();
    if (mark.managed) {
      EXPECT_EQ(keyboardAtBox, observer.root()) << "the box took the keyboard from a window manager";
      EXPECT_EQ(afterBox, observer.root()) << "the box's end gave the keyboard out under a window manager";
      EXPECT_EQ(afterClick, observer.root()) << "a click gave the keyboard out under a window manager";
      EXPECT_EQ(afterEntering, observer.root()) << "the pointer gave the keyboard out under a window manager";
    } else {
      EXPECT_EQ(keyboardAtBox, box) << "the box did not get the keyboard";
      EXPECT_EQ(afterBox, mainWindow) << "the keyboard did not come back to the main window";
      EXPECT_EQ(afterClick, mainWindow) << "a click into the main window did not give it the keyboard";
      EXPECT_EQ(afterEntering, mainWindow) << "the pointer entering the main window did not give it the keyboard";
    }
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
