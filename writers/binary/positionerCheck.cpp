#include "writers/binary/positionerCheck.h"

#include <cstdio>

#include "core/codes.h"

void refusePositioners(const T_FnPARAM &p, const LangStruct &lang, Verdict &v, int max) {
  for (int s = 1; s <= p.satDB->count; s++) {
    const T_dbSatItem &sat = p.satDB->item[s];
    const bool usesSlot = sat.type != SATTYPE_DTT && sat.lnb != LNB_UNICABLE && sat.diseqc == MOTOR_12;
    if (!usesSlot || (sat.posId >= 0 && sat.posId <= max)) continue;
    char text[sizeof lang.satParamInvalid + 64];
    snprintf(text, sizeof text, "%s (sat n\xB0 %d - Positioner: %d).", lang.satParamInvalid, s, sat.posId);
    v.refuse(text);
  }
}

int positionerSlot(const T_dbSatItem &s, int max) { return s.posId >= 0 && s.posId <= max ? s.posId : 0; }
