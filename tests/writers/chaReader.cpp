/*
 * Reads a built ".cha" file back. chaEntries walks the entries that follow a 32-byte header, and
 * stops with a test failure at the first one that is cut short. zlibCrc32 runs python3's zlib over
 * the file's tail.
 */
#include "tests/writers/chaReader.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/writers/readField.h"

std::vector<ChaEntry> chaEntries(std::span<const uint8_t> file) {
  constexpr size_t HEADER = 32, ENTRY_HEAD = 48;
  std::vector<ChaEntry> entries;
  size_t at = HEADER;
  while (at < file.size()) {
    if (file.size() - at < ENTRY_HEAD) {
      ADD_FAILURE() << "an entry head cut short at " << at;
      break;
    }
    // Each entry head holds the index at +0, the length at +4 and a 40-byte path at +8. Its data
    // starts 48 bytes after the head.
    ChaEntry e{uint32_t(readField(file, at, 4, LE)), uint32_t(readField(file, at + 4, 4, LE)),
               readText(file, at + 8, 40), at + ENTRY_HEAD, {}};
    // Comparing the bytes left with the length avoids overflowing offset + length. For example,
    // with 100 bytes, offset 80 and length 30, only 20 bytes remain, so the check fails.
    if (file.size() - e.offset < e.length) {
      ADD_FAILURE() << "entry " << e.index << " runs past the end";
      break;
    }
    e.data = file.subspan(e.offset, e.length);
    entries.push_back(e);
    at = e.offset + e.length;
  }
  return entries;
}

long long zlibCrc32(const std::string &file, size_t offset) {
  const std::string command = "/usr/bin/python3 -c 'import sys, zlib; "
                              "print(zlib.crc32(open(sys.argv[1], \"rb\").read()[int(sys.argv[2]):]))' '" +
                              file + "' " + std::to_string(offset);
  FILE *p = popen(command.c_str(), "r");
  if (!p) return -1;
  long long crc = -1;
  if (fscanf(p, "%lld", &crc) != 1) crc = -1;
  // A failed exit gives -1, even when a number was read.
  return pclose(p) == 0 ? crc : -1;
}
