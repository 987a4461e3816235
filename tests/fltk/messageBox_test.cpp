// Message boxes on a real display: an FLTK dialog on the user-interface thread, also when a job
// thread asks for it, answered with the keys Windows uses (Return for the default button,
// Escape for the way out).
#include <atomic>
#include <thread>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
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

}  // namespace
