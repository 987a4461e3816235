#include "tests/writers/writerJobFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/langTexts.h"
#include "core/tables.h"
#include "platform/headlessHost.h"
#include "tests/writers/enigmaSample.h"

namespace {

const char MAIN_CLASS[] = "OvWriterTestMain";

LRESULT mainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

HWND child(const char *cls, HWND parent, int id, DWORD style = 0) {
  return CreateWindowEx(0, cls, "", WS_CHILD | style, 0, 0, 100, 20, parent,
                        reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

}  // namespace

WriterJobWindow::WriterJobWindow() : lang(langEnglish), params(globalParams()) {
  platform::headless().clear();
  platform::headless().setUnexpectedHandler([](const std::string &what) { ADD_FAILURE() << "unscripted " << what; });
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc{};
    wc.lpfnWndProc = mainProc;
    wc.lpszClassName = MAIN_CLASS;
    RegisterClass(&wc);
    registered = true;
  }
  Widget = T_Widget{};
  Widget.hMainWnd = CreateWindowEx(0, MAIN_CLASS, "Ostravell", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                   nullptr, nullptr, nullptr);
  Widget.hStatusBar = child(STATUSCLASSNAME, Widget.hMainWnd, 900);
  int parts[2] = {100, -1};
  SendMessage(Widget.hStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  Widget.hProgGen = child(PROGRESS_CLASS, Widget.hMainWnd, 901);
  Widget.hSettingsDir = child(WC_EDIT, Widget.hMainWnd, 902, ES_AUTOHSCROLL);
  Widget.hFtpPut = child(WC_BUTTON, Widget.hMainWnd, 903, WS_DISABLED);
  child(WC_LISTBOX, Widget.hMainWnd, FTP_FILE_LIST, LBS_STANDARD);
  params.MsgLang = &lang;

  cwd = std::filesystem::current_path();
  char dir[] = "/tmp/ov_writer_job_XXXXXX";
  tmp = mkdtemp(dir) ? dir : "";
}

WriterJobWindow::~WriterJobWindow() {
  DestroyWindow(Widget.hMainWnd);
  Widget = T_Widget{};
  std::filesystem::current_path(cwd);
  if (!tmp.empty()) EXPECT_EQ(system(("rm -rf " + tmp).c_str()), 0);
  for (const std::string &unused : platform::headless().unusedAnswers()) ADD_FAILURE() << "unused answer " << unused;
}

DWORD WriterJobWindow::run(LPTHREAD_START_ROUTINE proc) {
  HANDLE thread = CreateThread(nullptr, 0, proc, &params, 0, nullptr);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the job did not end; status: " << status(0) << " / " << status(1);
      return 99;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  DWORD result = 99;
  GetExitCodeThread(thread, &result);
  CloseHandle(thread);
  return result;
}

T_WriterJob WriterJobWindow::job() {
  T_WriterJob j;
  stampWriterJob(j, &params);
  return j;
}

std::string WriterJobWindow::status(int part) const {
  char text[512] = "";
  SendMessage(Widget.hStatusBar, SB_GETTEXT, WPARAM(part), reinterpret_cast<LPARAM>(text));
  return text;
}

int WriterJobWindow::progress() const { return int(SendMessage(Widget.hProgGen, PBM_GETPOS, 0, 0)); }

std::string WriterJobWindow::settingsDirText() const {
  char text[MAX_PATH] = "";
  GetWindowText(Widget.hSettingsDir, text, sizeof text);
  return text;
}

std::vector<std::string> WriterJobWindow::ftpFileList() const {
  HWND list = GetDlgItem(Widget.hMainWnd, FTP_FILE_LIST);
  std::vector<std::string> names;
  for (int i = 0; i < ListBox_GetCount(list); i++) {
    char name[MAX_PATH] = "";
    ListBox_GetText(list, i, name);
    names.push_back(name);
  }
  return names;
}

bool WriterJobWindow::ftpPutEnabled() const { return IsWindowEnabled(Widget.hFtpPut); }
