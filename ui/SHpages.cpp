// The seven control groups that showTab shows or hides; cmd is SW_SHOW or SW_HIDE.
#include <algorithm>
#include <initializer_list>

#include "core/codes.h"
#include "core/tables.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"

namespace {

// Passes each listed control's hwnd to ShowWindow with the same cmd; the list holds pointers, so
// no CppCntrl is copied.
void apply(std::initializer_list<const CppCntrl *> controls, int cmd) {
  for (const CppCntrl *c : controls) ShowWindow(c->hwnd, cmd);
}

}  // namespace

int CppWnd::SHsatList(int cmd) {
  ShowWindow(satGroup.hwnd, cmd);
  // Slots 1 to SAT_LIMIT only; slot 0 of both arrays is left as it is.
  for (int i = 1; i <= SAT_LIMIT; i++) {
    ShowWindow(satCheck[i].hwnd, cmd);
    ShowWindow(satButton[i].hwnd, cmd);
  }
  apply({&moveUp, &moveDown, &satAll, &satNone}, cmd);
  return 1;
}

// The dish, position and DVB-T controls all follow cmd together, unchanged for each.
int CppWnd::SHsatSetup(int cmd) {
  apply({&dishGroup,  &lnbLabel,    &lnb,         &frqLoLabel,  &frqLo,     &frqHiLabel,
         &frqHi,      &frqUnLabel,  &frqUn,       &powerLabel,  &power,     &khz22Label,
         &khz22,      &volt12Label, &volt12,      &swModeLabel, &swMode,    &sw10Label,
         &sw10,       &sw11Label,   &sw11,        &swCombLabel, &swComb,    &diseqcLabel,
         &diseqc,     &posIdLabel,  &posId,       &skewLabel,   &skew,      &posGroup,
         &latLabel,   &latDeg,      &latDot,      &latDec,      &latNorth,  &longLabel,
         &longDeg,    &longDot,     &longDec,     &westEast[0], &westEast[1], &dttGroup,
         &dtt},
        cmd);
  return 1;
}

int CppWnd::SHsatFilter(int cmd) {
  apply({&tvRadioGroup, &radio, &radioFrame, &radioFta, &radioCod, &tv, &tvFrame, &tvFta, &tvCod,
         &tvHd, &tv3d, &catGroup},
        cmd);
  // The clamp keeps the loop inside the boxes that exist: a negative count shows none, a count
  // above CAT_SLOTS stops at CAT_SLOTS, and boxes beyond the count are not touched.
  for (int i = 0; i < std::clamp(catParam.count, 0, CAT_SLOTS); i++) ShowWindow(catCheck[i].hwnd, cmd);
  apply({&catAll, &catNone, &tpGroup, &tpFeed, &tpS2, &pcGroup, &pc}, cmd);
  return 1;
}

int CppWnd::SHgeneralFilter(int cmd) {
  apply({&bouGroup, &bouILabel, &bouICount, &bouISortLabel, &bouISort[0], &bouISort[1], &bouIList,
         &bouToE, &bouAllToE, &bouToI, &bouAllToI, &bouELabel, &bouECount, &bouESortLabel,
         &bouESort[0], &bouESort[1], &bouEList, &favGroup},
        cmd);
  // The same bound for the favourite boxes, with FAV_LIMIT.
  for (int i = 0; i < std::clamp(favParam.count, 0, FAV_LIMIT); i++) ShowWindow(favCheck[i].hwnd, cmd);
  apply({&favAll, &favNone, &limitGroup, &maxBouLabel, &maxBou, &maxCtvLabel, &maxCtv,
         &maxCraLabel, &maxCra, &listGroup, &listType[0], &listType[1], &listType[2], &chFake,
         &gHdGroup, &gHd, &g3d, &gRad, &gTpGroup, &gTpOf, &gTpS2, &gPcGroup, &gPc},
        cmd);
  return 1;
}

int CppWnd::SHDownloadGenerate(int cmd) {
  apply({&download, &downProgGroup, &genProgGroup}, cmd);
  // The progress bars are found by control id in the main window rather than through members.
  ShowWindow(GetDlgItem(hMainWnd, ID_PROG_DOWN), cmd);
  ShowWindow(GetDlgItem(hMainWnd, ID_PROG_GEN), cmd);
  apply({&reportGroup, &repSatLabel, &repSat, &repTpLabel, &repTp, &repBouLabel, &repBou,
         &repTvLabel, &repTv, &repRadioLabel, &repRadio, &repFavGrpLabel, &repFavGrp,
         &repFavChLabel, &repFavCh, &capGroup, &generate, &logFile, &fileFrameLeft,
         &fileFrameRight},
        cmd);
  // A format that formatOffered rejects for the exportTXT setting is hidden even when the page is
  // shown; with SW_HIDE every box hides.
  for (int k = 0; k < FMT_COUNT; k++) ShowWindow(file[k].hwnd, formatOffered(k, cfgParam.exportTXT) ? cmd : SW_HIDE);
  apply({&e1Frame, &e1Type[0], &e1Type[1], &e1Type[2], &e2Frame, &e2Type[0], &e2Type[1],
         &e2Type[2], &capSatLabel, &capSat, &capTpLabel, &capTp, &capTvLabel, &capTv,
         &capRadioLabel, &capRadio, &capFavGrpLabel, &capFavGrp, &capFavChLabel, &capFavCh},
        cmd);
  return 1;
}

// Only the group box and the four preview buttons follow cmd.
int CppWnd::SHListPreview(int cmd) {
  apply({&previewGroup, &previewSat, &previewFav, &previewBou, &previewCat}, cmd);
  return 1;
}

// Only the folder row and start button of the chosen direction are touched; the other set
// stays hidden.
int CppWnd::SHFTP(int cmd) {
  apply({&ftpFrame, &direction[0], &direction[1]}, cmd);
  // The check state is read at each call, so showing the page after the direction changed brings
  // up the matching set; with neither button checked both sets stay as they were, and both follow
  // cmd if both are checked.
  if (SendMessage(direction[0].hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
    apply({&settingsLabel, &settingsDir, &settingsOpen, &ftpPut}, cmd);
  if (SendMessage(direction[1].hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
    apply({&backupLabel, &backupDir, &backupOpen, &ftpGet}, cmd);
  // These follow cmd whatever direction is chosen.
  apply({&ftpInfo, &fileList, &lanGroup, &ipLabel, &ip, &usrLabel, &usr, &pwdLabel, &pwd,
         &pathLabel, &path, &ftpLog, &preset, &pluginGroup, &sendCfgText, &installText, &sendCfg,
         &install},
        cmd);
  return 1;
}
