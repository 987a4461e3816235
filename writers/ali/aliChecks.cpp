#include <cstdio>

#include "core/codes.h"
#include "writers/ali/aliImage.h"

namespace {

constexpr int SATELLITES_MAX = 255, CHANNELS_MAX = 6000, FAV_GROUPS_MAX = 32, TRANSPONDERS_MAX = 1500;

// Satellites 1 to n; every setting refused is shown, Unicable before Combination.
bool satelliteSettings(const T_dbSat &sats, int n, const LangStruct &lang, Verdict &v) {
  bool ok = true;
  char text[512];
  for (int i = 1; i <= n; i++) {
    if (sats.item[i].lnb == LNB_UNICABLE) {
      snprintf(text, sizeof text, "%s (sat n\xB0 %d - LNB: UNICABLE).", lang.satParamInvalid, i);
      ok = v.refuse(text);
    }
    if (sats.item[i].swMode == SW_COMB) {
      snprintf(text, sizeof text, "%s (Sat n\xB0 %d - Switch: Combination).", lang.satParamInvalid, i);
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

bool aliSatelliteChecks(const T_FnPARAM &p, const LangStruct &lang, Verdict &v) {
  return satelliteSettings(*p.satDB, recordsOf(*p.satDB), lang, v);
}

bool aliZoneChecks(const T_FnPARAM &p, const LangStruct &lang, Verdict &v) {
  const int records = recordsOf(*p.satDB);
  int zones = 0;
  for (int s = 1; s <= records; s++) zones += p.satDB->item[s].type == SATTYPE_DTT;
  if (zones > 1 || (zones == 1 && p.cfgParam->list != LIST_BOU_AS_CH)) return v.refuse(lang.dttListTypeErr);
  // The zone is the list's last satellite; its transponders go under the fixed DVB-T satellite.
  return satelliteSettings(*p.satDB, records - zones, lang, v);
}

bool openAliBackup(WriterSteps &steps, const AliModel &model) {
  return steps.openInput("abs", "Open File Backup", {ALI_IMAGE_4MIB, model.imageBytes});
}
