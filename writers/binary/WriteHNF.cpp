// The ".hnf" list of the Humax 5x00 receivers (hnfList.h). The DVB-T zone is left out.
#include "core/codes.h"
#include "writers/binary/hnfList.h"
#include "writers/unicableCheck.h"
#include "writers/runWriter.h"

namespace {

// A compressed text too long for the receiver's buffer ends the job with memAllocErr, nothing
// saved; a text too long is refused with the transponders that fit.
bool build(const ListView &list, FileSet &out) {
  ByteImage text;
  if (!buildHnfText(list, out, text) || text.failed()) return false;
  return packHnfList(text.str(), HNF_OUTPUT_CAPACITY, out);
}

const WriterForm form{
    .limits = {{SATELLITES, 32}, {CHANNELS, 3950}, {FAVOURITE_GROUPS, HNF_FAV_GROUPS, Limit::UNLESS_FAV_AS_SAT}},
    .checks = noUnicableLnb,
    .dtt = DTT_RULE_B,
    .dttWhen = DTT_WHILE_BUILDING,
    .destination = SaveFile{"hnf", "KVlistHNF-%Y%m%d.hnf"},
    .build = build};

}  // namespace

DWORD WriteHNF(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_HNF, WriteHNF, form,
                                      {.caption = "Humax HNF",
                                       .infoCaption = " HNF List Info ",
                                       .capacity = {"32", "?", "3950", "^", "4", "99"},
                                       .place = {RIGHT_FRAME, 1, 0, 3},
                                       .tooltip = "Humax 5x00"}};
