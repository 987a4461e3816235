// "install.bat": the Windows script that copies the list into DVBViewer's data folder, under
// whichever of the three known places the PC has. Its banner shows the forum's web address.
#include <cstring>
#include <string>

#include "writers/text/dvbViewerFiles.h"

namespace {

constexpr const char *BANNER[] = {
    "@echo off",
    "echo ***************************************",
    "echo *   DVBViewer channel list installer  *",
    "echo *                                     *",
    "echo *    Ostravell by Kelvaro Team    *",
};
// The frame of the banner's last line, around the web address.
constexpr const char FRAME_START[] = "echo *", FRAME_END[] = "*";
constexpr size_t FRAME_WIDTH = 33;

constexpr const char *SCRIPT[] = {
    "echo ***************************************",
    "echo .",
    "",
    "If not exist .\\channels.dat (goto :nosf)",
    "If not exist .\\favourites.xml (goto :nosf)",
    "If not exist .\\Transponders (goto :nosf)",
    "If not exist %ProgramData%\\CMUV\\DVBViewer\\ (",
    "\tIf not exist \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\\" (",
    "\t\tIf not exist \"%ALLUSERSPROFILE%\\Dati applicazioni\\CMUV\\DVBViewer\\\" (",
    "\t\t\tgoto :nodf",
    "\t\t)",
    "\t)",
    ")",
    "",
    "If exist %ProgramData%\\CMUV\\DVBViewer\\ (",
    "\techo Windows Vista or Windows 7 Detected.",
    "\txcopy /Y/Q .\\channels.dat %ProgramData%\\CMUV\\DVBViewer\\",
    "\txcopy /Y/Q .\\favourites.xml %ProgramData%\\CMUV\\DVBViewer\\",
    "\txcopy /Y/Q .\\Transponders\\*.ini %ProgramData%\\CMUV\\DVBViewer\\Transponders\\",
    "\tgoto :end",
    ")",
    "If exist \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\\" (",
    "\techo Windows XP detected",
    "\txcopy /Y/Q .\\channels.dat \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\\"",
    "\txcopy /Y/Q .\\favourites.xml \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\\"",
    "\txcopy /Y/Q .\\Transponders\\*.ini \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\Transponders\\\"",
    "\tgoto :end",
    ")",
    "If exist \"%ALLUSERSPROFILE%\\Dati applicazioni\\CMUV\\DVBViewer\\\" (",
    "\techo Windows XP ITA detected",
    "\txcopy /Y/Q .\\channels.dat \"%ALLUSERSPROFILE%\\Dati applicazioni\\CMUV\\DVBViewer\\\"",
    "\txcopy /Y/Q .\\favourites.xml \"%ALLUSERSPROFILE%\\Dati applicazioni\\CMUV\\DVBViewer\\\"",
    "\txcopy /Y/Q .\\Transponders\\*.ini \"%ALLUSERSPROFILE%\\Dati applicazioni\\CMUV\\DVBViewer\\Transponders\\\"",
    "\tgoto :end",
    ")",
    "",
    ":nosf",
    "\techo ***************************************",
    "\techo *    Error! Source file not found     *",
    "\techo *         Installation failed         *",
    "\techo ***************************************",
    "\tPAUSE",
    "\tExit",
    "",
    ":nodf",
    "\techo ***************************************",
    "\techo * Error! Destination folder not found *",
    "\techo *         Installation failed         *",
    "\techo ***************************************",
    "\tPAUSE",
    "\tExit",
    "",
    ":end",
    "\techo ***************************************",
    "\techo *        Installation complete        *",
    "\techo ***************************************",
    "\tPAUSE",
};

// The address as cmd's echo prints it back, its operators and percent signs escaped. A text
// echo cannot carry as it stands (a quote, a control or non-ASCII byte) gives none.
bool echoText(const char *text, std::string &echoed) {
  echoed.clear();
  for (const char *p = text; *p; p++) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c <= ' ' || c >= 0x7F || c == '"') return false;
    if (c == '&' || c == '|' || c == '<' || c == '>' || c == '^')
      echoed += '^';
    else if (c == '%')
      echoed += '%';
    echoed += *p;
  }
  return true;
}

// The address centred in the frame, a blank at least on each side; the bare frame when there is
// none or it does not fit.
std::string addressLine(const char *address) {
  const size_t width = strlen(address);
  std::string echoed;
  if (width == 0 || width + 2 > FRAME_WIDTH || !echoText(address, echoed)) echoed.clear();
  const size_t shown = echoed.empty() ? 0 : width;
  const size_t left = (FRAME_WIDTH - shown) / 2;
  return FRAME_START + std::string(left, ' ') + echoed + std::string(FRAME_WIDTH - shown - left, ' ') + FRAME_END;
}

}  // namespace

void buildDvbViewerInstall(ByteImage &out, const ListView &list) {
  for (const char *line : BANNER) out.print("%s\r\n", line);
  out.print("%s\r\n", addressLine(list.cfg().forumUrl1).c_str());
  for (const char *line : SCRIPT) out.print("%s\r\n", line);
}
