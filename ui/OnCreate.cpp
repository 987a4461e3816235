// Building the main window's contents while it is created: configuration, language, command
// line, the controls of the six pages, their filling and the first page.

#include <string>

#include "core/cfgFile.h"
#include "core/fileAndFolder.h"
#include "core/lang.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

int CppWnd::OnCreate(CREATESTRUCT *) {
  if (!loadCfg(cfgFile, ovPath, &cfgParam, &satParam, &dttParam, &bouIParam, &bouEParam,
               &catParam, &favParam, &favEParam, &natParam)) {
    MessageBox(hMainWnd, "OnCreate()\n\rError in loadCfg().", "Application Error!",
               MB_OK | MB_ICONERROR);
    DestroyWindow(hMainWnd);
    return 0;
  }
  // Compared unsigned, so a negative id counts as too large. The file that lacks a valid id is
  // named: the failed start says which one to mend.
  if ((unsigned)cfgParam.lang - 1 >= (unsigned)LANG_COUNT) {
    const std::string text = "Language ID unknow\n\rError in configuration file." + fileAndFolder(cfgFile);
    MessageBox(hMainWnd, text.c_str(), "Application cfg Error!", MB_OK | MB_ICONERROR);
    DestroyWindow(hMainWnd);
    return 0;
  }
  setLang(&MsgLang, cfgParam.lang, hMenuBar, hMainWnd);
  readCommandLine();
  makeFonts();
  setWindowTitle();

  buildSatList();
  buildSatSetup();
  buildSatFilter();
  buildGeneralFilter();
  buildDownloadGenerate();
  buildListPreview();
  buildFTP();

  initAllWidget();
  showTab(hMainWnd, 0);
  Widget.cfgModified = false;
  publishWidget();
  return 0;
}

void CppWnd::makeFonts() {
  hFont = CreateFont(12, 4, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
  hFontBold = CreateFont(12, 4, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
}
