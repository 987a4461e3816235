// Keyboard focus, mouse capture and the cursor.
#include <atomic>

#include "platform/host.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"

using namespace platform;

namespace {

// The model's focus, capture and active windows, read and written under modelLock; readers check
// them with findWindow because a stored window may since have been destroyed.
HWND focusWindow = nullptr;
HWND captureWindow = nullptr;
HWND activeWindow = nullptr;
// Atomic because ShowCursor changes it without taking modelLock.
std::atomic<int> cursorCount{0};
HCURSOR currentCursor = nullptr;

}  // namespace

namespace platform {

// A null handle clears all focus, capture and cursor state; any other handle clears only the slots
// that still name it.
void forgetFocusAndCapture(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (!hwnd) {
    focusWindow = captureWindow = activeWindow = nullptr;
    cursorCount = 0;
    currentCursor = nullptr;
    return;
  }
  if (focusWindow == hwnd) focusWindow = nullptr;
  if (captureWindow == hwnd) captureWindow = nullptr;
  if (activeWindow == hwnd) activeWindow = nullptr;
}

int cursorShowCount() { return cursorCount; }

}  // namespace platform

HWND SetFocus(HWND hwnd) {
  if (hwnd && !findWindow(hwnd)) return nullptr;
  // For a window this thread does not own, the whole call runs through runOnOwner and its result
  // comes back as the old focus.
  if (hwnd && !ownsWindow(hwnd)) return (HWND)runOnOwner(hwnd, [=] { return (LRESULT)SetFocus(hwnd); });
  HWND old;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    old = focusWindow;
    // Focusing the window that already has the focus sends no messages.
    if (old == hwnd) return old;
    focusWindow = hwnd;
  }
  // The messages go out after the lock block ends, and WM_KILLFOCUS goes to the old window only if
  // it still exists.
  if (findWindow(old)) callWindowProc(old, WM_KILLFOCUS, (WPARAM)hwnd, 0);
  // A WM_KILLFOCUS handler may have moved the focus elsewhere; WM_SETFOCUS is sent only when hwnd
  // still has it.
  if (hwnd && GetFocus() == hwnd) callWindowProc(hwnd, WM_SETFOCUS, (WPARAM)old, 0);
  changed(hwnd);
  return old;
}

HWND GetFocus() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // A focus window that has been destroyed is dropped here, so later calls see no focus.
  if (!findWindow(focusWindow)) focusWindow = nullptr;
  return focusWindow;
}

HWND GetActiveWindow() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return findWindow(activeWindow) ? activeWindow : nullptr;
}

// Only records the window as active; no activation messages are sent.
BOOL SetForegroundWindow(HWND hwnd) {
  if (!findWindow(hwnd)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  activeWindow = hwnd;
  return TRUE;
}

HWND SetCapture(HWND hwnd) {
  if (!findWindow(hwnd)) return nullptr;
  HWND old;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    old = captureWindow;
    captureWindow = hwnd;
  }
  // The previous holder is told it lost the capture, with the new holder in lParam; taking the
  // capture again sends nothing.
  if (old && old != hwnd) SendMessageA(old, WM_CAPTURECHANGED, 0, (LPARAM)hwnd);
  return old;
}

BOOL ReleaseCapture() {
  HWND old;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    old = captureWindow;
    captureWindow = nullptr;
  }
  if (old) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return findWindow(captureWindow) ? captureWindow : nullptr;
}

// Returns the new count: starting at 0, one hide gives -1 and a later show gives 0 again.
int ShowCursor(BOOL show) { return show ? ++cursorCount : --cursorCount; }

// Only records the cursor and returns the previous one.
HCURSOR SetCursor(HCURSOR cursor) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  HCURSOR old = currentCursor;
  currentCursor = cursor;
  return old;
}
