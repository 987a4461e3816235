// The run-time modes given on the command line.
#include <cstdio>
#include <cstring>

#include "core/lang.h"
#include "core/tables.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

// Both modes start at 0, and each switch found among the arguments sets its mode and shows its
// notice; a repeated switch shows its notice again. If parsing fails, both modes stay 0.
void CppWnd::readCommandLine() {
  cfgParam.testFavorite = 0;
  cfgParam.exportTXT = 0;
  int argc = 0;
  char **argv = CommandLineToArgvA(GetCommandLine(), &argc);
  if (argv == nullptr) return;
  for (int i = 0; i < argc; i++) {
    // Each argument is copied into tmpVar, cut to the buffer's size, and compared in full.
    snprintf(tmpVar, sizeof tmpVar, "%s", argv[i]);
    if (strcmp(tmpVar, "-testFavorite") == 0) {
      cfgParam.testFavorite = 1;
      MessageBox(hMainWnd, MsgLang.testFavOn, MsgLang.warnTitle, MB_OK | MB_ICONINFORMATION);
    }
    if (strcmp(tmpVar, "-exportTXT") == 0) {
      cfgParam.exportTXT = 1;
      MessageBox(hMainWnd, MsgLang.exportTxtOn, MsgLang.warnTitle, MB_OK | MB_ICONINFORMATION);
    }
  }
}
