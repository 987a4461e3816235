// The window table, the class registry and the reset between tests.
#include "platform/model.h"

#include <strings.h>

#include <map>

#include "platform/controls.h"
#include "platform/headlessHost.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"

namespace platform {

namespace {

// RegisterClassExA inserts at the front, so findClass meets a program's class before a built-in
// class of the same name.
std::vector<std::shared_ptr<WindowClass>> &classes() {
  static auto *list = new std::vector<std::shared_ptr<WindowClass>>;
  return *list;
}

// The control classes of the layer, registered once and kept through resets.
const struct {
  const char *name;
  WNDPROC proc;
} builtInClasses[] = {
    {WC_BUTTON, buttonProc},          {WC_STATIC, staticProc},
    {WC_EDIT, editProc},              {WC_COMBOBOX, comboBoxProc},
    {WC_LISTBOX, listBoxProc},        {WC_TABCONTROL, tabControlProc},
    {STATUSCLASSNAME, statusBarProc}, {PROGRESS_CLASS, progressBarProc},
    {WC_TREEVIEW, treeViewProc},      {TOOLTIPS_CLASS, toolTipsProc},
    {FOLDER_DIALOG_CLASS, folderDialogProc},
};

}  // namespace

// Recursive, so a locked function may call others that lock again, as acceptsInput does through
// findWindow.
std::recursive_mutex &modelLock() {
  static auto *lock = new std::recursive_mutex;
  return *lock;
}

HandleTable<Window> &windowTable() {
  static auto *table = new HandleTable<Window>;
  return *table;
}

std::shared_ptr<Window> findWindow(HWND hwnd) {
  return lookUp(windowTable(), hwnd);
}

// A snapshot taken under the lock; callers iterate it without the lock, and later creations or
// removals do not change it.
std::vector<std::shared_ptr<Window>> allWindows() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::vector<std::shared_ptr<Window>> list;
  windowTable().forEach([&](const std::shared_ptr<Window> &w) { list.push_back(w); });
  return list;
}

// Any window with a null parent counts, owned windows included.
std::vector<HWND> topLevelWindows() {
  std::vector<HWND> list;
  for (auto &w : allWindows())
    if (!w->parent) list.push_back(w->self);
  return list;
}

// Case-insensitive comparison by strcasecmp; a null name never matches.
bool sameClassName(const std::string &a, const char *b) { return b && strcasecmp(a.c_str(), b) == 0; }

void registerBuiltInClasses() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // The built-ins are added together under the lock, so finding any one of them means all are
  // present; resetModel keeps them, so they are added once per process.
  for (auto &c : classes())
    if (c->builtIn) return;
  for (auto &entry : builtInClasses) {
    auto c = std::make_shared<WindowClass>();
    c->name = entry.name;
    c->proc = entry.proc;
    c->builtIn = true;
    classes().push_back(c);
  }
}

std::shared_ptr<WindowClass> findClass(const char *name) {
  if (!name) return nullptr;
  // Registering first lets a lookup made before any RegisterClass call still find the control
  // classes.
  registerBuiltInClasses();
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  for (auto &c : classes())
    if (sameClassName(c->name, name)) return c;
  return nullptr;
}

// Runs the procedure on the calling thread, whichever thread owns the window; the shared_ptr keeps
// the window record alive for the call.
LRESULT callWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

void notifyParentCommand(HWND control, UINT code) {
  std::shared_ptr<Window> w = findWindow(control);
  if (!w || !w->parent) return;
  // The control's id goes in the low word of wParam and the code in the high word; SendMessageA
  // carries the call to the parent's thread when another thread owns it.
  SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), (LPARAM)control);
}

// Fills the caller's header first so the parent sees which control sent it; no parent gives 0, the
// same as a parent that answers 0.
LRESULT notifyParent(HWND control, NMHDR *header, UINT code) {
  std::shared_ptr<Window> w = findWindow(control);
  if (!w || !w->parent) return 0;
  header->hwndFrom = control;
  header->idFrom = (UINT_PTR)w->id;
  header->code = code;
  return SendMessageA(w->parent, WM_NOTIFY, (WPARAM)w->id, (LPARAM)header);
}

bool acceptsInput(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return false;
  while (w) {
    if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED) || w->destroying) return false;
    // E.g. a visible, enabled button in a hidden dialog gives false; a null or stale parent handle
    // ends the walk with true.
    w = findWindow(w->parent);
  }
  return true;
}

void resetModel() {
  // Queues are cleared first, so calls still waiting in them finish with 0 and their senders are
  // released before the windows go.
  clearQueues();
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    windowTable().clear();
    auto &list = classes();
    std::vector<std::shared_ptr<WindowClass>> kept;
    // Program classes are dropped and the built-ins kept, so they are not registered again.
    for (auto &c : list)
      if (c->builtIn) kept.push_back(c);
    list = kept;
  }
  forgetFocusAndCapture(nullptr);
  clearMenus();
  clearGdi();
  clearImageLists();
  clearModules();
  clearTreeItems();
  headless().clear();
}

void reset() { resetModel(); }

}  // namespace platform

using namespace platform;

WORD RegisterClassExA(const WNDCLASSEXA *wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  registerBuiltInClasses();
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  for (auto &c : classes())
    if (sameClassName(c->name, wc->lpszClassName) && !c->builtIn) return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->iconSmall = wc->hIconSm;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  classes().insert(classes().begin(), c);
  // 0xC000 plus the class count after insertion, e.g. 0xC00C when the eleven built-ins are present
  // and this is the first program class.
  return (WORD)(0xC000 + classes().size());
}

WORD RegisterClassA(const WNDCLASSA *wc) {
  if (!wc) return 0;
  // Converted to the extended form with no small icon, so both entry points share one registration
  // path.
  WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra,
                 wc->hInstance, wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName,
                 wc->lpszClassName, nullptr};
  return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  auto &list = classes();
  for (auto it = list.begin(); it != list.end(); ++it) {
    // Built-in classes are never removed; the instance argument is ignored and the first match by
    // name, in any case, goes.
    if (!(*it)->builtIn && sameClassName((*it)->name, className)) {
      list.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}
