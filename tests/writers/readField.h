// Reading a built binary list back field by field, at the offsets and in the byte orders its
// layout gives, so a test checks each field on its own. A field outside the bytes is a test
// failure (and reads as 0, "" or false).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "writers/byteImage.h"

enum FieldOrder { LE, BE };

uint64_t readField(std::span<const uint8_t> bytes, size_t offset, size_t size, FieldOrder order);
// The text of a field of width bytes, up to its first zero byte.
std::string readText(std::span<const uint8_t> bytes, size_t offset, size_t width);
// Whether all count bytes from offset are byte.
bool isFill(std::span<const uint8_t> bytes, size_t offset, size_t count, uint8_t byte);
// A copy of the n bytes at offset.
std::vector<uint8_t> bytesAt(std::span<const uint8_t> bytes, size_t offset, size_t n);

// A copy of the finished image's bytes; a test failure, and no bytes, when the image refuses them.
std::vector<uint8_t> finishedBytes(ByteImage &image);
