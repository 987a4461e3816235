// Enigma1 and Enigma2 folders from a full list: 19,999 channels (every slot of chDB), 4,999
// transponders on 60 satellites and a DVB-T zone, 47 favourite groups. Times the lookups, the
// building of every file and its output into a scratch folder, then the whole job as "Generate
// File" runs it (headless window, dialogs answered), with its status and progress messages.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/codes.h"
#include "core/fnParam.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/listRecords.h"
#include "writers/text/WriteE1.h"
#include "writers/text/WriteE2.h"
#include "writers/text/enigmaFiles.h"
#include "writers/text/writeEnigma.h"

namespace {

constexpr int SATS = 60, CHANNELS_PER_RUN = 37;

// N is deduced from the destination array, so snprintf always gets the field's own capacity and
// cuts a longer text short.
template <size_t N>
void put(char (&dst)[N], const char *fmt, int value) {
  snprintf(dst, N, fmt, value);
}

// A formatted value for the record helpers.
struct Text {
  // The temporary lives until the end of the full expression, so passing Text(...).s straight into
  // a record helper keeps the buffer valid for the whole call.
  char s[32];
  Text(const char *fmt, int value) { put(s, fmt, value); }
};

void fillList() {
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = AllSatDB.count = AllTpDB.count = 0;
  // Runs one past SATS: s = 61 becomes the DVB-T zone under key 9000, and only satellites 1 to 60
  // also go into AllSatDB.
  for (int s = 1; s <= SATS + 1; s++) {
    const int key = s <= SATS ? s : 9000;
    const T_dbSatItem &sat = listRecords::addSat(s <= SATS ? SATTYPE_SAT : SATTYPE_DTT, key, key,
                                                 Text("Satellite %d", s).s, Text("%d.0E", s).s, (s * 59) % 3600);
    if (s <= SATS) listRecords::addAllSat(s, Text("Satellite \xE9 %d", s).s, Text("%d.0E", s).s, sat.position);
  }
  for (int t = 1; t < DBTP_SLOTS; t++) {
    const bool dtt = t > DBTP_SLOTS - 40;
    // Spreads the satellite transponders evenly: (t - 1) * 60 / (DBTP_SLOTS - 40) stays below 60
    // for the largest t, so t = 1 lands on satellite 1 and the last on satellite 60, while the
    // final 40 slots go to the zone.
    const int sat = dtt ? 9000 : 1 + (t - 1) * SATS / (DBTP_SLOTS - 40);
    // Zone frequencies run from 4740 in steps of 80 up to 7860, satellite ones from 10700 in steps
    // of 10 up to 12690.
    const int frequency = dtt ? 4740 + t % 40 * 80 : 10700 + t % 200 * 10;
    const T_dbTpItem &tp = listRecords::addTp(sat, sat, t, frequency, t % 4, 27500, t % 11, t % 3,
                                              Text("%04X", t % 7 == 0 ? 0 : 0x100 + t % 50).s,
                                              Text("%04X", t % 7 == 0 ? 0 : t).s, t % 3, t % 4);
    // fec is t % 11, but the all-transponders copy takes fec % 10, so t = 10 stores 10 in tpDB and
    // 0 in AllTpDB.
    if (!dtt) listRecords::addAllTp(sat, tp.frequency, tp.polarity, tp.sr, tp.fec % 10, tp.modulation, tp.nid, tp.tid);
  }
  for (int c = 1; c < DBCH_SLOTS; c++) {
    // Maps channels onto transponders in order: c = 1 sits on transponder 1, and the index grows
    // with c without passing tpDB.count, so the last channels fall on zone transponders.
    const int tp = 1 + (c - 1) * (tpDB.count - 1) / (DBCH_SLOTS - 1);
    const int run = (c - 1) / CHANNELS_PER_RUN;
    // The count is raised before indexing, so channels fill slots from 1 on; the slot is then
    // reset so nothing from an earlier fill survives.
    T_dbChItem &ch = chDB.item[++chDB.count];
    ch = T_dbChItem{};
    ch.satKey = ch.satId = tpDB.item[tp].satId;
    ch.stpId = tp;
    ch.grpId = run;
    put(ch.grpName, "Bouquet %d", run);
    // Within each run of 37, the first 30 channels are TV and the last 7 radio: c = 31 is at
    // position 30 and is radio, and c = 38 starts run 1 as TV.
    ch.chType = (c - 1) % CHANNELS_PER_RUN >= 30 ? CH_RADIO : CH_TV;
    ch.hd = c % 5 == 0;
    put(ch.chName, "Channel %d", c);
    put(ch.sid, "%04X", c);
    put(ch.vpid, "%04X", ch.chType == CH_TV ? 0x100 + c % 100 : 0);
    put(ch.pcrPid, "%04X", 0x200 + c % 100);
    put(ch.txtPid, "%04X", c % 3 ? 0 : 0x300);
    ch.audioCount = 1;
    put(ch.audio[1].apid, "%04X", 0x400 + c % 100);
    ch.audio[1].ac3 = c % 4 == 0;
    ch.locked = c % 50 == 0;
    ch.skip = c % 7 == 0;
  }
  for (int g = 1; g < DBFAV_SLOTS; g++) listRecords::addFavGroup(g, Text("Favourites %d", g).s);
  // Needs the nonzero favDB.count left by the loop above. With 47 groups, c = 1 goes to group 2
  // and c = 47 to group 1, dealing the entries round-robin.
  for (int c = 1; c < DBCHFAV_SLOTS; c++) listRecords::addFav(1 + c % favDB.count, c);
  Report = T_Report{};
  // Counts runs rounded up: 19,999 channels give (19999 + 36) / 37 = 541 bouquets.
  Report.bou = (chDB.count + CHANNELS_PER_RUN - 1) / CHANNELS_PER_RUN;
  snprintf(cfgParam.appName, sizeof cfgParam.appName, "Ostravell");
}

class FolderSink : public EnigmaSink {
public:
  explicit FolderSink(std::string dir) : dir_(std::move(dir)) {}
  // The third argument is ignored, and "w+b" truncates any file of that name. Returns false when
  // the file cannot be opened, fully written or closed.
  bool put(const char *name, const OutBuf &content, bool) override {
    FILE *f = fopen((dir_ + "/" + name).c_str(), "w+b");
    if (!f) return false;
    bool ok = fwrite(content.data(), 1, content.size(), f) == content.size();
    bytes += content.size();
    files++;
    return (fclose(f) == 0) && ok;
  }
  void progress(int) override {}
  size_t bytes = 0;
  int files = 0;

private:
  std::string dir_;
};

LRESULT mainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// The control id travels in the HMENU argument, so Widget.hMainWnd must exist before any child is
// made.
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

// Shared by runJob and the job thread. It lives on runJob's stack, which outlives the thread
// because runJob waits for it before returning.
struct JobRun {
  LPTHREAD_START_ROUTINE job;
  T_FnPARAM *p;
  DWORD uiThread;
  DWORD result;
};

DWORD jobThread(LPVOID arg) {
  JobRun &run = *static_cast<JobRun *>(arg);
  run.result = run.job(run.p);
  // WM_QUIT makes the UI thread's GetMessage return 0, ending its message loop after the result is
  // stored.
  PostThreadMessageA(run.uiThread, WM_QUIT, 0, 0);
  return 0;
}

// The job on its own thread while this thread runs the message loop, as the program does.
DWORD runJob(LPTHREAD_START_ROUTINE job, T_FnPARAM &p, const char *dir) {
  // The answers are queued before the thread starts, so they are in place when the job opens its
  // dialogs.
  platform::headless().answerFolderDialog(dir);
  platform::headless().answerMessageBox("", IDOK);  // the warning above 10000 channels
  platform::headless().answerMessageBox("", IDOK);
  JobRun run{job, &p, GetCurrentThreadId(), 1};
  HANDLE thread = CreateThread(nullptr, 0, jobThread, &run, 0, nullptr);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) DispatchMessage(&msg);
  // The thread may still be returning after posting WM_QUIT; waiting here keeps run alive until it
  // ends.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  // Two boxes are answered even where a job shows one, so leftover answers are dropped before the
  // next job.
  platform::headless().clear();
  return run.result;
}

}  // namespace

int main() {
  using clock = std::chrono::steady_clock;
  fillList();
  T_FnPARAM p = listRecords::globalParams();
  time_t now = time(nullptr);
  struct tm stamp;
  localtime_r(&now, &stamp);

  char dir[] = "/tmp/ov_bench_writers_XXXXXX";
  // mkdtemp fills in the XXXXXX in place; on failure the bench exits with 1.
  if (!mkdtemp(dir)) return 1;
  printf("list: %d channels, %d transponders, %d satellites, %d favourite entries\n", chDB.count, tpDB.count,
         satDB.count, chFavDB.count);
  for (const T_EnigmaForm *form : {&enigma1Form, &enigma2Form}) {
    std::string out = std::string(dir) + "/" + form->folderPrefix;
    mkdir(out.c_str(), 0755);
    auto t0 = clock::now();
    repairTransponderIds(tpDB);
    T_EnigmaList list;
    prepareEnigmaList(list, p, *form, stamp, 9000);
    auto t1 = clock::now();
    FolderSink sink(out);
    if (!buildEnigmaFolder(list, CONTENT_FAV_BOU, sink)) return 1;
    auto t2 = clock::now();
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    printf("%s: lookups %.1f ms, build and write %.1f ms, total %.1f ms (%d files, %zu bytes)\n",
           form == &enigma1Form ? "Enigma1" : "Enigma2", ms(t1 - t0), ms(t2 - t1), ms(t2 - t0), sink.files,
           sink.bytes);
  }

  LangStruct lang = langEnglish;
  p.MsgLang = &lang;
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.logFile = 1;
  Report.tv = chDB.count;
  makeWindow();
  const struct {
    const char *name;
    LPTHREAD_START_ROUTINE job;
  } jobs[] = {{"Enigma1", WriteE1}, {"Enigma2", WriteE2}};
  for (auto [name, job] : jobs) {
    std::string out = std::string(dir) + "/job" + name;
    mkdir(out.c_str(), 0755);
    auto t0 = clock::now();
    DWORD result = runJob(job, p, out.c_str());
    auto t1 = clock::now();
    printf("%s job (dialogs answered at once): %.1f ms, result %u\n", name,
           std::chrono::duration<double, std::milli>(t1 - t0).count(), unsigned(result));
  }
  DestroyWindow(Widget.hMainWnd);

  std::string rm = std::string("rm -rf ") + dir;
  // The exit code is system's result, so a failed removal shows as a non-zero status.
  return system(rm.c_str());
}
