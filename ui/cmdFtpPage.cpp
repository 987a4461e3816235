// The FTP page: direction, folders and their file list, the receiver's address and login, the
// receiver presets, and the rule that offers the plug-in buttons.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/BrowseCallbackProc.h"
#include "core/cfgFileKeys.h"
#include "core/codes.h"
#include "core/formatText.h"
#include "core/ftpPageFolder.h"
#include "core/jobButtons.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/addressFilter.h"
#include "ui/commandIds.h"
#include "ui/receiverPasswords.h"
#include "ui/uiGlobals.h"

namespace {

// Every button this page enables starts a transfer, which holds it while it runs.
void enable(const CppCntrl &c, bool on) { offerJobButton(c.hwnd, on); }
void show(const CppCntrl &c, bool on) { ShowWindow(c.hwnd, on ? SW_SHOW : SW_HIDE); }

// The file list shows the files of folder. The listing works on a copy: it may change the text.
void listFiles(HWND mainWnd, const char *folder) {
  char spec[PATH_LEN];
  snprintf(spec, sizeof spec, "%s", folder);
  DlgDirList(mainWnd, spec, ID_FILE_LIST, 0, DDL_READWRITE | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE);
}

// The receiver families' logins and list folders; the password is the installation's setting.
struct Preset {
  const char *user;
  const char *passwordKey;
  const char *folder;
};
// Entry k of the preset combo is row k; row 0, "-- Preset --", changes nothing.
const Preset presets[] = {
    {nullptr, nullptr, nullptr},
    {"root", RECEIVER_PASSWORD_AZBOX, "/DISK2/"},
    {"root", RECEIVER_PASSWORD_ENIGMA, "/var/tuxbox/config/enigma/"},
    {"root", RECEIVER_PASSWORD_ENIGMA, ENIGMA2_RECEIVER_FOLDER},
    {"root", RECEIVER_PASSWORD_ENIGMA, "/var/usr/local/share/enigma2/defaults/"},
    {"root", RECEIVER_PASSWORD_NEUTRINO, "/var/tuxbox/config/zapit/"},
};
constexpr int PRESETS = sizeof presets / sizeof presets[0];

// The widths the fields take from their edits, terminator included: all that an edit holds.
constexpr int IP_TEXT = CFG_IP_CHARS + 1, LOGIN_TEXT = CFG_LOGIN_CHARS + 1, PATH_TEXT = CFG_PATH_CHARS + 1;

const char FOLDER_TARGET_TITLE[] = "Kelvaro TEAM\n\nChoose Target Folder:";
const char FOLDER_SOURCE_TITLE[] = "Kelvaro TEAM\n\nChoose Source Folder:";

}  // namespace

void CppWnd::enablePluginButtons() {
  bool on = SendMessage(file[FMT_ENIGMA2].hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED &&
            strcmp(cfgParam.path, ENIGMA2_RECEIVER_FOLDER) == 0;
  enable(sendCfg, on);
  enable(install, on);
}

void CppWnd::ftpFieldEdit(int id) {
  switch (id) {
    case ID_IP:
      GetWindowText(ip.hwnd, cfgParam.ip, IP_TEXT);
      break;
    case ID_USR:
      GetWindowText(usr.hwnd, cfgParam.usr, LOGIN_TEXT);
      break;
    case ID_PWD:
      GetWindowText(pwd.hwnd, cfgParam.pwd, LOGIN_TEXT);
      break;
    case ID_PATH:
      GetWindowText(path.hwnd, cfgParam.path, PATH_TEXT);
      enablePluginButtons();
      break;
  }
  Widget.cfgModified = true;
}

void CppWnd::presetChosen() {
  int k = (int)SendMessage(preset.hwnd, CB_GETCURSEL, 0, 0);
  if (k >= 1 && k < PRESETS) {
    SetWindowText(usr.hwnd, presets[k].user);
    // A password too long for the field is refused whole: a cut one would only fail the login.
    const char *key = presets[k].passwordKey;
    if (settingTooLong(key, LOGIN_TEXT - 1)) {
      MessageBox(hMainWnd, formatText(MsgLang.longSetting, key, LOGIN_TEXT - 1).c_str(), MsgLang.warnTitle,
                 MB_OK | MB_ICONWARNING);
    } else {
      SetWindowText(pwd.hwnd, setting(key).c_str());
    }
    SetWindowText(path.hwnd, presets[k].folder);
  }
  GetWindowText(usr.hwnd, cfgParam.usr, LOGIN_TEXT);
  GetWindowText(pwd.hwnd, cfgParam.pwd, LOGIN_TEXT);
  GetWindowText(path.hwnd, cfgParam.path, PATH_TEXT);
  enablePluginButtons();
}

void CppWnd::filterAddress() {
  char text[IP_TEXT] = "";
  GetWindowText(ip.hwnd, text, sizeof text);
  DWORD start = 0, end = 0;
  SendMessage(ip.hwnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  size_t before = strlen(text);
  int caret = filterAddressText(text, (int)end);
  if (strlen(text) == before) return;
  SetWindowText(ip.hwnd, text);
  SendMessage(ip.hwnd, EM_SETSEL, caret, caret);
}

void CppWnd::folderEdit(int id) {
  bool backup = id == ID_BACKUP_DIR;
  char *folder = backup ? Widget.backupDir : Widget.settingsDir;
  GetWindowText((backup ? backupDir : settingsDir).hwnd, folder, PATH_LEN);
  CppCntrl &button = backup ? ftpGet : ftpPut;
  if (folder[0] == '\0') {
    enable(button, false);
    return;
  }
  listFiles(hMainWnd, folder);
  enable(button, true);
}

void CppWnd::takeFtpPageFolder(WPARAM what, const char *folder) {
  if (what == FTP_FOLDER_TO_SEND) {
    SetWindowText(settingsDir.hwnd, folder);
    folderEdit(ID_SETTINGS_DIR);
  } else {
    listFiles(hMainWnd, folder);
  }
}

LRESULT CppWnd::ftpPageCommand(int id) {
  switch (id) {
    case ID_DIR_PUT:
    case ID_DIR_GET: {
      bool put = id == ID_DIR_PUT;
      for (CppCntrl *c : {&backupLabel, &backupDir, &backupOpen, &ftpGet}) show(*c, !put);
      for (CppCntrl *c : {&settingsLabel, &settingsDir, &settingsOpen, &ftpPut}) show(*c, put);
      SetWindowText(ftpInfo.hwnd, put ? MsgLang.ftpPutDesc : MsgLang.ftpGetDesc);
      return 0;
    }
    case ID_BACKUP_OPEN:
    case ID_SETTINGS_OPEN: {
      bool backup = id == ID_BACKUP_OPEN;
      LPMALLOC shellMalloc = nullptr;
      if (FAILED(SHGetMalloc(&shellMalloc)) || shellMalloc == nullptr) return 0;
      char display[PATH_LEN] = "";
      BROWSEINFO bi{};
      bi.hwndOwner = hMainWnd;
      bi.pszDisplayName = display;
      bi.lpszTitle = backup ? FOLDER_TARGET_TITLE : FOLDER_SOURCE_TITLE;
      bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE |
                   (backup ? 0 : BIF_NONEWFOLDERBUTTON);
      bi.lpfn = BrowseCallbackProc;
      LPITEMIDLIST chosen = SHBrowseForFolder(&bi);
      if (chosen == nullptr) {
        shellMalloc->Release();
        return 1;
      }
      char *folder = backup ? Widget.backupDir : Widget.settingsDir;
      SHGetPathFromIDList(chosen, folder);
      shellMalloc->Free(chosen);
      shellMalloc->Release();
      SetWindowText((backup ? backupDir : settingsDir).hwnd, folder);
      folderEdit(backup ? ID_BACKUP_DIR : ID_SETTINGS_DIR);
      return 0;
    }
  }
  return 0;
}
