// A fixture for tests on a real display: its own X server, the display host in place of the
// headless one, and the message loop run as the program runs it.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "platform/fltk/fltkHost.h"
#include "platform/testing/driver.h"
#include "xSession.h"

// The Save dialog of `owner`, offering `path` and answering into it.
bool saveDialog(HWND owner, char (&path)[MAX_PATH]);
// Whether FLTK has loaded GTK for its chooser, as it does where GTK is installed.
bool gtkLoaded();
// From the user's thread: waits until the desktop's (GTK's) chooser shown in the X window `chooser`
// knows its folder. GTK reads the folder from the file system on a thread of its own, and the
// chooser may be up with the keyboard, taking the keys typed into its name, before the answer
// comes; a Return there names no file yet, and GTK drops it.
bool waitForChooserFolder(unsigned long chooser);
// Runs `test`, a test's body, in a process of its own started afresh as gtest starts a death test
// (the display's fixture set up again there), and expects the process to end only with `test`'s
// end and with every check passed: a test whose fault ends the process, or leaves in it what
// every later test of the process would meet, runs there. The process's own failures are told in
// its output.
void inProcessOfItsOwn(const std::function<void()> &test);

// The display host, counting the model's change notifications per window (null: a menu).
class CountingHost : public platform::fltk::FltkHost {
 public:
  void modelChanged(HWND hwnd) override;
  std::map<HWND, int> changes() const;

 private:
  mutable std::mutex mutex;
  std::map<HWND, int> counts;
};

class DisplayTest : public ::testing::Test {
 protected:
  // One X server for the tests of a process: FLTK keeps its connection to the first one.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // Runs the loop until `done` holds; false after the limit of every wait.
  bool loopUntil(const std::function<bool()> &done);
  // Lets what was changed reach the screen.
  void settle();
  // One turn of the loop with no input, ending with a pass of the display.
  void idleTurn();
  // Lets the program handle what the X server has sent it, what a user's requests made it send
  // included once the user's connection is synced, and has the server carry out its answers.
  void catchUp();
  // Creates the program's main window as the entry point does and waits until it is shown; use
  // under ASSERT_NO_FATAL_FAILURE. Once a process: a second call fails at once.
  void showMainWindow(HWND &main, Fl_Window *&window);
  // Starts a window manager of `kind` on the display (none for NO_WINDOW_MANAGER) and waits until it
  // has taken the shown `window`: taking the windows it finds ends its start, and a window mapped
  // earlier in it may stay unmapped. Use under ASSERT_NO_FATAL_FAILURE.
  void startWindowManager(std::optional<xsession::WindowManager> &manager, xsession::WindowManagerKind kind,
                          Fl_Window *window);

  static xsession::PrivateX *server;
  xsession::PrivateX &x = *server;
  xsession::WorkFolder work;
  uitest::Driver ui;
  CountingHost host;
};
