// Page 0, inside the current-satellite group: dish setup, dish position and the DVB-T area.
#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {
// Four rows of labels with their controls under them.
constexpr int COL[4] = {500, 602, 704, 806};
// The label rows are 55 apart, and each control sits CTRL_DY lower than its label.
constexpr int ROW_LABEL[4] = {70, 125, 180, 235};
constexpr int CTRL_DY = 16;
// CW leaves 7 pixels between the 102-apart columns. CH is the height given to every combo, LH the
// label height, and BOX the size of each check box or radio.
constexpr int CW = 95, LH = 16, CH = 200, BOX = 18;
}  // namespace

// Lays the dish controls out on a grid of four columns (COL) and four label rows (ROW_LABEL). Rows
// 1 and 3 fill only three of the four cells. The position and DVB-T groups below use fixed
// coordinates.
void CppWnd::buildSatSetup() {
  // A short name for the label rows so that each spec fits on one line.
  const int *r = ROW_LABEL;
  // The latitude and longitude edits take 2 digits for the degrees and 1 for the decimal, matching
  // the upper limits 99 and 9 in cmdEdits. Latitude has a fixed label where longitude has two
  // direction radios. posId takes 3 digits, up to 999.
  build({
      {&dishGroup, K_GROUP, MsgLang.dishSetupGrp, 490, 50, 420, 240, ID_GROUP},
      {&lnbLabel, K_LABEL, "LNB", COL[0], r[0], CW, LH, ID_LABEL},
      {&lnb, K_COMBO, nullptr, COL[0], r[0] + CTRL_DY, CW, CH, 601},
      {&frqLoLabel, K_LABEL, "Freq. LO", COL[1], r[0], CW, LH, ID_LABEL},
      {&frqLo, K_COMBO, nullptr, COL[1], r[0] + CTRL_DY, CW, CH, 602},
      {&frqHiLabel, K_LABEL, "Freq. Hi", COL[2], r[0], CW, LH, ID_LABEL},
      {&frqHi, K_COMBO, nullptr, COL[2], r[0] + CTRL_DY, CW, CH, 602},
      {&frqUnLabel, K_LABEL, "Unicable", COL[3], r[0], CW, LH, ID_LABEL},
      {&frqUn, K_COMBO, nullptr, COL[3], r[0] + CTRL_DY, CW, CH, 621},
      {&powerLabel, K_LABEL, "Power", COL[0], r[1], CW, LH, ID_LABEL},
      {&power, K_COMBO, nullptr, COL[0], r[1] + CTRL_DY, CW, CH, 603},
      {&khz22Label, K_LABEL, "22KHz", COL[1], r[1], CW, LH, ID_LABEL},
      {&khz22, K_CHECK, nullptr, COL[1], r[1] + CTRL_DY, BOX, BOX, 604},
      {&volt12Label, K_LABEL, "12V", COL[2], r[1], CW, LH, ID_LABEL},
      {&volt12, K_CHECK, nullptr, COL[2], r[1] + CTRL_DY, BOX, BOX, 605},
      {&swModeLabel, K_LABEL, "DiSEqC", COL[0], r[2], CW, LH, ID_LABEL},
      {&swMode, K_COMBO, nullptr, COL[0], r[2] + CTRL_DY, CW, CH, 606},
      {&sw10Label, K_LABEL, "DiSEqC 1.0", COL[1], r[2], CW, LH, ID_LABEL},
      {&sw10, K_COMBO, nullptr, COL[1], r[2] + CTRL_DY, CW, CH, 606},
      {&sw11Label, K_LABEL, "DiSEqC 1.1", COL[2], r[2], CW, LH, ID_LABEL},
      {&sw11, K_COMBO, nullptr, COL[2], r[2] + CTRL_DY, CW, CH, 607},
      {&swCombLabel, K_LABEL, "Combination", COL[3], r[2], CW, LH, ID_LABEL},
      {&swComb, K_COMBO, nullptr, COL[3], r[2] + CTRL_DY, CW, CH, 622},
      {&diseqcLabel, K_LABEL, "Motor DiSEqC", COL[0], r[3], CW, LH, ID_LABEL},
      {&diseqc, K_COMBO, nullptr, COL[0], r[3] + CTRL_DY, CW, CH, 608},
      {&posIdLabel, K_LABEL, "Positioner ID", COL[1], r[3], CW, LH, ID_LABEL},
      {&posId, K_EDIT_NUM, nullptr, COL[1], r[3] + CTRL_DY, 40, 20, 609, F_SYSTEM, 3},
      {&skewLabel, K_LABEL, "Skew", COL[2], r[3], CW, LH, ID_LABEL},
      {&skew, K_CHECK, nullptr, COL[2], r[3] + CTRL_DY, BOX, BOX, 610},

      {&posGroup, K_GROUP, MsgLang.dishPosGrp, 490, 295, 420, 95, ID_GROUP},
      {&latLabel, K_LABEL, "Latitude:", 500, 320, 70, LH, ID_LABEL},
      {&latDeg, K_EDIT_NUM, nullptr, 575, 318, 30, 20, 611, F_SYSTEM, 2},
      {&latDot, K_LABEL_CENTER, ".", 607, 320, 8, LH, ID_LABEL},
      {&latDec, K_EDIT_NUM, nullptr, 617, 318, 20, 20, 612, F_SYSTEM, 1},
      {&latNorth, K_LABEL_CENTER, "\xB0N", 640, 320, 25, LH, ID_LABEL},
      {&longLabel, K_LABEL, "Longitude:", 500, 352, 70, LH, ID_LABEL},
      {&longDeg, K_EDIT_NUM, nullptr, 575, 350, 30, 20, 613, F_SYSTEM, 2},
      {&longDot, K_LABEL_CENTER, ".", 607, 352, 8, LH, ID_LABEL},
      {&longDec, K_EDIT_NUM, nullptr, 617, 350, 20, 20, 614, F_SYSTEM, 1},
      {&westEast[0], K_RADIO_FIRST, "\xB0W ", 645, 352, 50, BOX, 615},
      {&westEast[1], K_RADIO, "\xB0" "E ", 700, 352, 50, BOX, 616},
      {&dttGroup, K_GROUP, MsgLang.dttAreaGrp, 490, 395, 420, 115, ID_GROUP},
      {&dtt, K_COMBO, nullptr, 500, 420, 400, CH, 617, F_SYSTEM, 0, WS_HSCROLL},
  });
}
