// A built ".cha" container read back: its entries by their length fields, and the CRC-32 of its
// body as zlib computes it. Shared by the writer tests and the road through the main window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ChaEntry {
  uint32_t index;
  uint32_t length;
  std::string path;
  size_t offset;                   // of the entry's data in the file
  std::span<const uint8_t> data;  // within the bytes read
};
// The entries of the body, read by their length fields; a test failure when one runs past the
// end.
std::vector<ChaEntry> chaEntries(std::span<const uint8_t> file);

// The CRC-32 of bytes from offset to the end of file as zlib computes it, by /usr/bin/python3;
// -1 when it cannot be run.
long long zlibCrc32(const std::string &file, size_t offset);
