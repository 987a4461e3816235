#include "ui/Ostravell.h"

CppWnd::CppWnd()
    : hFont(nullptr), hFontBold(nullptr), hStaticBrush(nullptr),
      classStyle(CS_HREDRAW | CS_VREDRAW), hMainWnd(nullptr) {
  SetWndClassName("WND_CLASS_NAME");
  width = 931;
  height = 645;
}

// The control members are destroyed after this body, in the reverse order of their declaration.
CppWnd::~CppWnd() {
  if (hFont != nullptr) DeleteObject(hFont);
  if (hFontBold != nullptr) DeleteObject(hFontBold);
}
