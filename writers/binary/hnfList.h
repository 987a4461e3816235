// The Humax ".hnf" list: a text of tab-separated rows in the sections [FORMULA V3 FILE],
// [ANTENNA], [TS], [NETWORK], [PROVIDER], [FAVORITE], [SERVICE] and [MENU], every row ended by
// CR LF, compressed with LZHUF behind the four characters "!HZL".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "writers/byteImage.h"
#include "writers/fileSet.h"
#include "writers/listView.h"

// The receiver's buffers for the text and for the compressed text.
constexpr size_t HNF_TEXT_CAPACITY = 524288;
constexpr int32_t HNF_OUTPUT_CAPACITY = 524288;
// The favourite groups the list holds.
constexpr int HNF_FAV_GROUPS = 4;

// The text of the list into text. false after a refusal in out: more bouquets than the provider
// table holds, or a text longer than HNF_TEXT_CAPACITY (the transponders are the one count the
// limits leave open; the refusal names how many this list can take).
bool buildHnfText(const ListView &list, FileSet &out, ByteImage &text);

// Adds the file of the compressed text to out; false, with nothing added, when the compressed
// text would not fit into capacity bytes.
bool packHnfList(std::string_view text, int32_t capacity, FileSet &out);
