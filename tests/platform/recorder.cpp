// The recording parent window of the layer's tests.
#include "recorder.h"

namespace rec {

// Lines in the order the messages arrive; clear() empties them between tests.
std::vector<std::string> events;
std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT *)> hook;

namespace {

// The hook sees each message first and can answer it alone. Otherwise WM_COMMAND and WM_NOTIFY are
// logged, and every message still goes on to DefWindowProcA.
LRESULT recorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (hook && hook(hwnd, msg, wParam, lParam, &result)) return result;
  // LOWORD is the control id and HIWORD the notification code, so a click on a button with id 5
  // logs "command 5 0".
  if (msg == WM_COMMAND)
    events.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
  if (msg == WM_NOTIFY) {
    auto *header = (NMHDR *)lParam;
    // The code is cast to int so that notification codes defined as negative numbers print with
    // their sign.
    events.push_back("notify " + std::to_string(header->idFrom) + " " + std::to_string((int)header->code));
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

HWND makeWindow(const char *title) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = recorderProc;
  wc.lpszClassName = "Recorder";
  RegisterClassExA(&wc);
  return CreateWindowExA(0, "Recorder", title, WS_CAPTION | WS_VISIBLE, 0, 0, 900, 600, nullptr, nullptr, nullptr,
                         nullptr);
}

// For a WS_CHILD window the HMENU argument carries the control id. That id is what the parent
// reads in its WM_COMMAND and WM_NOTIFY.
HWND makeControl(HWND parent, const char *cls, const char *text, DWORD style, int id, int x, int y, int w, int h) {
  return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, (HMENU)(intptr_t)id,
                         nullptr, nullptr);
}

void clear() {
  events.clear();
  // Clearing the hook stops a lambda that captured a finished test's locals from being called
  // again.
  hook = nullptr;
}

}  // namespace rec
