// Where the keyboard goes when a box closes, through the real window: back to the control that had
// it when the box opened, or to the main window itself, whatever closed the box, with and without
// a window manager. A key typed then lands in that control or nowhere: never in a field the user
// did not put it in.
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/widgets.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr int FTP_PAGE = 5;
constexpr const char *BOX_TITLE = "Question";
constexpr UINT BOX_TYPE = MB_YESNOCANCEL | MB_ICONQUESTION;
// A box's last button, "Cancel" here: 80 by 25 pixels, 12 from the box's right and bottom edges.
constexpr int LAST_BUTTON_FROM_RIGHT = 12 + 80 / 2, LAST_BUTTON_FROM_BOTTOM = 12 + 25 / 2;

struct Closing {
  const char *name;
  unsigned long key;  // typed at the keyboard; 0: a click on the last button
  int answer;
};
const Closing closings[] = {
    {"Return", XK_Return, IDYES},
    {"Escape", XK_Escape, IDCANCEL},
    {"a letter", XK_n, IDNO},
    {"the mouse", 0, IDCANCEL},
};

// The controls that have the program's focus when the box opens, all on the FTP page beside its
// text fields. A click puts it on the edit and the radio button, as the user does; the buttons of
// the page start transfers, and the button gets it as their click gives it.
struct Focused {
  const char *name;
  int id;
  bool takesKeys;
  bool clicked;
};
const Focused focusedControls[] = {
    {"the user name edit", ID_USR, true, true},
    {"the Install button", ID_INSTALL, false, false},
    {"a radio button", ID_DIR_GET, false, true},
};

// A box of the main window disables the window, which takes the focus from its control as on
// Windows: the window itself has the keyboard after. A box of no owner (a job's) leaves the
// control its focus.
struct Owner {
  const char *name;
  bool mainWindow;
};
const Owner owners[] = {{"of the main window", true}, {"of no owner", false}};

class KeyboardAfterBox : public DisplayTest, public ::testing::WithParamInterface<xsession::WindowManagerKind> {
 protected:
  // Every edit's text, as the program holds it.
  std::map<HWND, std::string> editTexts(Fl_Window *window) {
    std::map<HWND, std::string> texts;
    for (int i = 0; i < window->children(); i++)
      if (auto *edit = dynamic_cast<platform::fltk::EditField *>(window->child(i))) {
        char text[256] = "";
        GetWindowTextA(edit->hwnd, text, sizeof text);
        texts[edit->hwnd] = text;
      }
    return texts;
  }

  void giveFocus(HWND main, const Focused &focused) {
    HWND control = GetDlgItem(main, focused.id);
    Fl_Widget *widget = host.widgetOf(control);
    ASSERT_NE(widget, nullptr);
    if (focused.clicked)
      xsession::clickAt(widget->window(), widget->x() + widget->w() / 2, widget->y() + widget->h() / 2);
    else
      SetFocus(control);
    ASSERT_TRUE(loopUntil([&] { return GetFocus() == control; }));
    settle();
  }

  void closeBoxesAndType(xsession::WindowManagerKind windowManager) {
    HWND main = nullptr;
    Fl_Window *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
    std::optional<xsession::WindowManager> manager;
    ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, windowManager, window));
    ui.chooseTab(Widget.hTabCtrl, FTP_PAGE);
    ui.click(GetDlgItem(main, ID_DIR_PUT));
    settle();
    const unsigned long mainWindow = fl_xid(window);
    xsession::RemoteUser observer(x.name());  // the pointer goes to a corner, away from the window
    ASSERT_TRUE(observer.connected());
    for (const Owner &owner : owners)
      for (const Focused &focused : focusedControls)
        for (const Closing &closing : closings) {
          SCOPED_TRACE(std::string(focused.name) + " focused, a box " + owner.name + " closed with " + closing.name);
          ASSERT_NO_FATAL_FAILURE(giveFocus(main, focused));
          const std::map<HWND, std::string> before = editTexts(window);

          std::atomic<bool> keyboardOnBox{false}, closed{false}, done{false};
          std::thread user([&] {
            xsession::RemoteUser u(x.name());
            unsigned long box = u.waitForWindow(BOX_TITLE);
            if (!box) return;
            keyboardOnBox = u.waitForFocus(box);
            if (closing.key) {
              u.type(closing.key);
            } else {
              auto [width, height] = u.size(box);
              u.click(box, width - LAST_BUTTON_FROM_RIGHT, height - LAST_BUTTON_FROM_BOTTOM);
            }
            closed = u.waitForNoWindow(BOX_TITLE);
            if (!closed) u.pressKey(box, XK_Escape);
            done = true;
          });
          const int answer =
              MessageBoxA(owner.mainWindow ? main : nullptr, "Exit without saving?", BOX_TITLE, BOX_TYPE);
          // The program goes back to its loop, as after every box.
          EXPECT_TRUE(loopUntil([&] { return done.load(); }));
          user.join();
          EXPECT_TRUE(keyboardOnBox) << "the box did not get the keyboard";
          EXPECT_TRUE(closed) << "the box did not close";
          EXPECT_EQ(answer, closing.answer);

          // A window manager hands the keyboard back when it sees the box go; without one nobody but
          // the program does, before the box's call returns.
          XSync(fl_display, False);
          const bool keyboardBack = windowManager != xsession::NO_WINDOW_MANAGER ? observer.waitForFocus(mainWindow)
                                                                                : observer.focus() == mainWindow;
          EXPECT_TRUE(keyboardBack) << "the keyboard is at " << observer.focus() << ", not at the main window";
          observer.type(XK_x);
          XSync(fl_display, False);
          settle();
          settle();

          std::map<HWND, std::string> expected = before;
          if (focused.takesKeys && !owner.mainWindow) expected[GetDlgItem(main, focused.id)] += "x";
          EXPECT_EQ(editTexts(window), expected) << "the typed key did not land where the keyboard was";
        }
    DestroyWindow(main);
    EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
  }
};

TEST_P(KeyboardAfterBox, LandsWhereItWas) { closeBoxesAndType(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Displays, KeyboardAfterBox, ::testing::ValuesIn(xsession::EVERY_WINDOW_MANAGER),
                         ::testing::PrintToStringParamName());

}  // namespace
