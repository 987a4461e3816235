// A small list that carries every code value the AZbox files map, shared by the AZbox tests.
#pragma once
#include "core/listTables.h"
#include "core/tables.h"
#include "tests/writers/binarySample.h"  // Dish, setDish

// The sample's DVB-T zone: its key, and the channel and transponder counts it adds.
constexpr int SAMPLE_ZONE_KEY = 9001;

// Fills the list tables, the selection tables the channel file names and the dish location
// with the sample list (list type LIST_BOU_AS_CH); withZone adds the DVB-T zone last.
void fillAzboxSample(bool withZone);

// One audio track of a channel.
struct Audio {
  const char *apid, *lang;
  int ac3, dts;
};
// One channel record as the download fills it; the ids are hex texts.
struct AzCh {
  int key, satId, stpId, grpId, natId, catId, type, hd;
  const char *name, *sid, *vpid, *pmt, *pcr, *txt;
  const Audio *audio;  // null: no audio track
  int subtitle, scrambled, locked, skip;
};
T_dbChItem &addAzCh(const AzCh &c);
