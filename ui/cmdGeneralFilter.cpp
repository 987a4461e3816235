// The general filters of page 2: favourite groups, list type, fake channels, HD, 3D, radio,
// transponder kinds and parental control.
#include <algorithm>
#include <cstdio>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"

namespace {

// Only BST_CHECKED gives 1; an unticked or indeterminate box gives 0, so the result fits the 0/1
// fields of cfgParam and T_satItem.
int checkState(const CppCntrl &c) {
  return SendMessage(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}
void check(const CppCntrl &c, bool on) {
  SendMessage(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The excluded table is 1-based (item[1] to item[count]), and a linear search by favId tells
// whether a group is in it.
bool favExcluded(int favId) {
  for (int k = 1; k <= favEParam.count; k++)
    if (favEParam.item[k].favId == favId) return true;
  return false;
}

// The plain filter boxes and the field each one holds.
struct FilterBox {
  int id;
  CppCntrl CppWnd::*box;
  int T_cfgStruct::*field;
};
// The default case of generalFilterCommand looks up this table: ID_G_RADIO, for example, copies
// the state of the gRad box into cfgParam.gRad.
const FilterBox filterBoxes[] = {
    {ID_CH_FAKE, &CppWnd::chFake, &T_cfgStruct::chFake},
    {ID_G_RADIO, &CppWnd::gRad, &T_cfgStruct::gRad},
    {ID_G_TP_OF, &CppWnd::gTpOf, &T_cfgStruct::tpOf},
    {ID_G_PC, &CppWnd::gPc, &T_cfgStruct::gPc},
};

// The excluded groups are the unticked boxes. The table takes FAV_EXCL_LIMIT groups and each
// group once: a box whose group cannot be excluded is ticked again.
void rebuildExcludedGroups(CppWnd &w) {
  // The table is rebuilt from nothing on each call, so a group whose box is ticked again leaves it
  // by not being added.
  favEParam.count = 0;
  // A negative count gives no groups, and a count above FAV_LIMIT stops at the number of boxes.
  int groups = std::clamp((int)favParam.count, 0, FAV_LIMIT);
  for (int i = 0; i < groups; i++) {
    const CppCntrl &box = w.favCheck[i];
    if (box.hwnd == nullptr || checkState(box)) continue;
    const T_favItem &g = favParam.item[i];
    // When two groups share a favId, only the first unticked one is recorded.
    if (favExcluded(g.favId)) continue;
    // The table is full, so the box is ticked again and the page matches what is stored.
    if (favEParam.count >= FAV_EXCL_LIMIT) {
      check(box, true);
      continue;
    }
    // The pre-increment puts the first entry at item[1], which is where favExcluded starts its
    // search.
    T_favItem &e = favEParam.item[++favEParam.count];
    e.favId = g.favId;
    snprintf(e.favName, sizeof e.favName, "%s", g.favName);
  }
  // The caption counts the groups left in, so 10 groups with 3 excluded show " Favorites (7) ".
  snprintf(tmpVar, sizeof tmpVar, " Favorites (%d) ", groups - favEParam.count);
  SetWindowText(w.favGroup.hwnd, tmpVar);
}

}  // namespace

// Only the handled ids reach resetDownGen. An id that is in neither the cases nor filterBoxes
// returns first.
LRESULT CppWnd::generalFilterCommand(int id) {
  switch (id) {
    case ID_FAVOURITE:
    case ID_FAV_ALL:
    case ID_FAV_NONE:
      // All and None set every box first, and the rebuild then reads the boxes back.
      if (id != ID_FAVOURITE)
        for (int i = 0; i < std::clamp((int)favParam.count, 0, FAV_LIMIT); i++)
          check(favCheck[i], id == ID_FAV_ALL);
      rebuildExcludedGroups(*this);
      break;
    case ID_LIST_TYPE0 + LIST_BOU_AS_CH:
    case ID_LIST_TYPE0 + LIST_BOU_AS_SAT:
    case ID_LIST_TYPE0 + LIST_FAV_AS_SAT:
      // The list type is the radio's offset from ID_LIST_TYPE0. The fake-channel box is enabled
      // only for LIST_BOU_AS_CH.
      cfgParam.list = id - ID_LIST_TYPE0;
      EnableWindow(chFake.hwnd, cfgParam.list == LIST_BOU_AS_CH ? TRUE : FALSE);
      break;
    case ID_G_HD:
      cfgParam.gHd = checkState(gHd);
      // HD requires S2. When the S2 box is unticked, HD is cleared in both the config and the box.
      if (!checkState(gTpS2)) {
        cfgParam.gHd = 0;
        check(gHd, false);
      }
      break;
    case ID_G_3D:
      // 3D follows the same S2 rule in a single expression.
      cfgParam.g3d = checkState(g3d) && checkState(gTpS2) ? 1 : 0;
      if (!checkState(gTpS2)) check(g3d, false);
      break;
    case ID_G_TP_S2:
      // S2 drives both HD and 3D: ticking it sets and ticks them, and unticking it clears them.
      cfgParam.tpS2 = cfgParam.gHd = cfgParam.g3d = checkState(gTpS2);
      check(gHd, cfgParam.tpS2 == 1);
      check(g3d, cfgParam.tpS2 == 1);
      break;
    default: {
      const FilterBox *box = nullptr;
      for (const FilterBox &b : filterBoxes)
        if (b.id == id) box = &b;
      if (box == nullptr) return 0;
      cfgParam.*box->field = checkState(this->*box->box);
    }
  }
  resetDownGen(&Widget);
  return 0;
}
