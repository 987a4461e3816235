#include "writers/ali/compressFavTable.h"

#include <lzma.h>

#include <algorithm>

namespace {
// The settings the header states: the encoder's defaults, level 5 (lc 3, lp 0, pb 2, a 16 MiB
// dictionary).
constexpr uint32_t LEVEL = 5, STATED_DICTIONARY = 1u << 24, LC = 3, LP = 0, PB = 2;
constexpr size_t PROPERTY_BYTES = 5;

// No match reaches further back than the table is long, so a dictionary of the table's size finds
// every match the stated one would, and any decoder that reserves the stated size reads the
// stream. The stated 16 MiB would only cost the set-up of a match finder that large.
uint32_t encoderDictionary(size_t tableBytes) {
  return uint32_t(std::clamp<size_t>(tableBytes, LZMA_DICT_SIZE_MIN, STATED_DICTIONARY));
}
}  // namespace

bool compressFavTable(std::span<const uint8_t> table, Bytes &out) {
  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, LEVEL)) return false;
  options.dict_size = STATED_DICTIONARY;
  options.lc = LC;
  options.lp = LP;
  options.pb = PB;
  // The raw LZMA1 encoder always closes its stream with the end marker.
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  out.assign(LZMA_HEADER + LZMA_STREAM_ROOM, 0);
  if (lzma_properties_encode(&filters[0], out.data()) != LZMA_OK) return false;
  uint64_t size = table.size();
  for (size_t i = 0; i < 8; i++) out[PROPERTY_BYTES + i] = uint8_t(size >> (8 * i));
  options.dict_size = encoderDictionary(table.size());
  size_t stream = 0;
  if (lzma_raw_buffer_encode(filters, nullptr, table.data(), table.size(), out.data() + LZMA_HEADER, &stream,
                             LZMA_STREAM_ROOM) != LZMA_OK)
    return false;
  out.resize(LZMA_HEADER + stream);
  return true;
}
