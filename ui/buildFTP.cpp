// Page 5: transfer direction, the folder row of each direction (both at one place), the plug-in
// box, the file list, the start button of each direction, the FTP log and the receiver's data.
#include "core/cfgFileKeys.h"
#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/commandIds.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {
constexpr int LAN_PITCH = 35;
// The receiver's data stand between the FTP log and the page frame, apart from both.
constexpr int LAN_X = 497;
// The folder fields hold paths as the file system's bytes (ES_OEMCONVERT), as many as the
// 260-byte folder texts of the widget table hold with their end.
constexpr int FOLDER_BYTES = PATH_LEN - 1;
}

void CppWnd::buildFTP() {
  build({
      {&ftpFrame, K_GROUP, nullptr, 5, 28, 905, 520, ID_GROUP},
      {&direction[0], K_RADIO_FIRST, "PC => STB ", 20, 45, 100, 18, 980, F_SYSTEM, 0, BS_LEFTTEXT},
      {&direction[1], K_RADIO, " PC <= STB", 130, 45, 100, 18, 981},
      {&backupLabel, K_LABEL, "Backup Folder:", 20, 74, 100, 16, ID_LABEL},
      {&backupDir, K_EDIT, nullptr, 125, 72, 600, 20, 982, F_SYSTEM, FOLDER_BYTES, ES_AUTOHSCROLL | ES_OEMCONVERT},
      {&backupOpen, K_PUSH, "Open", 730, 70, 80, 24, 983},
      {&settingsLabel, K_LABEL, "Settings Folder:", 20, 74, 100, 16, ID_LABEL},
      {&settingsDir, K_EDIT, nullptr, 125, 72, 600, 20, 984, F_SYSTEM, FOLDER_BYTES, ES_AUTOHSCROLL | ES_OEMCONVERT},
      {&settingsOpen, K_PUSH, "Open", 730, 70, 80, 24, 985},
      {&pluginGroup, K_GROUP, " Ostravell E2 Plugin ", 15, 105, 260, 170, ID_GROUP},
      {&sendCfgText, K_LABEL_CENTER, MsgLang.sendCfgLbl, 25, 125, 240, 32, ID_LABEL},
      {&sendCfg, K_PUSH, MsgLang.sendBtn, 90, 160, 110, 25, 995},
      {&installText, K_LABEL_CENTER, MsgLang.installPluginLbl, 25, 195, 240, 32, ID_LABEL},
      {&install, K_PUSH, MsgLang.installBtn, 90, 230, 110, 25, 996},
      {&fileList, K_LIST, nullptr, 285, 110, 300, 170, ID_FILE_LIST, F_SYSTEM, 0, LBS_SORT | WS_BORDER},
      {&ftpInfo, K_LABEL_CENTER, MsgLang.ftpPutDesc, 600, 115, 300, 50, ID_LABEL},
      {&ftpPut, K_PUSH, "PC => STB", 680, 175, 140, 40, 991},
      {&ftpGet, K_PUSH, "PC <= STB", 680, 175, 140, 40, 992},
      // The log holds the session as it went: the paths and the receiver's words are the file
      // system's bytes, the program's own lines plain ASCII.
      {&ftpLog, K_EDIT, nullptr, 15, 290, 480, 240, 993, F_BOLD, 0,
       ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_OEMCONVERT},
      {&lanGroup, K_GROUP, " STB Lan Data ", LAN_X, 285, 410, 240, ID_GROUP},
      {&preset, K_COMBO, nullptr, LAN_X + 15, 305, 200, 150, 994},
      {&ipLabel, K_LABEL, "IP Address:", LAN_X + 15, 342, 90, 16, ID_LABEL},
      {&ip, K_EDIT, nullptr, LAN_X + 110, 340, 280, 20, 987, F_SYSTEM, CFG_IP_CHARS, ES_AUTOHSCROLL},
      {&usrLabel, K_LABEL, "Username:", LAN_X + 15, 342 + LAN_PITCH, 90, 16, ID_LABEL},
      {&usr, K_EDIT, nullptr, LAN_X + 110, 340 + LAN_PITCH, 280, 20, 988, F_SYSTEM, CFG_LOGIN_CHARS, ES_AUTOHSCROLL},
      {&pwdLabel, K_LABEL, "Password:", LAN_X + 15, 342 + 2 * LAN_PITCH, 90, 16, ID_LABEL},
      {&pwd, K_EDIT, nullptr, LAN_X + 110, 340 + 2 * LAN_PITCH, 280, 20, 989, F_SYSTEM, CFG_LOGIN_CHARS,
       ES_PASSWORD | ES_AUTOHSCROLL},
      {&pathLabel, K_LABEL, "Path:", LAN_X + 15, 342 + 3 * LAN_PITCH, 90, 16, ID_LABEL},
      {&path, K_EDIT, nullptr, LAN_X + 110, 340 + 3 * LAN_PITCH, 280, 20, 990, F_SYSTEM, CFG_PATH_CHARS,
       ES_AUTOHSCROLL | ES_OEMCONVERT},
  });
}
