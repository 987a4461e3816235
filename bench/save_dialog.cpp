// Times the Save dialog's close: from the key that presses "Save" (Return, in the name field) to
// the dialog's answer in the program, for the chooser FLTK picks by default (the desktop's, GTK's,
// where it is installed) and for FLTK's own, each in a process of its own on an Xvfb of the
// bench's own. The dialog is drawn and at rest before each key.
//   bench_save_dialog [runs]   (9 without)
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/fltk/fltkHost.h"
#include "platform/platform.h"
#include "tests/fltk/xSession.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int DEFAULT_RUNS = 9;
constexpr const char *TITLE = "Save As";
constexpr const char *DESKTOP = "desktop";

// FLTK names the class of its windows "FLTK"; the desktop's chooser is of another toolkit.
bool fltkWindow(const std::string &display, unsigned long window) {
  Display *d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XClassHint hint{};
  bool fltk = XGetClassHint(d, window, &hint) && hint.res_class && std::string(hint.res_class) == "FLTK";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  XCloseDisplay(d);
  return fltk;
}

struct Result {
  bool desktop;  // the chooser that came up was the desktop's
  std::vector<double> ms;
};

// In a process of its own: `runs` dialogs closed with Return, after one untimed.
Result timeCloses(const std::string &display, bool desktopAllowed, int runs) {
  setenv("DISPLAY", display.c_str(), 1);
  char pattern[] = "/tmp/ov-bench-save-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  // GTK's chooser notes each file chosen among the user's recent ones: the bench's go to its folder.
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  platform::fltk::FltkHost host;
  if (!host.open()) std::_Exit(1);
  platform::setHost(&host);
  Fl::option(Fl::OPTION_FNFC_USES_GTK, desktopAllowed);
  Result result{false, {}};
  for (int run = 0; run <= runs; ++run) {
    std::atomic<Clock::rep> pressed{0};
    std::thread user([&] {
      xsession::RemoteUser u(display);
      unsigned long dialog = u.waitForWindow(TITLE);
      u.steadyLook(dialog, 0, 0);
      result.desktop = !fltkWindow(display, dialog);
      pressed = Clock::now().time_since_epoch().count();
      u.pressKey(dialog, XK_Return);
    });
    std::string path = (dir / "list.txt").string();
    char buffer[MAX_PATH];
    snprintf(buffer, sizeof buffer, "%s", path.c_str());
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    bool chosen = GetSaveFileNameA(&ofn);
    const Clock::rep answered = Clock::now().time_since_epoch().count();
    user.join();
    if (!chosen) std::_Exit(1);
    if (run > 0) result.ms.push_back(std::chrono::duration<double, std::milli>(Clock::duration(answered - pressed)).count());
  }
  fs::remove_all(dir);
  return result;
}

// One kind of chooser, in a process of its own (this program again, with `kind`): FLTK picks its
// chooser once, at the first dialog.
Result inOwnProcess(const std::string &display, const char *kind, int runs) {
  const std::string command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' " + std::to_string(runs) + " " + kind + " " + display;
  FILE *child = popen(command.c_str(), "r");
  Result r{false, {}};
  int desktop = 0;
  double ms = 0;
  if (child && fscanf(child, "%d", &desktop) == 1)
    while (fscanf(child, "%lf", &ms) == 1) r.ms.push_back(ms);
  if (!child || pclose(child) != 0 || (int)r.ms.size() != runs) {
    std::fprintf(stderr, "a run failed\n");
    std::exit(1);
  }
  r.desktop = desktop;
  return r;
}

}  // namespace

int main(int argc, char **argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_RUNS;
  if (argc > 3) {
    Result r = timeCloses(argv[3], std::string(argv[2]) == DESKTOP, runs);
    std::printf("%d\n", r.desktop);
    for (double ms : r.ms) std::printf("%.3f\n", ms);
    return 0;
  }
  xsession::PrivateX x;
  if (!x.running()) {
    std::fprintf(stderr, "no Xvfb could be started\n");
    return 1;
  }
  for (const char *kind : {DESKTOP, "fltk"}) {
    Result r = inOwnProcess(x.name(), kind, runs);
    std::sort(r.ms.begin(), r.ms.end());
    std::printf("%-34s median %6.1f ms (%.1f to %.1f), %d closes\n",
                r.desktop ? "the desktop's chooser (GTK):" : "FLTK's own chooser:", r.ms[r.ms.size() / 2], r.ms.front(),
                r.ms.back(), runs);
  }
  return 0;
}
