// The ".cha" lists of the Jepssen Mediabox ST-4 HD, ST-5 HD and S-1 HD: one data set for the
// three models, told apart by the model bytes of the header; the S-1 HD takes no DVB-T zone.
#include "core/codes.h"
#include "writers/binary/chaFile.h"
#include "writers/runWriter.h"

namespace {

// The three models share these 32 settings bytes unchanged; only the three model bytes and the DTT
// rule differ between them.
constexpr std::array<uint8_t, 32> SETTINGS = {0x84, 0x90, 0x32, 0x01, 0x3E, 0x01, 0x7C, 0x60, 0xE7, 0x80, 0x73,
                                              0x08, 0x00, 0x00, 0x80, 0x08, 0xE8, 0x13, 0x00, 0x00, 0x00, 0x00,
                                              0x00, 0xB0, 0x10, 0x00, 0x00, 0x02, 0x61, 0x00, 0x00, 0x1C};
// The same record count is given to all three models and matches the "6000" shown in each
// registration's capacity.
constexpr int CAPACITY = 6000;

// Each model carries its own default file name, so a saved list names the model it was built for.
constexpr ChaModel ST4HD{{0x05, 0x12, 0x54}, SETTINGS, CAPACITY, DTT_RULE_A, "KVlistST4HD-%Y%m%d.cha"};
constexpr ChaModel ST5HD{{0x03, 0x12, 0x53}, SETTINGS, CAPACITY, DTT_RULE_A, "KVlistST5HD-%Y%m%d.cha"};
// The S-1 HD alone takes DTT_RULE_C; the ST-4 HD and ST-5 HD take DTT_RULE_A.
constexpr ChaModel S1HD{{0x07, 0x12, 0x14}, SETTINGS, CAPACITY, DTT_RULE_C, "KVlistS1HD-%Y%m%d.cha"};

// The lambdas capture nothing, because the models are constexpr globals; each therefore binds one
// model while keeping the plain list-and-files signature that a build function has.
const WriterForm st4hd = chaForm(ST4HD, [](const ListView &list, FileSet &out) { return buildChaFile(ST4HD, list, out); });
const WriterForm st5hd = chaForm(ST5HD, [](const ListView &list, FileSet &out) { return buildChaFile(ST5HD, list, out); });
const WriterForm s1hd = chaForm(S1HD, [](const ListView &list, FileSet &out) { return buildChaFile(S1HD, list, out); });

}  // namespace

// All three registrations share this entry point; it passes fnData to runRegisteredWriter instead
// of naming one form, as the single-model writers do with runWriter.
DWORD WriteST4ST5(LPVOID fnData) { return runRegisteredWriter(fnData); }
// Besides the caption and tooltip texts, only the format code, the form and the third place value
// (0, 1 or 2 in row 6 of the left frame) differ among the three registrations.
const WriterRegistration registerST4HD{FMT_ST4HD, WriteST4ST5, st4hd,
                                       {.caption = "ST-4HD",
                                        .infoCaption = " ST-4HD List Info ",
                                        .capacity = {"255", "16384", "6000", "^", "8", "500"},
                                        .place = {LEFT_FRAME, 6, 0},
                                        .tooltip = "Jepssen Mediabox ST-4 HD"}};
const WriterRegistration registerST5HD{FMT_ST5HD, WriteST4ST5, st5hd,
                                       {.caption = "ST-5HD",
                                        .infoCaption = " ST-5HD List Info ",
                                        .capacity = {"255", "16384", "6000", "^", "8", "500"},
                                        .place = {LEFT_FRAME, 6, 1},
                                        .tooltip = "Jepssen Mediabox ST-5 HD"}};
const WriterRegistration registerS1HD{FMT_S1HD, WriteST4ST5, s1hd,
                                      {.caption = "S-1HD",
                                       .infoCaption = " S-1 HD List Info ",
                                       .capacity = {"255", "16384", "6000", "^", "8", "500"},
                                       .place = {LEFT_FRAME, 6, 2},
                                       .tooltip = "Jepssen Mediabox S-1 HD"}};
