// The ".bin" list of the SB-5, S2 HD and HD-9090x: golden files, the file read back section by
// section, the worked examples of the format, its code tables, its checks and its job.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/codes.h"
#include "platform/headlessHost.h"
#include "tests/writers/codeSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/listFile.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t DATA = 64;                  // the data part, behind the header
constexpr size_t FIRST_SECTION = DATA + 16;  // D0, behind block 0 and its length

// CRC-16/ARC bit by bit, apart from the writer's table-driven one.
uint16_t crc16Arc(const uint8_t *p, size_t n) {
  uint16_t crc = 0;
  for (size_t i = 0; i < n; i++) {
    crc ^= p[i];
    for (int b = 0; b < 8; b++) crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

struct Section {
  size_t body;  // offset of the body, behind tag and length
  size_t length;
};

// The sections from D0 to F0 by tag, walked by their lengths; the walk must end on the CRC.
std::map<uint8_t, Section> sections(const Bytes &f) {
  std::map<uint8_t, Section> all;
  size_t at = FIRST_SECTION;
  while (at + 5 <= f.size()) {
    const uint8_t tag = f[at];
    const size_t length = readField(f, at + 1, 4, BE);
    all[tag] = {at + 5, length};
    at += 5 + length;
    if (tag == 0xF0) break;
  }
  EXPECT_EQ(at + 2, f.size()) << "the sections end on the CRC";
  return all;
}

Bytes build(int format = FMT_SB5) { return listFileBytes(buildFiles(format)); }

struct Dish {
  int frqLo, frqHi, khz22, swMode, sw10, diseqc;
};

// One satellite with one transponder and one TV channel on it.
void oneOfEach(const Dish &d = {3, 6, 0, SW_OFF, 0, MOTOR_OFF}) {
  clearList();
  T_dbSatItem &s = addSat(SATTYPE_SAT, 1, 1, "Sat", "19.2E", 192);
  s.frqLo = d.frqLo;
  s.frqHi = d.frqHi;
  s.khz22 = d.khz22;
  s.swMode = d.swMode;
  s.sw10 = d.sw10;
  s.diseqc = d.diseqc;
  addTp(1, 1, 1, 11362, POL_H, 22000, FEC_3_4, MOD_DVBS_QPSK, "0001", "03F2", 0);
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "One", "0001", "0100", "0101", "0000", "0102", 0, 0, 0, 0, 0, 0});
}

Bytes record(const Bytes &f, uint8_t tag, size_t skip, size_t size) {
  return bytesAt(f, sections(f)[tag].body + skip, size);
}

using Sb5List = CodeSampleTest;

TEST_F(Sb5List, GoldenFilesOfTheThreeModels) {
  // The sample (tests/writers/codeSample.h): seven satellites of every LNB byte and switch byte,
  // the DVB-T zone left out; transponders of every polarity, modulation and pilot and the FEC
  // codes of both tables with one outside them; channels of every CA bit, without audio, with a
  // name of 24 characters; two favourite groups, one entry of which is a DVB-T channel, and six
  // filler groups.
  expectGoldenFiles(buildFiles(FMT_SB5), "sb5");
  expectGoldenFiles(buildFiles(FMT_S2_HD), "s2hd");
  expectGoldenFiles(buildFiles(FMT_HD9090X), "hd9090x");
}

TEST_F(Sb5List, HeaderOfEachModel) {
  struct Row {
    int format;
    Bytes constants;  // offsets 4-5, 8-11, 16-63
  };
  const Bytes sb5Tail = {0xAC, 0x84, 0x51, 0x80, 0,    0, 0, 0, 4, 0, 0, 0, 0x88, 0x59, 0x14, 0x80,
                         0x16, 0,    0,    0,    0x16, 0, 0, 0, 1, 0, 0, 0, 0,    0,    0,    0};
  const Bytes s2Tail = {0,    0,    0,    0,    0, 0, 0, 0, 0xE8, 0, 0, 0, 0x32, 0, 0,    0,
                        0x48, 0x52, 0x85, 0x84, 1, 0, 0, 0, 0,    0, 0, 0, 2,    0, 0xA5, 0x84};
  auto constants = [](Bytes start, const Bytes &tail) {
    start.insert(start.end(), tail.begin(), tail.end());
    return start;
  };
  const Row rows[] = {
      {FMT_SB5,
       constants({0, 2, 0x85, 0x93, 0x42, 0x94, 0, 2, 0x16, 0, 0, 0x11, 0x23, 0x9F, 7, 0xF0, 0xD2, 0x41, 0, 0, 0, 0},
                 sb5Tail)},
      {FMT_S2_HD,
       constants({0, 3, 0x85, 0x8F, 0x3D, 0xE0, 0, 1, 0, 0, 0, 0x11, 0x10, 0x3F, 6, 0xF2, 0xD2, 0x41, 0, 0, 0xF0, 0xF3},
                 s2Tail)},
      {FMT_HD9090X,
       constants({0, 3, 0x85, 0x8F, 0x3D, 0xE0, 0, 1, 0, 0, 0, 0x11, 0x10, 0x3F, 6, 0xF2, 0xE2, 0x40, 0, 1, 0xE7, 0x6A},
                 s2Tail)},
  };
  const Bytes sb5 = build(FMT_SB5);
  ASSERT_GT(sb5.size(), DATA + 2);
  for (const Row &row : rows) {
    SCOPED_TRACE(row.format);
    const Bytes f = build(row.format);
    ASSERT_GT(f.size(), DATA + 2);
    EXPECT_EQ(readField(f, 0, 4, BE), 0x55AA55AAu);
    Bytes got(f.begin() + 4, f.begin() + 6);
    got.insert(got.end(), f.begin() + 8, f.begin() + 12);
    got.insert(got.end(), f.begin() + 16, f.begin() + 64);
    EXPECT_EQ(got, row.constants);
    // Length and sum of the data part, CRC included; the CRC over the data part before it.
    EXPECT_EQ(readField(f, 12, 4, BE), f.size() - DATA);
    unsigned sum = 0;
    for (size_t i = DATA; i < f.size(); i++) sum += f[i];
    EXPECT_EQ(readField(f, 6, 2, BE), sum % 65536);
    EXPECT_EQ(readField(f, f.size() - 2, 2, BE), crc16Arc(f.data() + DATA, f.size() - DATA - 2));
    // The data part is the same in every model.
    EXPECT_EQ(Bytes(f.begin() + DATA, f.end()), Bytes(sb5.begin() + DATA, sb5.end()));
  }
}

TEST_F(Sb5List, DataPartReadBackSectionBySection) {
  const Bytes f = build();
  EXPECT_EQ(bytesAt(f, DATA, 12),
            (Bytes{0x04, 0x20, 0x98, 0x76, 0x10, 0, 0, 0, 0, 0, 0x10, 0}));
  EXPECT_EQ(readField(f, DATA + 12, 4, BE), f.size() - DATA - 16) << "block 0 counts what follows it";

  auto s = sections(f);
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0xD0].body, FIRST_SECTION + 5);
  EXPECT_EQ(s[0xD0].length, 20u);
  EXPECT_EQ(record(f, 0xD0, 0, 20), (Bytes{0, 32, 0x03, 0xE8, 0x13, 0x88, 0, 8, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Seven satellites (the zone left out) of 52 bytes behind a count byte.
  EXPECT_EQ(s[0xE0].length, 52u * 7 + 1);
  EXPECT_EQ(f.at(s[0xE0].body), 7);
  const size_t astra = s[0xE0].body + 1 + 52;
  EXPECT_EQ(f.at(astra), 1);
  EXPECT_EQ(readField(f, astra + 1, 2, BE), 192u);
  EXPECT_EQ(readText(f, astra + 3, 44), "Astra \xE9toil\xE9");
  EXPECT_TRUE(isFill(f, astra + 3 + 13, 31, 0));
  EXPECT_EQ(bytesAt(f, astra + 47, 5), (Bytes{2, 1, 3, 0, 0}));

  // Eleven satellite transponders of 16 bytes behind their count.
  EXPECT_EQ(s[0xE1].length, 16u * 11 + 2);
  EXPECT_EQ(readField(f, s[0xE1].body, 2, BE), 11u);
  EXPECT_EQ(record(f, 0xE1, 2, 16), (Bytes{0x01, 0x3E, 0x1A, 0x2B, 0x29, 0xDF, 0x6B, 0x6C, 1, 0, 0, 0, 0, 0, 0, 0}));

  // 39 TV and 3 radio channels of 44 bytes, each kind behind its count.
  EXPECT_EQ(s[0xE2].length, 44u * 42 + 4);
  EXPECT_EQ(readField(f, s[0xE2].body, 2, BE), 39u);
  const size_t raiHd = s[0xE2].body + 2 + 44;
  EXPECT_EQ(readField(f, raiHd, 2, BE), 1u);
  EXPECT_EQ(readField(f, raiHd + 2, 2, BE), 0x0E4Au);
  EXPECT_EQ(readText(f, raiHd + 4, 24), "Rai HD");
  EXPECT_EQ(record(f, 0xE2, 2 + 44 + 28, 16),
            (Bytes{0x01, 0x00, 0x10, 0x00, 0x10, 0x01, 0x10, 0x00, 1, 1, 1, 0x80, 0, 0, 0, 0}));
  const size_t radio = s[0xE2].body + 2 + 44 * 39;
  EXPECT_EQ(readField(f, radio, 2, BE), 3u);
  EXPECT_EQ(readText(f, radio + 2 + 4, 24), "Radio 1");
  EXPECT_EQ(readField(f, radio + 2 + 32, 2, BE), 0x0301u);

  // Sport: TV 0, 1 and 6 and radio 0 and 1; Cinema: TV 7 (its DVB-T entry is not in the list).
  EXPECT_EQ(s[0xE3].length, 224u + 7 * 6);
  const size_t sport = s[0xE3].body;
  EXPECT_EQ(readText(f, sport, 24), "Sport");
  EXPECT_EQ(readField(f, sport + 24, 2, BE), 3u);
  EXPECT_EQ(bytesAt(f, sport + 26, 7), (Bytes{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(readField(f, sport + 26 + 7, 2, BE), 1u);
  EXPECT_EQ(readField(f, sport + 26 + 14, 2, BE), 6u);
  EXPECT_EQ(readField(f, sport + 26 + 21, 2, BE), 2u);
  EXPECT_EQ(readField(f, sport + 28 + 21 + 7, 2, BE), 1u);
  const size_t cinema = sport + 28 + 35;
  EXPECT_EQ(readText(f, cinema, 24), "Cin\xE9ma");
  EXPECT_EQ(readField(f, cinema + 24, 2, BE), 1u);
  EXPECT_EQ(readField(f, cinema + 26, 2, BE), 7u);
  EXPECT_EQ(readField(f, cinema + 33, 2, BE), 0u);
  const size_t filler = cinema + 35;
  for (int k = 3; k <= 8; k++) {
    EXPECT_EQ(readText(f, filler + size_t(k - 3) * 28, 24), "FAV " + std::to_string(k));
    EXPECT_EQ(readField(f, filler + size_t(k - 3) * 28 + 24, 4, BE), 0u);
  }

  EXPECT_EQ(s[0xF0].length, 17u);
  EXPECT_EQ(record(f, 0xF0, 0, 17), (Bytes{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Three satellites, four transponders and six channels give sections of 157, 66 and 268 bytes.
TEST_F(Sb5List, SectionLengthsOfASmallList) {
  clearList();
  for (int s = 1; s <= 3; s++) addSat(SATTYPE_SAT, s, s, "S", "", 100 * s);
  const int satOf[] = {1, 1, 2, 3};
  for (int t = 1; t <= 4; t++)
    addTp(satOf[t - 1], satOf[t - 1], t, 11000 + t, POL_H, 27500, FEC_3_4, 0, "0001", "0002", 0);
  for (int c = 1; c <= 6; c++) {
    const int t = 1 + (c - 1) % 4;
    addCh({satOf[t - 1], satOf[t - 1], t, 1, "B", c % 2, 0, "C", "0001", "0100", "0101", "0000", "0102", 0, 0, 0, 0, 0,
           0});
  }
  const Bytes f = build();
  auto s = sections(f);
  EXPECT_EQ(s[0xE0].length, 157u);
  EXPECT_EQ(s[0xE1].length, 66u);
  EXPECT_EQ(s[0xE2].length, 268u);
  EXPECT_EQ(readField(f, 12, 4, BE) - readField(f, DATA + 12, 4, BE), 16u);
}

TEST_F(Sb5List, SatelliteAndTransponderOfTheWorkedExamples) {
  oneOfEach({3, 6, 0, SW_10, 2, MOTOR_OFF});
  listRecords::put(satDB.item[1].name, "Astra");
  const Bytes f = build();
  Bytes sat = {0x01, 0x00, 0xC0, 'A', 's', 't', 'r', 'a'};
  sat.resize(3 + 44, 0);
  sat.insert(sat.end(), {1, 0, 3, 0, 0});
  EXPECT_EQ(record(f, 0xE0, 1, 52), sat);
  EXPECT_EQ(record(f, 0xE1, 2, 16),
            (Bytes{0x00, 0x01, 0x03, 0xF2, 0x2C, 0x62, 0x55, 0xF0, 0x00, 0x03, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Sb5List, LnbAndSwitchBytes) {
  struct Row {
    Dish dish;
    int lnb, sw;
  };
  const Row rows[] = {
      {{3, 6, 0, SW_OFF, 0, MOTOR_OFF}, 1, 0},
      {{3, 7, 1, SW_OFF, 0, MOTOR_OFF}, 2, 0},
      {{0, 6, 0, SW_OFF, 0, MOTOR_OFF}, 8, 0},
      {{3, 9, 0, SW_OFF, 0, MOTOR_OFF}, 8, 0},
      {{3, 6, 0, SW_10, 0, MOTOR_OFF}, 1, 1},
      {{3, 6, 0, SW_10, 3, MOTOR_OFF}, 1, 4},
      {{3, 6, 0, SW_11, 1, MOTOR_OFF}, 1, 2},
      {{3, 6, 0, SW_10, 1, MOTOR_USALS}, 1, 2},
      {{3, 6, 0, SW_OFF, 0, MOTOR_12}, 1, 5},
      {{3, 6, 0, SW_OFF, 0, MOTOR_USALS}, 1, 6},
      {{3, 6, 0, SW_OFF, 0, MOTOR_12_USALS}, 1, 5},
      {{3, 6, 0, SW_COMB, 2, MOTOR_USALS}, 1, 6},
      // A combined set-up without motor is a switch set-up: its DiSEqC 1.0 port.
      {{3, 6, 0, SW_COMB, 2, MOTOR_OFF}, 1, 3},
      {{3, 6, 0, SW_COMB, 0, MOTOR_OFF}, 1, 1},
      // Codes outside the tables: no switch.
      {{3, 6, 0, SW_10, 4, MOTOR_OFF}, 1, 0},
      {{3, 6, 0, SW_OFF, 0, 9}, 1, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "LO " << row.dish.frqLo << "/" << row.dish.frqHi << " switch " << row.dish.swMode
                                    << " port " << row.dish.sw10 << " motor " << row.dish.diseqc);
    oneOfEach(row.dish);
    const Bytes sat = record(build(), 0xE0, 1, 52);
    EXPECT_EQ(sat[47], row.lnb);
    EXPECT_EQ(sat[48], row.dish.khz22);
    EXPECT_EQ(sat[49], row.sw);
  }
}

TEST_F(Sb5List, TransponderCodes) {
  struct Row {
    int polarity, fec, modulation, pilot;
    int pol, fecCode, mod, pilotByte;
  };
  const Row rows[] = {
      {POL_V, FEC_AUTO, MOD_DVBS_QPSK, 0, 1, 0, 0, 0},
      {POL_H, FEC_1_2, MOD_DVBS_QPSK, 1, 0, 1, 0, 1},
      {POL_R, FEC_2_3, MOD_DVBS_QPSK, 2, 1, 2, 0, 2},
      {POL_L, FEC_3_4, MOD_DVBS_QPSK, 3, 0, 3, 0, 0},
      {POL_V, FEC_5_6, MOD_DVBS_QPSK, 0, 1, 4, 0, 0},
      {POL_V, FEC_7_8, MOD_DVBS_QPSK, 0, 1, 5, 0, 0},
      {POL_V, FEC_8_9, MOD_DVBS_QPSK, 0, 1, 0, 0, 0},
      {POL_V, FEC_3_5, MOD_DVBS_QPSK, 0, 1, 0, 0, 0},
      {POL_V, FEC_4_5, MOD_DVBS_QPSK, 0, 1, 0, 0, 0},
      {POL_V, FEC_9_10, MOD_DVBS_QPSK, 0, 1, 0, 0, 0},
      {POL_V, FEC_AUTO, MOD_DVBS2_QPSK, 0, 1, 0, 2, 0},
      {POL_V, FEC_1_2, MOD_DVBS2_QPSK, 0, 1, 0, 2, 0},
      {POL_V, FEC_2_3, MOD_DVBS2_8PSK, 0, 1, 1, 1, 0},
      {POL_V, FEC_3_4, MOD_DVBS2_8PSK, 0, 1, 2, 1, 0},
      {POL_V, FEC_5_6, MOD_DVBS2_8PSK, 0, 1, 3, 1, 0},
      {POL_V, FEC_7_8, MOD_DVBS2_8PSK, 0, 1, 0, 1, 0},
      {POL_V, FEC_8_9, MOD_DVBS2_8PSK, 0, 1, 4, 1, 0},
      {POL_V, FEC_3_5, MOD_DVBS2_QPSK, 0, 1, 0, 2, 0},
      {POL_V, FEC_4_5, MOD_DVBS2_QPSK, 0, 1, 0, 2, 0},
      {POL_V, FEC_9_10, MOD_DVBS2_QPSK, 0, 1, 5, 2, 0},
      // Codes outside the tables.
      {7, 12, MOD_DVBS_QPSK, 0, 0, 0, 0, 0},
      {POL_H, FEC_3_4, 5, 0, 0, 3, 0, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "polarity " << row.polarity << " fec " << row.fec << " modulation "
                                    << row.modulation << " pilot " << row.pilot);
    oneOfEach();
    tpDB.item[1].polarity = row.polarity;
    tpDB.item[1].fec = row.fec;
    tpDB.item[1].modulation = row.modulation;
    tpDB.item[1].pilot = row.pilot;
    const Bytes tp = record(build(), 0xE1, 2, 16);
    EXPECT_EQ(tp[8], row.pol);
    EXPECT_EQ(tp[9], row.fecCode);
    EXPECT_EQ(tp[11], row.mod);
    EXPECT_EQ(tp[12], row.pilotByte);
  }
}

TEST_F(Sb5List, CaByte) {
  struct Row {
    std::vector<int> codes;
    int byte;
  };
  const Row rows[] = {{{}, 0},     {{3, 4}, 0x80}, {{0, 2}, 0x06},  {{1}, 0x01},    {{7}, 0x10},    {{8}, 0x20},
                      {{9}, 0x08}, {{10}, 0x40},   {{5, 6, 11}, 0}, {{2, 2}, 0x04}, {{-1, 0}, 0x02}};
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.codes));
    oneOfEach();
    chDB.item[1].casCount = 0;
    for (int code : row.codes) chDB.item[1].casId[++chDB.item[1].casCount] = code;
    EXPECT_EQ(record(build(), 0xE2, 2, 44)[39], row.byte);
  }
}

TEST_F(Sb5List, WithoutFavouriteGroupsEightFillers) {
  favDB.count = chFavDB.count = 0;
  const Bytes f = build();
  const Section e3 = sections(f)[0xE3];
  EXPECT_EQ(e3.length, 224u);
  for (int k = 1; k <= 8; k++) {
    Bytes filler(28, 0);
    const std::string name = "FAV " + std::to_string(k);
    std::copy(name.begin(), name.end(), filler.begin());
    EXPECT_EQ(bytesAt(f, e3.body + size_t(k - 1) * 28, 28), filler);
  }
}

// With favourite groups as satellites the group limit is not checked; the first eight are
// written, and the section counts their entries only.
TEST_F(Sb5List, NineGroupsWithFavouritesAsSatellites) {
  cfgParam.list = LIST_FAV_AS_SAT;
  favDB.count = chFavDB.count = 0;
  for (int g = 1; g <= 9; g++) {
    addFavGroup(g, ("Group " + std::to_string(g)).c_str());
    addFav(g, 1);
  }
  Report.favGrp = 9;
  bool passed;
  ownChecks(FMT_SB5, passed);
  EXPECT_TRUE(passed);
  const Bytes f = build();
  const Section e3 = sections(f)[0xE3];
  EXPECT_EQ(e3.length, 224u + 7 * 8);
  EXPECT_EQ(readText(f, e3.body + 7 * 35, 24), "Group 8");
}

TEST_F(Sb5List, AGroupKeepsItsFirstHundredEntriesOfEachKind) {
  fillBigGroup(101, 3, false);
  bool built;
  const FileSet files = buildAllowingRefusal(FMT_SB5, built);
  ASSERT_TRUE(built);
  EXPECT_EQ(notices(files),
            std::vector<std::string>{"Excessive number of favorite channels per group for this format. (100 max)\r\n"
                                     "Will be written to the first 100 channels of the group: Big"});
  const Bytes f = listFileBytes(files);
  const Section e3 = sections(f)[0xE3];
  EXPECT_EQ(e3.length, 224u + 7 * 103);
  EXPECT_EQ(readField(f, e3.body + 24, 2, BE), 100u);
  EXPECT_EQ(readField(f, e3.body + 26 + 7 * 99, 2, BE), 99u);
  EXPECT_EQ(readField(f, e3.body + 26 + 700, 2, BE), 3u);
  EXPECT_EQ(readField(f, e3.body + 28 + 700 + 14, 2, BE), 2u);
}

// The zone's satellite, transponders, channels and favourite entries are nowhere in the file.
TEST_F(Sb5List, TheDvbtZoneIsLeftOut) {
  const Bytes f = build();
  auto s = sections(f);
  EXPECT_EQ(f.at(s[0xE0].body), satDB.count - 1);
  const std::string bytes(f.begin(), f.end());
  for (const char *name : {"DVB-T Citt", "Rai 1 T", "Radio T"}) EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  EXPECT_EQ(readField(f, s[0xE1].body, 2, BE), 11u);
}

// A channel whose transponder or satellite is missing is left out (the runner counts it), and so
// is a transponder whose satellite is missing; the favourite entries name the channels written.
TEST_F(Sb5List, MissingLinksLeaveRecordsOut) {
  fillListWithMissingLinks();
  const Bytes f = build();
  auto s = sections(f);
  EXPECT_EQ(f.at(s[0xE0].body), 1);
  EXPECT_EQ(readField(f, s[0xE1].body, 2, BE), 1u) << "the transponder of a missing satellite";
  EXPECT_EQ(readField(f, s[0xE2].body, 2, BE), 1u);
  EXPECT_EQ(readText(f, s[0xE2].body + 2 + 4, 24), "Good");
  EXPECT_EQ(s[0xE2].length, 44u + 4);
  EXPECT_EQ(readField(f, s[0xE3].body + 24, 2, BE), 1u) << "the one entry on Good";
}

TEST_F(Sb5List, ChecksInTheirOrder) {
  const char *switchWarning = "Switch 1.0/1.1 is not supported. Will use the Switch 1.0 port.";
  struct Row {
    const char *what;
    std::function<void()> set;
    std::vector<std::string> notices, refusals;
  };
  const Row rows[] = {
      {"the sample: DiSEqC 1.1 and combined switches", [] {}, {switchWarning}, {}},
      {"32 satellites", [] { satDB.count = 32; }, {switchWarning}, {}},
      {"33 satellites",
       [] { satDB.count = 33; },
       {switchWarning},
       {"Excessive number of satellites for this format. (32 max)"}},
      {"1000 transponders", [] { tpDB.count = 1000; }, {switchWarning}, {}},
      {"1001 transponders",
       [] { tpDB.count = 1001; },
       {switchWarning},
       {"Excessive number of transponders for this format. (1000 max)"}},
      {"5001 channels",
       [] { chDB.count = 5001; },
       {switchWarning},
       {"Excessive number of channels for this format. (5000 max)"}},
      {"9 groups",
       [] { favDB.count = 9; },
       {switchWarning},
       {"Excessive number of favorite groups for this format. (8 max)"}},
      {"9 groups as satellites",
       [] {
         favDB.count = 9;
         cfgParam.list = LIST_FAV_AS_SAT;
       },
       {switchWarning},
       {}},
      {"Unicable",
       [] { satDB.item[satDB.count].lnb = LNB_UNICABLE; },
       {switchWarning},
       {"Satellite parameter not valid for this format (LNB: UNICABLE)."}},
      {"DiSEqC 1.0 only",
       [] {
         for (int s = 1; s <= satDB.count; s++) satDB.item[s].swMode = SW_10;
       },
       {},
       {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    fillCodeSample();
    // A row that raises a count reaches records past the sample's: blank ones, whatever an
    // earlier test of this program left there.
    for (int s = satDB.count + 1; s < DBSAT_SLOTS; s++) satDB.item[s] = T_dbSatItem{};
    cfgParam.list = LIST_BOU_AS_CH;
    row.set();
    bool passed;
    const Verdict v = ownChecks(FMT_SB5, passed);
    EXPECT_EQ(passed, row.refusals.empty());
    EXPECT_EQ(notices(v), row.notices);
    EXPECT_EQ(refusals(v), row.refusals);
    for (const Verdict::Message &m : v.messages())
      if (!m.refusal) {
        EXPECT_EQ(m.notice.icon, UINT(MB_ICONWARNING));
        EXPECT_EQ(m.notice.status, Notice::STATUS_ERROR);
      }
  }
}

// Two DVB-T zones are refused while building, after the inputs were greyed; nothing is saved.
TEST(Sb5Job, TwoZonesAreRefusedWithoutASaveDialog) {
  WriterJobWindow w;
  fillCodeSample();
  cfgParam.list = LIST_BOU_AS_CH;
  for (int s = 1; s <= satDB.count; s++) satDB.item[s].swMode = SW_OFF;
  satDB.item[1].type = SATTYPE_DTT;
  platform::headless().answerMessageBox("Application Error!", IDOK);
  EXPECT_EQ(w.runFormat(FMT_HD9090X), 1u);
  EXPECT_EQ(w.status(0), " Error");
  EXPECT_EQ(w.status(1), "Application Error!");
  EXPECT_TRUE(w.ui.fileDialogs().empty());
  EXPECT_TRUE(w.inputsRestored());
}

}  // namespace
