#include "ui/Ostravell.h"

CppCntrl::CppCntrl() : hwnd(nullptr) {
  style = WS_CHILD | WS_VISIBLE;
  width = 100;
  height = 30;
}

// After a normal close the window is already gone with the main window; destroying a stale
// handle again does nothing.
CppCntrl::~CppCntrl() {
  if (hwnd != nullptr) DestroyWindow(hwnd);
}

HWND CppCntrl::Create(HWND parent) {
  if (hInstance == nullptr) hInstance = (HINSTANCE)GetWindowLongPtr(parent, GWLP_HINSTANCE);
  hwnd = CppProtoWnd::Create(parent);
  return hwnd;
}
