// The image of the Ferguson Ariva 120: 4 MiB backups, one DVB-T zone.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {

const WriterForm form{.limits = aliLimits(),
                      .checks = aliZoneChecks,
                      .destination = SaveFile{"abs", "KelvaroListFergus120-%Y%m%d.abs"},
                      .prepare = [](WriterSteps &steps) { return openAliBackup(steps, FERGUS120_MODEL); },
                      .build = [](const ListView &list, FileSet &out) {
                        return buildAliImage(FERGUS120_MODEL, list, out);
                      }};

}  // namespace

DWORD WriteFergus120(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_FERGUS120, WriteFergus120, form};
