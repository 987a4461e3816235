// The satellite page: row boxes and name buttons, select all, the per-satellite dish boxes, the
// dish position's hemisphere, the moves and the DVB-T zone.
#include <algorithm>

#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/satSetup.h"
#include "ui/uiGlobals.h"

namespace {

int checkState(const CppCntrl &c) {
  return SendMessage(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

// The dish check boxes and the record field each one holds.
struct DishBox {
  int id;
  CppCntrl CppWnd::*box;
  int T_satItem::*field;
};
// Each entry copies a box into the current satellite record, so ID_SKEW stores the state of the
// skew box into currentSat().skew.
const DishBox dishBoxes[] = {
    {ID_KHZ22, &CppWnd::khz22, &T_satItem::khz22},
    {ID_VOLT12, &CppWnd::volt12, &T_satItem::volt12},
    {ID_SKEW, &CppWnd::skew, &T_satItem::skew},
};

}  // namespace

// The ids are tested in this order. Row check ids cover all SAT_LIMIT rows, while name buttons are
// accepted only up to the rows shown.
LRESULT CppWnd::satPageCommand(int id) {
  int rows = satRows();
  // ID_SAT_CHECK0 itself is no row: id 403 is row 3.
  if (id > ID_SAT_CHECK0 && id <= ID_SAT_CHECK0 + SAT_LIMIT) {
    updSatArray(id - ID_SAT_CHECK0);
    return 0;
  }
  // The pressed row becomes the current record, and setValSat shows that record's values.
  if (id > ID_SAT_BUTTON0 && id <= ID_SAT_BUTTON0 + rows) {
    currSatBtn = id - ID_SAT_BUTTON0;
    setValSat();
    return 0;
  }
  if (id == ID_SAT_ALL || id == ID_SAT_NONE) {
    // Rows are 1-based. Each row is set and then stored through updSatArray.
    for (int i = 1; i <= rows; i++) {
      SendMessage(satCheck[i].hwnd, BM_SETCHECK, id == ID_SAT_ALL ? BST_CHECKED : BST_UNCHECKED, 0);
      updSatArray(i);
    }
    resetDownGen(&Widget);
    return 0;
  }
  for (const DishBox &b : dishBoxes) {
    if (b.id != id) continue;
    currentSat().*b.field = checkState(this->*b.box);
    resetDownGen(&Widget);
    return 0;
  }
  // The hemisphere marks the configuration modified but, unlike the other handled ids, does not
  // call resetDownGen.
  if (id == ID_WEST || id == ID_EAST) {
    cfgParam.longWE = id == ID_EAST ? 1 : 0;
    Widget.cfgModified = true;
    return 0;
  }
  if (id == ID_MOVE_UP || id == ID_MOVE_DOWN) {
    moveUpDown(id);
    resetDownGen(&Widget);
  }
  return 0;
}

// Combo position p is zone p + 1 in the 1-based zone table.
void CppWnd::dttZoneChosen() {
  int k = (int)SendMessage(dtt.hwnd, CB_GETCURSEL, 0, 0) + 1;
  // The clamp keeps k below DTT_SLOTS, so item[k] stays inside the table.
  int zones = std::clamp((int)dttParam.count, 0, DTT_SLOTS - 1);
  if (k < 0 || k > zones) return;
  // Every zone is cleared, index 0 included, so only zone k ends up selected.
  for (int i = 0; i <= zones; i++) dttParam.item[i].selected = 0;
  // Only the first DVB-T record takes the chosen zone's satId.
  for (int s = 1; s <= std::min((int)satParam.count, SAT_SLOTS - 1); s++) {
    if (isDttRecord(s)) {
      satParam.item[s].satId = dttParam.item[k].satId;
      break;
    }
  }
  dttParam.item[k].selected = 1;
}
