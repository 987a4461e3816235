// The Spark and DVBViewer folders: the files alone, then the whole job.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/tables.h"

namespace {

// Every list satellite selected, as the download leaves the selection: DVBViewer writes a
// transponder file for each.
void selectListSatellites() {
  satParam.count = 0;
  for (int s = 1; s <= satDB.count; s++) {
    T_satItem &sel = satParam.item[++satParam.count];
    sel = T_satItem{};
    sel.type = satDB.item[s].type;
    sel.satId = satDB.item[s].satId;
    sel.enable = 1;
  }
}

const BenchRegistration sparkDvbViewer{"Spark and DVBViewer", [](BenchContext &ctx) {
                                         // A Spark receiver keeps 32 favourite groups.
                                         favDB.count = Report.favGrp = 32;
                                         benchBuild(ctx, "Spark", FMT_SPARK);
                                         benchJob(ctx, "Spark", FMT_SPARK, {.folder = true, .boxes = 1});
                                         selectListSatellites();
                                         benchBuild(ctx, "DVBViewer", FMT_DVBVIEWER);
                                         benchJob(ctx, "DVBViewer", FMT_DVBVIEWER, {.folder = true, .boxes = 1});
                                       }};

}  // namespace
