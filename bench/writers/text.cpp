// The Neutrino folder and the plain-text export on the full list, and the 9701s file on the
// largest list its limits take: the files alone, then the whole job.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/listTables.h"
#include "core/workFolder.h"
#include "tests/listRecords.h"

namespace {

constexpr int SATELLITES_9701S = 7, TRANSPONDERS_9701S = 1000, TV_9701S = 3998, RADIO_9701S = 1999,
              GROUPS_9701S = 4;

// The full list cut to the 9701s limits: seven satellites and the DVB-T zone, 1000 transponders
// (the zone's 40 among them), 3998 TV and 1999 radio channels, four favourite groups.
void fitTo9701sLimits() {
  satDB.item[SATELLITES_9701S + 1] = satDB.item[satDB.count];
  satDB.count = SATELLITES_9701S + 1;
  const int zoneKey = satDB.item[satDB.count].satKey;
  int zoneTps = 0;
  for (int t = 1; t <= tpDB.count; t++) zoneTps += tpDB.item[t].satKey == zoneKey;
  const int satTps = TRANSPONDERS_9701S - zoneTps;
  for (int k = 1; k <= zoneTps; k++) tpDB.item[satTps + k] = tpDB.item[tpDB.count - zoneTps + k];
  for (int t = 1; t <= satTps; t++) tpDB.item[t].satKey = tpDB.item[t].satId = 1 + (t - 1) * SATELLITES_9701S / satTps;
  tpDB.count = TRANSPONDERS_9701S;

  chDB.count = TV_9701S + RADIO_9701S;
  for (int c = 1; c <= chDB.count; c++) {
    T_dbChItem &ch = chDB.item[c];
    const T_dbTpItem &tp = tpDB.item[1 + (c - 1) * (TRANSPONDERS_9701S - 1) / (chDB.count - 1)];
    ch.satKey = ch.satId = tp.satKey;
    ch.stpId = tp.stpId;
    ch.chType = c <= TV_9701S ? CH_TV : CH_RADIO;
  }
  favDB.count = GROUPS_9701S;
  chFavDB.count = 0;
  for (int c = 1; c <= chDB.count; c += 3) listRecords::addFav(favDB.item[1 + c % GROUPS_9701S].favId, c);

  Report.tp = TRANSPONDERS_9701S;
  Report.tv = TV_9701S;
  Report.tvFake = 0;
  Report.radio = RADIO_9701S;
  Report.favGrp = GROUPS_9701S;
}

const BenchRegistration neutrino{"Neutrino", [](BenchContext &ctx) {
                                   benchBuild(ctx, "Neutrino", FMT_NEUTRINO_API3);
                                   benchJob(ctx, "Neutrino", FMT_NEUTRINO_API3, {.folder = true, .boxes = 1});
                                 }};

const BenchRegistration exportTxt{"ExportTXT", [](BenchContext &ctx) {
                                    benchBuild(ctx, "ExportTXT", FMT_EXPORT_TXT);
                                    // The fixed files go to the working folder: the job's own scratch folder.
                                    setWorkFolder((ctx.dir + "/jobExportTXT").c_str());
                                    benchJob(ctx, "ExportTXT", FMT_EXPORT_TXT, {.boxes = 1});
                                    setWorkFolder(".");
                                  }};

const BenchRegistration nokia9701s{"Nokia9701s", [](BenchContext &ctx) {
                                     fitTo9701sLimits();
                                     benchBuild(ctx, "Nokia9701s", FMT_NOKIA9701S);
                                     benchJob(ctx, "Nokia9701s", FMT_NOKIA9701S, {.files = {"list.xch"}, .boxes = 1});
                                   }};

}  // namespace
