// The Clarke Tech .ndf list of the HD5000-C, HD5100-C and HD6600 SST, receivers with a terrestrial
// tuner: the .ndf layout with the DVB-T zone as a 65th satellite "Terrestrial".
#include "core/codes.h"
#include "writers/binary/ndfList.h"
#include "writers/runWriter.h"
#include "writers/unicableCheck.h"

namespace {

constexpr NdfModel HD_DTT{.fileName = "KVlistNDF_HD_DTT.ndf", .formatByte = 2, .terrestrial = true};

bool build(const ListView &list, FileSet &out) { return buildNdf(HD_DTT, list, out); }

const WriterForm form{.limits = {{SATELLITES, NDF_MAX_SATELLITES},
                                 {CHANNELS, NDF_MAX_CHANNELS},
                                 {FAVOURITE_GROUPS, NDF_MAX_FAVOURITE_GROUPS, Limit::UNLESS_FAV_AS_SAT}},
                      .checks = noUnicableLnb,
                      .dtt = DTT_RULE_A,
                      .destination = SaveFile{"ndf", "KVlistNDF_HD_DTT-%Y%m%d.ndf"},
                      .build = build};

}  // namespace

DWORD WriteNDF_DTT(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_NDF_HD_DTT, WriteNDF_DTT, form,
                                      {.caption = "NDF HD+DTT",
                                       .infoCaption = " NDF HD List Info ",
                                       .capacity = {"60", "?", "?", "?", "16", "120"},
                                       .place = {LEFT_FRAME, 0, 2},
                                       .tooltip = "Clarke Tech: HD5000-C, HD5100-C, HD6600 SST"}};
