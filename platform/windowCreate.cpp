// Creating and destroying windows.
#include <algorithm>

#include "platform/host.h"
#include "platform/model.h"
#include "platform/threadCalls.h"

using namespace platform;

namespace {

// Destroys a window and everything below it depth-first. Owned top-level windows go first, then
// WM_DESTROY goes to this window, then each child is destroyed recursively, then WM_NCDESTROY is
// sent. Last, the handle leaves its parent's child list and the window table.
void destroyTree(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  // The destroying flag makes a repeated call return at once, for example when a WM_DESTROY
  // handler calls DestroyWindow on the same handle, so no message is sent twice.
  if (!w || w->destroying) return;
  w->destroying = true;
  // Owned top-level windows (tooltips, dialogs) go first, as on Windows.
  for (auto &other : allWindows())
    if (other->owner == hwnd && !other->parent) DestroyWindow(other->self);
  if (w->style & WS_VISIBLE) w->style &= ~WS_VISIBLE;
  forgetFocusAndCapture(hwnd);
  callWindowProc(hwnd, WM_DESTROY, 0, 0);
  std::vector<HWND> children;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    // The child list is copied under the lock and walked without it. Each recursive call erases
    // its own handle from this window's list at its end, so walking the live vector would
    // invalidate the loop.
    children = w->children;
  }
  for (HWND child : children) destroyTree(child);
  callWindowProc(hwnd, WM_NCDESTROY, 0, 0);
  if (w->menu) DestroyMenu(w->menu);
  // This lock lasts to the end of the function. It covers both the erase from the parent's list
  // and the removal from the table.
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (std::shared_ptr<Window> parent = findWindow(w->parent)) {
    auto &list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  }
  // Once the handle is removed, findWindow(hwnd) finds nothing. CreateWindowExA relies on that
  // check after WM_NCCREATE and WM_CREATE.
  windowTable().remove((uintptr_t)hwnd);
}

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  // A parent that belongs to another thread makes the whole call run again on that thread. The
  // strings are captured as std::string copies, so the lambda does not keep the caller's pointers.
  // An integer-resource class name becomes an empty string.
  if (parent && !ownsWindow(parent)) {
    if (!findWindow(parent)) return nullptr;
    std::string cls = IS_INTRESOURCE(className) ? std::string() : std::string(className ? className : "");
    std::string name = windowName ? windowName : "";
    return (HWND)runOnOwner(parent, [=] {
      return (LRESULT)CreateWindowExA(exStyle, cls.c_str(), name.c_str(), style, x, y, width, height,
                                      parent, menu, instance, param);
    });
  }
  if (IS_INTRESOURCE(className)) return nullptr;
  std::shared_ptr<WindowClass> cls = findClass(className);
  if (!cls) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  // A child needs a live parent. A top-level window treats parent as its owner, which may be null.
  if (child && !findWindow(parent)) return nullptr;

  auto w = std::make_shared<Window>();
  w->windowClass = cls;
  w->proc = cls->proc;
  w->style = style;
  w->exStyle = exStyle;
  // CW_USEDEFAULT places the window at 0,0 and sizes it 100 by 100.
  w->x = x == CW_USEDEFAULT ? 0 : x;
  w->y = y == CW_USEDEFAULT ? 0 : y;
  w->width = width == CW_USEDEFAULT ? 100 : width;
  w->height = height == CW_USEDEFAULT ? 100 : height;
  w->instance = instance;
  w->thread = currentThread();
  if (child) {
    w->parent = parent;
    // For a child, the menu argument carries the control id that GetDlgItem matches: (HMENU)1001
    // gives id 1001. For a top-level window it is the menu bar.
    w->id = (int)(intptr_t)menu;
  } else {
    w->owner = parent;
    w->menu = menu;
  }
  HWND hwnd;
  {
    // The table entry and the parent's child-list entry are added under one lock. Readers that
    // hold the model lock therefore see both or neither.
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    hwnd = (HWND)windowTable().add(w);
    w->self = hwnd;
    if (std::shared_ptr<Window> p = findWindow(w->parent)) p->children.push_back(hwnd);
  }

  // The fields follow CREATESTRUCTA order, so height comes before width and y before x. The sizes
  // are the values after CW_USEDEFAULT was resolved.
  CREATESTRUCTA cs{param, instance, menu, parent, w->height, w->width, w->y, w->x, (LONG)style,
                   windowName, className, exStyle};
  // A zero result from WM_NCCREATE destroys the half-built window and fails the call.
  if (!callWindowProc(hwnd, WM_NCCREATE, 0, (LPARAM)&cs)) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!findWindow(hwnd)) return nullptr;
  LRESULT created = callWindowProc(hwnd, WM_CREATE, 0, (LPARAM)&cs);
  std::shared_ptr<Window> still = findWindow(hwnd);
  // A WM_CREATE handler may destroy the window or start tearing it down. Either case returns null
  // without a second destroy.
  if (!still || still->destroying) return nullptr;
  if (created == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // Only a window that is fully created gets passed to changed.
  changed(hwnd);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  if (!findWindow(hwnd)) return FALSE;
  // An unknown handle fails. A handle owned by another thread is destroyed on that thread, and its
  // result is returned.
  if (!ownsWindow(hwnd)) return (BOOL)runOnOwner(hwnd, [=] { return (LRESULT)DestroyWindow(hwnd); });
  destroyTree(hwnd);
  changed(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return findWindow(hwnd) ? TRUE : FALSE; }
