// Visibility, enabling, position and size.
#include <cstring>

#include "platform/host.h"
#include "platform/model.h"
#include "platform/threadCalls.h"

using namespace platform;

namespace {

// Window calls that change the model run on the window's own thread.
#define ON_OWNER(hwnd, call)                                                  \
  do {                                                                        \
    if (!findWindow(hwnd)) return 0;                                          \
    if (!ownsWindow(hwnd)) return runOnOwner(hwnd, [=] { return (LRESULT)(call); }); \
  } while (0)

// Returns the focused window when it is hwnd or lies below it, found by walking GetParent upward;
// otherwise returns null. GetParent falls back to the owner, so focus in a window owned by hwnd
// also counts.
HWND focusHolderWithin(HWND hwnd) {
  HWND focus = GetFocus();
  for (HWND h = focus; h; h = GetParent(h))
    if (h == hwnd) return focus;
  return nullptr;
}

// Adds x and y up the parent chain to get screen coordinates. A child at (5,5) inside a window at
// (100,50) has origin (105,55). Owners are not followed.
POINT origin(HWND hwnd) {
  POINT p{0, 0};
  for (std::shared_ptr<Window> w = findWindow(hwnd); w; w = findWindow(w->parent)) {
    p.x += w->x;
    p.y += w->y;
  }
  return p;
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  // ON_OWNER returns 0 for an unknown handle. If another thread owns the window, it runs the call
  // there and returns that result.
  ON_OWNER(hwnd, ShowWindow(hwnd, cmdShow));
  std::shared_ptr<Window> w = findWindow(hwnd);
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  // Any command other than SW_HIDE counts as showing.
  bool show = cmdShow != SW_HIDE;
  // If nothing changes, the previous state is returned and no message is sent.
  if (show == wasVisible) return wasVisible;
  // Hiding a window that holds focus, directly or in a descendant, first moves focus to its
  // parent. A top-level window clears focus instead.
  if (!show && focusHolderWithin(hwnd)) SetFocus(w->parent ? w->parent : nullptr);
  callWindowProc(hwnd, WM_SHOWWINDOW, show, 0);
  if (std::shared_ptr<Window> still = findWindow(hwnd)) {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    // The bit changes only after WM_SHOWWINDOW, so the handler still sees the old style. The
    // window is looked up again because the handler may have destroyed it.
    if (show)
      still->style |= WS_VISIBLE;
    else
      still->style &= ~WS_VISIBLE;
  }
  changed(hwnd);
  return wasVisible;
}

BOOL UpdateWindow(HWND hwnd) {
  ON_OWNER(hwnd, UpdateWindow(hwnd));
  // WM_PAINT goes straight to the window procedure, whether or not anything was invalidated.
  callWindowProc(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT *, BOOL) {
  if (!findWindow(hwnd)) return FALSE;
  // The whole window is marked changed, whatever rectangle is passed.
  changed(hwnd);
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  ON_OWNER(hwnd, EnableWindow(hwnd, enable));
  std::shared_ptr<Window> w = findWindow(hwnd);
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // The return value is the previous disabled state. Asking for the current state returns early,
  // with no WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled;
  // Disabling clears focus entirely, where ShowWindow hands it to the parent.
  if (!enable && focusHolderWithin(hwnd)) SetFocus(nullptr);
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    if (enable)
      w->style &= ~WS_DISABLED;
    else
      w->style |= WS_DISABLED;
  }
  // Unlike ShowWindow, the style changes before the message, so the WM_ENABLE handler sees the new
  // state.
  callWindowProc(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  changed(hwnd);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Window> w = findWindow(hwnd);
  // Only the window's own WS_DISABLED bit is checked; its parents are not.
  return w && !(w->style & WS_DISABLED);
}

BOOL IsWindowVisible(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return FALSE;
  // A window counts as visible only if it and each of its parents carry WS_VISIBLE. Owners are not
  // checked.
  for (; w; w = findWindow(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  ON_OWNER(hwnd, MoveWindow(hwnd, x, y, width, height, repaint));
  std::shared_ptr<Window> w = findWindow(hwnd);
  // WM_SIZE is sent even when the geometry is unchanged, but changed is called only when it
  // differs.
  const bool moved = w->x != x || w->y != y || w->width != width || w->height != height;
  w->x = x;
  w->y = y;
  w->width = width;
  w->height = height;
  // MAKELPARAM puts width in the low word and height in the high word.
  callWindowProc(hwnd, WM_SIZE, 0, MAKELPARAM(width, height));
  if (moved) changed(hwnd);
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return FALSE;
  // SWP_NOMOVE and SWP_NOSIZE substitute the current values, so MoveWindow always gets all four
  // numbers. MoveWindow moves the call to the owning thread itself.
  if (flags & SWP_NOMOVE) {
    x = w->x;
    y = w->y;
  }
  if (flags & SWP_NOSIZE) {
    cx = w->width;
    cy = w->height;
  }
  MoveWindow(hwnd, x, y, cx, cy, TRUE);
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOW);
  // When both show and hide flags are set, hide runs last, so the window ends up hidden.
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w || !rect) return FALSE;
  // The window rectangle is in screen coordinates, measured from origin.
  POINT p = origin(hwnd);
  *rect = RECT{p.x, p.y, p.x + w->width, p.y + w->height};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  // The client rectangle is the full size; no frame or bar is subtracted.
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->width, w->height};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  if (!findWindow(hwnd) || !point) return FALSE;
  POINT p = origin(hwnd);
  point->x += p.x;
  point->y += p.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  if (!findWindow(hwnd) || !point) return FALSE;
  POINT p = origin(hwnd);
  point->x -= p.x;
  point->y -= p.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  // A null handle stands for the screen, whose origin is (0,0).
  POINT a = from ? origin(from) : POINT{0, 0};
  POINT b = to ? origin(to) : POINT{0, 0};
  for (UINT i = 0; points && i < count; i++) {
    points[i].x += a.x - b.x;
    points[i].y += a.y - b.y;
  }
  // Each offset is cut to 16 bits, with x in the low word. Mapping from origin (105,55) to
  // (100,50) adds 5 to each point and returns MAKELONG(5,5).
  return MAKELONG((WORD)(a.x - b.x), (WORD)(a.y - b.y));
}
