// The list image of the Jepssen Pvr JS-1: the DVB-T zone left out, 8-byte transponder records.
#include "core/codes.h"
#include "writers/binary/pvrImage.h"
#include "writers/runWriter.h"

namespace {

// buildPvrImage takes its layout from these fields. zoneWritten false leaves the DVB-T zone out,
// and shortTransponders selects the 8-byte transponder records.
constexpr PvrModel JS1{.magic = "WCXT6351CHAN0015",
                       .fileName = "KVlistPvr-JS1.bin",
                       .zoneWritten = false,
                       .shortTransponders = true,
                       .radioSectionLength = 57212};

// All the bytes come from the shared PVR image builder with the JS1 model.
bool build(const ListView &list, FileSet &out) { return buildPvrImage(JS1, list, out); }

// With CHECKS_FIRST, the checks run ahead of the limits from pvrLimits. The saved name carries the
// date pattern, unlike the model's fixed file name.
const WriterForm form{.limits = pvrLimits(),
                      .order = CHECKS_FIRST,
                      .dtt = DTT_RULE_B,
                      .dttWhen = DTT_WHILE_BUILDING,
                      .destination = SaveFile{"bin", "KVlistPvr-JS1-%Y%m%d.bin"},
                      .build = build};

}  // namespace

DWORD WriteJS1(LPVOID fnData) { return runWriter(form, fnData); }
// This ties FMT_PVR_JS1 to WriteJS1 and this form, along with the captions and capacities shown
// for the format.
const WriterRegistration registration{FMT_PVR_JS1, WriteJS1, form,
                                      {.caption = "Pvr-JS1",
                                       .infoCaption = " Pvr-JS1 List Info ",
                                       .capacity = {"64", "2048", "4199", "719", "16", "4918"},
                                       .place = {LEFT_FRAME, 5, 3, 2},
                                       .tooltip = "Jepssen Pvr JS-1"}};
