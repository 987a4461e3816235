// The four ALi image writers share one job: the checks of their forms, the Open dialog of the
// backup and the build that rebuilds the backup's two database chunks from the list.
#pragma once
#include <vector>

#include "writers/ali/aliModel.h"
#include "writers/writerForm.h"

// The limits of every ALi format: satellites, channels, favourite groups, transponders.
std::vector<Limit> aliLimits();
// The satellites' dish set-up the image cannot hold (Unicable LNB, switch combination), each
// refused on its own; with the zone models' DVB-T rule first (one zone, list type 0 only).
bool aliSatelliteChecks(const ListView &list, Verdict &v);
bool aliZoneChecks(const ListView &list, Verdict &v);
// The Open dialog of the backup, which is read only when its size is one the model takes.
bool openAliBackup(WriterSteps &steps, const AliModel &model);
// The new image: the backup as read, with its defaultdb and userdb chunks rebuilt.
bool buildAliImage(const AliModel &model, const ListView &list, FileSet &out);

// A model's form: its checks and DVB-T rule, the Save dialog's default name (strftime), the Open
// dialog of the backup and the build on the model's table.
template <const AliModel &MODEL>
WriterForm aliForm(bool (*checks)(const ListView &, Verdict &), DttRule dtt, const char *defaultName) {
  return {.limits = aliLimits(),
          .checks = checks,
          .dtt = dtt,
          .destination = SaveFile{"abs", defaultName},
          .prepare = [](WriterSteps &steps) { return openAliBackup(steps, MODEL); },
          .build = [](const ListView &list, FileSet &out) { return buildAliImage(MODEL, list, out); }};
}
