#include "transfer/FtpLog.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {
// Jobs on several threads append to the same window; reading and rewriting its text is one step.
// The window itself is set by each job at its start, so it is read and set under the lock too.
std::mutex logMutex;
HWND edFtpLog;
} // namespace

void SetFtpLogWindow(HWND window) {
  std::lock_guard<std::mutex> lock(logMutex);
  edFtpLog = window;
}

void DisplayString(const char *a, const char *b, const char *c, int raw) {
  std::string piece = raw ? std::string(a) + b + c : std::string(a) + " " + b + " " + c;
  if (!raw) piece.insert(0, "\r\n");

  std::lock_guard<std::mutex> lock(logMutex);
  int length = GetWindowTextLength(edFtpLog);
  char *text = static_cast<char *>(std::malloc(static_cast<size_t>(length) + piece.size() + 1));
  if (!text) {
    MessageBox(nullptr, "DisplayString(): Memory allocation Error.", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  int got = GetWindowText(edFtpLog, text, length + 1);
  std::memcpy(text + got, piece.c_str(), piece.size() + 1);
  SetWindowText(edFtpLog, text);
  SendMessage(edFtpLog, WM_VSCROLL, SB_BOTTOM, 0);
  std::free(text);
}

void ResetFtpLog(const char *text) {
  std::lock_guard<std::mutex> lock(logMutex);
  SetWindowText(edFtpLog, text);
}
