// Closing the main window (close box, system menu, Alt+F4, menu "Exit").
#include "core/lang.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"

void CppWnd::closeMainWnd() {
  storeFocusedEdit();
  if (Widget.cfgModified) {
    if (MessageBox(nullptr, MsgLang.exitNoSave, MsgLang.warnTitle, MB_YESNO | MB_ICONWARNING) !=
        IDYES)
      return;
    // The page the last download asked for is opened only when the user leaves changes behind.
    if (cfgParam.showForum == 1)
      ShellExecute(nullptr, "open", cfgParam.forumUrl1, nullptr, nullptr, SW_SHOWNORMAL);
    else if (cfgParam.showForum == 2)
      ShellExecute(nullptr, "open", cfgParam.forumUrl2, nullptr, nullptr, SW_SHOWNORMAL);
  }
  DestroyWindow(hMainWnd);
}
