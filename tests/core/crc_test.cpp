/*
 * Checks the table-driven 16- and 32-bit CRCs against bit-at-a-time reference forms, against the
 * catalogue check values for "123456789", on lengths of zero and below, and on the contents of the
 * lookup tables. Every test first calls crcInit16 and crcInit32, which fill the shared tables
 * crcTable16 and crcTable32.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/crc16.h"
#include "core/crc32.h"

namespace {

// The array also holds a terminating NUL, and CHECK_LEN of 9 keeps that NUL out of every sum.
const unsigned char CHECK_INPUT[] = "123456789";
constexpr int CHECK_LEN = 9;

// Bit-at-a-time forms of the catalogue algorithms (reflected polynomials), as an oracle.
uint16_t crc16Arc(const unsigned char *p, size_t n) {
  // Starts at zero and returns the register without inverting it: each byte is XORed into the low
  // bits, then shifted out eight times, adding the polynomial whenever a 1 bit drops off.
  uint16_t crc = 0;
  while (n--) {
    crc ^= *p++;
    for (int b = 0; b < 8; ++b) crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

uint32_t crc32IsoHdlc(const unsigned char *p, size_t n) {
  // Starts with all ones and inverts at the end, so an empty buffer gives 0xFFFFFFFF inverted,
  // which is 0.
  uint32_t crc = 0xFFFFFFFF;
  while (n--) {
    crc ^= *p++;
    for (int b = 0; b < 8; ++b) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

}  // namespace

TEST(Crc, CatalogueCheckValues) {
  crcInit16();
  crcInit32();
  EXPECT_EQ(crcFast16(CHECK_INPUT, CHECK_LEN), 0xBB3D);
  EXPECT_EQ(crcFast32(CHECK_INPUT, CHECK_LEN), 0xCBF43926u);
}

TEST(Crc, NoBytesGiveZero) {
  crcInit16();
  crcInit32();
  // A zero or negative length counts as no bytes for both widths, and the result is 0 rather than
  // the 32-bit starting register.
  for (int32_t n : {0, -1, -100}) {
    EXPECT_EQ(crcFast16(CHECK_INPUT, n), 0x0000) << n;
    EXPECT_EQ(crcFast32(CHECK_INPUT, n), 0x00000000u) << n;
  }
}

TEST(Crc, MatchTheCatalogueAlgorithmsOnRandomBuffers) {
  crcInit16();
  crcInit32();
  std::mt19937 gen(42);
  for (size_t len : {1, 2, 3, 255, 256, 4096, 70001}) {
    std::vector<unsigned char> buf(len);
    for (auto &c : buf) c = static_cast<unsigned char>(gen());
    EXPECT_EQ(crcFast16(buf.data(), static_cast<int32_t>(len)), crc16Arc(buf.data(), len)) << len;
    EXPECT_EQ(crcFast32(buf.data(), static_cast<int32_t>(len)), crc32IsoHdlc(buf.data(), len)) << len;
  }
}

TEST(Crc, TablesHoldTheMsbFirstRemaindersAndFillingAgainChangesNothing) {
  crcInit16();
  crcInit32();
  EXPECT_EQ(crcTable16[1], 0x8005);
  EXPECT_EQ(crcTable32[1], 0x04C11DB7u);
  EXPECT_EQ(crcTable32[128], 0x690CE0EEu);
  uint16_t t16[256];
  uint32_t t32[256];
  memcpy(t16, crcTable16, sizeof t16);
  memcpy(t32, crcTable32, sizeof t32);
  // Filling the tables a second time must give the same bytes as the first filling.
  crcInit16();
  crcInit32();
  EXPECT_EQ(memcmp(t16, crcTable16, sizeof t16), 0);
  EXPECT_EQ(memcmp(t32, crcTable32, sizeof t32), 0);
}
