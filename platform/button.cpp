// BUTTON: push buttons, check boxes, radio buttons and group boxes.
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

namespace {

// Per-button state kept in the window's data. check is 0, 1 or, for BS_AUTO3STATE, 2. pushed holds
// from a button-down until its button-up.
struct ButtonData : ControlData {
  int check = BST_UNCHECKED;
  bool pushed = false;
};

DWORD typeOf(const Window &w) { return w.style & BS_TYPEMASK; }

// Unchecks the other automatic radio buttons of the group: the siblings from the nearest
// WS_GROUP control at or before this one up to the next WS_GROUP control, in creation order.
void uncheckGroup(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  std::shared_ptr<Window> parent = findWindow(w ? w->parent : nullptr);
  if (!parent) return;
  std::vector<HWND> siblings;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    siblings = parent->children;
  }
  size_t self = 0;
  while (self < siblings.size() && siblings[self] != hwnd) self++;
  size_t first = self;
  // Walks back to the nearest WS_GROUP sibling. If there is none, first stops at index 0, the
  // parent's first child.
  while (first > 0) {
    std::shared_ptr<Window> s = findWindow(siblings[first]);
    if (s && (s->style & WS_GROUP)) break;
    first--;
  }
  for (size_t i = first; i < siblings.size(); i++) {
    std::shared_ptr<Window> s = findWindow(siblings[i]);
    if (!s) continue;
    // A WS_GROUP control after this one starts the next group and ends the walk.
    if (i > self && (s->style & WS_GROUP)) break;
    if (i != self && sameClassName(s->windowClass->name, WC_BUTTON) && typeOf(*s) == BS_AUTORADIOBUTTON)
      SendMessageA(siblings[i], BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// A completed click: automatic buttons change state before the parent hears of it.
void clicked(HWND hwnd, Window &w, ButtonData &data) {
  switch (typeOf(w)) {
    case BS_AUTOCHECKBOX:
      changeTo(hwnd, data.check, data.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      // (check + 1) % 3 cycles 0, 1, 2 and back to 0.
      changeTo(hwnd, data.check, (data.check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      changeTo(hwnd, data.check, BST_CHECKED);
      uncheckGroup(hwnd);
      break;
  }
  notifyParentCommand(hwnd, BN_CLICKED);
}

}  // namespace

LRESULT buttonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The data is made on WM_NCCREATE. Earlier messages, and windows whose data is of another type,
  // go to DefWindowProcA.
  if (msg == WM_NCCREATE) w->data = std::make_unique<ButtonData>();
  auto *data = dynamic_cast<ButtonData *>(w->data.get());
  if (!data) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case BM_GETCHECK:
      return data->check;
    case BM_SETCHECK:
      changeTo(hwnd, data->check, (int)wParam);
      return 0;
    case BM_GETSTATE:
      return data->check | (data->pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      data->pushed = wParam != 0;
      return 0;
    case BM_SETSTYLE:
      // Only the low word of the style is replaced from wParam; the high word keeps its
      // window-style bits.
      changeTo(hwnd, w->style, (w->style & ~0xFFFFu) | (DWORD)(wParam & 0xFFFF));
      return 0;
    case BM_CLICK:
      if (!acceptsInput(hwnd)) return 0;
      // A simulated down-up pair, so BM_CLICK takes the same path as a mouse click, through pushed
      // to clicked.
      SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (typeOf(*w) == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      // SetFocus can run other windows' code first, so pushed is set only if the window is still
      // found.
      if (findWindow(hwnd)) data->pushed = true;
      return 0;
    case WM_LBUTTONUP:
      // A button-up with no button-down before it on this button, such as on a group box, is not a
      // click.
      if (!data->pushed) return 0;
      data->pushed = false;
      clicked(hwnd, *w, *data);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
