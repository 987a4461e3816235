// Controls by id, parents and siblings, class names, the window and class longs, menu bars.
#include <algorithm>
#include <cstring>

#include "platform/host.h"
#include "platform/model.h"

using namespace platform;

// Only direct children are searched, in the order they were added. With duplicate ids, the
// earliest child wins.
HWND GetDlgItem(HWND dialog, int id) {
  std::shared_ptr<Window> w = findWindow(dialog);
  if (!w) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  for (HWND child : w->children) {
    std::shared_ptr<Window> c = findWindow(child);
    if (c && c->id == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  return w ? w->id : 0;
}

HWND GetParent(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return nullptr;
  // A child gets its parent. Any other window gets its owner, which is null for an unowned
  // top-level window.
  return w->parent ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // GW_OWNER and GW_CHILD are answered from the window itself. The sibling commands need the
  // parent's child list, so a top-level window gets null for them.
  if (cmd == GW_OWNER) return w->owner;
  // GW_CHILD returns the first child that was added.
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  std::shared_ptr<Window> parent = findWindow(w->parent);
  if (!parent) return nullptr;
  const std::vector<HWND> &list = parent->children;
  // i ends at the window's index in its parent's list. For list {A, B, C} and hwnd B, i is 1, so
  // GW_HWNDNEXT gives C and GW_HWNDPREV gives A.
  size_t i = 0;
  while (i < list.size() && list[i] != hwnd) i++;
  switch (cmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // The last sibling has no next sibling and the first has no previous one, so both cases return
    // null.
    case GW_HWNDNEXT: return i + 1 < list.size() ? list[i + 1] : nullptr;
    case GW_HWNDPREV: return i > 0 ? list[i - 1] : nullptr;
  }
  return nullptr;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  // A null buffer or a maxCount of zero or less writes nothing and returns 0.
  if (!w || !buffer || maxCount <= 0) return 0;
  std::string name = w->windowClass->name;
  // One byte is kept for the terminator. With maxCount 4 and the name "BUTTON", "BUT" is copied
  // and 3 is returned; the count does not include the terminator.
  size_t n = std::min(name.size(), (size_t)maxCount - 1);
  memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  return (int)n;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return (LONG_PTR)w->proc;
    case GWL_HINSTANCE: return (LONG_PTR)w->instance;
    // Uses the same rule as GetParent: the parent first, then the owner.
    case GWL_HWNDPARENT: return (LONG_PTR)(w->parent ? w->parent : w->owner);
    case GWL_ID: return w->id;
    case GWL_STYLE: return (LONG_PTR)w->style;
    case GWL_EXSTYLE: return (LONG_PTR)w->exStyle;
    case GWL_USERDATA: return w->userData;
  }
  return 0;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The old value is read through the getter, which gives the return value and the baseline for
  // the change test. Indexes the getter knows but this switch does not, such as GWL_HWNDPARENT,
  // fall to default and return 0 without changing anything.
  LONG_PTR old = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: w->proc = (WNDPROC)value; break;
    case GWL_HINSTANCE: w->instance = (HINSTANCE)value; break;
    case GWL_ID: w->id = (int)value; break;
    case GWL_STYLE: w->style = (DWORD)value; break;
    case GWL_EXSTYLE: w->exStyle = (DWORD)value; break;
    case GWL_USERDATA: w->userData = value; break;
    default: return 0;
  }
  // changed is called only when the stored value really differs, so setting the same style twice
  // reports nothing the second time.
  if (GetWindowLongPtrA(hwnd, index) != old) changed(hwnd);
  return old;
}

// The 32-bit forms narrow the pointer-sized value with a cast.
LONG GetWindowLongA(HWND hwnd, int index) { return (LONG)GetWindowLongPtrA(hwnd, index); }
LONG SetWindowLongA(HWND hwnd, int index, LONG value) { return (LONG)SetWindowLongPtrA(hwnd, index, value); }

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // Every window whose windowClass points at the same object shares this class data. A set through
  // one window changes it for all of them, but changed is passed only hwnd.
  WindowClass &c = *w->windowClass;
  switch (index) {
    case GCL_HBRBACKGROUND: return (ULONG_PTR)c.background;
    case GCL_HCURSOR: return (ULONG_PTR)c.cursor;
    case GCL_HICON: return (ULONG_PTR)c.icon;
    case GCLP_HICONSM: return (ULONG_PTR)c.iconSmall;
    case GCL_STYLE: return c.style;
  }
  return 0;
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  ULONG_PTR old = GetClassLongPtrA(hwnd, index);
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    WindowClass &c = *w->windowClass;
    switch (index) {
      case GCL_HBRBACKGROUND: c.background = (HBRUSH)value; break;
      case GCL_HCURSOR: c.cursor = (HCURSOR)value; break;
      case GCL_HICON: c.icon = (HICON)value; break;
      case GCLP_HICONSM: c.iconSmall = (HICON)value; break;
      case GCL_STYLE: c.style = (UINT)value; break;
      default: return 0;
    }
  }
  // As with the window longs, changed is called only when the value differs from the old one.
  if (GetClassLongPtrA(hwnd, index) != old) changed(hwnd);
  return old;
}

DWORD GetClassLongA(HWND hwnd, int index) { return (DWORD)GetClassLongPtrA(hwnd, index); }
DWORD SetClassLongA(HWND hwnd, int index, LONG value) { return (DWORD)SetClassLongPtrA(hwnd, index, value); }

HMENU GetMenu(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  // A child has no menu bar, because its menu argument became its id at creation.
  return w && !w->parent ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w || w->parent) return FALSE;
  changeTo(hwnd, w->menu, menu);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!findWindow(hwnd)) return FALSE;
  // Redrawing the menu bar only marks the window as changed.
  changed(hwnd);
  return TRUE;
}
