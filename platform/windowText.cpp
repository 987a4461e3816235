// Window texts.
#include "platform/win.h"

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  // The text goes through WM_SETTEXT, so the window procedure decides where it is kept. A null
  // text is sent as an empty string.
  return (BOOL)SendMessageA(hwnd, WM_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // The buffer is emptied first, so a handler that writes nothing still leaves an empty string.
  buffer[0] = 0;
  return (int)SendMessageA(hwnd, WM_GETTEXT, (WPARAM)maxCount, (LPARAM)buffer);
}

int GetWindowTextLengthA(HWND hwnd) { return (int)SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0); }

// An unknown id gives a null handle from GetDlgItem, and that handle is passed on as it is.
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int maxCount) {
  return (UINT)GetWindowTextA(GetDlgItem(dialog, id), buffer, maxCount);
}
