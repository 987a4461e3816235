/*
 * Holds a base window's class name, caption, geometry and styles, and creates the window from them
 * with CreateWindowEx. The setters copy text into fixed buffers.
 */
#include <cstring>

#include "ui/Ostravell.h"

CppProtoWnd::CppProtoWnd()
    : className{}, caption{}, hInstance(nullptr), hMenuBar(nullptr), hFileMenu(nullptr),
      hLangMenu(nullptr), hForumMenu(nullptr), hStatusBar(nullptr), hProgDown(nullptr),
      hProgGen(nullptr), hIconLib(nullptr), toolInfo{}, hToolTip(nullptr), x(0), y(0), width(0),
      height(0), exStyle(0), id(nullptr), style(0) {}

CppProtoWnd::~CppProtoWnd() = default;

void CppProtoWnd::SetInstance(HINSTANCE instance) { hInstance = instance; }

// A refused text leaves the previous one; the caller is not told.
void CppProtoWnd::SetWndCaption(const char *text) {
  // A text of exactly CAPTION_MAX characters is still accepted.
  if (text != nullptr && strlen(text) <= CAPTION_MAX) strcpy(caption, text);
}

void CppProtoWnd::SetWndClassName(const char *name) {
  if (name != nullptr && strlen(name) <= CLASS_NAME_MAX) strcpy(className, name);
}

HWND CppProtoWnd::Create(HWND parent) {
  // `this` goes as the creation parameter and reaches the window procedure in
  // CREATESTRUCT::lpCreateParams at WM_NCCREATE and WM_CREATE.
  return CreateWindowEx(exStyle, className, caption, style, x, y, width, height, parent, id,
                        hInstance, this);
}
