// The language table: every text that follows the user-interface language, one fixed-width
// Windows-1252 slot per role. Callers name a text by its slot: MsgLang.errTitle.
#pragma once
#include "platform/win.h"

// The languages, as stored in T_cfgStruct.lang.
enum { LANG_ITALIAN = 1, LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN, LANG_SPANISH, LANG_CATALAN };
// setLang accepts ids 1 through LANG_COUNT, lang.cpp sizes its languages array by it, and the
// Language menu items run from LANG_MENU_FIRST to LANG_MENU_FIRST + LANG_COUNT - 1, which is 200
// to 205. A new language therefore needs an enum entry, a larger count, an entry in that array in
// id order, and a menu item with the next command id.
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
  SLOT(nothingSent, 100) \
  SLOT(replacesInput, 200) \
  SLOT(linkToNothing, 200) \
  SLOT(linkNotReplaced, 200) \
  SLOT(leftOutChFav, 200) \
  SLOT(leftOutTps, 200) \
  SLOT(leftOutFakes, 200) \
  SLOT(leftOutFavEntries, 200) \
  SLOT(leftOutUserbouquets, 200) \
  SLOT(circularAsLinear, 200) \
  SLOT(tooManyBou, 200) \
  SLOT(dvbtChannelRange, 200) \
  SLOT(aliFieldFit, 200) \
  SLOT(aliChainOut, 200) \
  SLOT(aliTooShort, 200) \
  SLOT(aliNoDefaultdb, 200) \
  SLOT(aliUserdbOut, 200) \
  SLOT(aliNoUserdb, 200) \
  SLOT(aliUserdbSectors, 200) \
  SLOT(aliUserdbLength, 200) \
  SLOT(aliUserdbPastEnd, 200) \
  SLOT(aliUserdbLink, 200) \
  SLOT(aliUserMissing, 200) \
  SLOT(aliPasswordMissing, 200) \
  SLOT(aliUserForm, 200) \
  SLOT(aliPasswordLetters, 200) \
  SLOT(aliPasswordForm, 200) \
  SLOT(aliSysBlockErr, 200) \
  SLOT(inputSizeOne, 200) \
  SLOT(inputSizeRange, 200) \
  SLOT(reportNotWritten, 200) \
  SLOT(fileNotMadeAt, 200) \
  SLOT(fileNotMadeMemory, 200) \
  SLOT(faultPastEnd, 200) \
  SLOT(faultTooBig, 200) \
  SLOT(faultOverlap, 200) \
  SLOT(faultUnset, 200) \
  SLOT(jobRunning, 200) \
  SLOT(emptyListRefused, 200) \
  SLOT(unknownListType, 200) \
  SLOT(unknownFormat, 200) \
  SLOT(longSetting, 200) \
  SLOT(reportIsList, 200) \
  SLOT(emptyDownload, 200) \
  SLOT(listCut, 200) \
  SLOT(tablesFull, 200) \
  SLOT(rowsSat, 200) \
  SLOT(rowsTp, 200) \
  SLOT(rowsCh, 200) \
  SLOT(rowsChFav, 200) \
  SLOT(rowsAudio, 200) \
  SLOT(rowsCas, 200) \
  SLOT(rowsFav, 200) \
  SLOT(rowsServerSat, 200) \
  SLOT(rowsServerTp, 200) \
  SLOT(rowsCat, 200) \
  SLOT(rowsBou, 200) \
  SLOT(rowsNat, 200) \
  SLOT(rowsNewSat, 200) \
  SLOT(rowsNewZones, 200) \
  SLOT(excludedFull, 200) \
  SLOT(bouKeyRefused, 200) \
  SLOT(favKeyRefused, 200) \
  SLOT(leftOutTpRows, 200) \
  SLOT(leftOutChRows, 200) \
  SLOT(leftOutAudioRows, 200) \
  SLOT(andMore, 200) \
  SLOT(listMayBeIncomplete, 200) \
  SLOT(cfgMayBeMixed, 200) \
  SLOT(notReloadedStatus, 200) \
  SLOT(notReloaded, 200) \
  SLOT(folderOpenErr, 200) \
  SLOT(folderReadErr, 200) \
  SLOT(nothingToSend, 200) \
  SLOT(reloadTooLong, 200) \
  SLOT(noRemoteFolder, 200) \
  SLOT(notRegularFile, 200) \
  SLOT(pathTooLongShort, 200) \
  SLOT(cannotCreateIn, 200) \
  SLOT(cannotReplace, 200) \
  SLOT(downloadCounts, 200) \
  SLOT(telnetBadAddress, 200) \
  SLOT(telnetNoConnection, 200) \
  SLOT(telnetNoPrompt, 200) \
  SLOT(telnetLoginLate, 200) \
  SLOT(telnetReadFailed, 200) \
  SLOT(telnetRefused, 200) \
  SLOT(telnetSilent, 200) \
  SLOT(telnetClosedLogin, 200) \
  SLOT(telnetClosedEarly, 200) \
  SLOT(telnetSendFailed, 200) \
  SLOT(pluginServerUnset, 200) \
  SLOT(pluginServerInvalid, 200) \
  SLOT(pluginServerLong, 200) \
  SLOT(localPathLong, 200) \
  SLOT(remotePathLong, 200) \
  SLOT(remoteFileBroken, 200) \
  SLOT(remoteFileBrokenKept, 200) \
  SLOT(remoteSizeDiffers, 200) \
  SLOT(telnetAsksLogin, 200) \
  SLOT(telnetAsksPassword, 200) \
  SLOT(telnetNotQuiet, 200) \
  SLOT(opkgNoStatus, 200) \
  SLOT(opkgNotInstalled, 200) \
  SLOT(dbSlowAnswer, 200) \
  SLOT(dbClosed, 200) \
  SLOT(dbTooMuch, 200) \
  SLOT(dbNoReason, 200) \
  SLOT(dbOtherColumns, 200) \
  SLOT(dbStrayAnswer, 200) \
  SLOT(noRoundTrip, 200) \
  SLOT(cfgNotPutBack, 200) \
  SLOT(cfgTakenMeanwhile, 200) \
  SLOT(forumUnset, 200) \
  SLOT(forumNotWeb, 200) \
  SLOT(noWebOpener, 200)

// A plain aggregate of fixed char arrays, so setLang can fill a table with a single struct
// assignment and no per-slot code. Its fields lie in LANG_SLOTS order, and a text reaches only as
// far as its slot's width minus one byte, because the width also holds the NUL.
struct LangStruct {
// Each SLOT(name, width) entry becomes char name[width]. The helper macro is undefined straight
// away, so another expansion of LANG_SLOTS can use the same name.
#define LANG_SLOT_FIELD(name, width) char name[width];
  // A slot added to LANG_SLOTS becomes a field of every LangStruct, including each language table
  // that setLang copies from. Widening a slot grows every one of them in the same way.
  LANG_SLOTS(LANG_SLOT_FIELD)
#undef LANG_SLOT_FIELD
};

// The single table the program reads its texts from, filled by setLang. As a global with no
// constructor it starts out zeroed, so a text read before the first setLang is empty. Jobs reach
// it through the MsgLang pointer in T_FnPARAM.
extern LangStruct MsgLang;

// Fills lang with the texts of langId and checks that language in the Language menu of menuBar.
// Any other id shows an error box owned by hwnd and destroys hwnd, leaving lang as it was.
bool setLang(LangStruct *lang, int langId, HMENU menuBar, HWND hwnd);
