// Pages 0 and 1, left half: the 60 satellite rows in three columns, the move and select buttons;
// right half: the group box of the current satellite.
#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {
constexpr int ROWS_PER_COLUMN = 20;
constexpr int ROW_PITCH = 23;
constexpr int COLUMN_PITCH = 155;
constexpr int FIRST_ROW_X = 12, FIRST_ROW_Y = 50;
}  // namespace

void CppWnd::buildSatList() {
  build({&satGroup, K_GROUP, MsgLang.satellitesCap, 5, 30, 470, 520, ID_GROUP});
  for (int i = 1; i <= 60; i++) {
    int x = FIRST_ROW_X + (i - 1) / ROWS_PER_COLUMN * COLUMN_PITCH;
    int y = FIRST_ROW_Y + (i - 1) % ROWS_PER_COLUMN * ROW_PITCH;
    build({&satCheck[i], K_CHECK, nullptr, x, y, 18, 18, 400 + i});
    build({&satButton[i], K_PUSH_LEFT, nullptr, x + 20, y - 1, 127, 20, 500 + i, F_NORMAL});
  }
  build({
      {&moveUp, K_PUSH, "Move Up", 15, 515, 100, 25, 870},
      {&moveDown, K_PUSH, "Move Down", 130, 515, 100, 25, 871},
      {&satAll, K_PUSH, "Select All", 245, 515, 100, 25, 570, F_NORMAL},
      {&satNone, K_PUSH, "Unselect All", 360, 515, 100, 25, 571, F_NORMAL},
      {&curSatGroup, K_GROUP, MsgLang.noSatSelGrp, 485, 30, 430, 520, ID_GROUP},
  });
}
