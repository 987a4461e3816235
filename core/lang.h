// The language table: every text that follows the user-interface language, one fixed-width
// Windows-1252 slot per role. Callers name a text by its slot: MsgLang.errTitle.
#pragma once
#include "platform/win.h"

// The languages, as stored in T_cfgStruct.lang.
enum { LANG_ITALIAN = 1, LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN, LANG_SPANISH, LANG_CATALAN };
constexpr int LANG_COUNT = 6;
// The "Language" menu holds one item per language; language id n has the command id 199 + n.
constexpr int LANG_MENU_FIRST = 200;

// Every slot in table order with its width in bytes, the terminating NUL included.
#define LANG_SLOTS(SLOT) \
  SLOT(errTitle, 200) \
  SLOT(warnTitle, 200) \
  SLOT(msgTitle, 200) \
  SLOT(appError, 200) \
  SLOT(cfgOpenErr, 200) \
  SLOT(fileOpenErr, 200) \
  SLOT(writing, 200) \
  SLOT(fileSaveErr, 200) \
  SLOT(loading, 200) \
  SLOT(memAllocErr, 200) \
  SLOT(written, 200) \
  SLOT(selectOneSat, 200) \
  SLOT(saveTitle, 200) \
  SLOT(dbConnecting, 200) \
  SLOT(dbReading, 200) \
  SLOT(dbReadErr, 200) \
  SLOT(dbReadOk, 200) \
  SLOT(appCfgUpdated, 200) \
  SLOT(oldVersion, 200) \
  SLOT(opCanceled, 200) \
  SLOT(fileWrittenOk, 200) \
  SLOT(testFavOn, 200) \
  SLOT(over10000Ch, 200) \
  SLOT(dishPosGrp, 200) \
  SLOT(listTypeFSat, 200) \
  SLOT(satellitesCap, 200) \
  SLOT(noSatSelGrp, 200) \
  SLOT(dishSetupGrp, 200) \
  SLOT(categoriesCap, 200) \
  SLOT(bouInclLbl, 200) \
  SLOT(bouExclLbl, 200) \
  SLOT(listTypeGrp, 200) \
  SLOT(listTypeBSat, 200) \
  SLOT(listTypeCh, 200) \
  SLOT(writeFakeChk, 200) \
  SLOT(limitsGrp, 200) \
  SLOT(maxFavGrpLbl, 200) \
  SLOT(maxBouLbl, 200) \
  SLOT(maxTvLbl, 200) \
  SLOT(maxRadioLbl, 200) \
  SLOT(writeLogChk, 200) \
  SLOT(tpFeedChk, 200) \
  SLOT(parentalChk, 200) \
  SLOT(sortByLbl, 200) \
  SLOT(sortName, 200) \
  SLOT(sortNation, 200) \
  SLOT(cfgFileOpenErr, 200) \
  SLOT(listTypeNotAllowed, 200) \
  SLOT(dttAreaGrp, 200) \
  SLOT(dttListTypeErr, 200) \
  SLOT(switch11Warn, 200) \
  SLOT(tooManySat, 200) \
  SLOT(tooManyTp, 200) \
  SLOT(tooManyCh, 200) \
  SLOT(tooManyTv, 200) \
  SLOT(tooManyRadio, 200) \
  SLOT(tooManyFavGrp, 200) \
  SLOT(tooManyFavCh99, 200) \
  SLOT(tooManyFavCh100, 200) \
  SLOT(tooManyFavCh120, 200) \
  SLOT(favoriteCap, 50) \
  SLOT(bouquetsCap, 50) \
  SLOT(useWord, 50) \
  SLOT(max5000Warn, 200) \
  SLOT(imageFullErr, 250) \
  SLOT(dttFormatErr, 200) \
  SLOT(satParamInvalid, 200) \
  SLOT(tooManyFavChMax, 200) \
  SLOT(transferDone, 200) \
  SLOT(askReboot, 200) \
  SLOT(transferFailed, 200) \
  SLOT(ftpPutDesc, 200) \
  SLOT(ftpGetDesc, 200) \
  SLOT(pathNotManaged, 200) \
  SLOT(sendCfgLbl, 200) \
  SLOT(sendBtn, 200) \
  SLOT(installPluginLbl, 200) \
  SLOT(installBtn, 200) \
  SLOT(chDeleted, 200) \
  SLOT(disclaimer1, 300) \
  SLOT(disclaimer2, 300) \
  SLOT(disclaimer3, 300) \
  SLOT(disclaimer4, 300) \
  SLOT(disclaimer5, 300) \
  SLOT(disclaimer6, 300) \
  SLOT(exportTxtOn, 50) \
  SLOT(exitNoSave, 100) \
  SLOT(dbNoAnswer, 100) \
  SLOT(dbRefused, 200) \
  SLOT(dbTooSlow, 200) \
  SLOT(folderBeside, 200) \
  SLOT(remoteUnchanged, 200) \
  SLOT(remoteNewFiles, 100) \
  SLOT(remoteUnsureFiles, 200) \
  SLOT(remoteOldFiles, 100) \
  SLOT(nothingSent, 100)

struct LangStruct {
#define LANG_SLOT_FIELD(name, width) char name[width];
  LANG_SLOTS(LANG_SLOT_FIELD)
#undef LANG_SLOT_FIELD
};

extern LangStruct MsgLang;

// Fills lang with the texts of langId and checks that language in the Language menu of menuBar.
// Any other id shows an error box owned by hwnd and destroys hwnd, leaving lang as it was.
bool setLang(LangStruct *lang, int langId, HMENU menuBar, HWND hwnd);
