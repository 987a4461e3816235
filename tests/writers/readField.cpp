/*
 * Reads fields back from a byte buffer for tests. Each reader first asks inside whether the
 * requested range lies within the bytes; if not, it records a gtest failure and returns 0, "",
 * false or an empty vector. finishedBytes turns a ByteImage into such a buffer.
 */
#include "tests/writers/readField.h"

#include <gtest/gtest.h>

namespace {

bool inside(std::span<const uint8_t> bytes, size_t offset, size_t n) {
  // Testing offset first keeps bytes.size() - offset from wrapping, and avoids the overflow offset
  // + n could cause. Example: with 10 bytes, offset 8 and n 3, 3 > 2 fails.
  if (offset <= bytes.size() && n <= bytes.size() - offset) return true;
  ADD_FAILURE() << "field of " << n << " bytes at " << offset << " is outside the " << bytes.size()
                << " bytes";
  return false;
}

}  // namespace

uint64_t readField(std::span<const uint8_t> bytes, size_t offset, size_t size, FieldOrder order) {
  // A uint64_t holds at most 8 bytes, so only sizes 1 to 8 are read.
  if (size < 1 || size > 8) {
    ADD_FAILURE() << "a field of " << size << " bytes";
    return 0;
  }
  if (!inside(bytes, offset, size)) return 0;
  uint64_t value = 0;
  for (size_t i = 0; i < size; ++i) {
    // Each byte is shifted into the low end. BE takes bytes from offset upward; LE takes them from
    // the last byte down. Example: bytes 01 02 read as LE give 0x0201.
    const uint8_t byte = bytes[order == BE ? offset + i : offset + size - 1 - i];
    value = value << 8 | byte;
  }
  return value;
}

std::string readText(std::span<const uint8_t> bytes, size_t offset, size_t width) {
  if (!inside(bytes, offset, width)) return "";
  std::string text;
  // Without a zero byte, the whole width becomes the text.
  for (size_t i = offset; i < offset + width && bytes[i] != 0; ++i) text += char(bytes[i]);
  return text;
}

bool isFill(std::span<const uint8_t> bytes, size_t offset, size_t count, uint8_t byte) {
  if (!inside(bytes, offset, count)) return false;
  for (size_t i = offset; i < offset + count; ++i)
    if (bytes[i] != byte) return false;
  return true;
}

std::vector<uint8_t> bytesAt(std::span<const uint8_t> bytes, size_t offset, size_t n) {
  if (!inside(bytes, offset, n)) return {};
  return {bytes.begin() + long(offset), bytes.begin() + long(offset + n)};
}

std::vector<uint8_t> finishedBytes(ByteImage &image) {
  std::span<const uint8_t> bytes;
  if (!image.finish(bytes))
    ADD_FAILURE() << "the image failed: fault " << int(image.fault()) << " at " << image.faultAt();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
