// The ".udb" list of the mVision HD-200: 323,584 bytes, the smaller tables.
#include "core/codes.h"
#include "writers/binary/udbList.h"
#include "writers/runWriter.h"

namespace {

// The file size 0x4F000 works out to 4 × 65536 + 15 × 4096 = 323,584 bytes. channelRecords and
// maxChannels are both 4700.
constexpr UdbModel MV200HD{.transponderTableAt = 0x2000,
                           .transponderRecords = 3000,
                           .channelRecords = 4700,
                           .indexListsAt = 0x3F000,
                           .fileSize = 0x4F000,
                           .maxChannels = 4700};

bool build(const ListView &list, FileSet &out) { return buildUdb(MV200HD, list, out); }

// udbForm builds the form from the model and the dated save name, with build supplying the bytes.
const WriterForm form = udbForm(MV200HD, "KVlistMV200HD-%Y%m%d.udb", build);

}  // namespace

// This writer runs its own form directly.
DWORD WriteMV200HD(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_MV200HD, WriteMV200HD, form,
                                      {.caption = "MV200HD",
                                       .infoCaption = " MV200HD List Info ",
                                       .capacity = {"100", "3000", "4700", "^", "8", "200"},
                                       .place = {RIGHT_FRAME, 0, 1},
                                       .tooltip = "mVision HD-200"}};
