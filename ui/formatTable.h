// The output formats as the download-and-generate page shows them: the radio caption and the
// capacity panel (its caption and six informative values) of each format.
#pragma once
#include "core/codes.h"

constexpr int FMT_RADIO_ID0 = 823;  // radio id of format 0; format k is radio FMT_RADIO_ID0 + k
constexpr int CAPACITY_ROWS = 6;

struct T_formatInfo {
  const char *caption;
  const char *infoCaption;
  const char *capacity[CAPACITY_ROWS];  // MaxSat, MaxTP, MaxChTv, MaxChRa, MaxFavGrp, MaxFavCh
};

extern const T_formatInfo formatInfo[FMT_COUNT];
extern const char *const capacityLabels[CAPACITY_ROWS];
