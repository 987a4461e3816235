// The ".cha" list of the Opticum TS 9600 HD Prima: the data set of the Mediabox models with a
// settings file of its own and a channel file of 5000 records.
#include "core/codes.h"
#include "writers/binary/chaFile.h"
#include "writers/runWriter.h"

namespace {

constexpr ChaModel OPTICUM9600{{0x03, 0x06, 0x73},
                               {0x84, 0x90, 0x32, 0x01, 0x00, 0x00, 0x34, 0x00, 0xE7, 0xC9, 0x73,
                                0x08, 0x08, 0x2E, 0x88, 0x08, 0x08, 0x00, 0x00, 0x00, 0x5D, 0x90,
                                0x1C, 0xA0, 0x11, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x1C},
                               5000,
                               DTT_RULE_A,
                               "KVlistOpticumTs9600Prima-%Y%m%d.cha"};

const WriterForm form =
    chaForm(OPTICUM9600, [](const ListView &list, FileSet &out) { return buildChaFile(OPTICUM9600, list, out); });

}  // namespace

DWORD WriteOpticum9600Prima(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_OPTICUM9600, WriteOpticum9600Prima, form,
                                      {.caption = "Opticum TS9600",
                                       .infoCaption = " Opricum TS9600 Prima ",
                                       .capacity = {"255", "16384", "5000", "^", "8", "500"},
                                       .place = {LEFT_FRAME, 6, 3, 2},
                                       .tooltip = "Opticum TS 9600 HD Prima"}};
