// The Spark and DVBViewer folders: the files alone, then the whole job.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/tables.h"
#include "tests/listRecords.h"

namespace {

const BenchRegistration sparkDvbViewer{"Spark and DVBViewer", [](BenchContext &ctx) {
                                         // A Spark receiver keeps 32 favourite groups.
                                         favDB.count = Report.favGrp = 32;
                                         benchBuild(ctx, "Spark", FMT_SPARK);
                                         benchJob(ctx, "Spark", FMT_SPARK, {.folder = true, .boxes = 1});
                                         // DVBViewer writes a transponder file for each selected satellite.
                                         listRecords::selectEveryListSatellite();
                                         benchBuild(ctx, "DVBViewer", FMT_DVBVIEWER);
                                         benchJob(ctx, "DVBViewer", FMT_DVBVIEWER, {.folder = true, .boxes = 1});
                                       }};

}  // namespace
