/*
 * Paints static controls on bgc with one brush made on first use; group boxes take text colour
 * ttc, labels ltc.
 */
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

HBRUSH CppWnd::OnColorStatic(HDC dc, HWND control) {
  if (hStaticBrush == nullptr) hStaticBrush = CreateSolidBrush(bgc);
  SetBkColor(dc, bgc);
  switch (GetDlgCtrlID(control)) {
    case ID_GROUP: SetTextColor(dc, ttc); break;
    case ID_LABEL: SetTextColor(dc, ltc); break;
    default: break;
  }
  return hStaticBrush;
}
