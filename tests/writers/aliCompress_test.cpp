// The LZMA favourite table of 8 MiB images, decoded by an independent decoder: Python's lzma
// module in the LZMA-alone format.
#include <gtest/gtest.h>

#include "tests/writers/aliSample.h"
#include "tests/writers/readField.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/compressFavTable.h"

namespace {

constexpr size_t TABLE = 38528;

Bytes fullTable() {
  // 32 groups of 300 members, each a node id, as a full list leaves them.
  Bytes t;
  for (uint32_t g = 0; g < 32; g++) {
    for (int i = 0; i < 4; i++) t.push_back(uint8_t(300 >> (8 * i)));
    for (uint32_t k = 0; k < 300; k++) {
      const uint32_t node = ((g % 8 + 2) << 20) | ((k / 40 + 1) << 10) | (k % 40 + 1);
      for (int i = 0; i < 4; i++) t.push_back(uint8_t(node >> (8 * i)));
    }
  }
  return t;
}

TEST(AliCompressFavTable, DecodesToTheTableWithTheEndMarkerBehindIt) {
  for (const Bytes &table : {Bytes(TABLE, 0x00), fullTable()}) {
    ASSERT_EQ(table.size(), TABLE);
    Bytes stored;
    ASSERT_TRUE(compressFavTable(table, stored));
    ASSERT_GT(stored.size(), 13u);
    EXPECT_LE(stored.size(), 13u + 51498);
    // lc 3, lp 0, pb 2 and a 16 MiB dictionary, then 38,528 as LE64
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 13),
              (Bytes{0x5D, 0x00, 0x00, 0x00, 0x01, 0x80, 0x96, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(lzmaAloneDecode(stored, false), std::string(table.begin(), table.end()));
    EXPECT_EQ(lzmaAloneDecode(stored, true), std::string(table.begin(), table.end()));
  }
}

TEST(AliCompressFavTable, AStreamLargerThanItsRoomIsAFailure) {
  // Pattern-free bytes do not compress: the stream cannot fit 51,498 bytes.
  Bytes noise(60000);
  uint32_t x = 1;
  for (uint8_t &b : noise) x = x * 1103515245u + 12345, b = uint8_t(x >> 16);
  Bytes stored;
  EXPECT_FALSE(compressFavTable(noise, stored));
}

TEST(AliCompressFavTable, TheFavouriteSectorOfAn8MiBImage) {
  const AliLayout &big = ALI_DTT_MODEL.big;
  for (bool full : {false, true}) {
    std::vector<std::vector<uint32_t>> groups;
    if (full) {
      const Bytes t = fullTable();
      for (size_t g = 0; g < 32; g++) {
        groups.emplace_back();
        for (size_t k = 0; k < 300; k++) {
          const size_t at = g * 1204 + 4 + 4 * k;
          groups.back().push_back(uint32_t(t[at]) | t[at + 1] << 8 | t[at + 2] << 16 | uint32_t(t[at + 3]) << 24);
        }
      }
    }
    ByteImage out;
    ASSERT_TRUE(putFavSector(out, ALI_DTT_MODEL, big, groups));
    const Bytes b = finishedBytes(out);
    ASSERT_EQ(b.size(), 2u * 65536);  // the favourite sector and the FF sector behind it
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{'U', 'D', '0', '1', 0x04, 0x00}));
    const size_t length = size_t(b[6]) << 8 | b[7];
    const Bytes stored(b.begin() + 8, b.begin() + 8 + length - 4);
    EXPECT_EQ(Bytes(stored.begin() + 5, stored.begin() + 13), (Bytes{0x80, 0x96, 0, 0, 0, 0, 0, 0}));
    const Bytes table = full ? fullTable() : Bytes(TABLE, 0x00);
    EXPECT_EQ(lzmaAloneDecode(stored, false), std::string(table.begin(), table.end()));
    EXPECT_TRUE(std::all_of(b.begin() + 8 + stored.size(), b.end(), [](uint8_t v) { return v == 0xFF; }));
  }
}

}  // namespace
