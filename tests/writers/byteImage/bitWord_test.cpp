// Bit fields composed into words: positions from bit 0 to bit 63, fields replaced over a
// template, and every value that does not fit refused through the image that receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/codes.h"
#include "tests/writers/readField.h"
#include "writers/bitWord.h"
#include "writers/byteImage.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint64_t wordValue(const BitWord &w) {
  ByteImage b;
  b.put(U64LE, w);
  return readField(finishedBytes(b), 0, 8, LE);
}

struct SetCase {
  uint64_t start;
  unsigned pos;
  unsigned width;
  uint64_t value;
  uint64_t word;
};

TEST(BitWord, SetsAFieldAtItsPositionAndWidth) {
  const SetCase cases[] = {
      {0, 0, 1, 1, 0x1},
      {0, 31, 1, 1, 0x80000000},
      {0, 4, 14, 9750, uint64_t(9750) << 4},
      {0, 63, 1, 1, uint64_t(1) << 63},
      {0, 0, 64, UINT64_MAX, UINT64_MAX},
      {0, 18, 10, 1023, uint64_t(1023) << 18},  // the largest value of the width
      {0, 7, 4, 0, 0},
      // Over a template the field's bits are replaced, the others kept.
      {0x0FA00000, 18, 10, 5, uint64_t(5) << 18},
      {0xFFFFFFFF, 8, 4, 0x3, 0xFFFFF3FF},
      {0x10000000, 0, 4, 9, 0x10000009},
  };
  for (const SetCase &c : cases) {
    EXPECT_EQ(wordValue(BitWord(c.start).set(c.pos, c.width, c.value)), c.word)
        << "bits " << c.pos << "+" << c.width << " = " << c.value;
  }
}

TEST(BitWord, ComposesTheWordsOfARecord) {
  // A universal LNB at 10600 MHz, power code 3 over 9750 MHz, tone code 2 and switch port 3.
  constexpr BitField LNB_KIND{"lnb kind", 0, 4}, LNB_LO{"high oscillator", 4, 28};
  constexpr BitField POWER{"power", 28, 4}, LO{"low oscillator", 0, 28};
  constexpr BitField TONE{"tone", 17, 2}, PORT{"port", 3, 5};
  ByteImage b;
  b.put(U32LE, BitWord().set(LNB_KIND, 1).set(LNB_LO, 10600));
  b.put(U32LE, BitWord().set(POWER, 3).set(LO, 9750));
  b.put(U32LE, BitWord().set(TONE, 2).set(PORT, 3));
  EXPECT_EQ(finishedBytes(b),
            (Bytes{0x81, 0x96, 0x02, 0x00, 0x16, 0x26, 0x00, 0x30, 0x18, 0x00, 0x04, 0x00}));
}

TEST(BitWord, TakesBoolsAndEnumValues) {
  EXPECT_EQ(wordValue(BitWord().set(0, 1, true).set(4, 2, POL_L)), 0x31u);
}

struct RefusedCase {
  unsigned pos;
  unsigned width;
  int64_t value;
};

TEST(BitWord, RefusesAValueThatDoesNotFitItsField) {
  const RefusedCase cases[] = {
      {0, 4, 16},   // wider than the field
      {4, 4, -1},   // negative
      {18, 10, 1024},
      {60, 8, 1},   // the field runs past bit 63
      {64, 1, 0},
      {0, 65, 1},
      {0, 0, 0},    // no field at all
  };
  for (const RefusedCase &c : cases) {
    BitWord w;
    w.set(0, 1, 1).set(c.pos, c.width, c.value);
    EXPECT_FALSE(w.fits()) << "bits " << c.pos << "+" << c.width << " = " << c.value;
    ByteImage b;
    b.put(U64LE, w);
    EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE) << "bits " << c.pos << "+" << c.width;
    EXPECT_EQ(b.size(), 0u);
  }
}

TEST(BitWord, RefusesAWordWiderThanTheNumberItIsPutAs) {
  const BitWord w = BitWord().set(8, 1, 1);
  ByteImage narrow;
  narrow.put(U8, w);
  EXPECT_EQ(narrow.fault(), ImageFault::TOO_WIDE);

  ByteImage wide;
  wide.put(U16BE, w);
  EXPECT_EQ(finishedBytes(wide), (Bytes{0x01, 0x00}));
}

}  // namespace
