// User actions.
#include "platform/input.h"

#include "platform/controls.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"

namespace platform::input {

namespace {

// Runs `action` on the control's thread when the control takes input.
bool act(HWND hwnd, std::function<bool()> action) {
  // An unknown handle fails here, before anything is queued to an owner thread.
  if (!findWindow(hwnd)) return false;
  // acceptsInput is checked again on the owner thread, since the control may have been hidden or
  // disabled in the meantime; a nonzero result means the action ran and succeeded.
  return runOnOwner(hwnd, [=]() -> LRESULT { return acceptsInput(hwnd) && action(); }) != 0;
}

// TVM_GETITEMRECT takes the item handle in the first bytes of the rectangle, so `item` is stored
// there before each request; with TRUE it returns only the label's rectangle.
bool scrollIntoView(HWND tree, HTREEITEM item, RECT *label) {
  *(HTREEITEM *)label = item;
  if (!SendMessageA(tree, TVM_GETITEMRECT, TRUE, (LPARAM)label)) return false;
  RECT client;
  GetClientRect(tree, &client);
  // A label above or below the client area is scrolled into view by making it the first visible
  // item; the rectangle is then read again, because the first read overwrote the stored handle.
  if (label->top < 0 || label->bottom > client.bottom) {
    SendMessageA(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, (LPARAM)item);
    *(HTREEITEM *)label = item;
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, (LPARAM)label);
  }
  return true;
}

// A mouse message at a point of the tree, delivered to the window that captured the mouse.
void mouseAt(HWND tree, UINT msg, WPARAM keys, POINT pt) {
  // While a window has captured the mouse, the message goes to that window, with the point mapped
  // from tree coordinates to that window's coordinates.
  HWND target = GetCapture() ? GetCapture() : tree;
  MapWindowPoints(tree, target, &pt, 1);
  SendMessageA(target, msg, keys, MAKELPARAM(pt.x, pt.y));
}

}  // namespace

// Presses and releases at client point (0,0); MK_LBUTTON is set only on the press because no
// button is held on the release.
bool click(HWND control) {
  return act(control, [=] {
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageA(control, WM_LBUTTONUP, 0, 0);
    return true;
  });
}

bool typeText(HWND edit, const std::string &text) {
  return act(edit, [=] {
    // A press gives the edit focus first when it lacks it.
    if (GetFocus() != edit) SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    for (char c : text) {
      // Checked before every character because a handler may disable the edit or move focus;
      // characters already typed stay typed when this returns false.
      if (!acceptsInput(edit) || GetFocus() != edit) return false;
      SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)c, 1);
    }
    return true;
  });
}

bool selectAll(HWND edit) {
  return act(edit, [=] {
    if (GetFocus() != edit) SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    // The result is whether the edit still holds focus after the selection.
    return GetFocus() == edit;
  });
}

bool paste(HWND edit, const std::string &text) {
  return act(edit, [=] {
    if (GetFocus() != edit) SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // Puts the text on the clipboard, replacing its contents, and then the edit pastes from there.
    setClipboardText(text);
    SendMessageA(edit, WM_PASTE, 0, 0);
    return true;
  });
}

bool pressKey(HWND control, int virtualKey) {
  return act(control, [=] {
    SetFocus(control);
    // The lParam of 1 is a repeat count of one keystroke.
    SendMessageA(control, WM_KEYDOWN, (WPARAM)virtualKey, 1);
    SendMessageA(control, WM_KEYUP, (WPARAM)virtualKey, 1);
    return true;
  });
}

bool chooseComboItem(HWND combo, int index) {
  return act(combo, [=] { return SendMessageA(combo, OV_CB_CHOOSE, (WPARAM)index, 0) != 0; });
}

bool clickListItem(HWND list, int index) {
  return act(list, [=] { return SendMessageA(list, OV_LB_CLICK, (WPARAM)index, 0) != 0; });
}

bool doubleClickListItem(HWND list, int index) {
  return act(list, [=] { return SendMessageA(list, OV_LB_DBLCLK, (WPARAM)index, 0) != 0; });
}

bool chooseTab(HWND tab, int index) {
  return act(tab, [=] { return SendMessageA(tab, OV_TC_CHOOSE, (WPARAM)index, 0) != 0; });
}

bool chooseMenuItem(HWND window, UINT id) {
  return act(window, [=] {
    MenuItem item;
    // A command that is missing, grayed or disabled is refused without posting anything.
    if (!findMenuItem(GetMenu(window), id, &item) || (item.flags & (MF_GRAYED | MF_DISABLED))) return false;
    // Posted, not sent, so the command is handled later by the message loop; true means only that
    // it was queued.
    return PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0) != 0;
  });
}

bool clickTreeItem(HWND tree, HTREEITEM item) {
  return act(tree, [=] {
    RECT label;
    // The label must be visible before the click, which may scroll the tree.
    if (!scrollIntoView(tree, item, &label)) return false;
    SendMessageA(tree, OV_TV_CLICK, 0, (LPARAM)item);
    return true;
  });
}

bool dragTreeItem(HWND tree, HTREEITEM source, HTREEITEM destination) {
  return act(tree, [=] {
    RECT label;
    if (!scrollIntoView(tree, source, &label)) return false;
    // Presses 2 pixels inside the label's left edge at its vertical middle; a label {10,32,60,48}
    // gives (12,40).
    POINT start{label.left + 2, (label.top + label.bottom) / 2};
    // False when the tree refuses to start the drag.
    if (!SendMessageA(tree, OV_TV_BEGINDRAG, MAKEWPARAM(start.x, start.y), (LPARAM)source)) return false;
    if (!scrollIntoView(tree, destination, &label)) return false;
    POINT end{label.left + 2, (label.top + label.bottom) / 2};
    // Moves halfway first and then onto the target, as the mouse would: from (12,40) to (12,120)
    // the first move lands at (12,80).
    mouseAt(tree, WM_MOUSEMOVE, MK_LBUTTON, POINT{(start.x + end.x) / 2, (start.y + end.y) / 2});
    mouseAt(tree, WM_MOUSEMOVE, MK_LBUTTON, end);
    mouseAt(tree, WM_LBUTTONUP, 0, end);
    return true;
  });
}

bool closeWindow(HWND window) {
  return act(window, [=] {
    // Whether the window really closes is up to its window procedure's handling of WM_CLOSE.
    SendMessageA(window, WM_CLOSE, 0, 0);
    return true;
  });
}

}  // namespace platform::input
