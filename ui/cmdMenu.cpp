// The menu items: Exit, Open Cfg, Save Cfg, Update Application Cfg, Disclaimer, the forum and the
// languages.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cfgFile.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/shownPath.h"
#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "download/UpdOVC.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
#include "ui/uiGlobals.h"

namespace {

const char CFG_FILTER[] = "Cfg Files (*.cfg)\0*.cfg\0All Files (*.*)\0*.*\0";
constexpr const char *CFG_EXTENSION = "cfg";
constexpr const char *SAVED_WORD = "Saved...";

std::string statusText(HWND statusBar, WPARAM part) {
  std::string text(LOWORD(SendMessage(statusBar, SB_GETTEXTLENGTH, part, 0)), '\0');
  SendMessage(statusBar, SB_GETTEXT, part, (LPARAM)text.data());
  return text;
}

// A file dialog on a copy of cfgFile: a cancelled dialog leaves the path as it was.
bool chooseCfgFile(HWND owner, bool save) {
  char name[CFG_FILE_LEN];
  snprintf(name, sizeof name, "%s", cfgFile);
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = CFG_FILTER;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = name;
  ofn.nMaxFile = PATH_LEN;
  if (save) {
    ofn.lpstrDefExt = CFG_EXTENSION;
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  } else {
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  }
  if (!(save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn))) return false;
  snprintf(cfgFile, sizeof cfgFile, "%s", name);
  return true;
}

bool keepChanges() {
  return Widget.cfgModified &&
         MessageBox(nullptr, MsgLang.exitNoSave, MsgLang.warnTitle, MB_YESNO | MB_ICONWARNING) !=
             IDYES;
}

void reloadCfg() {
  loadCfg(cfgFile, ovPath, &cfgParam, &satParam, &dttParam, &bouIParam, &bouEParam, &catParam,
          &favParam, &favEParam, &natParam);
  // The reloaded table may hold other records, or fewer: no record is current any more.
  currSatBtn = 0;
}

// The forum's page; when none opens, a box tells why.
void openForum(HWND owner) {
  const char *url = cfgParam.forumUrl1;
  std::string why;
  if (!url[0]) {
    why = formatText(MsgLang.forumUnset, FORUM_URL1_KEY);
  } else {
    intptr_t result = (intptr_t)ShellExecute(owner, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
    if (result == ERROR_FILE_NOT_FOUND) why = formatText(MsgLang.forumNotWeb, url, FORUM_URL1_KEY);
    else if (result <= 32) why = formatText(MsgLang.noWebOpener, url);
  }
  if (!why.empty()) MessageBox(owner, why.c_str(), MsgLang.warnTitle, MB_OK | MB_ICONWARNING);
}

}  // namespace

void CppWnd::setWindowTitle() {
  std::string title = std::string(cfgParam.appName) + cfgParam.appVersion + " - Kelvaro TEAM - " + shownPath(cfgFile);
  SetWindowText(hMainWnd, title.c_str());
}

LRESULT CppWnd::menuCommand(int id) {
  // The commands that rewrite the tables or the language wait until a download or writer that
  // reads them has ended.
  bool rewritesTables = id == ID_OPEN_CFG || id == ID_UPDATE_APP_CFG || id >= LANG_MENU_FIRST;
  if (rewritesTables && listJobRunning()) {
    showJobRefusal(hMainWnd, MsgLang.jobRunning);
    return 0;
  }
  switch (id) {
    case ID_EXIT:
      closeMainWnd();
      return 0;
    case ID_OPEN_CFG:
      storeFocusedEdit();
      if (keepChanges()) return 0;
      GetCurrentDirectory(PATH_LEN, currDir);
      if (chooseCfgFile(hMainWnd, false)) {
        SetCurrentDirectory(currDir);
        reloadCfg();
        initAllWidget();
        Widget.cfgModified = false;
      }
      SetCurrentDirectory(currDir);
      setWindowTitle();
      return 0;
    case ID_SAVE_CFG:
      storeFocusedEdit();
      if (!chooseCfgFile(hMainWnd, true)) return 0;
      fillFnParam(&fnParam, true, false, false);
      if (!saveCfg(&fnParam)) return 0;
      SendMessage(hStatusBar, SB_SETTEXT, 0, (LPARAM)SAVED_WORD);
      SendMessage(hStatusBar, SB_SETTEXT, 1, (LPARAM)shownPath(cfgFile).c_str());
      setWindowTitle();
      Widget.cfgModified = false;
      return 0;
    case ID_UPDATE_APP_CFG: {
      storeFocusedEdit();
      fillFnParam(&fnParam, true, true, false);
      const bool failed = updOVC(&fnParam, ovPath) != 0;
      // The reload shows the page again, which empties the status bar: a failed update, which
      // tells why only there, would be told nowhere.
      const std::string told[] = {statusText(hStatusBar, 0), statusText(hStatusBar, 1)};
      saveCfg(&fnParam);
      reloadCfg();
      initAllWidget();
      if (failed)
        for (WPARAM part : {0, 1}) SendMessage(hStatusBar, SB_SETTEXT, part, (LPARAM)told[part].c_str());
      return 0;
    }
    case ID_DISCLAIMER: {
      snprintf(tmpVar, sizeof tmpVar, "%s Version %s\r\n\r\n", cfgParam.appName,
               cfgParam.appVersion);
      std::string text = tmpVar;
      for (const char *part : {MsgLang.disclaimer1, MsgLang.disclaimer2, MsgLang.disclaimer3,
                               MsgLang.disclaimer4, MsgLang.disclaimer5, MsgLang.disclaimer6})
        text += part;
      MessageBox(hMainWnd, text.c_str(), "Disclaimer", MB_OK);
      return 0;
    }
    case ID_FORUM:
      openForum(hMainWnd);
      return 0;
  }
  if (id >= LANG_MENU_FIRST && id < LANG_MENU_FIRST + LANG_COUNT) {
    cfgParam.lang = id - LANG_MENU_FIRST + 1;
    setLang(&MsgLang, cfgParam.lang, hMenuBar, hMainWnd);
    changeWidgetsLang(&Widget, &MsgLang);
    showCurrentSatCaption();
    Widget.cfgModified = true;
  }
  return 0;
}
