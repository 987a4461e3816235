// The busy cursor comes from the desktop's cursor theme, a file FLTK reads the first time it sets
// it. The window reads it as it is shown, so that the first job's greying, a call to the window's
// thread that the job waits for, does not wait for the reading too: a cursor theme of the test's
// own, and the system's word (inotify) on when its busy cursor's file is opened.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/widget.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "ui/uiGlobals.h"

namespace {

namespace fs = std::filesystem;

// The theme's own name, and the name the cursor library looks up for the busy (watch) shape.
constexpr const char *THEME = "probe", *BUSY_CURSOR_FILE = "watch";

// The opens of the file NAME that FD's watch has seen since it was last asked.
int opensOf(int fd, const std::string &name) {
  alignas(inotify_event) char buffer[4096];
  int opens = 0;
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
      EXPECT_TRUE(n < 0 && errno == EAGAIN) << "the watch of the theme could not be read";
      return opens;
    }
    for (ssize_t at = 0; at < n;) {
      const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
      if ((event->mask & IN_OPEN) && event->len && name == event->name) ++opens;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

TEST_F(DisplayTest, TheBusyCursorIsReadAsTheWindowShowsNotByTheFirstJob) {
  // The cursor library takes the theme and its folders from the environment at its first cursor,
  // which this process has not yet made.
  const fs::path themes = fs::current_path() / "cursor-themes";
  const fs::path cursors = themes / THEME / "cursors";
  fs::create_directories(cursors);
  // Not a cursor the library can load: it then takes the cursor font's, after the file's open.
  std::ofstream(cursors / BUSY_CURSOR_FILE) << "not a cursor\n";
  setenv("XCURSOR_PATH", themes.c_str(), 1);
  setenv("XCURSOR_THEME", THEME, 1);
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_GE(inotify_add_watch(fd, cursors.c_str(), IN_OPEN), 0);

  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  settle();
  EXPECT_GE(opensOf(fd, BUSY_CURSOR_FILE), 1) << "the busy cursor was not read as the window showed";

  // The first job's greying, the busy cursor among it, shown on the display.
  ghostWidget4Job(&Widget, 0, 0);
  settle();
  EXPECT_EQ(opensOf(fd, BUSY_CURSOR_FILE), 0) << "the first job's greying read the busy cursor";
  close(fd);
}

}  // namespace
