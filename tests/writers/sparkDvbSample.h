// A small list for the Spark and DVBViewer files: every dish set-up, tuning code, audio and
// conditional-access code those files map, several audio tracks per channel, a DVB-T zone and
// favourite groups of each kind. Built on the shared sample's helpers (sampleList.h).
#pragma once
#include <initializer_list>

#include "tests/writers/sampleList.h"

// One audio track more for the last channel added.
void addTrack(const char *apid, int langId, const char *langName, int ac3, int dts);
// The conditional-access codes of the last channel added.
void setCas(std::initializer_list<int> codes);

// Fills the list tables, Report and satParam (every list satellite selected, the zone last) with
// the sample; cfgParam holds the dish position 12.5 W, 41.9 N.
void fillSparkDvbSample();
