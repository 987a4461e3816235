#include "core/BrowseCallbackProc.h"

// Writer jobs show the dialog on their own threads too: the callback keeps no state.
int BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM, LPARAM) {
  if (uMsg == BFFM_INITIALIZED) {
    char dir[MAX_PATH];
    DWORD n = GetCurrentDirectory(MAX_PATH, dir);
    // A larger result is the size the path would need: it did not fit.
    if (n > 0 && n < MAX_PATH) SendMessage(hwnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)dir);
  }
  return 0;
}
