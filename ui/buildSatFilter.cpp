// Page 1, inside the current-satellite group: radio and TV filters, categories, transponders
// and parental control of the current satellite.
#include "core/lang.h"
#include "core/tables.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {
constexpr int CAT_ALWAYS = 30;  // the first three columns exist whatever the configuration holds
constexpr CheckGrid CAT_GRID{
    .perColumn = 10, .x = 500, .y = 165, .pitch = 18, .columnPitch = 103, .width = 100, .id = 740};
}  // namespace

void CppWnd::buildSatFilter() {
  build({
      {&tvRadioGroup, K_GROUP, " Tv - Radio ", 490, 50, 260, 90, ID_GROUP},
      {&radio, K_CHECK, "RADIO ", 500, 70, 65, 18, 700, F_NORMAL},
      {&radioFrame, K_GROUP, nullptr, 570, 62, 170, 28, ID_GROUP},
      {&radioFta, K_CHECK, "FTA", 580, 70, 60, 16, 710, F_NORMAL},
      {&radioCod, K_CHECK, "Cod.", 650, 70, 60, 16, 710, F_NORMAL},
      {&tv, K_CHECK, "TV", 500, 105, 65, 18, 720, F_NORMAL},
      {&tvFrame, K_GROUP, nullptr, 570, 97, 175, 28, ID_GROUP},
      {&tvFta, K_CHECK, "FTA", 575, 105, 42, 16, 730, F_NORMAL},
      {&tvCod, K_CHECK, "Cod.", 618, 105, 42, 16, 730, F_NORMAL},
      {&tvHd, K_CHECK, "HD", 661, 105, 38, 16, 730, F_NORMAL},
      {&tv3d, K_CHECK, "3D", 700, 105, 38, 16, 730, F_NORMAL},
      {&catGroup, K_GROUP, MsgLang.categoriesCap, 490, 145, 420, 240, ID_GROUP},
  });
  // The set of boxes is fixed here for the program's life, from the categories known at start.
  int boxes = catParam.count > CAT_ALWAYS ? catParam.count : CAT_ALWAYS;
  if (boxes > CAT_SLOTS) boxes = CAT_SLOTS;
  for (int i = 0; i < boxes; i++) build(CAT_GRID.at(&catCheck[i], i));
  build({
      {&catAll, K_PUSH, "Select All", 500, 352, 90, 22, 750, F_NORMAL},
      {&catNone, K_PUSH, "Unselect All", 600, 352, 90, 22, 760, F_NORMAL},
      {&tpGroup, K_GROUP, " Transponders ", 490, 390, 205, 75, ID_GROUP},
      {&tpFeed, K_CHECK, MsgLang.tpFeedChk, 500, 410, 185, 18, 618, F_BOLD},
      {&tpS2, K_CHECK, "DVB-S2", 500, 435, 185, 18, 619, F_BOLD},
      {&pcGroup, K_GROUP, " Parental Control ", 705, 390, 205, 75, ID_GROUP},
      {&pc, K_CHECK, MsgLang.parentalChk, 715, 415, 185, 18, 620, F_BOLD},
  });
}
