/*
 * Swaps in new window procedures on Widget's status bar and generate bar that record each
 * SB_SETTEXT text and PBM_SETPOS position, then pass the message on to the procedure they
 * replaced. The static procedures find the live recorder through a file-level pointer, so only one
 * can record at a time. The destructor puts the old procedures back.
 */
#include "tests/writers/shownHistory.h"

#include "core/widgetTable.h"

namespace {
ShownHistory *recording = nullptr;
}

ShownHistory::ShownHistory()
    : oldStatus(reinterpret_cast<WNDPROC>(SetWindowLongPtr(Widget.hStatusBar, GWLP_WNDPROC,
                                                           reinterpret_cast<LONG_PTR>(statusProc)))),
      oldProgress(reinterpret_cast<WNDPROC>(SetWindowLongPtr(Widget.hProgGen, GWLP_WNDPROC,
                                                             reinterpret_cast<LONG_PTR>(progressProc)))) {
  recording = this;
}

ShownHistory::~ShownHistory() {
  SetWindowLongPtr(Widget.hStatusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldStatus));
  SetWindowLongPtr(Widget.hProgGen, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProgress));
  recording = nullptr;
}

LRESULT ShownHistory::statusProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == SB_SETTEXT) {
    // A null text is recorded as empty. Part 0 goes to words; every other part goes to details.
    const std::string text = l ? reinterpret_cast<const char *>(l) : "";
    (LOWORD(w) == 0 ? recording->words : recording->details).push_back(text);
  }
  return CallWindowProc(recording->oldStatus, h, m, w, l);
}

LRESULT ShownHistory::progressProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // The new position arrives in wParam.
  if (m == PBM_SETPOS) recording->progress.push_back(int(w));
  return CallWindowProc(recording->oldProgress, h, m, w, l);
}
