// The main window keeps its size: a window manager offers to move, minimise and close it, and
// neither to maximise nor to size it, as Windows frames a window of its style. openbox, which
// offered to maximise a window of fixed size, reads the window so.
#include <algorithm>
#include <string>
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/x.H>

namespace {

TEST_F(DisplayTest, MainWindowOffersNoMaximiseUnderOpenbox) {
  xsession::WindowManager openbox(x);
  ASSERT_TRUE(openbox.running()) << "openbox could not manage the display";
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(observer.connected());
  const unsigned long xid = fl_xid(window);

  const std::vector<unsigned long> motif = observer.property(xid, "_MOTIF_WM_HINTS");
  EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_MAXIMISE));
  EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_RESIZE));
  EXPECT_FALSE(xsession::motifDecorates(motif, xsession::MOTIF_DECOR_MAXIMISE)) << "a maximise button is asked for";
  for (unsigned long function : {xsession::MOTIF_MOVE, xsession::MOTIF_MINIMISE, xsession::MOTIF_CLOSE})
    EXPECT_TRUE(xsession::motifAllows(motif, function)) << function;

  // What openbox offers the user on the window's frame.
  std::vector<std::string> actions;
  ASSERT_TRUE(loopUntil([&] {
    actions.clear();
    for (unsigned long a : observer.property(xid, "_NET_WM_ALLOWED_ACTIONS")) actions.push_back(observer.atomName(a));
    return !actions.empty();
  }));
  auto offers = [&](const std::string &action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  };
  for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
    EXPECT_FALSE(offers(action)) << action;
  for (const char *action : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"})
    EXPECT_TRUE(offers(action)) << action;

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
