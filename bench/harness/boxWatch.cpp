#include "bench/harness/boxWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "bench/harness/process.h"
#include "tests/fltk/xSession.h"

namespace bench {

namespace {
// Only a hang takes this long.
constexpr auto WAIT_LIMIT = std::chrono::minutes(2);
}  // namespace

struct BoxWatch::State {
  Display *display = nullptr;
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<Mapped> mapped;

  void watch() {
    xsession::RemoteUser keys(DisplayString(display));
    for (;;) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type != MapNotify || e.xmap.override_redirect) continue;
      Mapped m{std::chrono::steady_clock::now(), "", false, e.xmap.window, threadMinorFaults()};
      Window owner = 0;
      m.box = XGetTransientForHint(display, e.xmap.window, &owner) != 0;
      char *name = nullptr;
      if (XFetchName(display, e.xmap.window, &name) && name) m.title = name;
      if (name) XFree(name);
      {
        std::lock_guard<std::mutex> lock(mutex);
        mapped.push_back(m);
        changed.notify_all();
      }
      // Noted first: the job may end as soon as the box is answered.
      if (m.box) keys.pressKey(e.xmap.window, XK_Return);
    }
  }
};

BoxWatch::BoxWatch() : state(std::make_shared<State>()) {
  state->display = XOpenDisplay(nullptr);
  if (!state->display) throw Failure("no X display for the watch");
  XSelectInput(state->display, DefaultRootWindow(state->display), SubstructureNotifyMask);
  XSync(state->display, False);
  // It waits on the display for as long as the process lives; the state goes with the last of
  // the two.
  std::thread([s = state] { s->watch(); }).detach();
}

BoxWatch::~BoxWatch() = default;

int BoxWatch::count() const {
  std::lock_guard<std::mutex> lock(state->mutex);
  return int(state->mapped.size());
}

Mapped BoxWatch::last() const {
  std::lock_guard<std::mutex> lock(state->mutex);
  return state->mapped.empty() ? Mapped{} : state->mapped.back();
}

bool BoxWatch::waitForMoreThan(int n) const {
  std::unique_lock<std::mutex> lock(state->mutex);
  return state->changed.wait_for(lock, WAIT_LIMIT, [&] { return int(state->mapped.size()) > n; });
}

}  // namespace bench
