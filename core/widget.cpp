// The job widget protocol. Every change goes through a window call on a handle held in T_Widget,
// so a job thread can run it: the system carries each call out on the user-interface thread.
#include "core/widget.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/codes.h"
#include "core/lang.h"
#include "core/tables.h"
#include "platform/threadCalls.h"

namespace {

constexpr int CAT_BOXES = sizeof(T_Widget::hCatCheck) / sizeof(HWND);
constexpr int FAV_BOXES = sizeof(T_Widget::hFavCheck) / sizeof(HWND);

void enable(HWND h, bool on) { EnableWindow(h, on ? TRUE : FALSE); }

void enable(std::initializer_list<HWND> hs, bool on) {
  for (HWND h : hs) enable(h, on);
}

// Entries [first, first + count) of a handle array; count comes from the caller and is held to
// the array's capacity.
void enableRange(const HWND *array, int capacity, int first, int count, bool on) {
  int end = std::min(first + std::max(count, 0), capacity);
  for (int i = first; i < end; i++) enable(array[i], on);
}

template <int N>
void enableAll(const HWND (&array)[N], bool on) {
  enableRange(array, N, 0, N, on);
}

// The check box and name button of every satellite row, in use or not; entry 0 holds no control.
void enableSatRows(T_Widget *w, bool on) {
  enableRange(w->hSatCheck, SAT_LIMIT + 1, 1, SAT_LIMIT, on);
  enableRange(w->hSatButton, SAT_LIMIT + 1, 1, SAT_LIMIT, on);
}

bool isChecked(HWND h) { return Button_GetCheck(h) == BST_CHECKED; }

void setMainCursor(T_Widget *w, LPCSTR cursor) {
  SetClassLongPtr(w->hMainWnd, GCLP_HCURSOR, (LONG_PTR)LoadCursor(nullptr, cursor));
}

// Which dish-setup inputs an LNB type uses (indexed by the LNB combo selection).
struct LnbInputs {
  bool khz22, frqLo, frqHi, frqUn;
  bool switchAndMotor;  // hSwMode, hDiseqc, hPosId, and the switch ports by the DiSEqC mode
};
constexpr LnbInputs lnbInputs[] = {
    /* LNB_SINGLE */ {true, true, false, false, true},
    /* LNB_UNIVERSAL */ {false, true, true, false, true},
    /* LNB_OCS */ {true, true, true, false, true},
    /* LNB_UNICABLE */ {false, false, false, true, false},
};

// Which switch-port inputs a DiSEqC mode uses (indexed by the mode combo selection).
struct SwitchPorts {
  bool sw10, sw11, swComb;
};
constexpr SwitchPorts switchPorts[] = {
    /* SW_OFF */ {false, false, false},
    /* SW_10 */ {true, false, false},
    /* SW_11 */ {false, true, false},
    /* SW_COMB */ {true, true, true},
};

// The combo selection as an index into a rule table of n rows, or -1 without a usable selection.
int comboRow(HWND combo, int n) {
  int sel = ComboBox_GetCurSel(combo);
  return sel >= 0 && sel < n ? sel : -1;
}

void restoreDishSetup(T_Widget *w) {
  int lnb = comboRow(w->hLnb, (int)std::size(lnbInputs));
  if (lnb < 0) return;
  const LnbInputs &in = lnbInputs[lnb];
  enable(w->hKhz22, in.khz22);
  enable(w->hFrqLo, in.frqLo);
  enable(w->hFrqHi, in.frqHi);
  enable(w->hFrqUn, in.frqUn);
  enable({w->hSwMode, w->hDiseqc, w->hPosId}, in.switchAndMotor);
  if (!in.switchAndMotor) {
    enable({w->hSw10, w->hSw11, w->hSwComb}, false);
    return;
  }
  int mode = comboRow(w->hSwMode, (int)std::size(switchPorts));
  if (mode < 0) return;
  enable(w->hSw10, switchPorts[mode].sw10);
  enable(w->hSw11, switchPorts[mode].sw11);
  enable(w->hSwComb, switchPorts[mode].swComb);
}

// An arrow that moves the selected bouquet needs a selection; the one that moves them all needs
// a list without one. An empty list disables both.
void restoreBouquetArrows(HWND list, HWND moveOne, HWND moveAll) {
  if (ListBox_GetCount(list) <= 0) {
    enable({moveOne, moveAll}, false);
    return;
  }
  if (ListBox_GetCurSel(list) >= 0)
    enable(moveOne, true);
  else
    enable(moveAll, true);
}

void restoreGenerate(T_Widget *w, bool listReady, int exportTxtMode) {
  enable({w->hGenerate, w->hLogFile}, listReady);
  for (int k = 0; k < FMT_COUNT; k++) enable(w->hFile[k], listReady && formatOffered(k, exportTxtMode));
  enableAll(w->hE1Type, listReady && isChecked(w->hFile[FMT_ENIGMA1]));
  enableAll(w->hE2Type, listReady && isChecked(w->hFile[FMT_ENIGMA2]));
  enableAll(w->hPreview, listReady);
}

int ghostInputs(T_Widget *w, int catCount, int favCount) {
  setMainCursor(w, IDC_APPSTARTING);
  enableSatRows(w, false);
  enable({w->hLnb,    w->hFrqLo,    w->hFrqHi,   w->hFrqUn,   w->hPower,  w->hKhz22, w->hVolt12,
          w->hSwMode, w->hSw10,     w->hSw11,    w->hSwComb,  w->hDiseqc, w->hPosId, w->hSkew,
          w->hLatDeg, w->hLatDec,   w->hLongDeg, w->hLongDec, w->hWest,   w->hEast,  w->hDtt,
          w->hMoveUp, w->hMoveDown, w->hSatAll,  w->hSatNone},
         false);
  enable({w->hRadio, w->hRadioFta, w->hRadioCod, w->hTv, w->hTvFta, w->hTvCod, w->hTvHd, w->hTv3d},
         false);
  enableRange(w->hCatCheck, CAT_BOXES, 0, catCount, false);
  enable({w->hCatAll, w->hCatNone, w->hTpFeed, w->hTpS2, w->hPc, w->hBouIList, w->hBouToE,
          w->hBouAllToE, w->hBouToI, w->hBouAllToI, w->hBouEList},
         false);
  enableRange(w->hFavCheck, FAV_BOXES, 0, favCount, false);
  enable(
      {w->hFavAll, w->hFavNone, w->hGTpOf, w->hGTpS2, w->hGPc, w->hMaxBou, w->hMaxCtv, w->hMaxCra},
      false);
  enableAll(w->hList, false);
  enable({w->hChFake, w->hGHd, w->hG3d, w->hGRad, w->hDownload, w->hGenerate, w->hLogFile}, false);
  enableAll(w->hFile, false);
  enableAll(w->hE1Type, false);
  enableAll(w->hE2Type, false);
  enableAll(w->hPreview, false);
  return 0;
}

int restoreInputs(T_Widget *w, int catCount, int favCount, bool listReady, int exportTxtMode) {
  enableSatRows(w, true);
  enable(w->hLnb, true);
  restoreDishSetup(w);
  enable({w->hVolt12, w->hPower, w->hSkew, w->hLatDeg, w->hLatDec, w->hLongDeg, w->hLongDec,
          w->hWest, w->hEast, w->hDtt},
         true);
  enable({w->hRadio, w->hRadioFta, w->hRadioCod, w->hTv, w->hTvFta, w->hTvCod, w->hTvHd, w->hTv3d},
         true);
  enableRange(w->hCatCheck, CAT_BOXES, 0, catCount, true);
  enable({w->hCatAll, w->hCatNone, w->hTpFeed, w->hTpS2, w->hPc, w->hBouIList, w->hBouEList}, true);
  restoreBouquetArrows(w->hBouIList, w->hBouToE, w->hBouAllToE);
  restoreBouquetArrows(w->hBouEList, w->hBouToI, w->hBouAllToI);
  enableRange(w->hFavCheck, FAV_BOXES, 0, favCount, true);
  enable({w->hFavAll, w->hFavNone, w->hDownload, w->hGTpOf, w->hGTpS2, w->hGPc, w->hMoveUp,
          w->hMoveDown, w->hSatAll, w->hSatNone, w->hMaxBou, w->hMaxCtv, w->hMaxCra,
          w->hList[LIST_BOU_AS_CH]},
         true);
  // Fake channels only separate bouquets in a list of bouquets as channels.
  enable(w->hChFake, isChecked(w->hList[LIST_BOU_AS_CH]));
  enable({w->hGHd, w->hG3d, w->hGRad, w->hList[LIST_BOU_AS_SAT], w->hList[LIST_FAV_AS_SAT]}, true);
  restoreGenerate(w, listReady, exportTxtMode);
  setMainCursor(w, IDC_ARROW);
  return 0;
}

}  // namespace

void onWindowThread(T_Widget *w, const std::function<void()> &work) {
  if (!platform::runOnOwner(w->hMainWnd, [&work] {
        work();
        return LRESULT(1);
      }))
    work();
}

// The inputs change together, in one frame of the display.
int ghostWidget4Job(T_Widget *w, int catCount, int favCount) {
  onWindowThread(w, [=] { ghostInputs(w, catCount, favCount); });
  return 0;
}

int showWidget4Job(T_Widget *w, int catCount, int favCount, bool listReady, int exportTxtMode) {
  onWindowThread(w, [=] { restoreInputs(w, catCount, favCount, listReady, exportTxtMode); });
  return 0;
}

int resetDownGen(T_Widget *w) {
  enable(w->hGenerate, false);
  SendMessage(w->hProgDown, PBM_SETPOS, 0, 0);
  SendMessage(w->hProgGen, PBM_SETPOS, 0, 0);
  enableAll(w->hPreview, false);
  TreeView_DeleteAllItems(w->hTreeView);
  SetWindowText(w->hPreviewGroup, "");
  w->cfgModified = true;
  return 0;
}

int changeWidgetsLang(T_Widget *w, LangStruct *lang) {
  const struct {
    HWND control;
    const char *text;
  } captions[] = {
      {w->hSatGroup, lang->satellitesCap},
      {w->hCurSatGroup, lang->noSatSelGrp},
      {w->hDishGroup, lang->dishSetupGrp},
      {w->hPosGroup, lang->dishPosGrp},
      {w->hDttGroup, lang->dttAreaGrp},
      {w->hCatGroup, lang->categoriesCap},
      {w->hTpFeed, lang->tpFeedChk},
      {w->hPc, lang->parentalChk},
      {w->hBouILabel, lang->bouInclLbl},
      {w->hBouISortLabel, lang->sortByLbl},
      {w->hBouISortName, lang->sortName},
      {w->hBouISortNation, lang->sortNation},
      {w->hBouELabel, lang->bouExclLbl},
      {w->hBouESortLabel, lang->sortByLbl},
      {w->hBouESortName, lang->sortName},
      {w->hBouESortNation, lang->sortNation},
      {w->hLimitGroup, lang->limitsGrp},
      {w->hMaxBouLabel, lang->maxBouLbl},
      {w->hMaxCtvLabel, lang->maxTvLbl},
      {w->hMaxCraLabel, lang->maxRadioLbl},
      {w->hListGroup, lang->listTypeGrp},
      {w->hList[LIST_BOU_AS_CH], lang->listTypeCh},
      {w->hChFake, lang->writeFakeChk},
      {w->hList[LIST_BOU_AS_SAT], lang->listTypeBSat},
      {w->hList[LIST_FAV_AS_SAT], lang->listTypeFSat},
      {w->hGTpOf, lang->tpFeedChk},
      {w->hGPc, lang->parentalChk},
      {w->hLogFile, lang->writeLogChk},
  };
  for (const auto &c : captions) SetWindowText(c.control, c.text);
  if (isChecked(w->hPcToStb)) SetWindowText(w->hFtpInfo, lang->ftpPutDesc);
  if (isChecked(w->hStbToPc)) SetWindowText(w->hFtpInfo, lang->ftpGetDesc);
  SetWindowText(w->hSendCfgText, lang->sendCfgLbl);
  SetWindowText(w->hSendCfg, lang->sendBtn);
  SetWindowText(w->hInstallText, lang->installPluginLbl);
  SetWindowText(w->hInstall, lang->installBtn);
  w->cfgModified = true;
  return 0;
}
