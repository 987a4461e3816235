// The list image of the Jepssen Pvr ST-1: the DVB-T zone written as a terrestrial satellite with
// its transponders and channels.
#include "core/codes.h"
#include "writers/binary/pvrImage.h"
#include "writers/runWriter.h"

namespace {

// buildPvrImage builds the image from these settings; zoneWritten set to true keeps the DVB-T zone
// in the image, and shortTransponders set to false leaves it on full transponder records.
constexpr PvrModel ST1{.magic = "WCXT6751CHAN0006",
                       .fileName = "KVlistPvr-ST1.bin",
                       .zoneWritten = true,
                       .shortTransponders = false,
                       .radioSectionLength = 61440};

bool build(const ListView &list, FileSet &out) { return buildPvrImage(ST1, list, out); }

// The list checks run before the build, and the default name carries the save date through the
// %Y%m%d pattern.
const WriterForm form{.limits = pvrLimits(),
                      .order = CHECKS_FIRST,
                      .dtt = DTT_RULE_A,
                      .destination = SaveFile{"bin", "KVlistPvr-ST1-%Y%m%d.bin"},
                      .build = build};

}  // namespace

// The entry point hands its argument to runWriter together with this model's form.
DWORD WriteST1(LPVOID fnData) { return runWriter(form, fnData); }
// The capacity strings are display text for the list info frame and set no limit.
const WriterRegistration registration{FMT_PVR_ST1, WriteST1, form,
                                      {.caption = "Pvr-ST1",
                                       .infoCaption = " Pvr-ST1 List Info ",
                                       .capacity = {"64", "2048", "4199", "719", "16", "4918"},
                                       .place = {LEFT_FRAME, 5, 2},
                                       .tooltip = "Jepssen Pvr ST-1"}};
