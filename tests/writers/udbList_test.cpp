// The mVision ".udb" lists: golden files, every section read back at its fixed place, the worked
// examples, the code tables of the dish, tuning, flag and access words, the checks and the job.
#include <gtest/gtest.h>

#include <string>

#include "core/codes.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"
#include "tests/writers/codeSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/listFile.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Where each section of a model's file stands.
struct Layout {
  int format;
  size_t tpTable, tpRecords, chTable, chRecords, tvLong, radioLong, favourites, tvShort, radioShort, end, size;
};
const Layout MV200{FMT_MV200HD, 0x2000,  3000,    0xF000,  4700,    0x3F000,
                   0x414BE,     0x4397C, 0x446AC, 0x46B66, 0x49020, 0x4F000};
const Layout MV300{FMT_MV300HD, 0x1000,  3500,    0xF000,  7700,    0x5F000,
                   0x62C2E,     0x6685C, 0x6758C, 0x6B1B6, 0x6EDE0, 0x7F000};

Bytes build(const Layout &l = MV200) {
  const Bytes f = listFileBytes(buildFiles(l.format));
  EXPECT_EQ(f.size(), l.size);
  return f.size() == l.size ? f : Bytes(l.size, 0);
}

uint32_t bits(uint64_t word, unsigned pos, unsigned width) { return uint32_t(word >> pos & ((1ull << width) - 1)); }

// The index list at offset: its count and its entries.
std::vector<uint16_t> indexList(const Bytes &f, size_t at, size_t countSize, size_t slots) {
  const size_t n = readField(f, at, countSize, LE);
  std::vector<uint16_t> entries;
  for (size_t k = 0; k < n && k < slots; k++) entries.push_back(uint16_t(readField(f, at + countSize + 2 * k, 2, LE)));
  EXPECT_TRUE(isFill(f, at + countSize + 2 * n, 2 * (slots - n), 0)) << "the slots after the entries";
  return entries;
}

using UdbList = CodeSampleTest;

TEST_F(UdbList, GoldenFiles) {
  // The sample (tests/writers/codeSample.h): seven satellites of every LNB code, tone, power,
  // motor, port and positioner, the zone without a record; transponders of every polarization,
  // modulation and pilot and every DVB-S2 FEC code, then the zone's four; channels of every CA
  // bit, with and without teletext, subtitles and AC3, HD, locked and skipped ones, the zone's
  // numbered; two favourite groups, one with a DVB-T entry.
  expectGoldenFiles(buildFiles(FMT_MV200HD), "mv200hd");
  expectGoldenFiles(buildFiles(FMT_MV300HD), "mv300hd");
}

TEST_F(UdbList, Mv270hdWritesTheBytesOfTheMv300hd) {
  const FileSet mv300 = buildFiles(FMT_MV300HD), mv270 = buildFiles(FMT_MV270HD);
  EXPECT_TRUE(listFileBytes(mv270) == listFileBytes(mv300));
}

// An empty list: every table of empty records, the lists without entries, eight zero groups.
TEST_F(UdbList, AnEmptyListFillsEveryTable) {
  clearList();
  for (const Layout &l : {MV200, MV300}) {
    SCOPED_TRACE(l.format);
    const Bytes f = build(l);
    Bytes emptySat = {0xFF, 0xFF, 0, 0};
    emptySat.resize(28, 0xFF);
    for (size_t s = 0; s < 100; s++)
      EXPECT_EQ(bytesAt(f, 28 * s, 28), emptySat);
    EXPECT_TRUE(isFill(f, 2800, l.tpTable - 2800, 0xFF));
    for (size_t t = 0; t < l.tpRecords; t++) {
      ASSERT_EQ(readField(f, l.tpTable + 16 * t, 4, LE), 0x20u) << t;
      ASSERT_TRUE(isFill(f, l.tpTable + 16 * t + 4, 12, 0)) << t;
    }
    EXPECT_TRUE(isFill(f, l.tpTable + 16 * l.tpRecords, l.chTable - l.tpTable - 16 * l.tpRecords, 0xFF));
    Bytes emptyCh = {'-', '-', '-', '-'};
    emptyCh.resize(20, 0);
    emptyCh.insert(emptyCh.end(), {0xAC, 0x0D, 0x00, 0x80});
    emptyCh.resize(40, 0);
    for (size_t c = 0; c < l.chRecords; c++)
      ASSERT_EQ(bytesAt(f, l.chTable + 40 * c, 40), emptyCh) << c;
    EXPECT_TRUE(isFill(f, l.chTable + 40 * l.chRecords, l.tvLong - l.chTable - 40 * l.chRecords, 0xFF));
    EXPECT_TRUE(isFill(f, l.tvLong, l.end - l.tvLong, 0)) << "index lists and groups";
    EXPECT_EQ(readField(f, l.end, 2, BE), 0xBA12u);
    EXPECT_TRUE(isFill(f, l.end + 2, l.size - l.end - 2, 0));
  }
}

TEST_F(UdbList, SatelliteRecords) {
  const Bytes f = build();
  // Hot Bird: index 0, LO 10600/9750, universal LNB (tone 0), power auto, positioner 0 as 0xFF.
  EXPECT_EQ(readField(f, 0, 4, LE), 0x00130000u);
  EXPECT_EQ(readText(f, 4, 14), "Hot Bird");
  EXPECT_TRUE(isFill(f, 4 + 8, 6, 0));
  EXPECT_EQ(readField(f, 18, 2, LE), 130u);
  EXPECT_EQ(readField(f, 20, 2, LE), 10600u);
  EXPECT_EQ(readField(f, 22, 2, LE), 9750u);
  EXPECT_EQ(readField(f, 24, 4, LE), 0x0FF00000u);
  // "Combined Switch" cut after 13 characters, its zero byte kept.
  EXPECT_EQ(readText(f, 28 * 3 + 4, 14), "Combined Swit");
  EXPECT_EQ(readField(f, 28 * 3 + 4 + 13, 1, LE), 0u);
  EXPECT_EQ(readField(f, 28 * 3, 4, LE), 0x00130003u);
  // Seven satellites; the zone has none.
  EXPECT_EQ(readField(f, 28 * 7, 2, LE), 0xFFFFu);
}

TEST_F(UdbList, DishWord) {
  struct Row {
    const char *what;
    int lnb, frqHi, khz22, power, diseqc, swMode, sw10, sw11, posId, volt12;
    uint32_t lnbCode, tone, powerCode, motor, port10, port11, positioner;
  };
  const Row rows[] = {
      {"universal, tone on", LNB_UNIVERSAL, 6, 1, PWR_AUTO, MOTOR_OFF, SW_OFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF},
      {"single 10750", LNB_SINGLE, 7, 1, PWR_13V, MOTOR_12, SW_10, 2, 5, 1, 0, 6, 2, 1, 1, 3, 0, 1},
      {"universal 10750", LNB_UNIVERSAL, 7, 0, PWR_18V, MOTOR_USALS, SW_11, 2, 5, 200, 1, 6, 0, 2, 2, 0, 6, 200},
      {"OCS whatever its LO", LNB_OCS, 7, 0, PWR_OFF, MOTOR_12_USALS, SW_COMB, 3, 15, 255, 0, 1, 1, 3, 3, 4, 16, 255},
      {"single 10600", LNB_SINGLE, 6, 0, PWR_AUTO, MOTOR_OFF, SW_COMB, 0, 0, 9, 0, 0, 1, 0, 0, 1, 1, 9},
      {"codes outside the tables", 7, 12, 5, 9, 9, 9, 9, 99, 0, 3, 0, 1, 0, 0, 0, 0, 0xFF},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    clearList();
    T_dbSatItem &s = addSat(SATTYPE_SAT, 1, 1, "S", "", 10);
    s.lnb = row.lnb;
    s.frqLo = 3;
    s.frqHi = row.frqHi;
    s.khz22 = row.khz22;
    s.power = row.power;
    s.diseqc = row.diseqc;
    s.swMode = row.swMode;
    s.sw10 = row.sw10;
    s.sw11 = row.sw11;
    s.posId = row.posId;
    s.volt12 = row.volt12;
    const uint32_t w = uint32_t(readField(build(), 24, 4, LE));
    EXPECT_EQ(bits(w, 0, 3), row.lnbCode);
    EXPECT_EQ(bits(w, 3, 2), row.tone);
    EXPECT_EQ(bits(w, 5, 2), row.powerCode);
    EXPECT_EQ(bits(w, 7, 3), row.motor);
    EXPECT_EQ(bits(w, 10, 3), row.port10);
    EXPECT_EQ(bits(w, 13, 7), row.port11);
    EXPECT_EQ(bits(w, 20, 8), row.positioner);
    EXPECT_EQ(bits(w, 28, 4), row.volt12 == 1 ? 1u : 0u);
  }
}

TEST_F(UdbList, TransponderRecords) {
  const Bytes f = build();
  const size_t t = MV200.tpTable;
  // Hot Bird 10719 V, 27500, DVB-S: in use, with channels, satellite 0.
  EXPECT_EQ(readField(f, t, 4, LE), 0x3u);
  EXPECT_EQ(readField(f, t + 4, 2, LE), 10719u);
  EXPECT_EQ(readField(f, t + 6, 2, LE), 27500u);
  EXPECT_EQ(readField(f, t + 8, 4, LE), 0u);
  EXPECT_EQ(readField(f, t + 12, 2, LE), 0x1A2Bu);
  EXPECT_EQ(readField(f, t + 14, 2, LE), 0x013Eu);
  // 11495 H, 8PSK 2/3, pilot 2 (not 1): polarization 1, FEC 2, modulation 1.
  EXPECT_EQ(readField(f, t + 16 + 8, 4, LE), 0x00200005u);
  // 12111 V carries no channel; 11170 H on Astra, satellite 1.
  EXPECT_EQ(readField(f, t + 16 * 4, 4, LE), 0x1u);
  EXPECT_EQ(readField(f, t + 16 * 5, 4, LE), 0x3u | 1u << 5);
  // The zone's four after the eleven: terrestrial, the frequency in kHz, the ids; one unused.
  const size_t dvbt = t + 16 * 11;
  EXPECT_EQ(readField(f, dvbt, 4, LE), 0xBu);
  EXPECT_EQ(readField(f, dvbt + 4, 4, LE), 506000u);
  EXPECT_EQ(readField(f, dvbt + 8, 4, LE), 0u);
  EXPECT_EQ(readField(f, dvbt + 12, 2, LE), 0x0001u);
  EXPECT_EQ(readField(f, dvbt + 14, 2, LE), 0x217Cu);
  EXPECT_EQ(readField(f, dvbt + 16 * 3, 4, LE), 0x9u);
  // The empty records name the satellite after the seven written plus one.
  EXPECT_EQ(readField(f, t + 16 * 15, 4, LE), 8u << 5);
}

TEST_F(UdbList, TuningWord) {
  struct Row {
    int polarity, fec, modulation, pilot;
    uint32_t word;
  };
  const Row rows[] = {
      {POL_V, FEC_3_4, MOD_DVBS_QPSK, 1, 1u << 24},
      {POL_H, FEC_9_10, MOD_DVBS_QPSK, 0, 1},
      {POL_R, FEC_AUTO, MOD_DVBS2_QPSK, 0, 2u << 21},
      {POL_L, FEC_1_2, MOD_DVBS2_8PSK, 2, 1 | 1u << 21},
      {POL_V, FEC_2_3, MOD_DVBS2_8PSK, 0, 2 << 1 | 1u << 21},
      {POL_V, FEC_3_4, MOD_DVBS2_8PSK, 0, 4 << 1 | 1u << 21},
      {POL_V, FEC_5_6, MOD_DVBS2_8PSK, 0, 8 << 1 | 1u << 21},
      {POL_V, FEC_7_8, MOD_DVBS2_8PSK, 0, 9 << 1 | 1u << 21},
      {POL_V, FEC_8_9, MOD_DVBS2_8PSK, 0, 10 << 1 | 1u << 21},
      {POL_V, FEC_3_5, MOD_DVBS2_8PSK, 0, 6 << 1 | 1u << 21},
      {POL_V, FEC_4_5, MOD_DVBS2_8PSK, 0, 7 << 1 | 1u << 21},
      {POL_V, FEC_9_10, MOD_DVBS2_QPSK, 1, 11 << 1 | 2u << 21 | 1u << 24},
      {9, 12, MOD_DVBS2_QPSK, 0, 2u << 21},
      {POL_H, FEC_2_3, 7, 0, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "polarity " << row.polarity << " fec " << row.fec << " modulation "
                                    << row.modulation << " pilot " << row.pilot);
    clearList();
    addSat(SATTYPE_SAT, 1, 1, "S", "", 10);
    addTp(1, 1, 1, 11000, row.polarity, 27500, row.fec, row.modulation, "0001", "0002", row.pilot);
    EXPECT_EQ(readField(build(), MV200.tpTable + 8, 4, LE), row.word);
  }
}

TEST_F(UdbList, ChannelRecords) {
  const Bytes f = build();
  const size_t c = MV200.chTable;
  // Rai 1: teletext, CA codes 0 and 2, satellite channel.
  EXPECT_EQ(readText(f, c, 16), "Rai 1");
  EXPECT_EQ(readField(f, c + 16, 2, LE), 0x100u);
  EXPECT_EQ(readField(f, c + 18, 2, LE), 0xD49u);
  EXPECT_EQ(readField(f, c + 20, 2, LE), 0u);
  EXPECT_EQ(readField(f, c + 22, 1, LE), 1u);
  EXPECT_EQ(readField(f, c + 23, 1, LE), 0x87u);
  EXPECT_EQ(readField(f, c + 24, 2, LE), 0x280u);
  EXPECT_EQ(readField(f, c + 26, 2, LE), 0x200u);
  EXPECT_EQ(readField(f, c + 28, 2, LE), 0x201u);
  EXPECT_EQ(readField(f, c + 30, 2, LE), 0u);
  EXPECT_EQ(readField(f, c + 32, 4, LE), 0b1111u);
  EXPECT_EQ(readField(f, c + 36, 4, LE), 1u << 8 | 1u << 12);
  // Rai HD: subtitles, scrambled, skipped, locked, HD, CA codes 3 and 4.
  EXPECT_EQ(readField(f, c + 40 + 32, 4, LE), 0b1101010111u);
  EXPECT_EQ(readField(f, c + 40 + 36, 4, LE), 1u << 9 | 1u << 18);
  // Radio 1: radio with AC3.
  EXPECT_EQ(readField(f, c + 80 + 32, 4, LE), 0b100101u);
  // Sky Uno: no audio; CA codes 1, 7, 8, 9 and 10.
  EXPECT_EQ(readField(f, c + 160 + 24, 2, LE), 0u);
  EXPECT_EQ(readField(f, c + 160 + 36, 4, LE), 1u << 10 | 1u << 14 | 1u << 11 | 1u << 16 | 1u << 15);
  // Sky Cinema HD: of codes 5, 6, 11 to 15 only 6 and 14; HD.
  EXPECT_EQ(readField(f, c + 40 * 8 + 36, 4, LE), 1u << 13 | 1u << 17 | 1u << 18);
  // The full-width theme name cut after 15 characters.
  EXPECT_EQ(readText(f, c + 40 * 41, 16), "A Theme Name Of");
  // The zone's channels: their running numbers, bytes 22 and 23 zero, their transponders.
  for (int k = 0; k < 4; k++) {
    const size_t ch = c + 40 * size_t(42 + k);
    EXPECT_EQ(readField(f, ch + 22, 2, LE), 0u);
    EXPECT_EQ(readField(f, ch + 32, 4, LE) >> 16, uint64_t(k + 1));
    EXPECT_EQ(readField(f, ch + 20, 2, LE), uint64_t(11 + (k == 0 ? 0 : k - 1))) << k;
  }
  EXPECT_EQ(readField(f, c + 40 * 43 + 36, 4, LE), 1u << 17) << "Rai 1 T: CA code 14";
  EXPECT_EQ(readText(f, c + 40 * 46, 16), "----");
}

TEST_F(UdbList, IndexListsAndFavourites) {
  for (const Layout &l : {MV200, MV300}) {
    SCOPED_TRACE(l.format);
    const Bytes f = build(l);
    std::vector<uint16_t> tv, radio;
    for (int c = 1; c <= chDB.count; c++) (chDB.item[c].chType == CH_TV ? tv : radio).push_back(uint16_t(c - 1));
    EXPECT_EQ(indexList(f, l.tvLong, 4, l.chRecords + 1), tv);
    EXPECT_EQ(indexList(f, l.radioLong, 4, l.chRecords + 1), radio);
    EXPECT_EQ(indexList(f, l.tvShort, 2, l.chRecords), tv);
    EXPECT_EQ(indexList(f, l.radioShort, 2, l.chRecords), radio);
    // Sport: Rai 1, Rai HD, Radio 1, Sky Cinema HD, Sky Radio; Cinema: Sky Atlantic, Rai 1 T.
    EXPECT_EQ(readField(f, l.favourites, 2, LE), 5u);
    EXPECT_EQ(readField(f, l.favourites + 2, 2, LE), 0u);
    EXPECT_EQ(readText(f, l.favourites + 4, 16), "Sport");
    std::vector<uint64_t> sport;
    for (size_t k = 0; k < 5; k++) sport.push_back(readField(f, l.favourites + 20 + 2 * k, 2, LE));
    EXPECT_EQ(sport, (std::vector<uint64_t>{0, 1, 2, 8, 5}));
    EXPECT_TRUE(isFill(f, l.favourites + 30, 422 - 30, 0));
    EXPECT_EQ(readField(f, l.favourites + 422, 2, LE), 2u);
    EXPECT_EQ(readText(f, l.favourites + 422 + 4, 16), "Cin\xE9ma");
    EXPECT_EQ(readField(f, l.favourites + 422 + 22, 2, LE), 43u);
    EXPECT_TRUE(isFill(f, l.favourites + 844, 422 * 6, 0));
  }
}

// A group of 250 members: the count 200, the first 200 and one zero slot, without a message.
TEST_F(UdbList, AGroupKeepsTwoHundredMembers) {
  fillBigGroup(250, 0, true);
  bool built;
  const FileSet files = buildAllowingRefusal(FMT_MV200HD, built);
  ASSERT_TRUE(built);
  EXPECT_TRUE(files.messages().empty());
  const Bytes f = listFileBytes(files);
  EXPECT_EQ(readField(f, MV200.favourites, 2, LE), 200u);
  EXPECT_EQ(readField(f, MV200.favourites + 20, 2, LE), 249u);
  EXPECT_EQ(readField(f, MV200.favourites + 20 + 2 * 199, 2, LE), 50u);
  EXPECT_EQ(readField(f, MV200.favourites + 20 + 2 * 200, 2, LE), 0u);
}

// A channel whose transponder or satellite is missing is left out: the channels after it move
// up, and the index lists and favourites name them where they stand; every record keeps its size.
TEST_F(UdbList, MissingLinksLeaveRecordsOut) {
  fillListWithMissingLinks();
  const Bytes f = build();
  EXPECT_EQ(readField(f, MV200.tpTable + 16, 4, LE), 2u << 5) << "the transponder of satellite 2 is left out";
  EXPECT_EQ(readText(f, MV200.chTable, 16), "Good");
  EXPECT_EQ(readText(f, MV200.chTable + 40, 16), "----");
  EXPECT_EQ(indexList(f, MV200.tvLong, 4, 4701), std::vector<uint16_t>{0});
  EXPECT_EQ(readField(f, MV200.favourites, 2, LE), 1u);
  EXPECT_EQ(readField(f, MV200.favourites + 20, 2, LE), 0u);
}

// Local oscillator indexes outside the table: zero in the LO fields, the record keeps its size.
TEST_F(UdbList, LoIndexesOutsideTheTableWriteZero) {
  clearList();
  T_dbSatItem &s = addSat(SATTYPE_SAT, 1, 1, "S", "", 10);
  s.frqLo = -1;
  s.frqHi = 10;
  const Bytes f = build();
  EXPECT_EQ(readField(f, 20, 4, LE), 0u);
  EXPECT_EQ(readField(f, 28, 2, LE), 0xFFFFu);
}

// The positioner refusal comes before the greying and the Save dialog, with an error box each.
TEST(UdbJob, APositionerAbove255IsRefused) {
  WriterJobWindow w;
  fillCodeSample();
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.file = FMT_MV270HD;
  satDB.item[3].posId = 400;
  platform::headless().answerMessageBox("Positioner: 400", IDOK);
  EXPECT_EQ(w.runFormat(FMT_MV270HD), 1u);
  EXPECT_EQ(w.status(1), "Satellite parameter not valid for this format (sat n\xB0 3 - Positioner: 400).");
  EXPECT_TRUE(w.ui.fileDialogs().empty());
  EXPECT_TRUE(w.inputsRestored());
}

// A positioner number beyond the field, left from a DiSEqC 1.2 set-up on a satellite whose motor
// is now off or USALS, is written as none (0xFF, as for number 0) and the list is written.
TEST(UdbJob, APositionerBeyondItsFieldWithoutDiseqc12IsWrittenAsNone) {
  WriterJobWindow w;
  fillCodeSample();
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.logFile = 0;
  cfgParam.file = FMT_MV200HD;
  satDB.item[2].posId = 256;  // no motor
  satDB.item[5].posId = 999;  // USALS
  const std::string path = w.tmp + "/list.udb";
  w.ui.answerFileDialog(path);
  platform::headless().answerMessageBox("written correctly", IDOK);
  ASSERT_EQ(w.runFormat(FMT_MV200HD), 0u);
  const std::string bytes = readFile(path);
  const Bytes f(bytes.begin(), bytes.end());
  ASSERT_EQ(f.size(), MV200.size);
  for (size_t record : {1, 4}) EXPECT_EQ(bits(readField(f, 28 * record + 24, 4, LE), 20, 8), 0xFFu) << record;
  EXPECT_EQ(bits(readField(f, 28 * 2 + 24, 4, LE), 20, 8), 7u) << "DiSEqC 1.2 keeps its slot";
}

}  // namespace
