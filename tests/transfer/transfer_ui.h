// The few controls the transfer jobs report through (main window, FTP log, folder edits, the
// jobs' buttons, status bar) with a note of the folders handed to the FTP page, built on the
// headless layer, and a runner that pumps the user-interface loop through the test driver while
// a job thread works, as the program's message loop does.
#pragma once
#include "core/fnParam.h"
#include "core/langTexts.h"
#include "platform/platform.h"
#include "platform/testing/driver.h"
#include "platform/win.h"
#include "tests/ftpPageDouble.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

struct TransferUi {
  TransferUi() {
    WNDCLASS wc{};
    wc.lpfnWndProc = FtpPageDouble::proc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "OvTransferTestMain";
    RegisterClass(&wc);
    HINSTANCE inst = GetModuleHandle(nullptr);
    widget.hMainWnd = CreateWindowEx(0, "OvTransferTestMain", "Ostravell", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                     nullptr, nullptr, inst, nullptr);
    widget.hStatusBar = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD, 0, 0, 0, 0, widget.hMainWnd, nullptr, inst, nullptr);
    int parts[] = {200, -1};
    SendMessage(widget.hStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    widget.hFtpLog = CreateWindowEx(0, "EDIT", "", WS_CHILD | ES_MULTILINE, 0, 0, 400, 300, widget.hMainWnd,
                                    reinterpret_cast<HMENU>(993), inst, nullptr);
    widget.hSettingsDir = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 400, 20, widget.hMainWnd,
                                         reinterpret_cast<HMENU>(984), inst, nullptr);
    widget.hBackupDir = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 400, 20, widget.hMainWnd,
                                       reinterpret_cast<HMENU>(982), inst, nullptr);
    ftpPage.attach(widget.hMainWnd);
    // The handler greys the button that starts a job.
    const struct {
      HWND *button;
      const char *caption;
      int id;
    } buttons[] = {{&widget.hFtpPut, "PC => STB", 991},
                   {&widget.hFtpGet, "PC <= STB", 992},
                   {&widget.hSendCfg, "Send", 995},
                   {&widget.hInstall, "Install", 996}};
    for (const auto &b : buttons)
      *b.button = CreateWindowEx(0, "BUTTON", b.caption, WS_CHILD | WS_DISABLED, 0, 0, 80, 20, widget.hMainWnd,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(b.id)), inst, nullptr);
    param.cfgParam = &cfg;
    param.MsgLang = &lang;
    param.Widget = &widget;
  }

  ~TransferUi() {
    driver.expectAllAnswersUsed();
    platform::reset();
  }

  // Runs job on a thread of its own, serving the window's messages meanwhile.
  DWORD run(DWORD (*job)(LPVOID), int limitMs = 30000) {
    std::atomic<bool> done{false};
    DWORD code = 99;
    std::thread worker([&] {
      code = job(&param);
      done = true;
    });
    driver.pumpUntil([&] { return done.load(); }, limitMs, "the end of the job");
    worker.join();
    return code;
  }

  std::string log() const { return driver.text(widget.hFtpLog); }
  std::string status(int part) const { return driver.statusText(widget.hStatusBar, part); }
  int cursor() const { return driver.cursorId(widget.hMainWnd); }

  uitest::Driver driver;
  T_cfgStruct cfg{};
  LangStruct lang = langEnglish;
  T_Widget widget{};
  T_FnPARAM param{};
  FtpPageDouble ftpPage;
};
