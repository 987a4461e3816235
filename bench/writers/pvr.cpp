// The Pvr-ST1 and Pvr-JS1 images of the full list cut to their limits: 61 satellites with the
// DVB-T zone, 2040 transponders (the zone's 40 among them), 4199 TV and 719 radio channels.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/listTables.h"

namespace {

constexpr int MAX_TP = 2040, MAX_TV = 4199, MAX_RADIO = 719, ZONE_TPS = 40;

void cutToPvrLimits() {
  const int zoneKey = satDB.item[satDB.count].satKey;
  for (int t = 1; t <= ZONE_TPS; t++) tpDB.item[MAX_TP - ZONE_TPS + t] = tpDB.item[tpDB.count - ZONE_TPS + t];
  tpDB.count = MAX_TP;
  const int lastSatelliteTp = tpDB.item[MAX_TP - ZONE_TPS].stpId;
  int tv = 0, radio = 0, kept = 0;
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    const bool isTv = ch.chType == CH_TV;
    if ((ch.satKey != zoneKey && ch.stpId > lastSatelliteTp) || (isTv ? tv == MAX_TV : radio == MAX_RADIO)) continue;
    (isTv ? tv : radio)++;
    chDB.item[++kept] = ch;
  }
  chDB.count = kept;
  Report.tp = MAX_TP;
  Report.tv = tv;
  Report.radio = radio;
}

const BenchRegistration pvr{"Pvr", [](BenchContext &ctx) {
                              cutToPvrLimits();
                              benchBuild(ctx, "Pvr-ST1", FMT_PVR_ST1);
                              benchBuild(ctx, "Pvr-JS1", FMT_PVR_JS1);
                              benchJob(ctx, "Pvr-ST1", FMT_PVR_ST1, {.files = {"list.bin"}, .boxes = 1});
                              benchJob(ctx, "Pvr-JS1", FMT_PVR_JS1, {.files = {"list.bin"}, .boxes = 1});
                            }};

}  // namespace
