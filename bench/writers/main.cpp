// Runs every registered writer bench case on the full list, round after round, and prints the
// median of each figure next to its goal. bench_writers [rounds] [case]: 9 rounds by default; a
// case name (as registered) runs that case alone. Each round also runs every job once more in a
// fresh process of its own (this executable with "--first CASE JOB"), as a user's first
// "Generate File" after the start runs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "bench/harness/process.h"
#include "bench/writers/benchWriters.h"
#include "core/keepFreedMemory.h"
#include "core/langTexts.h"
#include "core/workFolder.h"
#include "platform/headlessHost.h"
#include "tests/headlessSteps.h"
#include "tests/listRecords.h"
#include "writers/runWriter.h"
#include "writers/writerRun.h"
#include "writers/writerTable.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::median;

constexpr int ROUNDS = 9;
// Every format builds and writes its largest list within this.
constexpr double BUILD_AND_WRITE_GOAL_MS = 50;
// The files as the job writes them (temporary folder or names, status and bar, renames) against
// creating the same files plainly.
constexpr double AS_THE_JOB_GOAL_RATIO = 1.3;
constexpr const char *FIRST_SWITCH = "--first";

// The case being run, and in a fresh process the one job it times ("" in the rounds).
std::string currentCase, firstJobOnly;

std::map<std::string, std::function<void(BenchContext &)>> &cases() {
  static std::map<std::string, std::function<void(BenchContext &)>> all;
  return all;
}

// One format's samples, a sample per round.
struct Figures {
  std::vector<double> view, build, write, buildAndWrite, asTheJob, asTheJobRatio, job, firstJob;
  double jobGoal = 0;
  std::string jobCase;  // the case that runs its job
};
// In the order first met, as the cases print.
std::vector<std::pair<std::string, Figures>> figures;
std::set<int> benchedFormats;

template <class T>
T &entry(std::vector<std::pair<std::string, T>> &all, const std::string &name) {
  for (auto &[n, f] : all)
    if (n == name) return f;
  return all.emplace_back(name, T{}).second;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
  printf("\n%-16s %9s %9s %9s %15s %8s %10s %6s %8s %10s %10s %10s\n", "format", "list view", "build", "files",
         "build and write", "", "as the job", "ratio", "", "job first", "job warm", "goal warm");
  for (const auto &[name, f] : figures) {
    printf("%-16s", name.c_str());
    if (f.buildAndWrite.empty()) printf(" %9s %9s %9s %15s %8s %10s %6s %8s", "", "", "", "", "", "", "", "");
    else {
      const double bw = median(f.buildAndWrite), ratio = median(f.asTheJobRatio);
      printf(" %6.1f ms %6.1f ms %6.1f ms %12.1f ms %8s %7.1f ms %6.2f %8s", median(f.view), median(f.build),
             median(f.write), bw, verdict(bw, BUILD_AND_WRITE_GOAL_MS), median(f.asTheJob), ratio,
             verdict(ratio, AS_THE_JOB_GOAL_RATIO));
    }
    if (f.job.empty()) printf(" %10s %10s", "", "");
    else printf(" %7.1f ms %7.1f ms", median(f.firstJob), median(f.job));
    if (f.jobGoal > 0) printf("  <= %.0f ms %s", f.jobGoal, verdict(median(f.job), f.jobGoal));
    printf("\n");
  }
  printf("build and write: the list view, the build and the files created plainly (\"files\"), each the median\n"
         "of its own; its goal: <= %.0f ms for every format.\n"
         "as the job: the same files written by the job's own steps (temporary folder or names, status and bar,\n"
         "renames) on a job thread; ratio: to creating them plainly on that thread in the same round, the median\n"
         "of the rounds' ratios, goal <= %.2f.\n"
         "job first: the whole job (\"Generate File\", dialogs answered at once) first in a fresh process;\n"
         "job warm: the same in the process of the rounds, where it ran before.\n",
         BUILD_AND_WRITE_GOAL_MS, AS_THE_JOB_GOAL_RATIO);
}

// The runner's own steps from the built files to the list in its place, into DIR: a folder
// writer's temporary folder beside the list folder DIR, every file with its status and bar, the
// rename; a file writer's file under a temporary name renamed over its target; the fixed files the
// same in the working folder. The last two make no folder: DIR is there already.
bool writeAsTheJob(WriterRun &run, const std::string &dir, const FileSet &files) {
  const WriterForm &form = run.form;
  if (std::holds_alternative<Folder>(form.destination)) {
    run.folder = dir;
    return makeWorkFolder(run) && writeFileSet(run, files) && completeListFolder(run);
  }
  if (std::holds_alternative<SaveFile>(form.destination)) {
    for (const FileSet::Item &item : files.items())
      if (item.kind == FileSet::Item::FILE) run.path = dir + "/" + item.name;
    return writeFileSet(run, files);
  }
  const std::string before = workFolder();
  setWorkFolder(dir.c_str());
  const bool written = writeFileSet(run, files);
  setWorkFolder(before.c_str());
  return written;
}

// The files of one build written both ways on a job thread, each into a folder of its own in the
// round; the two take turns at going first. The thread first creates them plainly once more,
// untimed: a fresh thread's first writes are slower whichever way they go, and the job's own
// thread has long been running when it writes. A folder writer's job makes its folder, and so does
// creating its files plainly: each way's time holds it. The other writers' jobs make none: their
// folders are made before the clocks start. The job's status and bar go to the window's thread,
// which serves them meanwhile; the times leave out the job's own start and end (the inputs greyed
// and restored).
bool writeBothWays(BenchContext &ctx, const char *name, const WriterForm &form, const FileSet &files, Figures &f) {
  const bool folderWriter = std::holds_alternative<Folder>(form.destination);
  const std::string jobDir = ctx.dir + "/" + name + " as the job", plainDir = ctx.dir + "/" + name;
  if (!folderWriter && (mkdir(jobDir.c_str(), 0755) != 0 || mkdir(plainDir.c_str(), 0755) != 0)) return false;
  double job = 0, plain = 0;
  WriterRun run(form, &ctx.p);
  const bool ok = onJobThread([&] {
    bool written = writePlainly(ctx.dir + "/" + name + " warm-up", files);
    for (int turn = 0; turn < 2; turn++) {
      const auto t0 = Clock::now();
      if ((turn + ctx.round) % 2 == 0) {
        written = written && writeAsTheJob(run, jobDir, files);
        job = ms(Clock::now() - t0);
      } else {
        written = written && (folderWriter ? writePlainly(plainDir, files) : createFiles(plainDir, files));
        plain = ms(Clock::now() - t0);
      }
    }
    return written;
  });
  if (!ok) return false;
  f.write.push_back(plain);
  f.asTheJob.push_back(job);
  f.asTheJobRatio.push_back(job / plain);
  return true;
}

// In a fresh process: the milliseconds of the one job asked for, or a negative number.
double firstJobInFreshProcess(const std::string &caseName, const std::string &job) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = '\0';
  std::string command = "'" + std::string(self) + "' " + FIRST_SWITCH + " '" + caseName + "' '" + job + "'";
  FILE *p = popen(command.c_str(), "r");
  if (!p) return -1;
  double result = -1;
  if (fscanf(p, "%lf", &result) != 1) result = -1;
  return pclose(p) == 0 ? result : -1;
}

}  // namespace

BenchRegistration::BenchRegistration(const char *name, std::function<void(BenchContext &)> run) {
  cases()[name] = std::move(run);
}

bool writePlainly(const std::string &folder, const FileSet &files) {
  return mkdir(folder.c_str(), 0755) == 0 && createFiles(folder, files);
}

constexpr size_t PLAIN_PIECE = 256 * 1024;

bool createFiles(const std::string &folder, const FileSet &files) {
  for (const FileSet::Item &item : files.items()) {
    const std::string path = folder + "/" + item.name;
    if (item.kind == FileSet::Item::FOLDER && mkdir(path.c_str(), 0755) != 0) return false;
    if (item.kind != FileSet::Item::FILE) continue;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // In the pieces the job writes too: one call of several MiB into a new file is several times
    // slower here, and would flatter the job.
    const std::string_view bytes = item.bytes.str();
    bool whole = true;
    for (size_t at = 0; whole && at < bytes.size(); at += PLAIN_PIECE) {
      const size_t n = std::min(PLAIN_PIECE, bytes.size() - at);
      whole = write(fd, bytes.data() + at, n) == ssize_t(n);
    }
    if (close(fd) != 0 || !whole) return false;
  }
  return true;
}

void benchBuild(BenchContext &ctx, const char *name, int format, const std::vector<unsigned char> &input) {
  benchedFormats.insert(format);
  if (!firstJobOnly.empty()) return;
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
  Figures &f = entry(figures, name);
  if (!built || !writeBothWays(ctx, name, form, files, f)) {
    printf("%s: %s\n", name, built ? "a file could not be written" : "the build refused");
    std::exit(1);
  }
  f.view.push_back(ms(t1 - t0));
  f.build.push_back(ms(t2 - t1));
  f.buildAndWrite.push_back(f.view.back() + f.build.back() + f.write.back());
}

void benchJob(BenchContext &ctx, const char *name, int format, const JobAnswers &answers, double goalMs) {
  benchedFormats.insert(format);
  if (!firstJobOnly.empty() && firstJobOnly != name) return;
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
    fprintf(stderr, "%s job: result %u\n", name, unsigned(result));
    std::exit(1);
  }
  Figures &f = entry(figures, name);
  f.job.push_back(ms(t1 - t0));
  f.jobGoal = goalMs;
  f.jobCase = currentCase;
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

int main(int argc, char **argv) {
  keepFreedMemory();  // as the program does
  const bool fresh = argc > 3 && strcmp(argv[1], FIRST_SWITCH) == 0;
  const int rounds = fresh ? 1 : argc > 1 ? std::max(1, atoi(argv[1])) : ROUNDS;
  const std::string only = fresh ? argv[2] : argc > 2 ? argv[2] : "";
  if (fresh) firstJobOnly = argv[3];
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
  if (!fresh) {
    printf("list: %d channels, %d transponders, %d satellites, %d favourite entries\n", chDB.count, tpDB.count,
           satDB.count, chFavDB.count);
    printf("%d rounds on %u cores; load average at the start %s\n", rounds, std::thread::hardware_concurrency(),
           loadAverage().c_str());
  }
  for (int r = 0; r < rounds; r++) {
    ctx.round = r;
    ctx.dir = std::string(dir) + "/round" + std::to_string(r);
    mkdir(ctx.dir.c_str(), 0755);
    for (auto &[name, run] : cases()) {
      if (!only.empty() && name != only) continue;
      currentCase = name;
      fillBenchList();
      run(ctx);
    }
    std::filesystem::remove_all(ctx.dir);
    if (fresh) break;
    for (auto &[name, f] : figures) {
      if (f.jobCase.empty()) continue;
      const double first = firstJobInFreshProcess(f.jobCase, name);
      if (first < 0) {
        printf("%s: the job in a fresh process failed\n", name.c_str());
        return 1;
      }
      f.firstJob.push_back(first);
    }
  }
  std::filesystem::remove_all(dir);
  if (fresh) {
    const Figures &f = entry(figures, firstJobOnly);
    if (f.job.size() != 1) return 1;
    printf("%.3f\n", f.job.front());
    return 0;
  }
  printf("load average at the end %s\n", loadAverage().c_str());
  printFigures();
  if (only.empty()) {
    for (const WriterEntry &w : registeredWriters())
      if (!benchedFormats.count(w.format)) printf("format %d has no bench case\n", w.format);
  }
  DestroyWindow(Widget.hMainWnd);
  return 0;
}
