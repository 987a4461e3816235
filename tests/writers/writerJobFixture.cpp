/*
 * Builds a headless main window with a two-part status bar, a progress bar, Generate and Download
 * buttons and an FTP page double, then runs writer jobs on their own thread while the driver
 * serves that window. The constructor resets the driver and the shared Widget handles, points the
 * parameter block at an English text table and makes a scratch folder. run hands the job that
 * parameter block and waits for its exit code. The destructor undoes this and checks that every
 * queued answer was used. The free helpers check the end state of a refused or failed job.
 */
#include "tests/writers/writerJobFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/langTexts.h"
#include "core/shownPath.h"
#include "core/tables.h"
#include "platform/headlessHost.h"
#include "tests/listRecords.h"
#include "writers/writerTable.h"

namespace {

const char MAIN_CLASS[] = "OvWriterTestMain";
// How long run serves the window for a job before giving up and returning 99.
constexpr int WRITER_WAIT_MS = 20000;
constexpr int ARROW_CURSOR = 32512;  // the system number of IDC_ARROW

// For a child window the menu argument carries the control id, so each control gets id as its id.
HWND child(const char *cls, HWND parent, int id, DWORD style = 0) {
  return CreateWindowEx(0, cls, "", WS_CHILD | style, 0, 0, 100, 20, parent,
                        reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

}  // namespace

WriterJobWindow::WriterJobWindow() : lang(langEnglish), params(listRecords::globalParams()) {
  // Drops answers and recorded dialogs left by an earlier fixture, so a test sees only its own.
  platform::headless().clear();
  // The class is registered only the first time a fixture is built in the process.
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc{};
    wc.lpfnWndProc = FtpPageDouble::proc;
    wc.lpszClassName = MAIN_CLASS;
    RegisterClass(&wc);
    registered = true;
  }
  Widget = T_Widget{};
  Widget.hMainWnd = CreateWindowEx(0, MAIN_CLASS, "Ostravell", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                   nullptr, nullptr, nullptr);
  Widget.hStatusBar = child(STATUSCLASSNAME, Widget.hMainWnd, 900);
  // Part 0 ends at x = 100 and part 1 runs to the right edge; status(0) and status(1) read these
  // two parts.
  int parts[2] = {100, -1};
  SendMessage(Widget.hStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  Widget.hProgGen = child(PROGRESS_CLASS, Widget.hMainWnd, 901);
  Widget.hGenerate = child(WC_BUTTON, Widget.hMainWnd, 904);
  Widget.hDownload = child(WC_BUTTON, Widget.hMainWnd, 905);
  ftpPage.attach(Widget.hMainWnd);
  // The jobs read their texts through this pointer into the fixture, so the fixture must outlive
  // every run.
  params.MsgLang = &lang;

  cwd = std::filesystem::current_path();
  // mkdtemp fills in the X's of dir itself; if it fails, tmp stays "" and the destructor removes
  // nothing.
  char dir[] = "/tmp/ov_writer_job_XXXXXX";
  tmp = mkdtemp(dir) ? dir : "";
}

WriterJobWindow::~WriterJobWindow() {
  DestroyWindow(Widget.hMainWnd);
  Widget = T_Widget{};
  // The current folder is restored before the scratch folder is removed, since a Save dialog may
  // have moved it there.
  std::filesystem::current_path(cwd);
  if (!tmp.empty()) std::filesystem::remove_all(tmp);
  ui.expectAllAnswersUsed();
}

DWORD WriterJobWindow::run(LPTHREAD_START_ROUTINE proc) {
  if (!proc) {
    ADD_FAILURE() << "no writer";
    return 99;
  }
  // Taken before the thread starts, so printedDuringRun can check every second the job could have
  // stamped.
  runStarted = time(nullptr);
  HANDLE thread = CreateThread(nullptr, 0, proc, &params, 0, nullptr);
  // The wait polls with a zero timeout while pumpUntil serves the window, so the boxes and dialogs
  // the job raises get answered; on timeout the message shows both status parts.
  if (!ui.pumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, WRITER_WAIT_MS,
                    "the writer's end; status " + status(0) + " / " + status(1)))
    return 99;
  // 99 stays if the exit code cannot be read.
  DWORD result = 99;
  GetExitCodeThread(thread, &result);
  CloseHandle(thread);
  return result;
}

DWORD WriterJobWindow::runFormat(int format) {
  cfgParam.file = format;
  return run(writerOfFormat(format));
}

void WriterJobWindow::answerBox(const std::string &match) {
  ui.answerMessageBox(match, [this](const platform::MessageBoxRequest &) {
    // Records one entry per answered box: true when Generate was disabled while the box showed.
    greyedAtBox.push_back(!IsWindowEnabled(Widget.hGenerate));
    return IDOK;
  });
}

bool WriterJobWindow::inputsRestored() const {
  return ui.isEnabled(Widget.hGenerate) && ui.isEnabled(Widget.hDownload) && ui.cursorId(Widget.hMainWnd) == ARROW_CURSOR;
}

void expectRefusedWith(const WriterJobWindow &w, DWORD result, const std::string &text) {
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(w.status(0), w.lang.errTitle);
  EXPECT_EQ(w.status(1), text);
  const auto boxes = w.ui.messageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, text);
  EXPECT_EQ(boxes.back().caption, w.lang.errTitle);
  EXPECT_EQ(boxes.back().type & MB_ICONMASK, UINT(MB_ICONERROR));
  EXPECT_TRUE(w.inputsRestored());
}

void expectWriteFailure(const WriterJobWindow &w, DWORD result, const std::string &path, const std::string &reason) {
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(w.status(0), w.lang.errTitle);
  EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
  const auto boxes = w.ui.messageBoxes();
  ASSERT_FALSE(boxes.empty());
  // With the reason "No space left on device", the box reads fileSaveErr, a line break, the shown
  // path, a line break, then "No space left on device.".
  EXPECT_EQ(boxes.back().text, std::string(w.lang.fileSaveErr) + "\r\n" + shownPath(path) + "\r\n" + reason + ".");
  EXPECT_EQ(boxes.back().caption, w.lang.errTitle);
  EXPECT_EQ(boxes.back().type & MB_ICONMASK, UINT(MB_ICONERROR));
  EXPECT_TRUE(w.inputsRestored());
}

testing::AssertionResult WriterJobWindow::printedDuringRun(const std::string &name, const char *format) const {
  std::string printed;
  // Tries each second from the run's start to now, both ends included; a run of two seconds tests
  // three stamps.
  for (time_t t = runStarted, end = time(nullptr); t <= end; t++) {
    char text[MAX_PATH];
    struct tm stamp;
    localtime_r(&t, &stamp);
    strftime(text, sizeof text, format, &stamp);
    if (name == text) return testing::AssertionSuccess();
    // Each distinct text is listed once, so formats without seconds do not repeat in the failure
    // message.
    if (printed.find(text) == std::string::npos) printed += std::string(" \"") + text + "\"";
  }
  return testing::AssertionFailure() << "\"" << name << "\" is none of the run's" << printed;
}
