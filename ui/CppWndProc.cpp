// Routing of the main window's messages to its handlers.
#include "core/ftpPageFolder.h"
#include "ui/Ostravell.h"
#include "ui/TreeEdit.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"

LRESULT CppWnd::CppWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      // hMainWnd is set here before OnCreate, because CreateWindowEx has not yet handed the handle
      // back to Create.
      hMainWnd = window;
      return OnCreate((CREATESTRUCT *)lParam);
    case WM_CLOSE:
      // Returning 0 instead of calling DefWindowProc keeps the default handling from destroying
      // the window; closeMainWnd decides what happens.
      closeMainWnd();
      return 0;
    case WM_DESTROY:
      return OnDestroy();
    case WM_SHOWWINDOW:
      // Every showing reaches Create_TT, which builds the tooltips on the first call only.
      return Create_TT(window);
    case WM_NOTIFY:
      return OnNotify(window, (NMHDR *)lParam, nullptr);
    case WM_MOUSEMOVE:
      // In the category preview, drags in the tree are not tracked, so it stays a view only.
      if (currPreview != PREVIEW_CAT)
        Main_OnMouseMove(window, hTreeView, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (currPreview != PREVIEW_CAT) Main_OnLButtonUp(hTreeView, pFnData);
      return 0;
    case WM_CAPTURECHANGED:
      Main_OnCaptureChanged(hTreeView);
      return 0;
    case WM_COMMAND:
      // lParam is the sending control's handle, LOWORD of wParam the command id and HIWORD the
      // notification code.
      return OnCommand((HWND)lParam, LOWORD(wParam), HIWORD(wParam));
    case WM_FTP_PAGE_FOLDER:
      takeFtpPageFolder(wParam, (const char *)lParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return (LRESULT)OnColorStatic((HDC)wParam, (HWND)lParam);
    default:
      return DefWindowProc(window, msg, wParam, lParam);
  }
}

LRESULT CppWnd::OnNotify(HWND window, NMHDR *notify, HWND) {
  // The category preview is a view only: the editor ignores it.
  if (notify->hwndFrom == hTreeView && currPreview != PREVIEW_CAT) {
    if (notify->code == TVN_KEYDOWN && ((NMTVKEYDOWN *)notify)->wVKey == VK_DELETE)
      TVdeleteItem(hTreeView, pFnData);
    else if (notify->code == TVN_BEGINDRAG)
      Main_OnBeginDrag(hTreeView, (NMTREEVIEWA *)notify);
  }
  if (notify->code == TCN_SELCHANGE) {
    // The selection change of any tab control switches the page, not just one from a known sender.
    currTab = (int)SendMessage(notify->hwndFrom, TCM_GETCURSEL, 0, 0);
    showTab(window, currTab);
  }
  return 0;
}

int CppWnd::OnDestroy() {
  // Ends the message loop with exit code 0 once the window is gone.
  PostQuitMessage(0);
  return 0;
}

int CppWnd::OnPaint() {
  PAINTSTRUCT ps;
  BeginPaint(hMainWnd, &ps);
  EndPaint(hMainWnd, &ps);
  return 0;
}
