// The sample list of the ".cha" files, and a reader of a built ".cha" container: its header
// fields and its entries.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "writers/fileSet.h"

// The binary sample (binarySample.h, Unicable included) with the included bouquets that name the
// providers, and every positioner slot within the file's field.
void fillChaSample();

// The bytes of the one file a ".cha" build made; empty (and a test failure) without one.
std::vector<uint8_t> chaBytes(const FileSet &files);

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
