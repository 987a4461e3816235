// The ".udb" list of the mVision HD-300CN and HD-270CN: 520,192 bytes, the larger tables. Both
// models take the same bytes; only the file name offered differs.
#include "core/codes.h"
#include "writers/binary/udbList.h"
#include "writers/runWriter.h"

namespace {

// The file size 0x7F000 works out to 7 × 65536 + 15 × 4096 = 520,192 bytes. maxChannels is 7633,
// matching the capacity shown.
constexpr UdbModel MV300HD{.transponderTableAt = 0x1000,
                           .transponderRecords = 3500,
                           .channelRecords = 7700,
                           .indexListsAt = 0x5F000,
                           .fileSize = 0x7F000,
                           .maxChannels = 7633};

bool build(const ListView &list, FileSet &out) { return buildUdb(MV300HD, list, out); }

// Both forms use the same model and build, so the bytes are identical. Only the dated save name
// differs.
const WriterForm formMV300HD = udbForm(MV300HD, "KVlistMV300HD-%Y%m%d.udb", build);
const WriterForm formMV270HD = udbForm(MV300HD, "KVlistMV270HD-%Y%m%d.udb", build);

}  // namespace

// One entry point serves both registrations, and it passes no form of its own to the runner,
// unlike single-form writers.
DWORD WriteMV300HD(LPVOID fnData) { return runRegisteredWriter(fnData); }
const WriterRegistration registrationMV300HD{FMT_MV300HD, WriteMV300HD, formMV300HD,
                                             {.caption = "MV300HD",
                                              .infoCaption = " HD300 List Info ",
                                              .capacity = {"100", "3000", "7633", "^", "8", "200"},
                                              .place = {RIGHT_FRAME, 0, 0},
                                              .tooltip = "mVision HD-300CN"}};
// This registration shares WriteMV300HD and the model, with its own format id, form and captions.
const WriterRegistration registrationMV270HD{FMT_MV270HD, WriteMV300HD, formMV270HD,
                                             {.caption = "MV270HD",
                                              .infoCaption = " HD270CN List Info ",
                                              .capacity = {"100", "3000", "7633", "^", "8", "200"},
                                              .place = {RIGHT_FRAME, 0, 2},
                                              .tooltip = "mVision HD-270CN"}};
