/*
 * Writes one field of a fixed-layout record into a byte image, at the record's start plus the
 * field's offset. Numbers are written in the field's width and byte order, and text is written
 * byte by byte.
 */
#include "writers/recordLayout.h"

#include <cstring>

namespace recordDetail {

void putField(ByteImage &b, size_t at, const Field &f, uint32_t number) {
  switch (f.kind) {
    case U8: b.patchU8(at + f.offset, number); break;
    case U16LE: b.patchU16le(at + f.offset, number); break;
    case U16BE: b.patchU16be(at + f.offset, number); break;
    case U24LE:
      // Splits the 24 bits into a 16-bit and an 8-bit patch. For example, 0x123456 gives 56 34 12
      // in little-endian order and 12 34 56 in big-endian order.
      b.patchU16le(at + f.offset, number);
      b.patchU8(at + f.offset + 2, number >> 16);
      break;
    case U24BE:
      b.patchU8(at + f.offset, number >> 16);
      b.patchU16be(at + f.offset + 1, number);
      break;
    case U32LE: b.patchU32le(at + f.offset, number); break;
    case U32BE: b.patchU32be(at + f.offset, number); break;
    case TEXT: break;  // a number has no place in a text field
  }
}

void putField(ByteImage &b, size_t at, const Field &f, const char *text) {
  if (f.kind != TEXT) return;
  // Writes at most width bytes and no terminator or padding, so any bytes past a short text keep
  // what the image held.
  const size_t n = strnlen(text, f.width);
  for (size_t i = 0; i < n; i++) b.patchU8(at + f.offset + i, static_cast<unsigned char>(text[i]));
}

}  // namespace recordDetail
