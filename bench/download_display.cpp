// Times the download of the generated data set (db/generate) through the program's window, from
// the click on "Download Data" to the closing box: on a real display (the FLTK host on an Xvfb of
// the bench's own) against the same window without one (the program's own "-headless" host,
// ui/ConsoleHost, with its input open as a terminal keeps it). The runs alternate, display then
// headless, each in a process of its own; the job alone, without any window, is timed for
// reference. Starts its own server instance.
//   bench_download_display [pairs]   (9 pairs without one)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchDb.h"
#include "core/keepFreedMemory.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "download/download.h"
#include "platform/fltk/fltkHost.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "tests/fltk/xSession.h"
#include "ui/ConsoleHost.h"
#include "ui/Ostravell.h"

namespace {

using namespace benchdb;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double TARGET_DISPLAY_RATIO = 1.2;
constexpr int DEFAULT_PAIRS = 9;
constexpr int DOWNLOAD_PAGE = 3;
// How long the window is given to come up and settle before the click; an upper bound.
constexpr int SETTLE_MS = 300;
constexpr int WAIT_MS = 10;

// The user's configuration that selects what configure() selects: every generated satellite but
// the last with all its channels, every category and favourite group, fake channels between
// bouquets.
void writeConfiguration(const fs::path &dir) {
  std::ofstream cfg(dir / "Default.cfg");
  cfg << "LANG=2\nLIST=0\nFILE=04\nCHFAKE=1\nLOGFILE=0\nLAT=45.5\nLONG=09.2\nLONGWE=1\nE1TYPE=0\nE2TYPE=0\n"
         "MAXBOU=0\nMAXCTV=0\nMAXCRA=0\nGHD=1\nG3D=1\nGRAD=1\nTPOF=1\nTPS2=1\nGPC=1\n"
         "IP=127.0.0.1\nUSR=root\nPWD=x\nPATH=/etc/enigma2/\nPVER=1.0\n\n<SATS>\n";
  for (int i = 1; i <= BENCH_SATS; ++i)
    cfg << "[SAT]\nTYPE=0\nSATID=" << i * SAT_ID_STEP << "\nNAME=Satellite " << i * SAT_ID_STEP
        << "\nENABLE=1\nLNB=1\nFRQLO=3\nFRQHI=6\nFRQUN=0\nPOWER=3\n22KHZ=0\n12V=0\nSWMODE=0\nSW10=0\nSW11=0\n"
           "SWCOMB=0\nDISEQC=0\nPOSID=0\nSKEW=0\nTPFEED=1\nTPS2=1\nPC=1\nRCFG=111\nTCFG=11111\nCATCFG="
        << std::string(CATEGORIES, '1') << "\n[/SAT]\n";
  cfg << "</SATS>\n";
  std::ofstream ovc(dir / "OVconfig.ovc");
  ovc << "[CAT]\n";
  for (int c = 0; c < CATEGORIES; ++c) ovc << c << "#Category " << c << "#\n";
  ovc << "[/CAT]\n[FAV]\n";
  for (int g = 1; g <= GROUPS; ++g) ovc << g << "#Group " << g << "#\n";
  ovc << "[/FAV]\n[BOU]\n[/BOU]\n[NAT]\n[/NAT]\n";
  // The database keys come from the server's OV_DB_* environment.
  std::ofstream(dir / "Settings.ini") << "FTP_PORT=21\n";
  fs::copy_file(repo() + "/scripts/run-defaults/Ostravell.icl", dir / "Ostravell.icl");
}

// A host that takes the job's closing box as the end of the run: it notes the time, answers it
// and ends the loop, without showing it.
template <class Base>
class ClosingBoxEnds : public Base {
 public:
  int messageBox(const platform::MessageBoxRequest &) override {
    if (!ended) end = Clock::now();
    ended = true;
    PostQuitMessage(0);
    return IDOK;
  }
  bool ended = false;
  Clock::time_point end;
};

// Runs the loop the program runs until nothing is left to show or `ms` have passed.
void settle(int ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    platform::host().waitEvents(WAIT_MS);
  }
}

// In a process of its own: the program's window on `host`, the download page, the click, the
// program's message loop until the closing box; the seconds from the click to the box.
template <class Host>
double downloadInWindow(ClosingBoxEnds<Host> &host) {
  platform::setHost(&host);
  platform::setCommandLine("ostravell");
  App.SetInstance(GetModuleHandle(nullptr));
  if (!App.Create(nullptr)) {
    std::fprintf(stderr, "the window did not come up\n");
    std::_Exit(1);
  }
  platform::input::chooseTab(Widget.hTabCtrl, DOWNLOAD_PAGE);
  settle(SETTLE_MS);
  auto start = Clock::now();
  if (!platform::input::click(Widget.hDownload)) {
    std::fprintf(stderr, "the download button took no click\n");
    std::_Exit(1);
  }
  MSG msg;
  while (!host.ended && GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return seconds(host.end - start);
}

enum class Way { DISPLAY, HEADLESS, JOB_ALONE };

double runOnce(Way way, const fs::path &work, const std::string &display) {
  fs::current_path(work);
  if (way == Way::DISPLAY) {
    setenv("DISPLAY", display.c_str(), 1);
    ClosingBoxEnds<platform::fltk::FltkHost> host;
    if (!host.open()) {
      std::fprintf(stderr, "no display %s\n", display.c_str());
      std::_Exit(1);
    }
    return downloadInWindow(host);
  }
  if (way == Way::HEADLESS) {
    // Its input stays open, with nothing to read, for as long as the run lasts.
    int input[2];
    if (pipe(input) != 0 || dup2(input[0], STDIN_FILENO) < 0) std::_Exit(1);
    ClosingBoxEnds<ConsoleHost> host;
    return downloadInWindow(host);
  }
  T_FnPARAM p = configure();
  cfgParam.chFake = 1;
  return timeJob(DownloadDataCh, p);
}

// What one run measured: the seconds from the click to the closing box, and the channels the
// list got, which must be the same whatever the way.
struct Run {
  double seconds;
  int channels;
};

// One run in a child process, so that every run starts from a fresh program.
Run timeInChild(Way way, const fs::path &work, const std::string &display) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Run run{runOnce(way, work, display), chDB.count};
    if (write(fds[1], &run, sizeof run) != sizeof run) std::_Exit(1);
    std::_Exit(0);
  }
  close(fds[1]);
  Run run{-1, 0};
  bool got = read(fds[0], &run, sizeof run) == sizeof run;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!got) {
    std::fprintf(stderr, "a run failed\n");
    std::exit(1);
  }
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  keepFreedMemory();  // as the program does; every run's process inherits it
  int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_PAIRS;
  Server server("bench_display");
  server.start();
  xsession::PrivateX x;
  if (!x.running()) {
    std::fprintf(stderr, "no Xvfb could be started\n");
    server.stop();
    return 1;
  }
  char pattern[] = "/tmp/ov-bench-display-XXXXXX";
  const fs::path work = mkdtemp(pattern);
  writeConfiguration(work);

  double loadBefore = loadAverage();
  // A run of each way first, untimed: the server's caches and the X server's fonts warm up.
  const int channels = timeInChild(Way::JOB_ALONE, work, x.name()).channels;
  timeInChild(Way::DISPLAY, work, x.name());
  timeInChild(Way::HEADLESS, work, x.name());
  std::vector<double> display, headless, alone;
  auto take = [&](std::vector<double> &times, Run run) {
    if (run.channels != channels) {
      std::fprintf(stderr, "a run got %d channels, not %d\n", run.channels, channels);
      std::exit(1);
    }
    times.push_back(run.seconds);
  };
  for (int i = 0; i < pairs; ++i) {
    take(display, timeInChild(Way::DISPLAY, work, x.name()));
    take(headless, timeInChild(Way::HEADLESS, work, x.name()));
    take(alone, timeInChild(Way::JOB_ALONE, work, x.name()));
  }
  double loadAfter = loadAverage();

  std::printf("data: %d channels from %d satellites of the generated set, as bench_download\n", channels, BENCH_SATS);
  std::printf("window on the display (Xvfb):  %.3f s (median of %d)\n", median(display), pairs);
  std::printf("window headless (-headless):    %.3f s (median of %d)\n", median(headless), pairs);
  std::printf("the job alone, no window:      %.3f s (median of %d)\n", median(alone), pairs);
  std::printf("ratio display / -headless: %.2f (target at most %.1f)\n", median(display) / median(headless),
              TARGET_DISPLAY_RATIO);
  std::printf("load average: %.1f before, %.1f after\n", loadBefore, loadAfter);
  fs::remove_all(work);
  server.stop();
  return 0;
}
