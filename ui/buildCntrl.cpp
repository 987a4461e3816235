// Creating one page control from its description.
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"

namespace {

// A control kind's window class, the style bits it adds and its extended style.
struct KindStyle {
  const char *cls;
  DWORD style;
  DWORD exStyle;
};

// Indexed by CntrlKind.
const KindStyle kindStyles[] = {
    {"BUTTON", BS_PUSHBUTTON | BS_CENTER, 0},
    {"BUTTON", BS_PUSHBUTTON | BS_LEFT, 0},
    {"BUTTON", BS_AUTOCHECKBOX, 0},
    {"BUTTON", BS_AUTORADIOBUTTON, 0},
    {"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 0},
    {"BUTTON", BS_GROUPBOX | BS_CENTER, 0},
    {"STATIC", SS_LEFT, 0},
    {"STATIC", SS_CENTER, 0},
    {"STATIC", SS_RIGHT, 0},
    {"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {"EDIT", ES_LEFT, WS_EX_CLIENTEDGE},
    {"EDIT", ES_NUMBER | ES_CENTER, WS_EX_CLIENTEDGE},
    {"LISTBOX", WS_VSCROLL | LBS_NOTIFY, WS_EX_CLIENTEDGE},
};

}  // namespace

void CppWnd::build(const CntrlSpec &spec) {
  const KindStyle &kind = kindStyles[spec.kind];
  CppCntrl &c = *spec.ctl;
  c.SetWndClassName(kind.cls);
  c.SetWndCaption(spec.caption != nullptr ? spec.caption : "");
  c.x = spec.x;
  c.y = spec.y;
  c.width = spec.w;
  c.height = spec.h;
  // OR keeps the style bits the control already has; the extended style, by contrast, is replaced.
  c.style |= kind.style | spec.extra;
  c.exStyle = kind.exStyle;
  c.id = (HMENU)(INT_PTR)spec.id;
  // Font and text limit are sent after Create, since they need the control's window; F_SYSTEM
  // keeps the default font, F_BOLD takes hFontBold and every other value hFont.
  c.Create(hMainWnd);
  if (spec.font != F_SYSTEM)
    SendMessage(c.hwnd, WM_SETFONT, (WPARAM)(spec.font == F_BOLD ? hFontBold : hFont), TRUE);
  if (spec.limit > 0) SendMessage(c.hwnd, EM_LIMITTEXT, spec.limit, 0);
}

void CppWnd::build(std::initializer_list<CntrlSpec> specs) {
  // Controls are created in the order listed.
  for (const CntrlSpec &spec : specs) build(spec);
}
