// Everything a writer job showed on the status bar and the generate bar, in the order it came;
// the driver tells only what the controls show last. Records while it lives, one at a time.
#pragma once
#include <string>
#include <vector>

#include "platform/win.h"

class ShownHistory {
public:
  ShownHistory();  // on the controls of Widget
  ~ShownHistory();
  ShownHistory(const ShownHistory &) = delete;
  ShownHistory &operator=(const ShownHistory &) = delete;

  std::vector<std::string> words;    // status part 0
  std::vector<std::string> details;  // status part 1
  std::vector<int> progress;         // the generate bar's positions

private:
  static LRESULT statusProc(HWND h, UINT m, WPARAM w, LPARAM l);
  static LRESULT progressProc(HWND h, UINT m, WPARAM w, LPARAM l);
  WNDPROC oldStatus, oldProgress;
};
