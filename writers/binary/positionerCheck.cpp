/*
 * Refuses satellites whose positioner number does not fit the slot field, and gives the number
 * each record writes.
 */
#include "writers/binary/positionerCheck.h"

#include <cstdio>

#include "core/codes.h"

void refusePositioners(const ListView &list, Verdict &v, int max) {
  const LangStruct &lang = list.lang();
  for (const SatelliteView &s : list.satellites()) {
    const T_dbSatItem &sat = *s.rec;
    const bool usesSlot = !s.isZone && sat.lnb != LNB_UNICABLE && sat.diseqc == MOTOR_12;
    if (!usesSlot || (sat.posId >= 0 && sat.posId <= max)) continue;
    // The buffer holds the language text plus room for the fixed words and two numbers; snprintf
    // truncates anything longer.
    char text[sizeof lang.satParamInvalid + 64];
    snprintf(text, sizeof text, "%s (sat n\xB0 %d - Positioner: %d).", lang.satParamInvalid, s.index, sat.posId);
    v.refuse(text);
  }
}

int positionerSlot(const T_dbSatItem &s, int max) { return s.posId >= 0 && s.posId <= max ? s.posId : 0; }
