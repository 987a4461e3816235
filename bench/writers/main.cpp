// Runs every registered writer bench case on the full list, round after round, and prints the
// median of each figure next to its goal. bench_writers [rounds] [case]: 9 rounds by default; a
// case name (as registered) runs that case alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "bench/writers/benchWriters.h"
#include "core/keepFreedMemory.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/headlessSteps.h"
#include "tests/listRecords.h"
#include "writers/runWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 9;
// Every format builds and writes its largest list within this.
constexpr double BUILD_AND_WRITE_GOAL_MS = 50;

std::map<std::string, std::function<void(BenchContext &)>> &cases() {
  static std::map<std::string, std::function<void(BenchContext &)>> all;
  return all;
}

// One format's samples, a sample per round.
struct Figures {
  std::vector<double> view, build, write, buildAndWrite, job;
  double jobGoal = 0;
};
// A figure against its floor.
struct Paired {
  std::vector<double> ms, floorMs, ratio;
  double goalRatio = 0;
};
// In the order first met, as the cases print.
std::vector<std::pair<std::string, Figures>> figures;
std::vector<std::pair<std::string, Paired>> paired;
std::set<int> benchedFormats;

template <class T>
T &entry(std::vector<std::pair<std::string, T>> &all, const std::string &name) {
  for (auto &[n, f] : all)
    if (n == name) return f;
  return all.emplace_back(name, T{}).second;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage() {
  std::ifstream f("/proc/loadavg");
  double one = 0, five = 0;
  f >> one >> five;
  char text[64];
  snprintf(text, sizeof text, "%.1f (1 min), %.1f (5 min)", one, five);
  return text;
}

LRESULT mainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

HWND child(const char *cls, int id) {
  return CreateWindowEx(0, cls, "", WS_CHILD, 0, 0, 100, 20, Widget.hMainWnd,
                        reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

void makeWindow() {
  WNDCLASS wc{};
  wc.lpfnWndProc = mainProc;
  wc.lpszClassName = "OvBenchMain";
  RegisterClass(&wc);
  Widget.hMainWnd = CreateWindowEx(0, "OvBenchMain", "Ostravell", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                   nullptr, nullptr, nullptr);
  Widget.hStatusBar = child(STATUSCLASSNAME, 900);
  Widget.hProgGen = child(PROGRESS_CLASS, 901);
}

struct WorkRun {
  const std::function<bool()> *work;
  DWORD uiThread;
  bool result;
};

DWORD workThread(LPVOID arg) {
  WorkRun &run = *static_cast<WorkRun *>(arg);
  run.result = (*run.work)();
  PostThreadMessageA(run.uiThread, WM_QUIT, 0, 0);
  return 0;
}

const char *verdict(double value, double goal) { return value <= goal ? "met" : "NOT MET"; }

void printFigures() {
  printf("\n%-16s %9s %9s %9s %15s %8s %10s %10s\n", "format", "list view", "build", "files", "build and write", "",
         "job", "job goal");
  for (const auto &[name, f] : figures) {
    printf("%-16s", name.c_str());
    if (f.buildAndWrite.empty()) printf(" %9s %9s %9s %15s %8s", "", "", "", "", "");
    else {
      const double bw = median(f.buildAndWrite);
      printf(" %6.1f ms %6.1f ms %6.1f ms %12.1f ms %8s", median(f.view), median(f.build), median(f.write), bw,
             verdict(bw, BUILD_AND_WRITE_GOAL_MS));
    }
    if (f.job.empty()) printf(" %10s", "");
    else printf(" %7.1f ms", median(f.job));
    if (f.jobGoal > 0) printf("  <= %.0f ms %s", f.jobGoal, verdict(median(f.job), f.jobGoal));
    printf("\n");
  }
  printf("build and write: the list view, the build and the files written plainly, each the median of its own;\n"
         "its goal: <= %.0f ms for every format\n",
         BUILD_AND_WRITE_GOAL_MS);
  for (const auto &[name, p] : paired) {
    const double r = median(p.ratio);
    printf("%s: %.1f ms against a floor of %.1f ms, %.2f times the floor (median of the rounds' ratios; goal <= "
           "%.2f) %s\n",
           name.c_str(), median(p.ms), median(p.floorMs), r, p.goalRatio, verdict(r, p.goalRatio));
  }
}

}  // namespace

BenchRegistration::BenchRegistration(const char *name, std::function<void(BenchContext &)> run) {
  cases()[name] = std::move(run);
}

bool writePlainly(const std::string &folder, const FileSet &files) {
  if (mkdir(folder.c_str(), 0755) != 0) return false;
  for (const FileSet::Item &item : files.items()) {
    const std::string path = folder + "/" + item.name;
    if (item.kind == FileSet::Item::FOLDER && mkdir(path.c_str(), 0755) != 0) return false;
    if (item.kind != FileSet::Item::FILE) continue;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string_view bytes = item.bytes.str();
    const bool whole = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    if (close(fd) != 0 || !whole) return false;
  }
  return true;
}

void benchBuild(BenchContext &ctx, const char *name, int format, const std::vector<unsigned char> &input) {
  benchedFormats.insert(format);
  const WriterForm &form = *writerFormOf(format);
  // The job hands the view the bytes its Open dialog read, without a copy.
  std::vector<unsigned char> read = input;
  const auto t0 = Clock::now();
  HeadlessSteps steps(ctx.p, *ctx.p.MsgLang, input);
  if (form.prepare && !form.prepare(steps)) {
    printf("%s: the prepare step refused\n", name);
    return;
  }
  const ListView view(ctx.p, form.lookup, ctx.stamp, *ctx.p.MsgLang, std::move(read));
  const auto t1 = Clock::now();
  FileSet files;
  const bool built = form.build(view, files);
  const auto t2 = Clock::now();
  const bool written = built && writePlainly(ctx.dir + "/" + name, files);
  const auto t3 = Clock::now();
  if (!written) {
    printf("%s: %s\n", name, built ? "a file could not be written" : "the build refused");
    return;
  }
  Figures &f = entry(figures, name);
  f.view.push_back(ms(t1 - t0));
  f.build.push_back(ms(t2 - t1));
  f.write.push_back(ms(t3 - t2));
  f.buildAndWrite.push_back(ms(t3 - t0));
}

void benchJob(BenchContext &ctx, const char *name, int format, const JobAnswers &answers, double goalMs) {
  benchedFormats.insert(format);
  const std::string out = ctx.dir + "/job" + name;
  mkdir(out.c_str(), 0755);
  if (answers.folder) platform::headless().answerFolderDialog(out);
  for (const std::string &file : answers.files) platform::headless().answerFileDialog(out + "/" + file);
  for (int b = 0; b < answers.boxes; b++) platform::headless().answerMessageBox("", IDOK);
  // "Generate File" runs the writer of the chosen format, which a writer of several formats reads.
  ctx.p.cfgParam->file = format;
  const LPTHREAD_START_ROUTINE job = writerOfFormat(format);
  DWORD result = 1;
  const auto t0 = Clock::now();
  onJobThread([&] {
    result = job(&ctx.p);
    return result == 0;
  });
  const auto t1 = Clock::now();
  platform::headless().clear();
  if (result != 0) {
    printf("%s job: result %u\n", name, unsigned(result));
    return;
  }
  Figures &f = entry(figures, name);
  f.job.push_back(ms(t1 - t0));
  f.jobGoal = goalMs;
}

bool onJobThread(const std::function<bool()> &work) {
  WorkRun run{&work, GetCurrentThreadId(), false};
  HANDLE thread = CreateThread(nullptr, 0, workThread, &run, 0, nullptr);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) DispatchMessage(&msg);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return run.result;
}

void benchAgainstFloor(const char *name, double ms, double floorMs, double goalRatio) {
  Paired &p = entry(paired, name);
  p.ms.push_back(ms);
  p.floorMs.push_back(floorMs);
  p.ratio.push_back(ms / floorMs);
  p.goalRatio = goalRatio;
}

int main(int argc, char **argv) {
  keepFreedMemory();  // as the program does
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : ROUNDS;
  const std::string only = argc > 2 ? argv[2] : "";
  LangStruct lang = langEnglish;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = &lang;
  const time_t now = time(nullptr);
  BenchContext ctx{p, {}, "", 0};
  localtime_r(&now, &ctx.stamp);
  char dir[] = "/tmp/ov_bench_writers_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  makeWindow();
  fillBenchList();
  printf("list: %d channels, %d transponders, %d satellites, %d favourite entries\n", chDB.count, tpDB.count,
         satDB.count, chFavDB.count);
  printf("%d rounds on %u cores; load average at the start %s\n", rounds, std::thread::hardware_concurrency(),
         loadAverage().c_str());
  for (int r = 0; r < rounds; r++) {
    ctx.round = r;
    ctx.dir = std::string(dir) + "/round" + std::to_string(r);
    mkdir(ctx.dir.c_str(), 0755);
    for (auto &[name, run] : cases()) {
      if (!only.empty() && name != only) continue;
      fillBenchList();
      run(ctx);
    }
    std::filesystem::remove_all(ctx.dir);
  }
  printf("load average at the end %s\n", loadAverage().c_str());
  printFigures();
  if (only.empty()) {
    for (const WriterEntry &w : registeredWriters())
      if (!benchedFormats.count(w.format)) printf("format %d has no bench case\n", w.format);
  }
  DestroyWindow(Widget.hMainWnd);
  std::filesystem::remove_all(dir);
  return 0;
}
