// The antenna file: the dish location, and one record per satellite number from the list
// satellite of that number or the default record. The worked examples of its fields.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"

namespace {

// The file is a 36-byte head, then 256 records of 32 bytes (36 + 8192 = 8228), then 24576 zero
// bytes, which makes 32804.
constexpr size_t RECORDS_AT = 36, RECORD = 32, FILE_SIZE = 32804;

// Record n starts at 36 + 32·n, so record 19 starts at byte 644.
std::vector<uint8_t> record(const std::vector<uint8_t> &file, int n) { return bytesAt(file, RECORDS_AT + RECORD * size_t(n), RECORD); }

std::vector<uint8_t> defaultRecord(int n) {
  // Byte 0 holds the record's own number n. Every other byte is the same in every default record.
  return {uint8_t(n), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
          1,          0, 0, 0, 0, 0, 0, 0, 0xBA, 0x04, 0, 0, 1, 0, 0, 0};
}

// One satellite of id 19 with the dish set-up; its record.
std::vector<uint8_t> recordOf(const Dish &dish) {
  // The list is emptied first, so each case builds a file with only satellite 19 in it and nothing
  // from the case before.
  clearAzboxList();
  setDish(exampleSatellite(19), dish);
  const std::vector<uint8_t> file = buildAzbox(AZBOX_0A).antenna;
  // A wrong size is only an EXPECT here, so the caller still gets record 19 and its own byte
  // comparison runs.
  EXPECT_EQ(file.size(), FILE_SIZE);
  return record(file, 19);
}

TEST(AzboxAntenna, EmptyListHasTheDefaultRecords) {
  clearAzboxList();
  const auto b = buildAzbox(AZBOX_09).antenna;
  ASSERT_EQ(b.size(), FILE_SIZE);
  // These are the 20 header bytes between the dish location (bytes 0 to 3) and the first record at
  // 36, for a list with no satellites.
  EXPECT_EQ(bytesAt(b, 16, 20), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0xB6, 0, 1, 0, 0, 0, 0, 0}));
  // With no satellite, all 256 records must be default, and each must carry its own number in byte
  // 0.
  for (int n = 0; n < 256; n++) EXPECT_EQ(record(b, n), defaultRecord(n)) << n;
  // The 24576 bytes after record 255 are checked to be all zero.
  EXPECT_EQ(bytesAt(b, RECORDS_AT + 256 * RECORD, 24576), std::vector<uint8_t>(24576, 0));
}

// The five ints are copied into the cfgParam fields of the same name. The bytes are the first four
// bytes of the antenna file.
struct Location {
  int longDeg, longDec, longWE, latDeg, latDec;
  std::vector<uint8_t> bytes;
};

TEST(AzboxAntenna, DishLocation) {
  const Location cases[] = {
      {12, 5, 1, 41, 9, {0x7D, 0x00, 0xA3, 0x01}},  // 12.5 east, latitude 41.9
      {12, 5, 0, 0, 0, {0x83, 0xFF, 0x00, 0x00}},   // 12.5 west
      {0, 0, 0, 0, 0, {0x00, 0x00, 0x00, 0x00}},    // 0.0 west as 0.0 east
  };
  // clearAzboxList does not set these five cfgParam fields, so each case sets all of them before
  // it builds.
  for (const Location &l : cases) {
    clearAzboxList();
    cfgParam.longDeg = l.longDeg;
    cfgParam.longDec = l.longDec;
    cfgParam.longWE = l.longWE;
    cfgParam.latDeg = l.latDeg;
    cfgParam.latDec = l.latDec;
    EXPECT_EQ(bytesAt(buildAzbox(AZBOX_0A).antenna, 0, 4), l.bytes) << l.longDeg << "." << l.longDec << " " << l.longWE;
  }
}

// at is an offset inside the 32-byte record of satellite 19. bytes are compared from that offset
// for their own length.
struct DishCase {
  const char *what;
  Dish dish;
  size_t at;
  std::vector<uint8_t> bytes;
};

TEST(AzboxAntenna, DishFields) {
  const DishCase cases[] = {
      {"single LNB at 9750 MHz", {LNB_SINGLE, 3, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 8, {0, 0, 0, 0, 0x16, 0x26, 0, 0}},
      {"universal LNB, whatever its oscillators", {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 8, {1, 0, 0, 0, 1, 0, 0, 0}},
      {"Unicable LNB", {LNB_UNICABLE, 3, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 8, {2, 0, 0, 0, 2, 0, 0, 0}},
      {"Unicable band 7 at 1650 MHz", {LNB_UNICABLE, 3, 6, 6, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 24, {0x72, 0x06, 0, 0, 7, 0, 0, 0}},
      {"Unicable writes no switch or motor", {LNB_UNICABLE, 3, 6, 6, PWR_13V, 0, 0, SW_COMB, 1, 13, MOTOR_12, 0, 0}, 19, {0, 0}},
      {"switch combination and DiSEqC 1.2", {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 0, SW_COMB, 1, 13, MOTOR_12, 0, SWCOMB_UNCOMM_COMMIT}, 19, {0x1D, 0x21}},
      {"the other order, USALS", {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 0, SW_COMB, 0, 0, MOTOR_USALS, 0, SWCOMB_COMMIT_UNCOMM}, 19, {0x00, 0x12}},
      {"DiSEqC 1.0 port D", {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 0, SW_10, 3, 0, MOTOR_12_USALS, 0, 0}, 19, {4, 2}},
      {"DiSEqC 1.1 port 16", {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 0, SW_11, 0, 15, MOTOR_OFF, 0, 0}, 19, {22, 0}},
      {"power off, 22 kHz, 12 V, positioner", {LNB_UNIVERSAL, 3, 6, 0, PWR_OFF, 1, 1, SW_OFF, 0, 0, MOTOR_OFF, 999, 0}, 16, {0, 1, 1, 0, 0, 0, 0xE7, 0x03}},
  };
  // Each case rebuilds the whole file through recordOf and reads only the slice it names.
  for (const DishCase &c : cases) EXPECT_EQ(bytesAt(recordOf(c.dish), c.at, c.bytes.size()), c.bytes) << c.what;
}

// Codes the configuration's tables do not know (a hand-edited configuration file can hold them)
// are written as the default record writes that field.
TEST(AzboxAntenna, CodesOutsideTheTables) {
  // Here the raw ints that no named code matches are the LNB type 9, the power 7, the switch mode
  // 8 and the motor 6.
  const DishCase cases[] = {
      {"an unknown LNB as universal", {9, 0, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 8, {1, 0, 0, 0, 1, 0, 0, 0}},
      {"an unknown oscillator as the first", {LNB_SINGLE, 12, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 8, {0, 0, 0, 0, 0x1E, 0x14, 0, 0}},
      {"an unknown user band as the first", {LNB_UNICABLE, 0, 6, 9, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 24, {0xBA, 0x04, 0, 0, 1}},
      {"unknown power, 22 kHz and 12 V", {LNB_UNIVERSAL, 0, 6, 0, 7, 2, -1, SW_OFF, 0, 0, MOTOR_OFF, 0, 0}, 16, {1, 0, 0}},
      {"an unknown switch mode: no switch", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, 8, 1, 1, MOTOR_12, 0, 0}, 19, {0, 1}},
      {"a port beyond DiSEqC 1.0: no switch", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, SW_10, 9, 0, MOTOR_OFF, 0, 0}, 19, {0, 0}},
      {"a combination beyond its ports: no switch", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, SW_COMB, 1, 16, MOTOR_12, 0, 0}, 19, {0, 1}},
      {"an unknown order as the first", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, SW_COMB, 1, 2, MOTOR_OFF, 0, 5}, 19, {0x12, 0x20}},
      {"an unknown motor: none", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, 6, 0, 0}, 20, {0}},
      {"a positioner outside 16 bits: none", {LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, -1, 0}, 22, {0, 0}},
  };
  for (const DishCase &c : cases) EXPECT_EQ(bytesAt(recordOf(c.dish), c.at, c.bytes.size()), c.bytes) << c.what;
}

TEST(AzboxAntenna, OcsIsWrittenAsUniversalAndEveryPowerAsOn) {
  // These two dishes differ only in LNB type and power level, and they must give the same 32
  // bytes.
  EXPECT_EQ(recordOf({LNB_OCS, 0, 6, 0, PWR_18V, 1, 0, SW_10, 1, 0, MOTOR_12, 5, 0}),
            recordOf({LNB_UNIVERSAL, 0, 6, 0, PWR_13V, 1, 0, SW_10, 1, 0, MOTOR_12, 5, 0}));
  // Byte 16 of the record is 1 for PWR_AUTO, the same as for PWR_13V.
  EXPECT_EQ(recordOf({LNB_UNIVERSAL, 0, 6, 0, PWR_AUTO, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0})[16], 1);
}

// Record n is the list satellite numbered n: its id in list type 0, its place in satDB in types
// 1 and 2; record 0 and record 242 (the zone's number elsewhere) stay default.
TEST(AzboxAntenna, RecordsBySatelliteNumber) {
  // The fields of this Dish match the single-LNB case of DishFields, so byte 8 of a filled record
  // reads 0. A default record holds 1 there.
  const Dish single{LNB_SINGLE, 6, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0, 0};
  for (int list : {LIST_BOU_AS_CH, LIST_BOU_AS_SAT}) {
    SCOPED_TRACE(list);
    clearAzboxList();
    cfgParam.list = list;
    setDish(exampleSatellite(130), single);
    setDish(exampleSatellite(192), single);
    setDish(exampleSatellite(19), single);
    // The zone satellite is the fourth in satDB. In list type 1 and 2 record 4 still stays
    // default, because filled is only {1, 2, 3}.
    exampleSatellite(SAMPLE_ZONE_KEY);
    const auto b = buildAzbox(AZBOX_0A).antenna;
    // For list type 0 the records are the satellite ids. For the other list types they are the
    // satellites' places in satDB, in the order the satellites were added.
    const std::vector<int> filled = list == LIST_BOU_AS_CH ? std::vector<int>{19, 130, 192} : std::vector<int>{1, 2, 3};
    for (int n = 0; n < 256; n++) {
      const bool isFilled = std::find(filled.begin(), filled.end(), n) != filled.end();
      EXPECT_EQ(record(b, n)[8], isFilled ? 0 : 1) << n;
      // Byte 0 holds n in filled and default records alike.
      EXPECT_EQ(record(b, n)[0], n);
    }
  }
}

}  // namespace
