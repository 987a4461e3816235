// Layouts as tables: the size check of a table and records written through it, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/writers/readField.h"
#include "writers/byteLayout.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A 16-byte transponder record: little-endian numbers, zero runs and a bit word.
constexpr BitField TP_FEC{"fec", 8, 4}, TP_POLARITY{"polarity", 4, 4};
// Each row gives a name, offset, width and kind, plus the constant for FILL rows. The FILL rows
// take no argument in putRecord, so the four values are satellite, frequency, symbol rate and the
// bit word.
constexpr Field TP[] = {
    {"satellite", 0, 1, U8},
    {"zero", 1, 3, FILL, 0x00},
    {"frequency", 4, 2, U16LE},
    {"zero", 6, 2, FILL, 0x00},
    {"symbol rate", 8, 2, U16LE},
    {"fec and polarity", 10, 2, U16LE},
    {"zero", 12, 4, FILL, 0x00},
};
// recordSize gives the total only for fields that run without gap or overlap from offset 0.
static_assert(recordSize(TP) == 16);
static_assert(valueCount(TP) == 4);

// A 24-byte record of every other form: constants, big-endian numbers, texts and an 0xFF run.
constexpr Field SAT[] = {
    {"marker", 0, 1, U8, 0x01},
    {"position", 1, 2, U16BE},
    {"name", 3, 8, TEXT_ZERO},
    {"lnb", 11, 1, U8},
    {"unused", 12, 2, FILL, 0xFF},
    {"version", 14, 6, TEXT_ENDED_FF},
    {"id", 20, 3, U24BE},
    {"end", 23, 1, U8, 0x80},
};
// Constants and fills take no argument, which leaves position, name, lnb, version and id as the
// five values.
static_assert(recordSize(SAT) == 24);
static_assert(valueCount(SAT) == 5);

// Tables that are not one run of fields from offset 0 have no size, so their static_assert on
// the layout's size fails.
constexpr Field GAP[] = {{"a", 0, 2, U16LE}, {"b", 3, 1, U8}};
// OVERLAP puts b at offset 1 inside a; the rows below give a width other than the kind's, a
// constant too wide for one byte, or a text or fill of width 0.
constexpr Field OVERLAP[] = {{"a", 0, 2, U16LE}, {"b", 1, 1, U8}};
constexpr Field NOT_FROM_ZERO[] = {{"a", 1, 1, U8}};
constexpr Field WIDER_THAN_KIND[] = {{"a", 0, 3, U16LE}};
constexpr Field NARROWER_THAN_KIND[] = {{"a", 0, 4, U64BE}};
constexpr Field CONSTANT_TOO_WIDE[] = {{"a", 0, 1, U8, 0x100}};
constexpr Field EMPTY_TEXT[] = {{"a", 0, 0, TEXT_ZERO}};
constexpr Field EMPTY_FILL[] = {{"a", 0, 1, U8}, {"b", 1, 0, FILL, 0x00}};
static_assert(recordSize(GAP) == 0);
static_assert(recordSize(OVERLAP) == 0);
static_assert(recordSize(NOT_FROM_ZERO) == 0);
static_assert(recordSize(WIDER_THAN_KIND) == 0);
static_assert(recordSize(NARROWER_THAN_KIND) == 0);
static_assert(recordSize(CONSTANT_TOO_WIDE) == 0);
static_assert(recordSize(EMPTY_TEXT) == 0);
static_assert(recordSize(EMPTY_FILL) == 0);

BitWord fecPolarity(int fec, int polarity) {
  // A BitField reads as a name, its lowest bit and its width: fecPolarity(7, 2) is 7 << 8 | 2 << 4
  // = 0x0720, written little-endian as 0x20, 0x07.
  return BitWord().set(TP_FEC, fec).set(TP_POLARITY, polarity);
}

TEST(ByteLayout, WritesRecordsThroughTheirTableAtTheWritePosition) {
  ByteImage b;
  // Arguments follow the table's value fields in order: 11362 is 0x2C62 and 22000 is 0x55F0,
  // giving 62 2C and F0 55 in the first record.
  putRecord<TP>(b, 1, 11362, 22000, fecPolarity(7, 2));
  putRecord<TP>(b, 0, 4740, 6900, fecPolarity(3, 1));
  const Bytes bytes = finishedBytes(b);
  const Bytes first = {0x01, 0, 0, 0, 0x62, 0x2C, 0, 0, 0xF0, 0x55, 0x20, 0x07, 0, 0, 0, 0};
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 16), first);
  EXPECT_EQ(readField(bytes, 16 + 4, 2, LE), 4740u);
  EXPECT_EQ(readField(bytes, 16 + 8, 2, LE), 6900u);
  EXPECT_EQ(readField(bytes, 16 + 10, 2, LE), 0x0310u);
  EXPECT_TRUE(isFill(bytes, 16 + 12, 4, 0x00));
}

TEST(ByteLayout, WritesConstantsFillsTextsAndBigEndianNumbers) {
  ByteImage b;
  // 192 is 0x00C0 big-endian; the name is cut to its 8 bytes with no zero; "2.0" in the six-byte
  // version is 3 characters, a zero and two 0xFF.
  putRecord<SAT>(b, 192, "Astra 19.2E", 2, "2.0", 0x0A0B0C);
  const Bytes expected = {
      0x01, 0x00, 0xC0,                                  // marker, position
      'A',  's',  't',  'r', 'a', ' ', '1', '9', 0x02,   // name, lnb
      0xFF, 0xFF, '2',  '.', '0', 0x00, 0xFF, 0xFF,      // unused, version
      0x0A, 0x0B, 0x0C, 0x80,                            // id, end
  };
  EXPECT_EQ(finishedBytes(b), expected);
}

TEST(ByteLayout, TakesTheNameFieldsOfTheListTables) {
  struct Sat {
    char name[8];
    std::string location;
  } sat = {{'U', 'n', 'e', 'n', 'd', 'e', 'd', '!'}, "19.2E"};
  ByteImage b;
  // sat.name is a char array without a zero, so all 8 characters go in; 3599 checks a big-endian
  // position near 16 bits.
  putRecord<SAT>(b, 3599, sat.name, 0, sat.location, 1);
  const Bytes bytes = finishedBytes(b);
  EXPECT_EQ(readText(bytes, 3, 8), "Unended!");
  EXPECT_EQ(readText(bytes, 14, 6), "19.2E");
  EXPECT_EQ(readField(bytes, 1, 2, BE), 3599u);
}

TEST(ByteLayout, WritesRecordsIntoAFixedImage) {
  ByteImage b = ByteImage::fixed(40, 0xEE);
  b.seek(4);
  putRecord<TP>(b, 2, 12000, 27500, fecPolarity(3, 1));
  // The record starts at 4 and ends at 4 + 16 = 20; the bytes around it keep 0xEE.
  EXPECT_EQ(b.pos(), 20u);
  const Bytes bytes = finishedBytes(b);
  EXPECT_TRUE(isFill(bytes, 0, 4, 0xEE));
  EXPECT_EQ(readField(bytes, 4, 1, LE), 2u);
  EXPECT_EQ(readField(bytes, 8, 2, LE), 12000u);
  EXPECT_TRUE(isFill(bytes, 20, 20, 0xEE));
}

TEST(ByteLayout, RefusesARecordPastTheEndOfAFixedImage) {
  ByteImage b = ByteImage::fixed(40, 0xEE);
  // 30 + 16 = 46 passes the size of 40, so the record is refused and the image does not grow.
  b.seek(30);
  putRecord<TP>(b, 2, 12000, 27500, fecPolarity(3, 1));
  EXPECT_EQ(b.fault(), ImageFault::PAST_END);
  EXPECT_EQ(b.size(), 40u);
}

TEST(ByteLayout, RefusesAValueTooWideForItsFieldInARecord) {
  struct Case {
    const char *field;
    int satellite;
    int frequency;
    int fec;
  };
  const Case cases[] = {
      {"satellite", 256, 11362, 7},
      {"frequency", 1, 70000, 7},
      {"fec bits", 1, 11362, 16},
  };
  for (const Case &c : cases) {
    ByteImage b;
    putRecord<TP>(b, c.satellite, c.frequency, 22000, fecPolarity(c.fec, 2));
    EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE) << c.field;
  }
}

}  // namespace
