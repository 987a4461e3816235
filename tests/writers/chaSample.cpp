#include "tests/writers/chaSample.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/codes.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"

using listRecords::put;

namespace {

void addBouquet(int bouId, const char *name) {
  T_bouItem &b = bouIParam.item[++bouIParam.count];
  b = T_bouItem{};
  b.bouId = bouId;
  put(b.bouName, name);
}

}  // namespace

void fillChaSample() {
  fillBinarySample(true);
  // The job refuses a positioner slot beyond the file's 6 bits before anything is built.
  for (int s = 1; s <= satDB.count; s++)
    if (satDB.item[s].posId > 63) satDB.item[s].posId = 63;
  // The providers of the bouquet keys 10 to 12; key 13 (DVB-T) has no included bouquet.
  bouIParam.count = 0;
  addBouquet(10, "Rai");
  addBouquet(11, "Sky Italia");
  addBouquet(12, "Yes & No Provider Long Name");
  addBouquet(99, "Not in the list");
}

std::vector<uint8_t> chaBytes(const FileSet &files) {
  const std::vector<const FileSet::Item *> built = files.files();
  EXPECT_EQ(built.size(), 1u);
  if (built.size() != 1) return {};
  const std::string_view bytes = built[0]->bytes.str();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<ChaEntry> chaEntries(std::span<const uint8_t> file) {
  constexpr size_t HEADER = 32, ENTRY_HEAD = 48;
  std::vector<ChaEntry> entries;
  size_t at = HEADER;
  while (at < file.size()) {
    if (file.size() - at < ENTRY_HEAD) {
      ADD_FAILURE() << "an entry head cut short at " << at;
      break;
    }
    ChaEntry e{uint32_t(readField(file, at, 4, LE)), uint32_t(readField(file, at + 4, 4, LE)),
               readText(file, at + 8, 40), at + ENTRY_HEAD, {}};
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
  return pclose(p) == 0 ? crc : -1;
}
