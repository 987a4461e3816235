// Lines put together piece by piece print what the printf formats they stand in for print.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "writers/appendPieces.h"

namespace {

std::string printed(const char *fmt, auto... values) {
  char text[128];
  snprintf(text, sizeof text, fmt, values...);
  return text;
}

std::string pieces(const auto &...values) {
  ByteImage b;
  appendPieces(b, values...);
  return std::string(b.str());
}

TEST(AppendPieces, HexAndZeroPaddedNumbersAsPrintfPrintsThem) {
  for (uint32_t v : {0u, 1u, 0xAu, 0xABCu, 0xBEEFu, 0x1234Fu, 0xEEEE0000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(pieces(Hex{v}), printed("%x", v));
    EXPECT_EQ(pieces(Hex{v, 4}), printed("%04x", v));
    EXPECT_EQ(pieces(Hex{v, 8, true}), printed("%08X", v));
    EXPECT_EQ(pieces(Hex{v, 2, true}), printed("%02X", v));
  }
  EXPECT_EQ(pieces(Hex{UINT64_MAX}), printed("%" PRIx64, UINT64_MAX));
  for (int64_t v : {int64_t(0), int64_t(7), int64_t(-7), int64_t(11778000), int64_t(-11778000),
                    int64_t(123456789012), INT64_MIN, INT64_MAX}) {
    EXPECT_EQ(pieces(ZeroPadded{v, 8}), printed("%08" PRId64, v)) << v;
    EXPECT_EQ(pieces(ZeroPadded{v, 1}), printed("%01" PRId64, v)) << v;
  }
}

TEST(AppendPieces, TakesAFieldUpToItsZeroOrTheLimit) {
  const char sid[5] = {'0', 'D', '4', '9', 'X'};  // no zero byte in the field
  const char short_[8] = "1F";
  EXPECT_EQ(pieces(leading(sid, 4), ":", leading(short_, 4)), "0D49:1F");
}

// A line longer than the scratch goes into the image whole, in order, zeros and digits included.
TEST(AppendPieces, ALineLongerThanItsScratch) {
  std::string expected;
  ByteImage b;
  {
    PieceLine line(b);
    for (int k = 0; k < 300; k++) {
      line.add(Hex{uint32_t(k), 6, true}, ZeroPadded{-k, 5});
      expected += printed("%06X%05d", k, -k);
    }
  }
  EXPECT_EQ(std::string(b.str()), expected);
}

}  // namespace
