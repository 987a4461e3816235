#include "download/jobUi.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/threadCalls.h"

namespace {
constexpr int JOB_TEXT_SIZE = 1024;
}

// The status, the labels and the bar are handed to the window's thread without waiting for it: a
// round trip to it for each, hundreds in a download, kept the job from the rows it has and the
// server waiting for its next statement. The window applies them in order, before any box the job
// shows later or any change it makes by a call that waits.
void jobStatus(T_Widget *w, int part, const char *text) {
  const HWND bar = w->hStatusBar;
  platform::postToOwner(bar, [bar, part, text = std::string(text)] {
    SendMessage(bar, SB_SETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
  });
}

void jobStatusf(T_Widget *w, int part, const char *fmt, ...) {
  char text[JOB_TEXT_SIZE];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  jobStatus(w, part, text);
}

void jobLabel(HWND label, const char *fmt, ...) {
  char text[JOB_TEXT_SIZE];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  platform::postToOwner(label, [label, text = std::string(text)] { SetWindowText(label, text.c_str()); });
}

void jobProgress(T_Widget *w, int pos) {
  const HWND bar = w->hProgDown;
  platform::postToOwner(bar, [bar, pos] { SendMessage(bar, PBM_SETPOS, static_cast<WPARAM>(pos), 0); });
}

int jobBox(T_Widget *w, const char *text, const char *caption, UINT icon) {
  return MessageBox(w->hMainWnd, text, caption, MB_OK | icon);
}
