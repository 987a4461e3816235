// The main window keeps its size: it asks a window manager to offer moving, minimising and closing
// it, and neither a maximise button nor sizing, as Windows frames a window of its style. openbox
// drew a maximise button on a window of fixed size that asked for nothing more.
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/x.H>

namespace {

TEST_F(DisplayTest, MainWindowAsksForNoMaximise) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(observer.connected());

  const std::vector<unsigned long> motif = observer.property(fl_xid(window), "_MOTIF_WM_HINTS");
  EXPECT_FALSE(xsession::motifDecorates(motif, xsession::MOTIF_DECOR_MAXIMISE)) << "a maximise button is asked for";
  EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_MAXIMISE));
  EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_RESIZE));
  for (unsigned long function : {xsession::MOTIF_MOVE, xsession::MOTIF_MINIMISE, xsession::MOTIF_CLOSE})
    EXPECT_TRUE(xsession::motifAllows(motif, function)) << function;

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
