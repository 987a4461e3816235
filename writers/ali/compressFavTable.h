// The userdb favourite table of 8 MiB images is stored LZMA-compressed in the LZMA-alone layout.
#pragma once
#include <span>

#include "writers/ali/aliImageView.h"

constexpr size_t LZMA_HEADER = 13;         // five property bytes and the LE64 uncompressed size
constexpr size_t LZMA_STREAM_ROOM = 51498;  // the most stream bytes the favourite sector takes

// The header and the raw stream (lc 3, lp 0, pb 2, closed by the end marker). The header states a
// 16 MiB dictionary; the encoder works with one of the table's size, which any decoder of the
// stated one reads. False when the encoder fails or its stream would not fit its room.
bool compressFavTable(std::span<const uint8_t> table, Bytes &out);
