// The ".cha" lists of the ST-4HD, ST-5HD, S-1HD and the Opticum TS 9600 at their formats' limits:
// the full list cut to the channels the channel file holds (6000, 5000) and to eight favourite
// groups, without its DVB-T zone for the S-1HD, which takes none; the files alone, then the whole
// job.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/listTables.h"
#include "core/tables.h"

namespace {

constexpr int GROUPS_IN_FILE = 8;

struct ChaCase {
  const char *name;
  int format;
  int channels;
  bool zone;
};

void atLimits(const ChaCase &c) {
  fillBenchList();
  chDB.count = c.channels;
  favDB.count = GROUPS_IN_FILE;
  Report.tv = c.channels;
  Report.favGrp = GROUPS_IN_FILE;
  cfgParam.file = c.format;  // the writer of several models reads which one it writes
  // The zone is the list's last satellite; none of the channels kept lie on its transponders.
  if (!c.zone) satDB.count--;
}

const BenchRegistration cha{"Cha", [](BenchContext &ctx) {
                              for (const ChaCase &c : {ChaCase{"ST-4HD", FMT_ST4HD, 6000, true},
                                                       ChaCase{"ST-5HD", FMT_ST5HD, 6000, true},
                                                       ChaCase{"S-1HD", FMT_S1HD, 6000, false},
                                                       ChaCase{"Opticum TS9600", FMT_OPTICUM9600, 5000, true}}) {
                                atLimits(c);
                                benchBuild(ctx, c.name, c.format);
                                atLimits(c);
                                benchJob(ctx, c.name, c.format, {.files = {"list.cha"}, .boxes = 1});
                              }
                            }};

}  // namespace
