// The model: windows, window classes and the tables of every other kind of handle. It is the
// only truth about the user interface; hosts and the test driver read it, and only the thread
// that owns a window changes that window.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/handleTable.h"
#include "platform/win.h"

namespace platform {

// State of one control class, kept by its window procedure.
struct ControlData {
  virtual ~ControlData() = default;
};

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  bool builtIn = false;
};

struct Window {
  HWND self = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
  HWND parent = nullptr;  // the parent of a child window
  HWND owner = nullptr;   // the owner of a top-level window
  std::vector<HWND> children;  // in creation order, which is also the tab and group order
  int id = 0;
  HINSTANCE instance = nullptr;
  HMENU menu = nullptr;  // the menu bar of a top-level window
  LONG_PTR userData = 0;
  DWORD thread = 0;
  HFONT font = nullptr;
  HDC dc = nullptr;             // the control's device context for colour requests
  HBRUSH colourBrush = nullptr;  // the brush the parent answered the last colour request with
  bool destroying = false;
  // A list box that DlgDirList filled: its entries are file names, the file system's bytes.
  bool fileNames = false;
  std::unique_ptr<ControlData> data;
};

// Everything in the model is guarded by this lock for the short time of a lookup or change;
// it is never held while a window procedure runs.
std::recursive_mutex &modelLock();

// The object a handle names, read under the model lock; nothing for a null or stale handle.
template <class T, class Handle>
std::shared_ptr<T> lookUp(const HandleTable<T> &table, Handle handle) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return table.get((uintptr_t)handle);
}

std::shared_ptr<Window> findWindow(HWND hwnd);
HandleTable<Window> &windowTable();
std::vector<std::shared_ptr<Window>> allWindows();
std::vector<HWND> topLevelWindows();

std::shared_ptr<WindowClass> findClass(const char *name);
void registerBuiltInClasses();
bool sameClassName(const std::string &a, const char *b);

// The window procedure of a window, called on the current thread.
LRESULT callWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_COMMAND and WM_NOTIFY to the parent of a control.
void notifyParentCommand(HWND control, UINT code);
LRESULT notifyParent(HWND control, NMHDR *header, UINT code);

template <class T>
T *controlData(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  return w ? dynamic_cast<T *>(w->data.get()) : nullptr;
}

// Whether the window and all its ancestors are visible and enabled, so user input reaches it.
bool acceptsInput(HWND hwnd);

// Removes every window, menu, object, queue and script without sending any message.
void resetModel();

void forgetFocusAndCapture(HWND hwnd);
void clearMenus();
void clearGdi();
void clearImageLists();
void clearModules();
void clearTreeItems();
void clearQueues();

}  // namespace platform
