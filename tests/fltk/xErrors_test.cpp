// Another program may unmap or destroy a window between the program's look at it and its request
// about it; the X server then answers with an error. Such an error ends nothing: the program goes
// on with its window, and the request it could not carry out has changed nothing.
#include "displayTest.h"
#include "platform/fltk/keyboardRule.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/x.H>

namespace {

TEST_F(DisplayTest, AWindowGoneBeforeTheProgramsRequestEndsNothing) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  // Keys follow the pointer, which is over no window: a box that comes up takes the keyboard.
  xsession::RemoteUser user(x.name());
  ASSERT_TRUE(user.connected());
  user.focusOn(xsession::POINTER_ROOT);

  Display *other = XOpenDisplay(x.name().c_str());
  ASSERT_NE(other, nullptr);
  const Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(other, gone);
  XSync(other, False);
  XCloseDisplay(other);
  EXPECT_FALSE(platform::fltk::viewable(fl_display, gone)) << "a look at a window gone";

  // A box unmapped by another program as it came up: the keyboard given to it is refused.
  const Window unmapped = XCreateSimpleWindow(fl_display, DefaultRootWindow(fl_display), 0, 0, 1, 1, 0, 0, 0);
  platform::fltk::keyboardToShown(fl_display, unmapped);
  XSync(fl_display, False);
  EXPECT_EQ(user.focus(), xsession::POINTER_ROOT) << "the keyboard moved for a request the server refused";
  XDestroyWindow(fl_display, unmapped);

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
