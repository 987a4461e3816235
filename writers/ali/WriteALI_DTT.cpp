// The image of the ALi receivers with DVB-T ("ALI+DTT": Edision Argus Mini, Golden Media, Opticum,
// Amiko, Orton): 4 MiB backups, and 8 MiB ones with the LZMA favourite table; one DVB-T zone.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {
const WriterForm form = aliForm<ALI_DTT_MODEL>(aliZoneChecks, DTT_NONE, "KelvaroListALI-%Y%m%d.abs");
}

DWORD WriteALI_DTT(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_ALI_DTT, WriteALI_DTT, form,
                                      {.caption = "ALI+DTT",
                                       .infoCaption = " ALI List Info ",
                                       .capacity = {"255", "1500", "6000", "^", "32", "200"},
                                       .place = {LEFT_FRAME, 7, 1},
                                       .tooltip = "Edision Argus Mini (+ Highspeed), Golden Media, Opticum, Amiko, Orton ..."}};
