// Putting every control into the state that matches freshly loaded configuration tables.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/codes.h"
#include "core/jobButtons.h"
#include "core/lang.h"
#include "core/tables.h"
#include "ui/Ostravell.h"
#include "ui/codeTables.h"
#include "ui/compareBou.h"
#include "ui/uiGlobals.h"

namespace {

// Sets the box through BM_SETCHECK, so a radio or check box changes state without the click that
// would notify its parent.
void check(const CppCntrl &c, bool on) {
  SendMessage(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool isChecked(const CppCntrl &c) { return SendMessage(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void enable(const CppCntrl &c, bool on) { EnableWindow(c.hwnd, on ? TRUE : FALSE); }
void show(const CppCntrl &c, bool on) { ShowWindow(c.hwnd, on ? SW_SHOW : SW_HIDE); }
void setText(const CppCntrl &c, const char *text) { SetWindowText(c.hwnd, text); }
// Formats into the shared tmpVar, cut to its size by snprintf, and sends it at once, before the
// next caller reuses the buffer.
void setNumber(const CppCntrl &c, const char *format, int value) {
  snprintf(tmpVar, sizeof tmpVar, format, value);
  setText(c, tmpVar);
}

// A flag of the configuration sets its box for 1, clears it for 0, leaves it for anything else.
void checkFlag(const CppCntrl &c, int flag) {
  if (flag == 1 || flag == 0) check(c, flag == 1);
}

// Empties the combo, then adds the items in array order, so combo index i is items[i]; the indices
// stored in the satellite records are read back as positions in these lists.
template <size_t N>
void fillCombo(const CppCntrl &c, const char *const (&items)[N]) {
  SendMessage(c.hwnd, CB_RESETCONTENT, 0, 0);
  for (const char *item : items) SendMessage(c.hwnd, CB_ADDSTRING, 0, (LPARAM)item);
}

// How many records of a table the page can show: never more than its controls or slots.
int inUse(int count, int limit) { return std::clamp(count, 0, limit); }

// Counts the rows the list box holds now, which can be fewer than its table after the exclusion
// filter.
int listCount(const CppCntrl &list) { return (int)SendMessage(list.hwnd, LB_GETCOUNT, 0, 0); }

// Scans excluded bouquets from slot 1 (slot 0 is not a record) to the count capped at BOU_SLOTS -
// 1; a count of 0 or below scans nothing and returns false.
bool bouquetExcluded(int bouId) {
  int n = inUse(bouEParam.count, BOU_SLOTS - 1);
  for (int k = 1; k <= n; k++)
    if (bouEParam.item[k].bouId == bouId) return true;
  return false;
}

// Same scan as for bouquets, over the excluded favourites capped at FAV_SLOTS - 1.
bool favouriteExcluded(int favId) {
  int n = inUse(favEParam.count, FAV_SLOTS - 1);
  for (int k = 1; k <= n; k++)
    if (favEParam.item[k].favId == favId) return true;
  return false;
}

// Adds a row such as "A (B)" from the bouquet and nation names; the list box decides where the row
// lands.
void addBouquet(const CppCntrl &list, const T_bouItem &b) {
  snprintf(tmpVar, sizeof tmpVar, "%s (%s)", b.bouName, b.natName);
  SendMessage(list.hwnd, LB_ADDSTRING, 0, (LPARAM)tmpVar);
}

}  // namespace

// Always returns 1; each control is reset from the tables as they stand, so the tables must be
// loaded before the call.
int CppWnd::initAllWidget() {
  SendMessage(hProgDown, PBM_SETPOS, 0, 0);
  SendMessage(hProgGen, PBM_SETPOS, 0, 0);
  // Deleting TVI_ROOT removes every item of the tree at once.
  SendMessage(hTreeView, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
  setText(curSatGroup, MsgLang.noSatSelGrp);

  // Every button loses its caption and goes back to the normal font, so names and the bold mark of
  // an earlier table do not linger where the new table has fewer rows.
  for (int i = 1; i <= SAT_LIMIT; i++) {
    setText(satButton[i], "");
    SendMessage(satButton[i].hwnd, WM_SETFONT, (WPARAM)hFont, TRUE);
  }

  fillCombo(lnb, lnbItems);
  fillCombo(frqLo, loFreqItems);
  fillCombo(frqHi, loFreqItems);
  fillCombo(frqUn, unicableItems);
  fillCombo(power, powerItems);
  fillCombo(swMode, swModeItems);
  fillCombo(sw10, sw10Items);
  fillCombo(sw11, sw11Items);
  fillCombo(swComb, swCombItems);
  fillCombo(diseqc, motorItems);
  check(khz22, false);
  check(volt12, false);

  // The dish controls stay disabled until a satellite row is chosen; setValSat enables them again
  // for satellite records.
  enable(moveUp, false);
  enable(moveDown, false);
  for (CppCntrl *c : {&lnbLabel, &lnb, &frqLoLabel, &frqLo, &frqHiLabel, &frqHi, &frqUnLabel,
                      &frqUn, &powerLabel, &power, &khz22Label, &khz22, &volt12Label, &volt12,
                      &swModeLabel, &swMode, &sw10Label, &sw10, &sw11Label, &sw11, &swCombLabel,
                      &swComb, &diseqcLabel, &diseqc})
    enable(*c, false);

  setText(posId, "");
  enable(posId, false);
  enable(posIdLabel, false);
  check(skew, false);
  enable(skew, false);
  enable(skewLabel, false);

  SendMessage(dtt.hwnd, CB_RESETCONTENT, 0, 0);
  // Zones are added in table order, so zone k sits at combo index k - 1; each selected zone picks
  // its row and copies its satId into the first DVB-T record, so with two selected zones the later
  // one wins.
  int satCount = inUse(satParam.count, SAT_SLOTS - 1);
  for (int k = 1; k <= inUse(dttParam.count, DTT_SLOTS - 1); k++) {
    const T_dttItem &zone = dttParam.item[k];
    SendMessage(dtt.hwnd, CB_ADDSTRING, 0, (LPARAM)zone.satName);
    if (zone.selected != 1) continue;
    SendMessage(dtt.hwnd, CB_SETCURSEL, k - 1, 0);
    for (int s = 1; s <= satCount; s++) {
      if (satParam.item[s].type == SATTYPE_DTT) {
        satParam.item[s].satId = zone.satId;
        break;
      }
    }
  }
  enable(dtt, false);

  // Category boxes are indexed from 0, so the cap is CAT_SLOTS itself, not one less as for the
  // 1-based tables.
  int catCount = inUse(catParam.count, CAT_SLOTS);
  for (CppCntrl *c : {&radio, &radioFta, &radioCod, &tv, &tvFta, &tvCod, &tvHd, &tv3d}) {
    check(*c, false);
    enable(*c, false);
  }
  for (int i = 0; i < catCount; i++) {
    check(catCheck[i], false);
    enable(catCheck[i], false);
  }
  enable(catAll, false);
  enable(catNone, false);
  for (CppCntrl *c : {&tpFeed, &tpS2, &pc}) {
    check(*c, false);
    enable(*c, false);
  }
  enable(bouToE, false);
  enable(bouToI, false);

  // All rows are disabled first; the next loop enables only the rows that hold a record, capped at
  // SAT_LIMIT because the buttons stop there.
  for (int i = 1; i <= SAT_LIMIT; i++) {
    enable(satCheck[i], false);
    enable(satButton[i], false);
  }
  for (int i = 1; i <= inUse(satParam.count, SAT_LIMIT); i++) {
    snprintf(tmpVar, sizeof tmpVar, " %s", satParam.item[i].name);
    setText(satButton[i], tmpVar);
    enable(satCheck[i], true);
    enable(satButton[i], true);
    check(satCheck[i], satParam.item[i].enable == 1);
  }

  // Degrees are padded to two digits, so 5 shows as "05"; the decimals are not padded.
  setNumber(latDeg, "%02d", cfgParam.latDeg);
  setNumber(latDec, "%d", cfgParam.latDec);
  setNumber(longDeg, "%02d", cfgParam.longDeg);
  setNumber(longDec, "%d", cfgParam.longDec);
  // Both radios are cleared first, so a longWE other than 0 or 1 leaves neither checked.
  check(westEast[0], false);
  check(westEast[1], false);
  if (cfgParam.longWE == 0) check(westEast[0], true);
  if (cfgParam.longWE == 1) check(westEast[1], true);

  for (int i = 0; i < catCount; i++) {
    snprintf(tmpVar, sizeof tmpVar, "%s ", catParam.item[i].catName);
    setText(catCheck[i], tmpVar);
  }
  // Boxes past the categories in use are blanked and hidden.
  for (int i = catCount; i < CAT_SLOTS; i++) {
    setText(catCheck[i], "");
    show(catCheck[i], false);
  }

  // The raw counts are shown, not the capped ones, for example "(12)".
  setNumber(bouICount, "(%d)", bouIParam.count);
  setNumber(bouECount, "(%d)", bouEParam.count);

  // Name sorting is marked as chosen, which matches the sort by name just below.
  check(bouISort[0], true);
  check(bouISort[1], false);
  check(bouESort[0], true);
  check(bouESort[1], false);

  // Only the capped number of included records is sorted, through tmpBouquet, and written back, so
  // bouIParam itself ends in name order; slot 0 is not touched.
  int bouICountInUse = inUse(bouIParam.count, BOU_SLOTS - 1);
  memcpy(&tmpBouquet[1], &bouIParam.item[1], bouICountInUse * sizeof(T_bouItem));
  qsort(&tmpBouquet[1], bouICountInUse, sizeof(T_bouItem), compareBouByName);
  memcpy(&bouIParam.item[1], &tmpBouquet[1], bouICountInUse * sizeof(T_bouItem));

  enable(bouToE, false);
  enable(bouToI, false);
  SendMessage(bouIList.hwnd, LB_RESETCONTENT, 0, 0);
  // A bouquet whose id is also in the excluded table is left out here, so it appears only in the
  // excluded list.
  for (int k = 1; k <= bouICountInUse; k++)
    if (!bouquetExcluded(bouIParam.item[k].bouId)) addBouquet(bouIList, bouIParam.item[k]);
  // Moving everything across is offered only when the source list has at least one row.
  enable(bouAllToE, listCount(bouIList) >= 1);
  SendMessage(bouEList.hwnd, LB_RESETCONTENT, 0, 0);
  for (int k = 1; k <= inUse(bouEParam.count, BOU_SLOTS - 1); k++)
    addBouquet(bouEList, bouEParam.item[k]);
  enable(bouAllToI, listCount(bouEList) >= 1);

  for (int i = 0; i < FAV_LIMIT; i++) {
    setText(favCheck[i], "");
    show(favCheck[i], false);
  }
  // The heading shows favourites minus excluded ones, uncapped: 10 and 3 give " Favorites (7)".
  snprintf(tmpVar, sizeof tmpVar, " Favorites (%d)", favParam.count - favEParam.count);
  setText(favGroup, tmpVar);
  for (int i = 0; i < inUse(favParam.count, FAV_LIMIT); i++) {
    snprintf(tmpVar, sizeof tmpVar, "%s ", favParam.item[i].favName);
    setText(favCheck[i], tmpVar);
    // A favourite is checked unless its id is in the excluded table.
    check(favCheck[i], !favouriteExcluded(favParam.item[i].favId));
    show(favCheck[i], true);
  }

  setNumber(maxBou, "%d", cfgParam.maxBou);
  setNumber(maxCtv, "%d", cfgParam.maxCtv);
  setNumber(maxCra, "%d", cfgParam.maxCra);

  for (int i = 0; i < 3; i++) check(listType[i], false);
  // The list code is used directly as the radio index; outside the range no radio is checked and
  // chFake keeps its enabled state.
  if (cfgParam.list >= LIST_BOU_AS_CH && cfgParam.list <= LIST_FAV_AS_SAT) {
    check(listType[cfgParam.list], true);
    enable(chFake, cfgParam.list == LIST_BOU_AS_CH);
  }

  checkFlag(chFake, cfgParam.chFake);
  checkFlag(gHd, cfgParam.gHd);
  checkFlag(g3d, cfgParam.g3d);
  checkFlag(gRad, cfgParam.gRad);
  checkFlag(gTpOf, cfgParam.tpOf);
  checkFlag(gTpS2, cfgParam.tpS2);
  checkFlag(gPc, cfgParam.gPc);

  setText(ip, cfgParam.ip);
  setText(usr, cfgParam.usr);
  setText(pwd, cfgParam.pwd);
  setText(path, cfgParam.path);

  enable(generate, false);
  for (CppCntrl *c : {&previewSat, &previewFav, &previewBou, &previewCat}) enable(*c, false);
  checkFlag(logFile, cfgParam.logFile);

  for (CppCntrl &radioOfFormat : file) check(radioOfFormat, false);
  // The unsigned cast turns a negative code into a large one, so both -1 and FMT_COUNT fall back
  // to FMT_NDF_SD.
  check(file[(unsigned)cfgParam.file < FMT_COUNT ? cfgParam.file : FMT_NDF_SD], true);
  setListTypeInfo();

  // For each of the two triples, radio i is checked when i equals the stored type and cleared
  // otherwise; an out-of-range type leaves the checks as they were, but all three radios are
  // disabled either way.
  for (auto [radios, type] : {std::pair{e1Type, cfgParam.e1Type}, std::pair{e2Type, cfgParam.e2Type}}) {
    if (type >= CONTENT_FAV_BOU && type <= CONTENT_BOU)
      for (int i = 0; i < 3; i++) check(radios[i], i == type);
    for (int i = 0; i < 3; i++) enable(radios[i], false);
  }

  // The upload direction is selected, which matches the upload description and the hidden backup
  // controls below.
  check(direction[0], true);
  check(direction[1], false);
  // The description goes with the direction: the download's text left above the upload's button
  // would have a user who wants a backup overwrite the receiver's list.
  SetWindowText(ftpInfo.hwnd, MsgLang.ftpPutDesc);
  for (CppCntrl *c : {&backupLabel, &backupDir, &backupOpen, &ftpGet}) show(*c, false);
  fillCombo(preset, presetItems);
  SendMessage(preset.hwnd, CB_SETCURSEL, 0, 0);
  // Upload is offered only with a settings folder typed in; backup only when upload is not
  // offered, the second direction is checked and a backup folder is given.
  bool upload = isChecked(direction[0]) && GetWindowTextLength(settingsDir.hwnd) > 0;
  bool backup = !upload && isChecked(direction[1]) && GetWindowTextLength(backupDir.hwnd) > 0;
  offerJobButton(ftpPut.hwnd, upload);
  offerJobButton(ftpGet.hwnd, backup);

  // The plugin buttons need the Enigma2 format and a path exactly equal to ENIGMA2_RECEIVER_FOLDER
  // (strcmp is case-sensitive).
  bool plugin = isChecked(file[FMT_ENIGMA2]) && strcmp(cfgParam.path, ENIGMA2_RECEIVER_FOLDER) == 0;
  offerJobButton(sendCfg.hwnd, plugin);
  offerJobButton(install.hwnd, plugin);

  showTab(hMainWnd, currTab);
  return 1;
}
