// The one job behind WriteE1 and WriteE2; the form says which generation.
#pragma once
#include "core/listTables.h"
#include "writers/text/enigmaList.h"

// contentSwitch: the configuration field that picks the userbouquets (e1Type or e2Type).
int writeEnigma(void *fnData, const T_EnigmaForm &form, int T_cfgStruct::*contentSwitch);

// Transponders whose network and transport stream ids are both "0000" get "0001" for both, in
// the shared table: the receivers treat a zero pair as no transport stream.
void repairTransponderIds(T_dbTp &tpDB);
