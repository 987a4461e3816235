// Copying the handles of the page controls into Widget, through which code outside the main
// window reaches them.
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"

namespace {

// A control that reaches Widget as one handle of its own.
struct Published {
  // Where the handle is written in Widget.
  HWND T_Widget::*handle;
  // Which control of the window supplies the hwnd.
  CppCntrl CppWnd::*control;
};

}  // namespace

// Widget receives copies of the hwnd values as they are at this call; a control created or
// recreated later is not seen there until this runs again.
void CppWnd::publishWidget() {
  // Built once, on the first call; adding a control to Widget means adding a row here, and a
  // Widget field with no row keeps whatever it held.
  static const Published published[] = {
      {&T_Widget::hRepSat, &CppWnd::repSat},
      {&T_Widget::hRepTp, &CppWnd::repTp},
      {&T_Widget::hRepBou, &CppWnd::repBou},
      {&T_Widget::hRepTv, &CppWnd::repTv},
      {&T_Widget::hRepRadio, &CppWnd::repRadio},
      {&T_Widget::hRepFavGrp, &CppWnd::repFavGrp},
      {&T_Widget::hRepFavCh, &CppWnd::repFavCh},
      {&T_Widget::hSatGroup, &CppWnd::satGroup},
      {&T_Widget::hCurSatGroup, &CppWnd::curSatGroup},
      {&T_Widget::hDishGroup, &CppWnd::dishGroup},
      {&T_Widget::hCatGroup, &CppWnd::catGroup},
      {&T_Widget::hLnb, &CppWnd::lnb},
      {&T_Widget::hFrqLo, &CppWnd::frqLo},
      {&T_Widget::hFrqHi, &CppWnd::frqHi},
      {&T_Widget::hFrqUn, &CppWnd::frqUn},
      {&T_Widget::hPower, &CppWnd::power},
      {&T_Widget::hKhz22, &CppWnd::khz22},
      {&T_Widget::hVolt12, &CppWnd::volt12},
      {&T_Widget::hSwMode, &CppWnd::swMode},
      {&T_Widget::hSw10, &CppWnd::sw10},
      {&T_Widget::hSw11, &CppWnd::sw11},
      {&T_Widget::hSwComb, &CppWnd::swComb},
      {&T_Widget::hDiseqc, &CppWnd::diseqc},
      {&T_Widget::hPosId, &CppWnd::posId},
      {&T_Widget::hSkew, &CppWnd::skew},
      {&T_Widget::hPosGroup, &CppWnd::posGroup},
      {&T_Widget::hLatDeg, &CppWnd::latDeg},
      {&T_Widget::hLatDec, &CppWnd::latDec},
      {&T_Widget::hLongDeg, &CppWnd::longDeg},
      {&T_Widget::hLongDec, &CppWnd::longDec},
      {&T_Widget::hDttGroup, &CppWnd::dttGroup},
      {&T_Widget::hDtt, &CppWnd::dtt},
      {&T_Widget::hRadio, &CppWnd::radio},
      {&T_Widget::hRadioFta, &CppWnd::radioFta},
      {&T_Widget::hRadioCod, &CppWnd::radioCod},
      {&T_Widget::hTv, &CppWnd::tv},
      {&T_Widget::hTvFta, &CppWnd::tvFta},
      {&T_Widget::hTvCod, &CppWnd::tvCod},
      {&T_Widget::hTvHd, &CppWnd::tvHd},
      {&T_Widget::hTv3d, &CppWnd::tv3d},
      {&T_Widget::hCatAll, &CppWnd::catAll},
      {&T_Widget::hCatNone, &CppWnd::catNone},
      {&T_Widget::hTpFeed, &CppWnd::tpFeed},
      {&T_Widget::hTpS2, &CppWnd::tpS2},
      {&T_Widget::hPc, &CppWnd::pc},
      {&T_Widget::hBouILabel, &CppWnd::bouILabel},
      {&T_Widget::hBouICount, &CppWnd::bouICount},
      {&T_Widget::hBouISortLabel, &CppWnd::bouISortLabel},
      {&T_Widget::hBouIList, &CppWnd::bouIList},
      {&T_Widget::hBouToE, &CppWnd::bouToE},
      {&T_Widget::hBouAllToE, &CppWnd::bouAllToE},
      {&T_Widget::hBouToI, &CppWnd::bouToI},
      {&T_Widget::hBouAllToI, &CppWnd::bouAllToI},
      {&T_Widget::hBouELabel, &CppWnd::bouELabel},
      {&T_Widget::hBouECount, &CppWnd::bouECount},
      {&T_Widget::hBouESortLabel, &CppWnd::bouESortLabel},
      {&T_Widget::hBouEList, &CppWnd::bouEList},
      {&T_Widget::hFavAll, &CppWnd::favAll},
      {&T_Widget::hFavNone, &CppWnd::favNone},
      {&T_Widget::hDownload, &CppWnd::download},
      {&T_Widget::hGTpOf, &CppWnd::gTpOf},
      {&T_Widget::hGTpS2, &CppWnd::gTpS2},
      {&T_Widget::hGPc, &CppWnd::gPc},
      {&T_Widget::hMoveUp, &CppWnd::moveUp},
      {&T_Widget::hMoveDown, &CppWnd::moveDown},
      {&T_Widget::hSatAll, &CppWnd::satAll},
      {&T_Widget::hSatNone, &CppWnd::satNone},
      {&T_Widget::hLimitGroup, &CppWnd::limitGroup},
      {&T_Widget::hMaxBouLabel, &CppWnd::maxBouLabel},
      {&T_Widget::hMaxBou, &CppWnd::maxBou},
      {&T_Widget::hMaxCtvLabel, &CppWnd::maxCtvLabel},
      {&T_Widget::hMaxCtv, &CppWnd::maxCtv},
      {&T_Widget::hMaxCraLabel, &CppWnd::maxCraLabel},
      {&T_Widget::hMaxCra, &CppWnd::maxCra},
      {&T_Widget::hListGroup, &CppWnd::listGroup},
      {&T_Widget::hChFake, &CppWnd::chFake},
      {&T_Widget::hGHd, &CppWnd::gHd},
      {&T_Widget::hG3d, &CppWnd::g3d},
      {&T_Widget::hGRad, &CppWnd::gRad},
      {&T_Widget::hGenerate, &CppWnd::generate},
      {&T_Widget::hLogFile, &CppWnd::logFile},
      {&T_Widget::hPreviewGroup, &CppWnd::previewGroup},
      {&T_Widget::hBackupDir, &CppWnd::backupDir},
      {&T_Widget::hSettingsDir, &CppWnd::settingsDir},
      {&T_Widget::hIp, &CppWnd::ip},
      {&T_Widget::hUsr, &CppWnd::usr},
      {&T_Widget::hPwd, &CppWnd::pwd},
      {&T_Widget::hPath, &CppWnd::path},
      {&T_Widget::hFtpInfo, &CppWnd::ftpInfo},
      {&T_Widget::hFtpPut, &CppWnd::ftpPut},
      {&T_Widget::hFtpGet, &CppWnd::ftpGet},
      {&T_Widget::hFtpLog, &CppWnd::ftpLog},
      {&T_Widget::hSendCfgText, &CppWnd::sendCfgText},
      {&T_Widget::hSendCfg, &CppWnd::sendCfg},
      {&T_Widget::hInstallText, &CppWnd::installText},
      {&T_Widget::hInstall, &CppWnd::install},
  };
  T_Widget &w = Widget;
  // One loop covers every row: the control is read from this window through its member pointer and
  // its handle is written through the Widget member pointer.
  for (const Published &p : published) w.*p.handle = (this->*p.control).hwnd;
  // Rows 1 to 60 are copied; slot 0 of both arrays is never written, matching the 1-based buttons.
  for (int i = 1; i <= 60; i++) {
    w.hSatCheck[i] = satCheck[i].hwnd;
    w.hSatButton[i] = satButton[i].hwnd;
  }
  // Index 0 is the west radio and 1 the east one, the same order initAllWidget uses for longWE 0
  // and 1.
  w.hWest = westEast[0].hwnd;
  w.hEast = westEast[1].hwnd;
  // Boxes beyond the categories in use stay out of reach of the jobs.
  for (int i = 0; i < catParam.count && i < CAT_SLOTS; i++) w.hCatCheck[i] = catCheck[i].hwnd;
  // Index 0 sorts by name and 1 by nation.
  w.hBouISortName = bouISort[0].hwnd;
  w.hBouISortNation = bouISort[1].hwnd;
  w.hBouESortName = bouESort[0].hwnd;
  w.hBouESortNation = bouESort[1].hwnd;
  // All FAV_LIMIT boxes are published, hidden ones included.
  for (int i = 0; i < FAV_LIMIT; i++) w.hFavCheck[i] = favCheck[i].hwnd;
  for (int i = 0; i < 3; i++) w.hList[i] = listType[i].hwnd;
  for (int i = 0; i < FMT_COUNT; i++) w.hFile[i] = file[i].hwnd;
  for (int i = 0; i < 3; i++) {
    w.hE1Type[i] = e1Type[i].hwnd;
    w.hE2Type[i] = e2Type[i].hwnd;
  }
  // The preview buttons reach Widget in the order satellite, favourite, bouquet, category.
  w.hPreview[0] = previewSat.hwnd;
  w.hPreview[1] = previewFav.hwnd;
  w.hPreview[2] = previewBou.hwnd;
  w.hPreview[3] = previewCat.hwnd;
  // The first direction radio is published as PC-to-receiver and the second as receiver-to-PC.
  w.hPcToStb = direction[0].hwnd;
  w.hStbToPc = direction[1].hwnd;
}
