// A job that asks for a file name while the user's chooser (the desktop's, GTK's) is up gets a
// chooser of its own over the user's, as a writer job does: the program's calls are served in GTK's
// loop. Once the job's chooser has closed, the user's is still kept as it was before: it has the
// keyboard again, and unmapped by another program it comes back, with the keyboard, and answers
// Escape typed at the keyboard.
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "displayTest.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr const char *USERS_TITLE = "Save As";
constexpr const char *JOBS_TITLE = "Save the list";

class NestedChoosers : public DisplayTest, public ::testing::WithParamInterface<xsession::WindowManagerKind> {};

TEST_P(NestedChoosers, TheOuterIsKeptAfterTheInnerCloses) {
  Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, GetParam(), window));
  std::atomic<bool> jobChose{false}, jobEnded{false};
  std::thread job;
  struct Seen {
    bool users = false, jobs = false, jobsKeyboard = false, jobsClosed = false, keyboardBack = false;
    bool unmapped = false, back = false, keyboardAfterUnmap = false, closedByEscape = false;
  } seen;
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long users = u.waitForWindow(USERS_TITLE);
    seen.users = users && u.waitForFocusIn(users);
    if (!seen.users) {
      if (users) u.pressKey(users, XK_Escape);
      return;
    }
    job = std::thread([&] {
      char path[MAX_PATH] = "list.txt";
      OPENFILENAMEA ofn{};
      ofn.lStructSize = sizeof ofn;
      ofn.hwndOwner = main;
      ofn.lpstrFile = path;
      ofn.nMaxFile = sizeof path;
      ofn.lpstrTitle = JOBS_TITLE;
      jobChose = GetSaveFileNameA(&ofn);
      jobEnded = true;
    });
    const unsigned long jobs = u.waitForWindow(JOBS_TITLE);
    seen.jobs = jobs != 0;
    seen.jobsKeyboard = seen.jobs && u.waitForFocusIn(jobs);
    if (seen.jobsKeyboard) u.type(XK_Escape);
    else if (jobs) u.pressKey(jobs, XK_Escape);
    seen.jobsClosed = seen.jobs && u.waitForNoWindow(JOBS_TITLE);
    seen.keyboardBack = seen.jobsClosed && u.waitForFocusIn(users);
    if (seen.jobsClosed) {
      u.minimise(users);
      seen.unmapped = true;
      seen.back = u.waitForWindow(USERS_TITLE) == users;
      seen.keyboardAfterUnmap = seen.back && u.waitForFocusIn(users);
    }
    if (seen.keyboardAfterUnmap) {
      u.type(XK_Escape);
      seen.closedByEscape = u.waitForNoWindow(USERS_TITLE);
    }
    // A chooser left hidden or deaf would keep the program waiting for ever: it is closed straight.
    if (!seen.closedByEscape) u.close(users);
    if (!seen.closedByEscape && !u.waitForNoWindow(USERS_TITLE)) u.pressKey(users, XK_Escape);
  });
  char path[MAX_PATH] = "list.txt";
  EXPECT_FALSE(saveDialog(main, path));
  user.join();
  if (job.joinable()) {
    // Its chooser, were it still to come, comes in the program's loop.
    EXPECT_TRUE(loopUntil([&] { return jobEnded.load(); }));
    job.join();
  }
  ASSERT_TRUE(gtkLoaded()) << "FLTK took its own chooser: GTK is not installed";
  ASSERT_TRUE(seen.users) << "the user's chooser did not come up with the keyboard";
  ASSERT_TRUE(seen.jobs) << "the job's chooser did not come up over the user's";
  EXPECT_TRUE(seen.jobsKeyboard) << "the job's chooser did not get the keyboard";
  EXPECT_TRUE(seen.jobsClosed) << "the job's chooser did not close";
  EXPECT_FALSE(jobChose) << "the job's chooser answered with a file";
  EXPECT_TRUE(seen.keyboardBack) << "the keyboard did not come back to the user's chooser";
  EXPECT_TRUE(seen.back) << "the user's chooser, unmapped, stayed hidden";
  EXPECT_TRUE(seen.keyboardAfterUnmap) << "the user's chooser came back without the keyboard";
  EXPECT_TRUE(seen.closedByEscape) << "Escape at the keyboard did not close the user's chooser";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(Displays, NestedChoosers, ::testing::ValuesIn(xsession::EVERY_WINDOW_MANAGER),
                         ::testing::PrintToStringParamName());

}  // namespace
