// The image of the Golden Media 776: 4 MiB backups, no DVB-T.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {
// The satellite checks look at every list satellite, because no DVB-T zone is set aside for this
// model.
const WriterForm form = aliForm<GM776_MODEL>(aliSatelliteChecks, DTT_RULE_C, "KelvaroListGM776-%Y%m%d.abs");
}

// The thread entry: runWriter does the whole job with this form and the parameter block it is
// given.
DWORD WriteGM776(LPVOID fnData) { return runWriter(form, fnData); }
// The capacity strings shown in the panel equal the aliLimits caps for satellites, transponders,
// channels and favourite groups.
const WriterRegistration registration{FMT_GM776, WriteGM776, form,
                                      {.caption = "GM776",
                                       .infoCaption = " GM 776 Info ",
                                       .capacity = {"255", "1500", "6000", "^", "32", "200"},
                                       .place = {LEFT_FRAME, 7, 2},
                                       .tooltip = "Golden Media 776"}};
