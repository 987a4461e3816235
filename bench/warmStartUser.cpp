// The user of bench/warmStart.sh, who starts a download as soon as the program's window maps:
// clicks the tab of the download page and, once the page shows, "Download Data".
//   bench_warmStartUser --where FILE   where the tab and the button are, how the button looks on
//                                      the page and the title of the download's success box, into
//                                      FILE: the program's window made in this process, of the
//                                      user's files in the current folder
//   bench_warmStartUser --user FILE    prints "ready" once it watches the display; then waits for
//                                      the program's window, clicks as FILE says, waits for the
//                                      download's closing box and answers it; prints the wall
//                                      clock (seconds since the epoch) of the window's map and of
//                                      the box's. Fails when the box is not the success's
// Both on the display DISPLAY names.
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "bench/harness/boxWatch.h"
#include "bench/harness/process.h"
#include "bench/harness/programWindow.h"
#include "core/keepFreedMemory.h"
#include "core/lang.h"
#include "core/widgetTable.h"
#include "platform/fltk/text.h"
#include "platform/fltk/widgets.h"
#include "tests/fltk/xSession.h"

namespace {

using Clock = std::chrono::steady_clock;
// How often the user looks whether the page shows; only a hang waits for the limit.
constexpr auto LOOK_EVERY = std::chrono::milliseconds(1);
constexpr auto LOOK_LIMIT = std::chrono::minutes(2);

struct Place {
  int tabX, tabY, buttonX, buttonY, width, height;
  std::string success;  // the title of the download's success box
};

std::string pixels(Display *d, Window window, const Place &p) {
  XImage *image = XGetImage(d, window, p.buttonX, p.buttonY, p.width, p.height, AllPlanes, ZPixmap);
  if (!image) return "";
  std::string bytes(image->data, size_t(image->bytes_per_line) * image->height);
  XDestroyImage(image);
  return bytes;
}

void where(const std::string &file) {
  bench::ProgramWindow window("");
  window.glance();
  auto *tabs = dynamic_cast<platform::fltk::TabBar *>(window.host().widgetOf(Widget.hTabCtrl));
  Fl_Widget *button = window.host().widgetOf(Widget.hDownload);
  Place p{};
  if (!tabs || !button || !tabs->tabCentre(bench::DOWNLOAD_PAGE, &p.tabX, &p.tabY))
    throw bench::Failure("no download page");
  const Fl_Window *top = button->top_window_offset(p.buttonX, p.buttonY);
  p.width = button->w();
  p.height = button->h();
  const std::string look = pixels(fl_display, fl_xid(top), p);
  if (look.empty()) throw bench::Failure("the button could not be seen");
  std::ofstream(file) << p.tabX << ' ' << p.tabY << ' ' << p.buttonX << ' ' << p.buttonY << ' ' << p.width << ' '
                      << p.height << '\n'
                      << platform::fltk::shownText(MsgLang.msgTitle) << '\n'
                      << look;
}

double wallClock(Clock::time_point when) {
  const auto wall = std::chrono::system_clock::now() - (Clock::now() - when);
  return std::chrono::duration<double>(wall.time_since_epoch()).count();
}

void user(const std::string &file) {
  Place p{};
  std::ifstream in(file);
  in >> p.tabX >> p.tabY >> p.buttonX >> p.buttonY >> p.width >> p.height;
  in.get();
  std::getline(in, p.success);
  const std::string look((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char *display = std::getenv("DISPLAY");
  xsession::RemoteUser hand(display ? display : "");
  Display *eyes = XOpenDisplay(nullptr);
  if (!hand.connected() || !eyes) throw bench::Failure("no display");
  bench::BoxWatch watch;
  std::printf("ready\n");
  std::fflush(stdout);
  if (!watch.waitForMoreThan(0)) throw bench::Failure("no window came up");
  const bench::Mapped window = watch.last();
  hand.click(window.window, p.tabX, p.tabY);
  for (const auto limit = Clock::now() + LOOK_LIMIT; pixels(eyes, window.window, p) != look;) {
    if (Clock::now() > limit) throw bench::Failure("the download page did not show");
    std::this_thread::sleep_for(LOOK_EVERY);
  }
  const int before = watch.count();
  hand.click(window.window, p.buttonX + p.width / 2, p.buttonY + p.height / 2);
  if (!watch.waitForMoreThan(before) || !watch.last().box) throw bench::Failure("no box came up");
  const bench::Mapped box = watch.last();
  if (box.title != p.success) throw bench::Failure("the download ended with the box \"" + box.title + "\"");
  std::printf("%.6f %.6f\n", wallClock(window.when), wallClock(box.when));
}

}  // namespace

int main(int argc, char **argv) {
  keepFreedMemory();  // as the program does
  try {
    if (argc == 3 && std::strcmp(argv[1], "--where") == 0) where(argv[2]);
    else if (argc == 3 && std::strcmp(argv[1], "--user") == 0) user(argv[2]);
    else throw bench::Failure("usage: bench_warmStartUser --where FILE | --user FILE");
    std::fflush(stdout);
    std::_Exit(0);
  } catch (const bench::Failure &f) {
    std::fprintf(stderr, "%s\n", f.what());
    return 1;
  }
}
