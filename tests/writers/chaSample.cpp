#include "tests/writers/chaSample.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>

#include "core/codes.h"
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

void setCas(int ch, std::initializer_list<int> codes) {
  chDB.item[ch].casCount = 0;
  for (int code : codes) chDB.item[ch].casId[++chDB.item[ch].casCount] = code;
  chDB.item[ch].scrambled = 1;
}

struct Dish {
  int lnb, frqLo, frqHi, frqUn, power, swMode, sw10, sw11, diseqc, posId;
};

void setDish(int sat, const Dish &d) {
  T_dbSatItem &s = satDB.item[sat];
  s.lnb = d.lnb;
  s.frqLo = d.frqLo;
  s.frqHi = d.frqHi;
  s.frqUn = d.frqUn;
  s.power = d.power;
  s.swMode = d.swMode;
  s.sw10 = d.sw10;
  s.sw11 = d.sw11;
  s.diseqc = d.diseqc;
  s.posId = d.posId;
}

}  // namespace

void fillChaSample() {
  fillSampleList();
  // Hot Bird: Universal 9750/10600, 18 V, DiSEqC 1.0 port C (positioner code 1).
  setDish(1, {LNB_UNIVERSAL, 0, 6, 0, PWR_18V, SW_10, 2, 0, MOTOR_OFF, 0});
  // Astra: Unicable user band 5 (1420 MHz), 13 V; its switch, motor and slot are not written.
  setDish(2, {LNB_UNICABLE, 3, 6, 5, PWR_13V, SW_11, 3, 7, MOTOR_12, 9});
  // Amos, 4.0 W: Single 9750/10600, automatic power, DiSEqC 1.1 port 10, DiSEqC 1.2 with USALS
  // (written as USALS) in slot 12.
  setDish(3, {LNB_SINGLE, 3, 6, 0, PWR_AUTO, SW_11, 0, 9, MOTOR_12_USALS, 12});

  // Each fake channel on the first transponder of its run's satellite.
  chDB.item[8].stpId = 1;
  chDB.item[11].stpId = 1;
  chDB.item[16].stpId = 1;

  setCas(2, {0, 1, 2});  // Rai HD: bits 3, 4 and 0
  setCas(5, {3, 4, 6});  // Sky Uno: 3 and 4 share bit 1; bit 7
  setCas(7, {7, 8, 9});  // Sky Due: bits 6, 5 and 2
  setCas(9, {5, 14});    // Sky Cinema HD: both the other systems' bit 8
  chDB.item[9].audio[1].dts = 1;   // AC3 and DTS: audio type 6
  chDB.item[10].audio[1].dts = 1;  // DTS alone: 9
  put(chDB.item[13].chName, "Yes 2 with a long name!!");  // 24 characters, cut to 23

  // The providers of the bouquet keys 10 to 12; key 13 (DVB-T) has no included bouquet.
  bouIParam.count = 0;
  addBouquet(10, "Rai");
  addBouquet(11, "Sky Italia");
  addBouquet(12, "Yes & No Provider Long Name");
  addBouquet(99, "Not in the list");

  Report.tv = 11;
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
