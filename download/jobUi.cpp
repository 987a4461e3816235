#include "download/jobUi.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr int JOB_TEXT_SIZE = 1024;
}

void jobStatus(T_Widget *w, int part, const char *text) {
  SendMessage(w->hStatusBar, SB_SETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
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
  SetWindowText(label, text);
}

void jobProgress(T_Widget *w, int pos) {
  SendMessage(w->hProgDown, PBM_SETPOS, static_cast<WPARAM>(pos), 0);
}

int jobBox(T_Widget *w, const char *text, const char *caption, UINT icon) {
  return MessageBox(w->hMainWnd, text, caption, MB_OK | icon);
}
