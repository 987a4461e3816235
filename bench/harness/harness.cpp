#include "bench/harness/harness.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "bench/harness/boxWatch.h"
#include "bench/harness/process.h"
#include "bench/harness/programWindow.h"
#include "bench/harness/server.h"
#include "core/codes.h"
#include "core/keepFreedMemory.h"
#include "core/listTables.h"
#include "core/widgetTable.h"
#include "tests/fltk/xSession.h"
#include "writers/writerTable.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr const char *PROGRAM_RUN = "--program-run";
// What a program run does after its start: a download (and a generation) timed to the closing
// box; the first change after the click on "Download Data"; "Generate File" after a download,
// timed to its folder dialog (the one FLTK picks, or FLTK's own); its loop at rest, fresh, after
// a download or with the download's closing box left open.
constexpr const char *DOWNLOAD = "download", *GENERATE = "generate", *FIRST_CHANGE = "first-change",
                     *FOLDER_DIALOG = "folder-dialog", *FLTK_FOLDER_DIALOG = "fltk-folder-dialog", *REST = "rest",
                     *REST_AFTER_DOWNLOAD = "rest-after-download", *FIRST_AND_LATER = "first-and-later",
                     *REST_WITH_BOX = "rest-with-box";
// The goals of the start of a job: the milliseconds from the click to the first change, and to
// the folder dialog of "Generate File"; the machine's load up to which they hold.
constexpr double FIRST_CHANGE_GOAL_MS = 30, FOLDER_DIALOG_GOAL_MS = 60, GOAL_LOAD = 8;
// The window at rest: at most this many context switches of the program's threads in REST_PERIOD.
constexpr auto REST_PERIOD = std::chrono::seconds(10);
constexpr long REST_SWITCHES_GOAL = 50;
constexpr int DEFAULT_RUNS = 9;
// The program against the floor of its connector on the largest data set: at most this ratio of
// their times.
constexpr double FLOOR_GOAL = 1.10;
// The first download in a process against the third in the same process (the second may still
// meet what the first left behind): at most this ratio of their times, on a quiet machine and
// beside a build of the project from scratch with 8 jobs.
constexpr double FIRST_GOAL = 1.05, FIRST_GOAL_BESIDE_BUILD = 1.10;
// Set by bench/besideBuild.sh while it builds the project beside the bench.
constexpr const char *BESIDE_BUILD = "OV_BESIDE_BUILD";
constexpr int DOWNLOADS_IN_PROCESS = 3;
const char *const DEFAULT_FORMATS[] = {"Enigma2", "NDF HD"};
const char *const LIST_NAMES[] = {"bouquets as channels", "bouquets as satellites", "favourites as satellites"};

struct DataSet {
  const char *name;
  const char *file;  // under the source root
  bool largest;
};
const DataSet DATA_SETS[] = {{"the largest list", "db/generate", true}, {"the seed", "db/seed.sql", false}};

// The generated set has 12 satellites (ids 10..120), categories 0..10 and groups 1..10; eleven
// satellites fill the channel table almost to its capacity without cutting it.
constexpr int BENCH_SATS = 11, SAT_ID_STEP = 10, CATEGORIES = 11, GROUPS = 10;

// The user's files that select, of the generated set, every satellite but the last with all its
// channels, every category and favourite group; the database keys come from the environment.
void writeGeneratedConfiguration(const fs::path &dir) {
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
  std::ofstream(dir / "Settings.ini") << "FTP_PORT=21\n";
  fs::copy_file(sourceRoot() + "/scripts/run-defaults/Ostravell.icl", dir / "Ostravell.icl");
}

// The lines KEY=... of the configuration FILE set to VALUE.
void setKey(const fs::path &file, const std::string &key, const std::string &value) {
  std::ifstream in(file);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);)
    out << (line.rfind(key + "=", 0) == 0 ? key + "=" + value : line) << "\n";
  in.close();
  std::ofstream(file) << out.str();
}

// A run's time from its start to its end, and the CPU time its process took meanwhile.
struct Timing {
  double seconds, cpuSeconds;
};

// What one run of the program measured.
struct ProgramRun {
  Timing time;
  int channels;  // what the download got, the same in every run of a folder
};

// The benchmark's own places: a folder under TMPDIR, the X server and the database server.
class Session {
 public:
  Session() {
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/ov-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) throw Failure("no folder under TMPDIR");
    root = pattern;
    if (!x.running()) throw Failure("no Xvfb could be started");
    setenv("DISPLAY", x.name().c_str(), 1);
  }
  ~Session() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // The server on DATA.
  void load(const DataSet &data) {
    const std::string file = sourceRoot() + "/" + data.file;
    if (serverStarted) server.load(file);
    else server.start(file);
    serverStarted = true;
    // The client takes the password from the environment, not from its command line, which every
    // process can read.
    setenv("MYSQL_PWD", std::getenv("OV_DB_PASSWORD"), 1);
  }

  // A working folder of the program with the user's files of DATA (the demo's own for the seed),
  // the list type LIST and the format FORMAT chosen.
  fs::path workFolder(const DataSet &data, int list, int format) {
    const fs::path dir = root / ("run" + std::to_string(++folders));
    fs::create_directory(dir);
    if (data.largest) writeGeneratedConfiguration(dir);
    else
      for (const auto &f : fs::directory_iterator(sourceRoot() + "/scripts/run-defaults"))
        fs::copy_file(f.path(), dir / f.path().filename());
    char file[8];
    std::snprintf(file, sizeof file, "%02d", format);
    setKey(dir / "Default.cfg", "LIST", std::to_string(list));
    setKey(dir / "Default.cfg", "FILE", file);
    return dir;
  }

  Server server;

 private:
  fs::path root;
  xsession::PrivateX x;
  bool serverStarted = false;
  int folders = 0;
};

// The program in a process of its own in WORK: "Download Data", then "Generate File" too when
// GENERATE; the seconds of the last click to its closing box.
ProgramRun runProgram(const fs::path &work, bool generate) {
  const Finished done = runProcess({"/proc/self/exe", PROGRAM_RUN, work, generate ? GENERATE : DOWNLOAD});
  ProgramRun run{{-1, -1}, 0};
  std::istringstream(done.out.substr(done.out.rfind('\n', done.out.size() - 2) + 1)) >> run.time.seconds >>
      run.time.cpuSeconds >> run.channels;
  if (run.time.seconds <= 0) throw Failure("the program timed no job");
  return run;
}

// The floor of a download on the program's connector (bench/download_floor.cpp), a process of its
// own, on the statements of FILE: what it timed from its connection's start to its close.
Timing runFloor(const fs::path &file) {
  const Finished done = runProcess({std::string(OV_BINARY_DIR) + "/bench/bench_download_floor", file});
  Timing time{-1, -1};
  std::istringstream(done.out) >> time.seconds >> time.cpuSeconds;
  if (time.seconds <= 0) throw Failure("the floor timed nothing");
  return time;
}

// The mariadb client, a process of its own, on the statements of FILE, every row fetched: the
// whole process.
Timing runClient(const fs::path &file) {
  const Finished done =
      runProcess({"mariadb", "--no-defaults", "--compress", "--batch", "--default-character-set=latin1", "-h",
                  std::getenv("OV_DB_HOST"), "-P", std::getenv("OV_DB_PORT"), "-u", std::getenv("OV_DB_USER"),
                  std::getenv("OV_DB_NAME")},
                 file, true);
  return {done.seconds, done.cpuSeconds};
}

// The figure a program run of MODE printed last.
double runMeasure(const fs::path &work, const char *mode) {
  const Finished done = runProcess({"/proc/self/exe", PROGRAM_RUN, work, mode});
  return std::atof(done.out.substr(done.out.rfind('\n', done.out.size() - 2) + 1).c_str());
}

// In the process of a program run: clicks BUTTON and runs the loop to the job's closing box.
Timing clickTimed(ProgramWindow &window, HWND button, const BoxWatch &boxes) {
  const double cpuBefore = processCpuSeconds();
  const double seconds = window.clickToClosingBox(button, boxes);
  return {seconds, processCpuSeconds() - cpuBefore};
}

long minorFaults() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_minflt;
}

// The minor page faults of the threads that the click started, from their start to the closing
// box's map, read as the box mapped; the threads that ran before the click (the window's, the
// readying's) are not counted.
long clickThreadsFaults(const std::map<long, long> &beforeClick, const Mapped &box) {
  long faults = 0;
  for (const auto &[thread, count] : box.threadFaults)
    if (!beforeClick.count(thread)) faults += count;
  return faults;
}

// In the process of one run: "Download Data" clicked as soon as the window maps, then twice more,
// each after a glance; prints the seconds of the first and the third, click to closing box, the
// minor page faults of the job's thread, its CPU seconds and the process's minor page faults
// during each, and ends the process.
[[noreturn]] void printFirstAndThird(ProgramWindow &window, const BoxWatch &boxes) {
  window.untilMapped(boxes);
  Timing time[DOWNLOADS_IN_PROCESS];
  long jobFaults[DOWNLOADS_IN_PROCESS], processFaults[DOWNLOADS_IN_PROCESS];
  for (int i = 0; i < DOWNLOADS_IN_PROCESS; ++i) {
    if (i > 0) window.glance();
    const long before = minorFaults();
    const std::map<long, long> threadsBefore = threadMinorFaults();
    time[i] = clickTimed(window, Widget.hDownload, boxes);
    processFaults[i] = minorFaults() - before;
    jobFaults[i] = clickThreadsFaults(threadsBefore, boxes.last());
  }
  const int last = DOWNLOADS_IN_PROCESS - 1;
  std::printf("%.6f %.6f %ld %ld %.6f %.6f %ld %ld\n", time[0].seconds, time[last].seconds, jobFaults[0],
              jobFaults[last], time[0].cpuSeconds, time[last].cpuSeconds, processFaults[0], processFaults[last]);
  std::fflush(stdout);
  std::_Exit(0);
}

// In the process started for one run: the program's window in WORK and what MODE asks of it;
// a download and a generation print the seconds of the last click to its box, the CPU seconds of
// the process meanwhile and the channels.
int programRunMain(const std::string &work, const std::string &mode) {
  fs::current_path(work);
  std::string out = (fs::path(work) / "out-XXXXXX").string();
  if (!mkdtemp(out.data())) throw Failure("no folder for the files");
  if (mode == FIRST_AND_LATER) {
    BoxWatch boxes;  // before the window, so that its map counts
    ProgramWindow window(out);
    printFirstAndThird(window, boxes);
  }
  ProgramWindow window(out);
  if (mode == REST) {
    window.glance();
    window.printSwitchesAtRest(REST_PERIOD);
  }
  if (mode == REST_WITH_BOX) {
    window.glance();
    window.printSwitchesWithBoxOpen(Widget.hDownload, REST_PERIOD);
  }
  BoxWatch boxes;
  window.glance();
  if (mode == FIRST_CHANGE) window.printClickToFirstChange(Widget.hDownload);
  Timing time = clickTimed(window, Widget.hDownload, boxes);
  window.glance();
  if (mode == REST_AFTER_DOWNLOAD) window.printSwitchesAtRest(REST_PERIOD);
  if (mode == FOLDER_DIALOG || mode == FLTK_FOLDER_DIALOG) {
    Fl::option(Fl::OPTION_FNFC_USES_GTK, mode == FOLDER_DIALOG);
    window.host().showDialogs();
    window.printClickToDialog(Widget.hGenerate, boxes);
  }
  if (mode == GENERATE) {
    time = clickTimed(window, Widget.hGenerate, boxes);
    if (fs::is_empty(out)) throw Failure("the job wrote nothing");
  }
  std::printf("%.6f %.6f %d\n", time.seconds, time.cpuSeconds, chDB.count);
  std::fflush(stdout);
  // The window and its threads end with the process, as the measure is taken.
  std::_Exit(0);
}

int pairsArg(int argc, char **argv) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_RUNS; }

// The common frame: the memory set up as the program's main() sets it up, the run of one
// program process when asked, else BENCH; a failure ends it with its reason.
int benchMain(int argc, char **argv, const std::function<void()> &bench) {
  keepFreedMemory();
  try {
    if (argc == 4 && std::strcmp(argv[1], PROGRAM_RUN) == 0)
      return programRunMain(argv[2], argv[3]);
    bench();
    return 0;
  } catch (const Failure &f) {
    std::fprintf(stderr, "%s\n", f.what());
    return 1;
  }
}

void printLoad(double before) { std::printf("  load average: %.1f before, %.1f after\n", before, loadAverage()); }

// The machine's load while the rounds ran, read before the first and after each.
void printLoads(const std::vector<double> &loads) {
  const auto [low, high] = std::minmax_element(loads.begin(), loads.end());
  std::printf("  load average while it ran: %.1f to %.1f, median %.1f (read before the rounds and after each)\n", *low,
              *high, median(loads));
}

// A line of the seconds of RUNS, wall and CPU: the medians and their spreads.
void printTimes(const char *what, const std::vector<Timing> &runs) {
  std::vector<double> wall, cpu;
  for (const Timing &t : runs) {
    wall.push_back(t.seconds);
    cpu.push_back(t.cpuSeconds);
  }
  std::printf("  %-36s %.3f s %s, CPU %.3f s %s, medians of %zu\n", what, median(wall), spread(wall, 3).c_str(),
              median(cpu), spread(cpu, 3).c_str(), runs.size());
}

const char *verdict(bool met) { return met ? "met" : "NOT MET"; }

std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b) {
  std::vector<double> r;
  for (size_t i = 0; i < a.size(); ++i) r.push_back(a[i] / b[i]);
  return r;
}

// FLTK takes the desktop's chooser, GTK's, where it can load it.
bool desktopChooser() {
  for (const char *gtk : {"libgtk-3.so.0", "libgtk-x11-2.0.so.0"})
    if (void *lib = dlopen(gtk, RTLD_LAZY | RTLD_LOCAL)) {
      dlclose(lib);
      return true;
    }
  return false;
}

// A line of figures in milliseconds: the median, the range and the goal.
void printFigures(const char *what, const std::vector<double> &ms, double goal) {
  std::printf("  %-24s %6.1f ms median %s, goal %.0f ms: %s\n", what, median(ms), spread(ms, 1).c_str(), goal,
              verdict(median(ms) <= goal));
}

}  // namespace

int downloadBench(int argc, char **argv, const std::vector<int> &lists) {
  return benchMain(argc, argv, [&] {
    const int pairs = pairsArg(argc, argv);
    Session session;
    std::printf("%d rounds: the program, a fresh process with its window on Xvfb, from the click on \"Download "
                "Data\" to its closing box; then the floor, a process on the program's connector that sends the "
                "statements the program sent and keeps every row (latin1, compressed), from its connection's "
                "start to its close; then the mariadb client, a whole process, on the same statements (latin1, "
                "compressed, every row fetched); each in wall time and in the CPU time of its process meanwhile\n",
                pairs);
    for (const DataSet &data : DATA_SETS) {
      session.load(data);
      for (int list : lists) {
        const fs::path work = session.workFolder(data, list, FMT_ENIGMA2);
        // A run first, untimed, that logs the statements for the client; it also warms the
        // server's caches and the X server's fonts.
        session.server.logStatements();
        const int channels = runProgram(work, false).channels;
        const int statements = session.server.writeLoggedStatements(work / "statements.sql");
        std::vector<Timing> program, floor, client;
        std::vector<double> floorRatios, clientRatios, cpuFloorRatios, loads{loadAverage()};
        for (int i = 0; i < pairs; ++i) {
          const ProgramRun run = runProgram(work, false);
          if (run.channels != channels) throw Failure("a run got another list");
          program.push_back(run.time);
          floor.push_back(runFloor(work / "statements.sql"));
          client.push_back(runClient(work / "statements.sql"));
          floorRatios.push_back(program.back().seconds / floor.back().seconds);
          clientRatios.push_back(program.back().seconds / client.back().seconds);
          cpuFloorRatios.push_back(program.back().cpuSeconds / floor.back().cpuSeconds);
          loads.push_back(loadAverage());
        }
        std::printf("%s (%s), %s: %d channels, %d statements\n", data.name, data.file, LIST_NAMES[list], channels,
                    statements);
        printTimes("the program, click to closing box:", program);
        printTimes("the floor, connection to close:", floor);
        printTimes("the client, a process each:", client);
        const double ratio = median(floorRatios);
        std::printf("  ratio program / floor: %.2f %s, the median of the rounds", ratio, spread(floorRatios, 2).c_str());
        if (data.largest) std::printf(" (goal at most %.2f: %s)", FLOOR_GOAL, verdict(ratio <= FLOOR_GOAL));
        std::printf("; in CPU time %.2f %s\n", median(cpuFloorRatios), spread(cpuFloorRatios, 2).c_str());
        std::printf("  ratio program / client: %.2f %s, the median of the rounds\n", median(clientRatios),
                    spread(clientRatios, 2).c_str());
        printLoads(loads);
      }
    }
  });
}

int firstDownloadBench(int argc, char **argv) {
  return benchMain(argc, argv, [&] {
    const int rounds = pairsArg(argc, argv);
    Session session;
    const DataSet &data = DATA_SETS[0];
    session.load(data);
    std::printf("%d rounds, the list types in turn: the program, a fresh process with its window on Xvfb, \"Download "
                "Data\" clicked as soon as the window maps, then twice more, each after a look at the window; the "
                "first and the third from the click to the closing box, in wall time and in the CPU time of the "
                "process, with the minor page faults of the job's thread and of the process during each\n",
                rounds);
    const int lists[] = {LIST_BOU_AS_CH, LIST_BOU_AS_SAT, LIST_FAV_AS_SAT};
    struct Figures {
      fs::path work;
      std::vector<double> first, third, ratio, cpuFirst, cpuThird, cpuRatio, firstFaults, thirdFaults,
          firstProcessFaults, thirdProcessFaults;
    };
    std::vector<Figures> figures;
    for (int list : lists) {
      figures.emplace_back();
      figures.back().work = session.workFolder(data, list, FMT_ENIGMA2);
    }
    // Untimed: the server's caches and the X server's fonts.
    for (const Figures &f : figures) runMeasure(f.work, FIRST_AND_LATER);
    std::vector<double> loads{loadAverage()};
    for (int r = 0; r < rounds; ++r) {
      for (Figures &f : figures) {
        const Finished done = runProcess({"/proc/self/exe", PROGRAM_RUN, f.work, FIRST_AND_LATER});
        double first = -1, third = -1, firstFaults = -1, thirdFaults = -1, cpuFirst = -1, cpuThird = -1,
               firstProcessFaults = -1, thirdProcessFaults = -1;
        std::istringstream(done.out.substr(done.out.rfind('\n', done.out.size() - 2) + 1)) >> first >> third >>
            firstFaults >> thirdFaults >> cpuFirst >> cpuThird >> firstProcessFaults >> thirdProcessFaults;
        if (first <= 0 || third <= 0 || cpuFirst <= 0 || cpuThird <= 0) throw Failure("the program timed no download");
        f.first.push_back(1000 * first);
        f.third.push_back(1000 * third);
        f.ratio.push_back(first / third);
        f.cpuFirst.push_back(1000 * cpuFirst);
        f.cpuThird.push_back(1000 * cpuThird);
        f.cpuRatio.push_back(cpuFirst / cpuThird);
        f.firstFaults.push_back(firstFaults);
        f.thirdFaults.push_back(thirdFaults);
        f.firstProcessFaults.push_back(firstProcessFaults);
        f.thirdProcessFaults.push_back(thirdProcessFaults);
      }
      loads.push_back(loadAverage());
    }
    // A build beside the bench (bench/besideBuild.sh) has a goal of its own.
    const bool besideBuild = std::getenv(BESIDE_BUILD) != nullptr;
    const double goal = besideBuild ? FIRST_GOAL_BESIDE_BUILD : FIRST_GOAL;
    for (size_t l = 0; l < figures.size(); ++l) {
      const Figures &f = figures[l];
      const double ratio = median(f.ratio);
      std::printf("%s (%s), %s:\n", data.name, data.file, LIST_NAMES[lists[l]]);
      std::printf("  first %.1f ms %s, third %.1f ms %s, medians of %d\n", median(f.first), spread(f.first, 1).c_str(),
                  median(f.third), spread(f.third, 1).c_str(), rounds);
      std::printf("  minor page faults of the job's thread, to the closing box: first %.0f %s, third %.0f %s; of the "
                  "whole process (the readying's threads too), click to the job's end: %.0f and %.0f; medians\n",
                  median(f.firstFaults), spread(f.firstFaults, 0).c_str(), median(f.thirdFaults),
                  spread(f.thirdFaults, 0).c_str(), median(f.firstProcessFaults), median(f.thirdProcessFaults));
      std::printf("  CPU time of the process: first %.1f ms %s, third %.1f ms %s, medians\n", median(f.cpuFirst),
                  spread(f.cpuFirst, 1).c_str(), median(f.cpuThird), spread(f.cpuThird, 1).c_str());
      std::printf("  ratio first / third: %.2f, the median of the processes %s, goal at most %.2f %s: %s; in CPU time "
                  "%.2f %s\n",
                  ratio, spread(f.ratio, 2).c_str(), goal,
                  besideBuild ? "beside a build from scratch" : "on a quiet machine", verdict(ratio <= goal),
                  median(f.cpuRatio), spread(f.cpuRatio, 2).c_str());
    }
    printLoads(loads);
  });
}

int generateBench(int argc, char **argv) {
  return benchMain(argc, argv, [&] {
    const int runs = pairsArg(argc, argv);
    std::vector<std::string> named(argv + std::min(argc, 2), argv + argc);
    if (named.empty()) named.assign(std::begin(DEFAULT_FORMATS), std::end(DEFAULT_FORMATS));
    std::vector<const WriterEntry *> formats;
    for (const std::string &name : named) {
      const WriterEntry *found = nullptr;
      for (const WriterEntry &w : registeredWriters())
        if (name == w.facts.caption) found = &w;
      if (!found) throw Failure("no format " + name);
      formats.push_back(found);
    }
    Session session;
    std::printf("%d runs: the program, a fresh process with its window on Xvfb, downloads, then from the click on "
                "\"Generate File\" to its closing box, the dialogs answered at once\n",
                runs);
    for (const DataSet &data : DATA_SETS) {
      session.load(data);
      for (const WriterEntry *format : formats) {
        const fs::path work = session.workFolder(data, LIST_BOU_AS_CH, format->format);
        const double loadBefore = loadAverage();
        const int channels = runProgram(work, true).channels;  // untimed, as the download's first run
        std::vector<double> seconds;
        for (int i = 0; i < runs; ++i) seconds.push_back(runProgram(work, true).time.seconds);
        std::printf("%s (%s), %d channels, %s: %.3f s (median of %d)\n", data.name, data.file, channels,
                    format->facts.caption, median(seconds), runs);
        printLoad(loadBefore);
      }
    }
  });
}

// The seed's bouquets-as-channels list for Enigma2, in SESSION: what a user first meets.
static fs::path seedWorkFolder(Session &session) {
  const DataSet &seed = DATA_SETS[1];
  session.load(seed);
  return session.workFolder(seed, LIST_BOU_AS_CH, FMT_ENIGMA2);
}

int jobStartBench(int argc, char **argv) {
  return benchMain(argc, argv, [&] {
    const int pairs = pairsArg(argc, argv);
    Session session;
    const fs::path work = seedWorkFolder(session);
    const bool gtk = desktopChooser();
    std::printf("%d pairs, each run a fresh process with its window on Xvfb, clicked through the X server: "
                "\"Download Data\" to the window's first change of pixels (XDamage); after a download, \"Generate "
                "File\" to its folder dialog mapped (%s%s)\n",
                pairs, gtk ? "GTK's, the first in the process" : "FLTK's own", gtk ? ", and FLTK's own" : "");
    const double loadBefore = loadAverage();
    runMeasure(work, FIRST_CHANGE);  // untimed: the server's caches and the X server's fonts
    std::vector<double> change, dialog, fltkDialog;
    for (int i = 0; i < pairs; ++i) {
      change.push_back(1000 * runMeasure(work, FIRST_CHANGE));
      dialog.push_back(1000 * runMeasure(work, FOLDER_DIALOG));
      if (gtk) fltkDialog.push_back(1000 * runMeasure(work, FLTK_FOLDER_DIALOG));
    }
    printFigures("click to first change:", change, FIRST_CHANGE_GOAL_MS);
    printFigures(gtk ? "click to GTK's dialog:" : "click to folder dialog:", dialog, FOLDER_DIALOG_GOAL_MS);
    if (gtk) printFigures("click to FLTK's dialog:", fltkDialog, FOLDER_DIALOG_GOAL_MS);
    std::printf("  ratio folder dialog / first change: %.2f, the median of the pairs\n", median(ratios(dialog, change)));
    printLoad(loadBefore);
    if (std::max(loadBefore, loadAverage()) >= GOAL_LOAD)
      std::printf("  (the goals are set for a load below %.0f)\n", GOAL_LOAD);
  });
}

int restBench(int argc, char **argv) {
  return benchMain(argc, argv, [&] {
    const int pairs = pairsArg(argc, argv);
    Session session;
    const fs::path work = seedWorkFolder(session);
    std::printf("%d rounds, each run a fresh process with its window on Xvfb: the context switches of the "
                "program's threads (/proc, voluntary and not) in %lld s of its loop at rest, fresh, after a "
                "download and with the download's closing box left open (from its map), in turn\n",
                pairs, (long long)REST_PERIOD.count());
    const double loadBefore = loadAverage();
    std::vector<double> fresh, after, box;
    for (int i = 0; i < pairs; ++i) {
      fresh.push_back(runMeasure(work, REST));
      after.push_back(runMeasure(work, REST_AFTER_DOWNLOAD));
      box.push_back(runMeasure(work, REST_WITH_BOX));
    }
    for (const auto &[name, runs] : {std::pair<const char *, const std::vector<double> &>{"fresh:", fresh},
                                     {"after a download:", after},
                                     {"a box left open:", box}})
      std::printf("  %-18s %5.0f switches median %s, goal at most %ld: %s\n", name, median(runs),
                  spread(runs, 0).c_str(), REST_SWITCHES_GOAL, verdict(median(runs) <= REST_SWITCHES_GOAL));
    printLoad(loadBefore);
  });
}

}  // namespace bench
