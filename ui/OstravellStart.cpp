// The entry point and the window procedure of the main window class.
#include "ui/Ostravell.h"

// Static storage: with its hundreds of control members the main window object is too large for a
// stack, and it must outlive the message loop.
CppWnd App;

namespace {
// A start that failed (configuration missing or unusable, no window) must not look like a
// normal end to a script or a desktop launcher.
constexpr int START_FAILED_EXIT_CODE = 1;
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int showCmd) {
  App.SetInstance(instance);
  if (App.Create(nullptr) == nullptr) return START_FAILED_EXIT_CODE;
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

LRESULT CALLBACK MainWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return App.CppWndProc(window, msg, wParam, lParam);
}
