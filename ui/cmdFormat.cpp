// The download-and-generate page's choices: the output format, the Enigma contents and the
// report option. None of them invalidates the downloaded list.
#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/formatTable.h"

namespace {

void enable(const CppCntrl &c, bool on) { EnableWindow(c.hwnd, on ? TRUE : FALSE); }
// The number of content radios in each Enigma row; the page builds three, e1Type[0] to e1Type[2].
constexpr int CONTENT_KINDS = CONTENT_BOU + 1;

}  // namespace

LRESULT CppWnd::formatCommand(int id) {
  // The ids run from FMT_RADIO_ID0 to FMT_RADIO_ID0 + FMT_COUNT - 1, so k is the chosen format.
  if (id >= FMT_RADIO_ID0 && id < FMT_RADIO_ID0 + FMT_COUNT) {
    int k = id - FMT_RADIO_ID0;
    cfgParam.file = k;
    // Only the content radios of the chosen Enigma format are enabled; any other format disables
    // both rows.
    for (int i = 0; i < CONTENT_KINDS; i++) {
      enable(e1Type[i], k == FMT_ENIGMA1);
      enable(e2Type[i], k == FMT_ENIGMA2);
    }
    enablePluginButtons();
    setListTypeInfo();
  } else if (id >= ID_E1_TYPE0 && id < ID_E1_TYPE0 + CONTENT_KINDS) {
    cfgParam.e1Type = id - ID_E1_TYPE0;
  } else if (id >= ID_E2_TYPE0 && id < ID_E2_TYPE0 + CONTENT_KINDS) {
    cfgParam.e2Type = id - ID_E2_TYPE0;
  } else if (id == ID_LOG_FILE) {
    // The log option marks the configuration changed but returns before the progress bar is
    // touched.
    cfgParam.logFile = SendMessage(logFile.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    Widget.cfgModified = true;
    return 0;
  } else {
    return 0;
  }
  Widget.cfgModified = true;
  // After a format or content change, the generate progress bar goes back to zero.
  SendMessage(hProgGen, PBM_SETPOS, 0, 0);
  return 0;
}
