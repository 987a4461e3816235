// The image of the Ferguson Ariva 120: 4 MiB backups, one DVB-T zone.
#include "core/codes.h"
#include "writers/ali/aliImage.h"
#include "writers/runWriter.h"

namespace {
// Built once at static initialisation. The zone checks allow at most one DVB-T zone, and only in a
// list that puts bouquets as channels.
const WriterForm form = aliForm<FERGUS120_MODEL>(aliZoneChecks, DTT_NONE, "KelvaroListFergus120-%Y%m%d.abs");
}

// The thread entry: runWriter does the whole job with this form and the parameter block it is
// given.
DWORD WriteFergus120(LPVOID fnData) { return runWriter(form, fnData); }
// Registers the writer under FMT_FERGUS120. Its place has a fourth value that the ALI and GM776
// registrations do not have.
const WriterRegistration registration{FMT_FERGUS120, WriteFergus120, form,
                                      {.caption = "Ferguson 120",
                                       .infoCaption = " Ferguson 120 Info ",
                                       .capacity = {"255", "1500", "6000", "^", "32", "200"},
                                       .place = {LEFT_FRAME, 7, 3, 2},
                                       .tooltip = "Ferguson Ariva 120"}};
