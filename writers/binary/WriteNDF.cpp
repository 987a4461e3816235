// The Clarke Tech .ndf lists of the SD receivers (1500 to 3100) and the HD3100 and HD5000-S: one
// layout, the DVB-T zone left out. The SD list holds at most 10000 channels and warns above 5000.
#include "core/codes.h"
#include "writers/binary/ndfList.h"
#include "writers/runWriter.h"
#include "writers/unicableCheck.h"

namespace {

// The two models differ only in file name and format byte. Both set terrestrial false, which
// leaves the zone out.
constexpr NdfModel SD{.fileName = "KVlistNDF_SD.ndf", .formatByte = 1, .terrestrial = false};
constexpr NdfModel HD{.fileName = "KVlistNDF_HD.ndf", .formatByte = 2, .terrestrial = false};
constexpr int SD_WARN_CHANNELS = 5000;

// The favourite-group limit is skipped when favourites are written as satellites. A false result
// from limit ends the check before the Unicable test.
bool checks(const ListView &list, Verdict &v) {
  if (list.listType() != LIST_FAV_AS_SAT &&
      !v.limit(list.report().favGrp, NDF_MAX_FAVOURITE_GROUPS, list.lang().tooManyFavGrp))
    return false;
  return noUnicableLnb(list, v);
}

// The older SD models handle 5000 channels at most: a list above that is written with a warning.
bool checksSD(const ListView &list, Verdict &v) {
  const T_Report &r = list.report();
  // The cast makes the sum long long, so large counts cannot overflow int. For example, 4000 TV +
  // 500 fake + 600 radio = 5100 > 5000 warns, yet the list is still written.
  if ((long long)r.tv + r.tvFake + r.radio > SD_WARN_CHANNELS) v.warn({list.lang().max5000Warn, MB_ICONWARNING});
  // The warning is raised first, and a later failing check still refuses the list.
  return checks(list, v);
}

bool buildSD(const ListView &list, FileSet &out) { return buildNdf(SD, list, out); }
bool buildHD(const ListView &list, FileSet &out) { return buildNdf(HD, list, out); }

const WriterForm formSD{.limits = {{SATELLITES, NDF_MAX_SATELLITES}, {CHANNELS, NDF_MAX_CHANNELS}},
                        .checks = checksSD,
                        .dtt = DTT_RULE_B,
                        .dttWhen = DTT_WHILE_BUILDING,
                        .destination = SaveFile{"ndf", "KVlistNDF_SD-%Y%m%d.ndf"},
                        .build = buildSD};
// Unlike the SD form, the HD form sets no channel limit.
const WriterForm formHD{.limits = {{SATELLITES, NDF_MAX_SATELLITES}},
                        .checks = checks,
                        .dtt = DTT_RULE_B,
                        .dttWhen = DTT_WHILE_BUILDING,
                        .destination = SaveFile{"ndf", "KVlistNDF_HD-%Y%m%d.ndf"},
                        .build = buildHD};

}  // namespace

// A single entry point serves both the SD and the HD registration.
DWORD WriteNDF(LPVOID fnData) { return runRegisteredWriter(fnData); }
const WriterRegistration registrationSD{FMT_NDF_SD, WriteNDF, formSD,
                                        {.caption = "NDF SD",
                                         .infoCaption = " NDF SD List Info ",
                                         .capacity = {"60", "?", "5K/10K", "^", "16", "120"},
                                         .place = {LEFT_FRAME, 0, 0},
                                         .tooltip = "Clarke Tech: \r\n1500, 2000, 2100, 1500p, 2100p, 2500, 3100"}};
const WriterRegistration registrationHD{FMT_NDF_HD, WriteNDF, formHD,
                                        {.caption = "NDF HD",
                                         .infoCaption = " NDF HD List Info ",
                                         .capacity = {"60", "?", "?", "?", "16", "120"},
                                         .place = {LEFT_FRAME, 0, 1},
                                         .tooltip = "Clarke Tech: HD3100, HD5000-S"}};
