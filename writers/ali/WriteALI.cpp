// The image of the generic ALi receivers (Golden Media 9055HD): 4 MiB backups, no DVB-T.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {
const WriterForm form = aliForm<ALI_MODEL>(aliSatelliteChecks, DTT_RULE_C, "KelvaroListALI-%Y%m%d.abs");
}

DWORD WriteALI(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_ALI, WriteALI, form,
                                      {.caption = "ALI",
                                       .infoCaption = " ALI List Info ",
                                       .capacity = {"255", "1500", "6000", "^", "32", "200"},
                                       .place = {LEFT_FRAME, 7, 0},
                                       .tooltip = "Golden Media 9055HD"}};
