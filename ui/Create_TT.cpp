// The balloon tooltips of the format radios and of the FTP page's login fields.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings.h"
#include "ui/Ostravell.h"
#include "ui/formatTable.h"
#include "ui/receiverPasswords.h"

namespace {

constexpr int TIP_WIDTH = 290;
constexpr int ID_PASSWORD_EDIT = 989;

struct ToolRow {
  int id;
  const char *text;  // null: the password text, built from the settings
};

// The FTP page's login fields; the format radios' rows come with their writers.
const ToolRow ftpRows[] = {
    {988, "Username = root"},
    {ID_PASSWORD_EDIT, nullptr},
    {990, "Nemesis, Black Hole, Dream Elite, VTI = /etc/enigma2/\r\n"
          "E2 Kathrein = /var/usr/local/share/enigma2/defaults/\r\n"
          "AZBox = /DISK2/\r\n"
          "Coolstream = /var/tuxbox/config/zapit/\r\n"
          "Enigma1 = /var/tuxbox/config/enigma/"},
};

std::string passwordTip() {
  std::string enigma = setting(RECEIVER_PASSWORD_ENIGMA);
  std::string azbox = setting(RECEIVER_PASSWORD_AZBOX);
  std::string neutrino = setting(RECEIVER_PASSWORD_NEUTRINO);
  return "Nemesis, Black Hole, Dream Elite = " + enigma +
         "\r\nVu+ = (no pwd)\r\nAZBox = " + azbox + "\r\nCoolstream = " + neutrino +
         "\r\nBluePeerCrew = (no pwd)\r\nEGAMI = (no pwd)";
}

}  // namespace

// Every showing of the window asks for the tooltips; they are registered on the first only,
// so the tools never get a second tooltip window.
int CppProtoWnd::Create_TT(HWND owner) {
  if (hToolTip != nullptr) return 0;
  hToolTip = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                            nullptr, hInstance, nullptr);
  toolInfo = TOOLINFO{};
  toolInfo.cbSize = TTTOOLINFOA_V1_SIZE;
  toolInfo.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  toolInfo.hwnd = owner;
  toolInfo.hinst = hInstance;
  SendMessage(hToolTip, TTM_SETMAXTIPWIDTH, 0, TIP_WIDTH);

  // The tooltip control keeps its own copy of each text.
  std::vector<ToolRow> rows;
  for (const FormatTip &tip : formatTooltips(registeredWriters())) rows.push_back({FMT_RADIO_ID0 + tip.format, tip.text});
  rows.insert(rows.end(), std::begin(ftpRows), std::end(ftpRows));
  std::string password = passwordTip();
  for (const ToolRow &row : rows) {
    toolInfo.uId = (UINT_PTR)GetDlgItem(owner, row.id);
    toolInfo.lpszText = (LPSTR)(row.text != nullptr ? row.text : password.c_str());
    SendMessage(hToolTip, TTM_ADDTOOL, 0, (LPARAM)&toolInfo);
  }
  return 0;
}
