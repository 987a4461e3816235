// The image of the Golden Media 776: 4 MiB backups, no DVB-T.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {

const WriterForm form{.limits = aliLimits(),
                      .checks = aliSatelliteChecks,
                      .dtt = DTT_RULE_C,
                      .destination = SaveFile{"abs", "KelvaroListGM776-%Y%m%d.abs"},
                      .prepare = [](WriterSteps &steps) { return openAliBackup(steps, GM776_MODEL); },
                      .build = [](const ListView &list, FileSet &out) { return buildAliImage(GM776_MODEL, list, out); }};

}  // namespace

DWORD WriteGM776(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_GM776, WriteGM776, form};
