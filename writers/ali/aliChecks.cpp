/*
 * Setting and size checks shared by the ALi writers. aliLimits gives the record caps.
 * aliSatelliteChecks tests the settings of every list satellite. aliZoneChecks first allows at
 * most one DVB-T zone, and only in a bouquets-as-channels list, then tests the satellites before
 * that zone. openAliBackup asks for the input backup at one of two accepted sizes.
 */
#include <cstdio>

#include "core/codes.h"
#include "writers/ali/aliImage.h"

namespace {

constexpr int SATELLITES_MAX = 255, CHANNELS_MAX = 6000, FAV_GROUPS_MAX = 32, TRANSPONDERS_MAX = 1500;

// The first n satellites; every setting refused is shown, Unicable before Combination.
bool satelliteSettings(const ListView &list, size_t n, Verdict &v) {
  // Each refused setting is reported, and ok takes refuse's result. The loop never stops early, so
  // the user sees every refused setting at once.
  bool ok = true;
  char text[512];
  for (size_t k = 0; k < n; k++) {
    const SatelliteView &s = list.satellites()[k];
    if (s.rec->lnb == LNB_UNICABLE) {
      snprintf(text, sizeof text, "%s (sat n\xB0 %d - LNB: UNICABLE).", list.lang().satParamInvalid, s.index);
      ok = v.refuse(text);
    }
    if (s.rec->swMode == SW_COMB) {
      snprintf(text, sizeof text, "%s (Sat n\xB0 %d - Switch: Combination).", list.lang().satParamInvalid, s.index);
      ok = v.refuse(text);
    }
  }
  return ok;
}

}  // namespace

std::vector<Limit> aliLimits() {
  return {{SATELLITES, SATELLITES_MAX}, {CH_RECORDS, CHANNELS_MAX}, {FAV_RECORDS, FAV_GROUPS_MAX},
          {TP_RECORDS, TRANSPONDERS_MAX}};
}

bool aliSatelliteChecks(const ListView &list, Verdict &v) {
  return satelliteSettings(list, list.satellites().size(), v);
}

bool aliZoneChecks(const ListView &list, Verdict &v) {
  const int zones = list.zoneCount();
  // Two or more zones, or one zone in a list that does not put bouquets as channels, is refused
  // before any satellite setting is looked at.
  if (zones > 1 || (zones == 1 && list.listType() != LIST_BOU_AS_CH)) return v.refuse(list.lang().dttListTypeErr);
  // The zone is the list's last satellite; its transponders go under the fixed DVB-T satellite.
  return satelliteSettings(list, list.satellites().size() - size_t(zones), v);
}

// The backup must be either the 4 MiB image or the model's own image size.
bool openAliBackup(WriterSteps &steps, const AliModel &model) {
  return steps.openInput("abs", "Open File Backup", {ALI_IMAGE_4MIB, model.imageBytes});
}
