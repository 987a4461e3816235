// The Clarke Tech .ndf lists: the HD list of the full list, which has no channel limit, and the
// SD and HD+DTT lists of its first 10000 channels, their limit.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/listTables.h"

namespace {

constexpr int CHANNEL_LIMIT = 10000;
// Every one of the 16 groups written holds more than 120 of the list's channels: a notice each.
constexpr int GROUP_NOTICES = 16;

void cutToChannelLimit() {
  chDB.count = CHANNEL_LIMIT;
  Report.tv = CHANNEL_LIMIT;
}

const BenchRegistration ndf{"NDF", [](BenchContext &ctx) {
                              benchBuild(ctx, "NDF HD", FMT_NDF_HD);
                              benchJob(ctx, "NDF HD", FMT_NDF_HD, {.files = {"list.ndf"}, .boxes = GROUP_NOTICES + 1});
                              cutToChannelLimit();
                              benchBuild(ctx, "NDF SD", FMT_NDF_SD);
                              benchBuild(ctx, "NDF HD+DTT", FMT_NDF_HD_DTT);
                              // The SD list warns of more than 5000 channels first.
                              benchJob(ctx, "NDF SD", FMT_NDF_SD, {.files = {"list.ndf"}, .boxes = GROUP_NOTICES + 2});
                              benchJob(ctx, "NDF HD+DTT", FMT_NDF_HD_DTT,
                                       {.files = {"list.ndf"}, .boxes = GROUP_NOTICES + 1});
                            }};

}  // namespace
