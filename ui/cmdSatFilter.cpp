// The per-satellite filters of page 1: transponders, parental control, radio and TV kinds and the
// categories, all stored into the current satellite record.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/satSetup.h"

namespace {

int checkState(const CppCntrl &c) {
  return SendMessage(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}
void check(const CppCntrl &c, bool on) {
  SendMessage(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
void enable(const CppCntrl &c, bool on) { EnableWindow(c.hwnd, on ? TRUE : FALSE); }

// Positions of the HD and 3D flags in T_satItem.tCfg.
constexpr int TCFG_HD = 3, TCFG_3D = 4, TCFG_LEN = 5;

}  // namespace

LRESULT CppWnd::satFilterCommand(int id) {
  T_satItem &r = currentSat();
  CppCntrl *tvKinds[] = {&tvFta, &tvCod, &tvHd, &tv3d};
  int cats = std::clamp((int)catParam.count, 0, CAT_SLOTS);
  switch (id) {
    case ID_TP_FEED:
      r.tpFeed = checkState(tpFeed);
      break;
    case ID_TP_S2: {
      r.tpS2 = checkState(tpS2);
      // A short TV text is completed first, so the flags land inside it.
      for (size_t i = strnlen(r.tCfg, TCFG_LEN); i < TCFG_LEN; i++) r.tCfg[i] = '0';
      r.tCfg[TCFG_LEN] = '\0';
      r.tCfg[TCFG_HD] = r.tCfg[TCFG_3D] = r.tpS2 ? '1' : '0';
      check(tvHd, r.tpS2 == 1);
      check(tv3d, r.tpS2 == 1);
      break;
    }
    case ID_PC:
      r.pc = checkState(pc);
      break;
    case ID_RADIO:
    case ID_RADIO_KIND:
      if (id == ID_RADIO) {
        bool on = checkState(radio);
        for (CppCntrl *c : {&radioFta, &radioCod}) {
          check(*c, on);
          enable(*c, on);
        }
      } else {
        check(radio, checkState(radioFta) || checkState(radioCod));
      }
      snprintf(r.rCfg, sizeof r.rCfg, "%d%d%d", checkState(radio), checkState(radioFta),
               checkState(radioCod));
      break;
    case ID_TV:
    case ID_TV_KIND:
      if (id == ID_TV) {
        bool on = checkState(tv);
        for (CppCntrl *c : tvKinds) {
          check(*c, on);
          enable(*c, on);
        }
      } else {
        int fta = checkState(tvFta), cod = checkState(tvCod);
        if (!fta && !cod)
          for (CppCntrl *c : {&tv, &tvHd, &tv3d}) check(*c, false);
        else if (fta != cod)
          check(tv, true);
        if (!checkState(tpS2))
          for (CppCntrl *c : {&tvHd, &tv3d}) check(*c, false);
      }
      snprintf(r.tCfg, sizeof r.tCfg, "%d%d%d%d%d", checkState(tv), checkState(tvFta),
               checkState(tvCod), checkState(tvHd), checkState(tv3d));
      break;
    case ID_CATEGORY:
    case ID_CAT_ALL:
    case ID_CAT_NONE: {
      // The buttons keep flags behind the shown categories; a text too short gets its end again.
      bool cut = id == ID_CATEGORY || strnlen(r.catCfg, sizeof r.catCfg) < (size_t)cats;
      for (int i = 0; i < cats; i++) {
        if (id != ID_CATEGORY) check(catCheck[i], id == ID_CAT_ALL);
        r.catCfg[i] = checkState(catCheck[i]) ? '1' : '0';
      }
      if (cut) r.catCfg[cats] = '\0';
      break;
    }
    default:
      return 0;
  }
  resetDownGen(&Widget);
  return 0;
}
