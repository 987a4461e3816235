// The image of the generic ALi receivers (Golden Media 9055HD): 4 MiB backups, no DVB-T.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {

const WriterForm form{.limits = aliLimits(),
                      .checks = aliSatelliteChecks,
                      .dtt = DTT_RULE_C,
                      .destination = SaveFile{"abs", "KelvaroListALI-%Y%m%d.abs"},
                      .prepare = [](WriterSteps &steps) { return openAliBackup(steps, ALI_MODEL); },
                      .build = [](const ListView &list, FileSet &out) { return buildAliImage(ALI_MODEL, list, out); }};

}  // namespace

DWORD WriteALI(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_ALI, WriteALI, form};
