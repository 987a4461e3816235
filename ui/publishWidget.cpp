// Copying the handles of the page controls into Widget, through which code outside the main
// window reaches them.
#include "core/tables.h"
#include "core/widgetTable.h"
#include "ui/Ostravell.h"

void CppWnd::publishWidget() {
  T_Widget &w = Widget;
  w.hRepSat = repSat.hwnd;
  w.hRepTp = repTp.hwnd;
  w.hRepBou = repBou.hwnd;
  w.hRepTv = repTv.hwnd;
  w.hRepRadio = repRadio.hwnd;
  w.hRepFavGrp = repFavGrp.hwnd;
  w.hRepFavCh = repFavCh.hwnd;
  w.hSatGroup = satGroup.hwnd;
  w.hCurSatGroup = curSatGroup.hwnd;
  w.hDishGroup = dishGroup.hwnd;
  w.hCatGroup = catGroup.hwnd;
  for (int i = 1; i <= 60; i++) {
    w.hSatCheck[i] = satCheck[i].hwnd;
    w.hSatButton[i] = satButton[i].hwnd;
  }
  w.hLnb = lnb.hwnd;
  w.hFrqLo = frqLo.hwnd;
  w.hFrqHi = frqHi.hwnd;
  w.hFrqUn = frqUn.hwnd;
  w.hPower = power.hwnd;
  w.hKhz22 = khz22.hwnd;
  w.hVolt12 = volt12.hwnd;
  w.hSwMode = swMode.hwnd;
  w.hSw10 = sw10.hwnd;
  w.hSw11 = sw11.hwnd;
  w.hSwComb = swComb.hwnd;
  w.hDiseqc = diseqc.hwnd;
  w.hPosId = posId.hwnd;
  w.hSkew = skew.hwnd;
  w.hPosGroup = posGroup.hwnd;
  w.hLatDeg = latDeg.hwnd;
  w.hLatDec = latDec.hwnd;
  w.hLongDeg = longDeg.hwnd;
  w.hLongDec = longDec.hwnd;
  w.hWest = westEast[0].hwnd;
  w.hEast = westEast[1].hwnd;
  w.hDttGroup = dttGroup.hwnd;
  w.hDtt = dtt.hwnd;
  w.hRadio = radio.hwnd;
  w.hRadioFta = radioFta.hwnd;
  w.hRadioCod = radioCod.hwnd;
  w.hTv = tv.hwnd;
  w.hTvFta = tvFta.hwnd;
  w.hTvCod = tvCod.hwnd;
  w.hTvHd = tvHd.hwnd;
  w.hTv3d = tv3d.hwnd;
  // Boxes beyond the categories in use stay out of reach of the jobs.
  for (int i = 0; i < catParam.count && i < CAT_SLOTS; i++) w.hCatCheck[i] = catCheck[i].hwnd;
  w.hCatAll = catAll.hwnd;
  w.hCatNone = catNone.hwnd;
  w.hTpFeed = tpFeed.hwnd;
  w.hTpS2 = tpS2.hwnd;
  w.hPc = pc.hwnd;
  w.hBouILabel = bouILabel.hwnd;
  w.hBouICount = bouICount.hwnd;
  w.hBouISortLabel = bouISortLabel.hwnd;
  w.hBouISortName = bouISort[0].hwnd;
  w.hBouISortNation = bouISort[1].hwnd;
  w.hBouIList = bouIList.hwnd;
  w.hBouToE = bouToE.hwnd;
  w.hBouAllToE = bouAllToE.hwnd;
  w.hBouToI = bouToI.hwnd;
  w.hBouAllToI = bouAllToI.hwnd;
  w.hBouELabel = bouELabel.hwnd;
  w.hBouECount = bouECount.hwnd;
  w.hBouESortLabel = bouESortLabel.hwnd;
  w.hBouESortName = bouESort[0].hwnd;
  w.hBouESortNation = bouESort[1].hwnd;
  w.hBouEList = bouEList.hwnd;
  for (int i = 0; i < FAV_LIMIT; i++) w.hFavCheck[i] = favCheck[i].hwnd;
  w.hFavAll = favAll.hwnd;
  w.hFavNone = favNone.hwnd;
  w.hDownload = download.hwnd;
  w.hGTpOf = gTpOf.hwnd;
  w.hGTpS2 = gTpS2.hwnd;
  w.hGPc = gPc.hwnd;
  w.hMoveUp = moveUp.hwnd;
  w.hMoveDown = moveDown.hwnd;
  w.hSatAll = satAll.hwnd;
  w.hSatNone = satNone.hwnd;
  w.hLimitGroup = limitGroup.hwnd;
  w.hMaxBouLabel = maxBouLabel.hwnd;
  w.hMaxBou = maxBou.hwnd;
  w.hMaxCtvLabel = maxCtvLabel.hwnd;
  w.hMaxCtv = maxCtv.hwnd;
  w.hMaxCraLabel = maxCraLabel.hwnd;
  w.hMaxCra = maxCra.hwnd;
  w.hListGroup = listGroup.hwnd;
  for (int i = 0; i < 3; i++) w.hList[i] = listType[i].hwnd;
  w.hChFake = chFake.hwnd;
  w.hGHd = gHd.hwnd;
  w.hG3d = g3d.hwnd;
  w.hGRad = gRad.hwnd;
  w.hGenerate = generate.hwnd;
  w.hLogFile = logFile.hwnd;
  for (int i = 0; i < 29; i++) w.hFile[i] = file[i].hwnd;
  for (int i = 0; i < 3; i++) {
    w.hE1Type[i] = e1Type[i].hwnd;
    w.hE2Type[i] = e2Type[i].hwnd;
  }
  w.hPreviewGroup = previewGroup.hwnd;
  w.hPreview[0] = previewSat.hwnd;
  w.hPreview[1] = previewFav.hwnd;
  w.hPreview[2] = previewBou.hwnd;
  w.hPreview[3] = previewCat.hwnd;
  w.hPcToStb = direction[0].hwnd;
  w.hStbToPc = direction[1].hwnd;
  w.hBackupDir = backupDir.hwnd;
  w.hSettingsDir = settingsDir.hwnd;
  w.hIp = ip.hwnd;
  w.hUsr = usr.hwnd;
  w.hPwd = pwd.hwnd;
  w.hPath = path.hwnd;
  w.hFtpInfo = ftpInfo.hwnd;
  w.hFtpPut = ftpPut.hwnd;
  w.hFtpGet = ftpGet.hwnd;
  w.hFtpLog = ftpLog.hwnd;
  w.hSendCfgText = sendCfgText.hwnd;
  w.hSendCfg = sendCfg.hwnd;
  w.hInstallText = installText.hwnd;
  w.hInstall = install.hwnd;
}
