// The command handler: every menu item and every notification of the pages' controls. The tests
// below are independent, so one notification can match more than one of them.
#include "core/codes.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "core/lang.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/formatTable.h"
#include "ui/ListPreview.h"

namespace {

bool in(int id, int first, int last) { return id >= first && id <= last; }
bool bouquetList(int id) { return id == ID_BOUI_LIST || id == ID_BOUE_LIST; }

// Clicks (code 0), by id range, to the group of commands that handles them.
struct CommandGroup {
  int first, last;
  LRESULT (CppWnd::*handler)(int id);
};
const CommandGroup commandGroups[] = {
    {ID_EXIT, LANG_MENU_FIRST + LANG_COUNT - 1, &CppWnd::menuCommand},
    {ID_SAT_CHECK0 + 1, ID_SKEW, &CppWnd::satPageCommand},
    {ID_WEST, ID_EAST, &CppWnd::satPageCommand},
    {ID_MOVE_UP, ID_MOVE_DOWN, &CppWnd::satPageCommand},
    {ID_TP_FEED, ID_PC, &CppWnd::satFilterCommand},
    {ID_RADIO, ID_CAT_NONE, &CppWnd::satFilterCommand},
    {ID_FAVOURITE, ID_G_PC, &CppWnd::generalFilterCommand},
    {FMT_RADIO_ID0, ID_E2_TYPE0 + CONTENT_BOU, &CppWnd::formatCommand},
    {ID_DOWNLOAD, ID_GENERATE, &CppWnd::jobCommand},
    {ID_PREVIEW_SAT, ID_PREVIEW_CAT, &CppWnd::previewCommand},
    {ID_LOG_FILE, ID_LOG_FILE, &CppWnd::formatCommand},
    {ID_DIR_PUT, ID_SETTINGS_OPEN, &CppWnd::ftpPageCommand},
    {ID_FTP_PUT, ID_FTP_GET, &CppWnd::jobCommand},
    {ID_SEND_CFG, ID_INSTALL, &CppWnd::jobCommand},
};

}  // namespace

LRESULT CppWnd::OnCommand(HWND control, int id, unsigned code) {
  LRESULT result = 0;
  if (code == CBN_SELCHANGE) {
    if (id == ID_DTT_ZONE)
      dttZoneChosen();
    else if (id == ID_PRESET)
      presetChosen();
    else
      storeDishSetup(control);
    resetDownGen(&Widget);
  }
  if (id == ID_POS_ID && code == EN_KILLFOCUS) numericEdit(id);
  if (bouquetList(id) && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) bouquetCommand(id, code);
  if (code == EN_KILLFOCUS && (in(id, ID_LAT_DEG, ID_LONG_DEC) || in(id, ID_MAX_BOU, ID_MAX_CRA)))
    numericEdit(id);
  if (code == EN_KILLFOCUS && (id == ID_BACKUP_DIR || id == ID_SETTINGS_DIR)) folderEdit(id);
  // The file list follows the folder that "PC => STB" would send with every change of it.
  if (code == EN_CHANGE && id == ID_SETTINGS_DIR) folderEdit(id);
  if (code == EN_CHANGE && id == ID_IP) filterAddress();
  if (code == EN_KILLFOCUS && in(id, ID_IP, ID_PATH)) ftpFieldEdit(id);
  if (code == BN_CLICKED) {
    if (in(id, ID_BOUI_SORT_NAME, ID_BOUE_SORT_NATION) && !bouquetList(id))
      result = bouquetCommand(id, code);
    for (const CommandGroup &g : commandGroups)
      if (in(id, g.first, g.last)) result = (this->*g.handler)(id);
  }
  return result;
}
