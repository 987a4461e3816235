// The satellite page: a row's check box, the current record shown in the dish and filter
// controls, the dish combos stored, and moving a record up or down.
#include "ui/satSetup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/codes.h"
#include "core/lang.h"
#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"

namespace {

void check(const CppCntrl &c, bool on) {
  SendMessage(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool isChecked(const CppCntrl &c) { return SendMessage(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void enable(const CppCntrl &c, bool on) { EnableWindow(c.hwnd, on ? TRUE : FALSE); }

// The ten dish combos and the record field each one holds the selected index of.
struct DishCombo {
  // The combo whose selection index is the code.
  CppCntrl CppWnd::*combo;
  // The record field that stores that index.
  int T_satItem::*field;
};
// setValSat and storeDishSetup both walk this table, so a combo's selection index and its record
// field stay one value.
const DishCombo dishCombos[] = {
    {&CppWnd::lnb, &T_satItem::lnb},       {&CppWnd::frqLo, &T_satItem::frqLo},
    {&CppWnd::frqHi, &T_satItem::frqHi},   {&CppWnd::frqUn, &T_satItem::frqUn},
    {&CppWnd::power, &T_satItem::power},   {&CppWnd::swMode, &T_satItem::swMode},
    {&CppWnd::sw10, &T_satItem::sw10},     {&CppWnd::sw11, &T_satItem::sw11},
    {&CppWnd::swComb, &T_satItem::swComb}, {&CppWnd::diseqc, &T_satItem::diseqc},
};

// The 28 controls of the dish-setup group, labels included.
CppCntrl CppWnd::*const dishControls[] = {
    &CppWnd::lnbLabel,    &CppWnd::lnb,    &CppWnd::frqLoLabel,  &CppWnd::frqLo,
    &CppWnd::frqHiLabel,  &CppWnd::frqHi,  &CppWnd::frqUnLabel,  &CppWnd::frqUn,
    &CppWnd::powerLabel,  &CppWnd::power,  &CppWnd::khz22Label,  &CppWnd::khz22,
    &CppWnd::volt12Label, &CppWnd::volt12, &CppWnd::swModeLabel, &CppWnd::swMode,
    &CppWnd::sw10Label,   &CppWnd::sw10,   &CppWnd::sw11Label,   &CppWnd::sw11,
    &CppWnd::swCombLabel, &CppWnd::swComb, &CppWnd::diseqcLabel, &CppWnd::diseqc,
    &CppWnd::posIdLabel,  &CppWnd::posId,  &CppWnd::skewLabel,   &CppWnd::skew,
};

// The dish-position edits and radios.
CppCntrl CppWnd::*const positionControls[] = {&CppWnd::latDeg, &CppWnd::latDec, &CppWnd::longDeg,
                                              &CppWnd::longDec};

// Which dish inputs an LNB type uses, by LNB code.
struct LnbInputs {
  // Which inputs are enabled: khz22, frqLo, frqHi and frqUn each enable their combo;
  // switchAndMotor covers the switch mode, motor and position controls.
  bool khz22, frqLo, frqHi, frqUn, switchAndMotor;
};
// Indexed by the stored LNB code, so the row order must follow the codes; a universal LNB, for
// example, enables both local frequencies but neither the 22 kHz box nor the unicable combo.
constexpr LnbInputs lnbInputs[] = {
    /* LNB_SINGLE */ {true, true, false, false, true},
    /* LNB_UNIVERSAL */ {false, true, true, false, true},
    /* LNB_OCS */ {true, true, true, false, true},
    /* LNB_UNICABLE */ {false, false, false, true, false},
};

// Which switch ports a DiSEqC mode uses, by mode code.
struct SwitchPorts {
  bool sw10, sw11, swComb;
};
// Indexed by the switch mode code; the combined mode enables all three port combos.
constexpr SwitchPorts switchPorts[] = {
    /* SW_OFF */ {false, false, false},
    /* SW_10 */ {true, false, false},
    /* SW_11 */ {false, true, false},
    /* SW_COMB */ {true, true, true},
};
// The row counts bound the codes accepted by applyLnbRule.
constexpr int LNB_TYPES = sizeof lnbInputs / sizeof lnbInputs[0];
constexpr int SW_MODES = sizeof switchPorts / sizeof switchPorts[0];

}  // namespace

// A negative count gives 0 rows; a count above SAT_LIMIT is cut to the buttons that exist.
int satRows() { return std::clamp((int)satParam.count, 0, SAT_LIMIT); }

bool satChosen() { return currSatBtn >= 1 && currSatBtn <= satRows(); }

// Without a chosen row this returns slot 0, which moveUpDown uses as scratch, so writes then reach
// no shown record.
T_satItem &currentSat() { return satParam.item[satChosen() ? currSatBtn : 0]; }

void CppWnd::showCurrentSatCaption() {
  SetWindowText(curSatGroup.hwnd, satChosen() ? currentSat().name : MsgLang.noSatSelGrp);
}

// Any type other than SATTYPE_SAT counts as a DVB-T record.
bool isDttRecord(int n) { return satParam.item[n].type != SATTYPE_SAT; }

// An index outside the rows is ignored; otherwise the box's state is stored as 1 or 0 and
// resetDownGen is called. The result is always 1.
int CppWnd::updSatArray(int n) {
  if (n < 1 || n > satRows()) return 1;
  satParam.item[n].enable = isChecked(satCheck[n]) ? 1 : 0;
  resetDownGen(&Widget);
  return 1;
}

// An unknown LNB code changes nothing; an unknown mode leaves the port combos as they were.
void CppWnd::applyLnbRule(int lnbType, int mode) {
  if (lnbType < 0 || lnbType >= LNB_TYPES) return;
  const LnbInputs &in = lnbInputs[lnbType];
  enable(khz22, in.khz22);
  enable(frqLo, in.frqLo);
  enable(frqHi, in.frqHi);
  enable(frqUn, in.frqUn);
  for (CppCntrl *c : {&swMode, &diseqc, &posId}) enable(*c, in.switchAndMotor);
  if (!in.switchAndMotor) {
    for (CppCntrl *c : {&sw10, &sw11, &swComb}) enable(*c, false);
    return;
  }
  if (mode < 0 || mode >= SW_MODES) return;
  enable(sw10, switchPorts[mode].sw10);
  enable(sw11, switchPorts[mode].sw11);
  enable(swComb, switchPorts[mode].swComb);
}

void CppWnd::storeDishSetup(HWND combo) {
  // Only a dish combo carries the dish setup; the other lists that notify a selection change
  // must not write their neighbours' state into the record.
  bool dishCombo = false;
  // The handle is compared with all ten dish combos.
  for (const DishCombo &d : dishCombos) dishCombo |= (this->*d.combo).hwnd == combo;
  if (!dishCombo) return;
  T_satItem &r = currentSat();
  for (const DishCombo &d : dishCombos) {
    // A combo without a selection keeps the stored code: the writers index tables with it.
    int sel = (int)SendMessage((this->*d.combo).hwnd, CB_GETCURSEL, 0, 0);
    if (sel >= 0) r.*d.field = sel;
  }
  // Re-applying the rules after the store greys the inputs of the new LNB type or switch mode at
  // once.
  applyLnbRule(r.lnb, r.swMode);
}

// With no row or a DVB-T row, both buttons are off; otherwise the first row cannot go up and the
// last cannot go down: with 5 rows, row 5 gets only Up.
void CppWnd::enableMoveButtons() {
  int n = currSatBtn;
  if (n < 1 || n > satRows() || isDttRecord(n)) {
    enable(moveUp, false);
    enable(moveDown, false);
    return;
  }
  enable(moveUp, n != 1);
  enable(moveDown, n != satRows());
}

// Returns 1 with nothing changed when no row is chosen; otherwise the row becomes the only bold
// button and its record fills every control.
int CppWnd::setValSat() {
  if (!satChosen()) return 1;
  const T_satItem &r = satParam.item[currSatBtn];
  for (int i = 1; i <= SAT_LIMIT; i++)
    SendMessage(satButton[i].hwnd, WM_SETFONT, (WPARAM)hFont, TRUE);
  SendMessage(satButton[currSatBtn].hwnd, WM_SETFONT, (WPARAM)hFontBold, TRUE);
  SetFocus(satButton[currSatBtn].hwnd);
  showCurrentSatCaption();

  for (const DishCombo &d : dishCombos)
    SendMessage((this->*d.combo).hwnd, CB_SETCURSEL, r.*d.field, 0);
  check(khz22, r.khz22 == 1);
  check(volt12, r.volt12 == 1);
  snprintf(tmpVar, sizeof tmpVar, "%d", r.posId);
  SetWindowText(posId.hwnd, tmpVar);
  check(skew, r.skew == 1);

  bool dttRecord = isDttRecord(currSatBtn);
  // A DVB-T record disables the dish and position controls and enables only the zone combo; a
  // satellite record does the reverse and then narrows the dish inputs by its LNB rules.
  for (CppCntrl CppWnd::*c : dishControls) enable(this->*c, !dttRecord);
  if (!dttRecord) applyLnbRule(r.lnb, r.swMode);
  for (CppCntrl CppWnd::*c : positionControls) enable(this->*c, !dttRecord);
  enable(westEast[0], !dttRecord);
  enable(westEast[1], !dttRecord);
  enable(dtt, dttRecord);

  // Each later flag is read only when the earlier characters are not NUL, so "10" gives radio on,
  // FTA off and coded off without reading past the string.
  check(radio, r.rCfg[0] == '1');
  check(radioFta, r.rCfg[0] != '\0' && r.rCfg[1] == '1');
  check(radioCod, r.rCfg[0] != '\0' && r.rCfg[1] != '\0' && r.rCfg[2] == '1');
  enable(radio, true);
  // The two sub-boxes are enabled only while the radio box is checked.
  enable(radioFta, isChecked(radio));
  enable(radioCod, isChecked(radio));

  CppCntrl *tvBoxes[] = {&tv, &tvFta, &tvCod, &tvHd, &tv3d};
  // strnlen bounded by the array keeps the read inside the field even without a terminator; "11"
  // checks tv and tvFta and clears the rest.
  size_t tLen = strnlen(r.tCfg, sizeof r.tCfg);
  for (size_t i = 0; i < 5; i++) check(*tvBoxes[i], i < tLen && r.tCfg[i] == '1');
  enable(tv, true);
  for (size_t i = 1; i < 5; i++) enable(*tvBoxes[i], isChecked(tv));

  int cats = std::clamp((int)catParam.count, 0, CAT_SLOTS);
  size_t cLen = strnlen(r.catCfg, sizeof r.catCfg);
  for (int i = 0; i < cats; i++) {
    check(catCheck[i], (size_t)i < cLen && r.catCfg[i] == '1');
    enable(catCheck[i], true);
  }
  enable(catAll, true);
  enable(catNone, true);

  enableMoveButtons();

  check(tpFeed, r.tpFeed == 1);
  check(tpS2, r.tpS2 == 1);
  check(pc, r.pc == 1);
  for (CppCntrl *c : {&tpFeed, &tpS2, &pc}) enable(*c, true);
  return 1;
}

// Moving row 3 up swaps it with row 2 through slot 0 and makes row 2 current; a refused move still
// redraws every row's caption, font and check state. The result is always 1.
int CppWnd::moveUpDown(int id) {
  int n = currSatBtn;
  int rows = satRows();
  if (n < 1 || n > rows || isDttRecord(n)) return 1;
  int other = id == ID_MOVE_UP ? n - 1 : n + 1;
  // The DVB-T record stays last and nothing moves past either end of the table.
  if (other >= 1 && other <= rows && !isDttRecord(other)) {
    satParam.item[0] = satParam.item[other];
    satParam.item[other] = satParam.item[n];
    satParam.item[n] = satParam.item[0];
    currSatBtn = other;
  }
  for (int i = 1; i <= rows; i++) {
    snprintf(tmpVar, sizeof tmpVar, " %s", satParam.item[i].name);
    SetWindowText(satButton[i].hwnd, tmpVar);
    SendMessage(satButton[i].hwnd, WM_SETFONT, (WPARAM)hFont, TRUE);
    check(satCheck[i], satParam.item[i].enable == 1);
  }
  SendMessage(satButton[currSatBtn].hwnd, WM_SETFONT, (WPARAM)hFontBold, TRUE);
  SetFocus(satButton[currSatBtn].hwnd);
  enableMoveButtons();
  return 1;
}
