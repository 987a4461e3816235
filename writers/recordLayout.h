// Binary records as data: a record layout is a table of fields (offset, width, kind), and one
// routine lays a record out from it. A writer states its layouts at the top of its file:
//
//   constexpr Field SAT[] = {{"name", 0, 16, TEXT}, {"position", 16, 2, U16LE}};
//   static_assert(recordSize(SAT) == 18);
//   putRecord(image, SAT, sat.rec->name, sat.rec->position);
//
// The values follow the fields in order. Bytes that no field covers are zero.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "writers/byteImage.h"

enum FieldKind { U8, U16LE, U16BE, U24LE, U24BE, U32LE, U32BE, TEXT /* cut to the width, zero padded */ };

struct Field {
  const char *name;
  size_t offset;
  size_t width;
  FieldKind kind;
};

template <size_t N>
constexpr size_t recordSize(const Field (&layout)[N]) {
  size_t size = 0;
  for (const Field &f : layout)
    if (f.offset + f.width > size) size = f.offset + f.width;
  return size;
}

// The value v in the bits lowBit .. lowBit + width - 1 of a word, cut to width bits.
constexpr uint32_t bitField(uint32_t v, unsigned lowBit, unsigned width) {
  const uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  return (v & mask) << lowBit;
}

namespace recordDetail {
// One field of the record that starts at `at`.
void putField(ByteImage &b, size_t at, const Field &f, uint32_t number);
void putField(ByteImage &b, size_t at, const Field &f, const char *text);

template <typename V>
void putValue(ByteImage &b, size_t at, const Field &f, const V &v) {
  if constexpr (std::is_convertible_v<V, const char *>)
    putField(b, at, f, static_cast<const char *>(v));
  else
    putField(b, at, f, static_cast<uint32_t>(v));
}
}  // namespace recordDetail

// Appends one record of the layout; values in the order of its fields (numbers for the number
// fields, texts for TEXT fields).
template <size_t N, typename... V>
  requires(sizeof...(V) == N)
void putRecord(ByteImage &b, const Field (&layout)[N], const V &...values) {
  const size_t at = b.reserve(recordSize(layout));
  size_t i = 0;
  (recordDetail::putValue(b, at, layout[i++], values), ...);
}
