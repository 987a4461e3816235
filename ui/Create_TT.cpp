// The balloon tooltips of the format radios and of the FTP page's login fields.
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "ui/Ostravell.h"
#include "ui/receiverPasswords.h"

namespace {

constexpr int TIP_WIDTH = 290;
constexpr int ID_PASSWORD_EDIT = 989;

struct ToolRow {
  int id;
  const char *text;  // null: the password text, built from the settings
};

const ToolRow toolRows[] = {
    {823, "Clarke Tech: \r\n1500, 2000, 2100, 1500p, 2100p, 2500, 3100"},
    {824, "Clarke Tech: HD3100, HD5000-S"},
    {825, "Clarke Tech: HD5000-C, HD5100-C, HD6600 SST"},
    {828, "Firmware Opensat\r\n0.9.4923 >> 0.9.5xxx"},
    {829, "Coolstream ..."},
    {830, "Jepssen SB-5"},
    {831, "Jepssen Pvr S2 HD"},
    {832, "Jepssen Pvr ST-1"},
    {833, "Jepssen Pvr JS-1"},
    {834, "Jepssen Mediabox ST-4 HD"},
    {835, "Jepssen Mediabox ST-5 HD"},
    {836, "mVision HD-300CN"},
    {837, "Golden Media 9055HD"},
    {838, "Edision Argus Mini (+ Highspeed), Golden Media, Opticum, Amiko, Orton ..."},
    {839, "Humax 5x00"},
    {840, "GoldBox Nokia 9701s"},
    {841, "Hivion HD-9090x Ultima"},
    {842, "Firmware Opensat\r\n0.9.4923 >> 0.9.5xxx"},
    {843, "Hauppauge, Technotrend, Technisat, Twinhan ..."},
    {844, "mVision HD-200"},
    {845, "GM Triplex, Amiko Alien2, Edision Pingulux Spark, SAB Unix F+ Solo (S902)"},
    {846, "Golden Media 776"},
    {847, "mVision HD-270CN"},
    {848, "Ferguson Ariva 120"},
    {849, "Jepssen Mediabox S-1 HD"},
    {850, "Opticum TS 9600 HD Prima"},
    {988, "Username = root"},
    {ID_PASSWORD_EDIT, nullptr},
    {990, "Nemesis, Black Hole, Dream Elite, VTI = /etc/enigma2/\r\n"
          "E2 Kathrein = /var/usr/local/share/enigma2/defaults/\r\n"
          "AZBox = /DISK2/\r\n"
          "Coolstream = /var/tuxbox/config/zapit/\r\n"
          "Enigma1 = /var/tuxbox/config/enigma/"},
    {851, "Export TXT(csv)"},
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
  std::string password = passwordTip();
  for (const ToolRow &row : toolRows) {
    toolInfo.uId = (UINT_PTR)GetDlgItem(owner, row.id);
    toolInfo.lpszText = (LPSTR)(row.text != nullptr ? row.text : password.c_str());
    SendMessage(hToolTip, TTM_ADDTOOL, 0, (LPARAM)&toolInfo);
  }
  return 0;
}
