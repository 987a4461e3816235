/*
 * Measures from the user's side, on an X connection of its own. clickToFirstChange snapshots the
 * window's pixels, arms an XDamage object and clicks through RemoteUser. It then reads damage
 * events until a fresh snapshot differs from the first one. contextSwitchesOver reads the
 * per-thread counters under /proc/self/task before and after a sleep.
 */
#include "bench/harness/userSide.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/harness/process.h"
#include "tests/fltk/xSession.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Only a hang takes this long.
constexpr int CHANGE_LIMIT_MS = 60 * 1000;

// A change is found by comparing two of these byte strings, so a window that cannot be read twice
// gives two equal empty strings and no change.
std::string pixels(Display *d, Window window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, window, &a)) return "";
  XImage *image = XGetImage(d, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return "";
  std::string bytes(image->data, (size_t)image->bytes_per_line * image->height);
  XDestroyImage(image);
  return bytes;
}

// Voluntary and other context switches of every thread of the process but the calling one.
long contextSwitches() {
  // The caller's own thread id, so that thread is skipped below.
  const std::string self = std::to_string(syscall(SYS_gettid));
  long total = 0;
  for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.find("ctxt_switches:") != std::string::npos) total += std::stol(line.substr(line.find(':') + 1));
  }
  return total;
}

}  // namespace

double clickToFirstChange(unsigned long window, int x, int y) {
  Display *d = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0;
  if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError)) throw Failure("no XDamage on the display");
  xsession::RemoteUser user(DisplayString(d));
  user.steadyLook(window, 0, 0);
  const std::string before = pixels(d, window);
  Damage damage = XDamageCreate(d, window, XDamageReportNonEmpty);
  XSync(d, False);
  // Events queued before the click are thrown away, so earlier drawing is not taken for the
  // click's.
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
  }
  // Clearing the damage, then syncing, makes the next notify come only from drawing done after
  // this point; the clock starts after the server has handled it.
  XDamageSubtract(d, damage, None, None);
  XSync(d, False);
  const Clock::time_point clicked = Clock::now();
  user.click(window, x, y);
  // Drawing that leaves the pixels as they were (the button's press and release) is no change.
  for (;;) {
    // Polls only when nothing is queued; a timeout or a poll error ends the wait with a Failure.
    if (!XPending(d)) {
      pollfd fd{ConnectionNumber(d), POLLIN, 0};
      if (poll(&fd, 1, CHANGE_LIMIT_MS) <= 0) throw Failure("the window did not change after the click");
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != damageEvent + XDamageNotify) continue;
    // The time is taken on the event, before the pixel read, so the read's cost is not counted.
    const Clock::time_point seen = Clock::now();
    // Re-armed because XDamageReportNonEmpty reports only on going from empty to non-empty;
    // without this no further notify would come.
    XDamageSubtract(d, damage, None, None);
    if (pixels(d, window) != before) {
      XDamageDestroy(d, damage);
      XCloseDisplay(d);
      return std::chrono::duration<double>(seen - clicked).count();
    }
  }
}

// The sleeping caller is excluded by contextSwitches, so only the other threads' activity during
// PERIOD counts.
long contextSwitchesOver(std::chrono::seconds period) {
  const long before = contextSwitches();
  std::this_thread::sleep_for(period);
  return contextSwitches() - before;
}

}  // namespace bench
