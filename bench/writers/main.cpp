// Runs every registered writer bench case on the full list and prints its timings.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/writers/benchWriters.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/headlessSteps.h"
#include "tests/listRecords.h"
#include "writers/runWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

std::map<std::string, std::function<void(BenchContext &)>> &cases() {
  static std::map<std::string, std::function<void(BenchContext &)>> all;
  return all;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
  Widget.hSettingsDir = child(WC_EDIT, 902);
  Widget.hFtpPut = child(WC_BUTTON, 903);
  child(WC_LISTBOX, 986);
}

struct JobRun {
  LPTHREAD_START_ROUTINE job;
  T_FnPARAM *p;
  DWORD uiThread;
  DWORD result;
};

DWORD jobThread(LPVOID arg) {
  JobRun &run = *static_cast<JobRun *>(arg);
  run.result = run.job(run.p);
  PostThreadMessageA(run.uiThread, WM_QUIT, 0, 0);
  return 0;
}

}  // namespace

BenchRegistration::BenchRegistration(const char *name, std::function<void(BenchContext &)> run) {
  cases()[name] = std::move(run);
}

void benchBuild(BenchContext &ctx, const char *name, int format, const std::vector<unsigned char> &input) {
  const WriterForm &form = *writerFormOf(format);
  const std::string out = ctx.dir + "/" + name;
  mkdir(out.c_str(), 0755);
  const auto t0 = Clock::now();
  HeadlessSteps steps(ctx.p, *ctx.p.MsgLang, input);
  if (form.prepare && !form.prepare(steps)) {
    printf("%s: the prepare step refused\n", name);
    return;
  }
  const ListView view(ctx.p, form.lookup, ctx.stamp, *ctx.p.MsgLang, input);
  const auto t1 = Clock::now();
  FileSet files;
  const bool built = form.build(view, files);
  size_t bytes = 0;
  int written = 0;
  for (const FileSet::Item &item : files.items()) {
    if (item.kind == FileSet::Item::FOLDER) std::filesystem::create_directory(out + "/" + item.name);
    if (item.kind != FileSet::Item::FILE) continue;
    FILE *f = fopen((out + "/" + item.name).c_str(), "w+b");
    if (!f) continue;
    bytes += fwrite(item.bytes.str().data(), 1, item.bytes.size(), f);
    written += fclose(f) == 0;
  }
  const auto t2 = Clock::now();
  printf("%s: lookups %.1f ms, build and write %.1f ms, total %.1f ms (%d files, %zu bytes)%s\n", name, ms(t1 - t0),
         ms(t2 - t1), ms(t2 - t0), written, bytes, built ? "" : ", refused");
}

void benchJob(BenchContext &ctx, const char *name, int format, const JobAnswers &answers) {
  const std::string out = ctx.dir + "/job" + name;
  mkdir(out.c_str(), 0755);
  if (answers.folder) platform::headless().answerFolderDialog(out);
  for (const std::string &file : answers.files) platform::headless().answerFileDialog(out + "/" + file);
  for (int b = 0; b < answers.boxes; b++) platform::headless().answerMessageBox("", IDOK);
  // "Generate File" runs the writer of the chosen format, which a writer of several formats reads.
  ctx.p.cfgParam->file = format;
  JobRun run{writerOfFormat(format), &ctx.p, GetCurrentThreadId(), 1};
  const auto t0 = Clock::now();
  HANDLE thread = CreateThread(nullptr, 0, jobThread, &run, 0, nullptr);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) DispatchMessage(&msg);
  WaitForSingleObject(thread, INFINITE);
  const auto t1 = Clock::now();
  CloseHandle(thread);
  platform::headless().clear();
  printf("%s job (dialogs answered at once): %.1f ms, result %u\n", name, ms(t1 - t0), unsigned(run.result));
}

int main() {
  LangStruct lang = langEnglish;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = &lang;
  const time_t now = time(nullptr);
  BenchContext ctx{p, {}, ""};
  localtime_r(&now, &ctx.stamp);
  char dir[] = "/tmp/ov_bench_writers_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  ctx.dir = dir;
  makeWindow();
  fillBenchList();
  printf("list: %d channels, %d transponders, %d satellites, %d favourite entries\n", chDB.count, tpDB.count,
         satDB.count, chFavDB.count);
  for (auto &[name, run] : cases()) {
    fillBenchList();
    run(ctx);
  }
  DestroyWindow(Widget.hMainWnd);
  std::filesystem::remove_all(dir);
  return 0;
}
