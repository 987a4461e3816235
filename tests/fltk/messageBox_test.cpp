// Message boxes on a real display: an FLTK dialog on the user-interface thread, also when a job
// thread asks for it, answered with the keys Windows uses (Return for the default button,
// Escape for the way out).
#include <atomic>
#include <thread>

#include "displayTest.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <X11/keysym.h>

namespace {

TEST_F(DisplayTest, MessageBoxTakesTheDefaultButtonOnReturnAndTheWayOutOnEscape) {
  const struct {
    UINT type;
    unsigned long key;
    int expected;
  } cases[] = {
      {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, XK_Return, IDNO},
      {MB_YESNO | MB_ICONQUESTION, XK_Return, IDYES},
      {MB_OKCANCEL | MB_ICONINFORMATION, XK_Escape, IDCANCEL},
      {MB_OK | MB_ICONERROR, XK_Escape, IDOK},
  };
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(observer.connected());
  for (const auto &c : cases) {
    std::atomic<bool> pressed{false};
    std::thread user([&] { pressed = xsession::pressKeyInWindow(x.name(), "Question", c.key); });
    EXPECT_EQ(MessageBoxA(nullptr, "Exit without saving?", "Question", c.type), c.expected) << c.type;
    user.join();
    EXPECT_TRUE(pressed) << "no box titled as asked came up";
    // Gone from the screen before the next box: the next key must not find this one.
    ASSERT_TRUE(loopUntil([&] { return !observer.shows("Question"); })) << "the box stayed";
  }
}

TEST_F(DisplayTest, MessageBoxAskedOnAJobThreadIsShownByTheLoop) {
  std::atomic<int> answer{0};
  std::thread job([&] { answer = MessageBoxA(nullptr, "Done.", "Job", MB_OK); });
  std::atomic<bool> pressed{false};
  std::thread user([&] { pressed = xsession::pressKeyInWindow(x.name(), "Job", XK_Return); });
  EXPECT_TRUE(loopUntil([&] { return answer != 0; }));
  job.join();
  user.join();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(answer, IDOK);
}

// A box asked while an edit of the window has the keyboard focus, on a display without a window
// manager: the box takes the focus and the keys while it is up, and the edit has it back after.
TEST_F(DisplayTest, MessageBoxTakesTheFocusFromAnEditAndGivesItBack) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  HWND latitude = GetDlgItem(main, ID_LAT_DEG);
  Fl_Widget *edit = host.widgetOf(latitude);
  ASSERT_NE(edit, nullptr);
  xsession::clickAt(window, edit->x() + edit->w() / 2, edit->y() + edit->h() / 2);
  ASSERT_TRUE(loopUntil([&] { return GetFocus() == latitude && Fl::focus() == edit; }));

  std::atomic<bool> pressed{false};
  std::thread user([&] { pressed = xsession::pressKeyInWindow(x.name(), "Question", XK_n); });
  EXPECT_EQ(MessageBoxA(nullptr, "Exit without saving?", "Question", MB_YESNO | MB_ICONWARNING), IDNO);
  user.join();
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(loopUntil([&] { return Fl::focus() == edit; })) << "the edit did not get the focus back";
  EXPECT_EQ(GetFocus(), latitude);
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
