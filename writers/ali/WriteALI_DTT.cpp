// The image of the ALi receivers with DVB-T ("ALI+DTT": Edision Argus Mini, Golden Media, Opticum,
// Amiko, Orton): 4 MiB backups, and 8 MiB ones with the LZMA favourite table.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {

const WriterForm form{.limits = aliLimits(),
                      .checks = aliZoneChecks,
                      .destination = SaveFile{"abs", "KelvaroListALI-%Y%m%d.abs"},
                      .prepare = [](WriterSteps &steps) { return openAliBackup(steps, ALI_DTT_MODEL); },
                      .build = [](const ListView &list, FileSet &out) {
                        return buildAliImage(ALI_DTT_MODEL, list, out);
                      }};

}  // namespace

DWORD WriteALI_DTT(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_ALI_DTT, WriteALI_DTT, form};
