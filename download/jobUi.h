// How a download job reports: status-bar parts, the download progress bar, the counter labels
// and message boxes owned by the main window. Calls on null handles do nothing.
#pragma once
#include "core/widgetTable.h"

void jobStatus(T_Widget *w, int part, const char *text);
// FMT is one of the job's own formats; server texts only ever go in as arguments.
void jobStatusf(T_Widget *w, int part, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void jobLabel(HWND label, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void jobProgress(T_Widget *w, int pos);
int jobBox(T_Widget *w, const char *text, const char *caption, UINT icon);

// The download bar follows a single-precision accumulator: each tick shows its integer part,
// then adds the step of the current phase. The bar moves only when that part changes, so a
// download of many rows costs the window a hundred moves, not one a row.
struct JobProgress {
  void tick(T_Widget *w) {
    const int percent = static_cast<int>(value);
    if (percent != shown) jobProgress(w, percent);
    shown = percent;
    value += step;
  }
  float value = 0;
  float step = 0;
  int shown = -1;
};
