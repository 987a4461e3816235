// The favourite names table, the two favourite tables and the userdb sectors around them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/writers/readField.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliUserdb.h"

namespace {

// Tests for the ALi userdb sector writers and favourite writers. Each test writes into a
// ByteImage, takes its finished bytes and checks them at fixed offsets: header bytes, 18-byte name
// slots, per-group count words and member slots, and runs of fill bytes. A table's size and
// offsets follow from a 16-byte lead and a fixed width per group, so an expected offset is a sum
// such as 22 + 18 * (g - 1). The helper text turns a string into bytes without a NUL, and count
// counts one byte value in a half-open range.
Bytes text(const std::string &s) { return Bytes(s.begin(), s.end()); }
size_t count(const Bytes &b, size_t from, size_t to, uint8_t v) { return size_t(std::count(b.begin() + from, b.begin() + to, v)); }

TEST(AliUserdbSectors, Headers) {
  ByteImage out;
  putFirstSectorHeader(out);
  putRecordSectorHeader(out, 3);
  putFreeSector(out);
  const Bytes b = finishedBytes(out);
  // Two 16-byte headers plus a free sector of 65536 bytes whose own 16-byte header is included, so
  // its remaining 65520 bytes are all FF.
  ASSERT_EQ(b.size(), 32u + 65536);
  EXPECT_EQ(bytesAt(b, 0, 16), (Bytes{0xFC, 0xC0, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0xA5, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The record header differs from the first one in byte 0 (F0 instead of FC) and carries the
  // sector number, 3, in byte 3.
  EXPECT_EQ(bytesAt(b, 16, 16), (Bytes{0xF0, 0xC0, 0xFF, 0x03, 0, 0, 0, 0, 0, 0, 0, 0xA5, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(bytesAt(b, 32, 16),
            (Bytes{0xFF, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xA5, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(count(b, 48, b.size(), 0xFF), 65520u);
}

TEST(AliUserdbSectors, ARecordLeavingFewerThan200BytesMovesTheNextOneOn) {
  struct Case {
    uint32_t leftAfter;
    bool moves;
  };
  for (const Case c : {Case{200, false}, Case{199, true}, Case{88, true}}) {
    UserdbCursor cur;
    // Places a 100-byte record so that leftAfter bytes remain before the end of sector 2. For 199:
    // addr = 131072 - 299 = 130773, and after the record 199 < 200 bytes are left, so it moves on.
    cur.addr = 2 * 65536 - c.leftAfter - 100;
    uint32_t fill = 0;
    EXPECT_EQ(cur.passChannel(100, fill), c.moves) << c.leftAfter;
    EXPECT_EQ(fill, c.leftAfter);
    EXPECT_EQ(cur.sector, c.moves ? 3 : 2);
    // On a move, the cursor lands 16 bytes into the next sector, past its header; the fill
    // reported equals the bytes left either way.
    EXPECT_EQ(cur.addr, c.moves ? 2 * 65536 + 16 : 2 * 65536 - c.leftAfter);
  }
}

TEST(AliFavNames, TableAndSlots) {
  ByteImage out;
  // 22 lead bytes + 32 slots of 18 bytes = 598, then 10 zero bytes make the 608 checked below; the
  // empty name stays all zero instead of taking a default name.
  putFavNamesTable(out, ALI_MODEL, {"Sport", "A name of 21 chars...", "Abc", "", "News"});
  const Bytes b = finishedBytes(out);
  ASSERT_EQ(b.size(), 608u);
  EXPECT_EQ(bytesAt(b, 0, 22), (Bytes{0x02, 0x00, 0x02, 0x46, 0x00, 0x02, 0x60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x84,
                                    0x43, 0x20, 0x12, 0x00}));
  const auto slot = [&](int g) { return bytesAt(b, 22 + 18 * (g - 1), 18); };
  Bytes sport = text("Sport");
  sport.resize(18, 0);
  EXPECT_EQ(slot(1), sport);
  Bytes cut = text("A name of 21 char");
  cut.push_back(0);
  EXPECT_EQ(slot(2), cut);  // the first 17 characters and one NUL
  Bytes abc = text("Abc");
  abc.resize(18, 0);
  EXPECT_EQ(slot(3), abc);
  EXPECT_EQ(slot(4), Bytes(18, 0));
  // Groups 6 to 32 have no entry in the list and get "Fav Group NN", NUL-padded to 18 bytes; slot
  // 5 is not checked.
  for (int g = 6; g <= 32; g++) {
    char name[16];
    snprintf(name, sizeof name, "Fav Group %02d", g);
    Bytes unnamed = text(name);
    unnamed.resize(18, 0);
    EXPECT_EQ(slot(g), unnamed) << g;
  }
  EXPECT_EQ(bytesAt(b, 598, 10), Bytes(10, 0));

  ByteImage fergus;
  putFavNamesTable(fergus, FERGUS120_MODEL, {});
  // Only Fergus 120 fills bytes 7 to 15 of the lead with FF instead of zero.
  EXPECT_EQ(bytesAt(finishedBytes(fergus), 7, 9), Bytes(9, 0xFF));
}

TEST(AliFavTables, TheDefaultdbTableListsNoMember) {
  struct Case {
    const AliModel *model;
    bool big;
    uint8_t slot;
    Bytes lead, length;
    size_t table;
  };
  // 25728 = 32 groups of 804 bytes (a 4-byte count and 200 four-byte slots). 38528 = 32 x 1204
  // (300 slots). The lead's 0x6490 = 25744 = 4 + 8 + 25728 + 4, and the length 0x6484 = 25728 + 4.
  const Case cases[] = {{&ALI_MODEL, false, 0xFF, {0x04, 0x00, 0x64, 0x90}, {0x64, 0x84}, 25728},
                        {&GM776_MODEL, false, 0xFF, {0x04, 0x00, 0x64, 0x90}, {0x64, 0x84}, 25728},
                        {&FERGUS120_MODEL, false, 0x00, {0x04, 0x00, 0x64, 0x90}, {0x64, 0x84}, 25728},
                        {&ALI_DTT_MODEL, true, 0x00, {0x04, 0x00, 0x96, 0x90}, {0x96, 0x84}, 38528}};
  for (const Case &c : cases) {
    ByteImage out;
    putDefaultdbFavTable(out, *c.model, c.model->layout(c.big));
    const Bytes b = finishedBytes(out);
    ASSERT_EQ(b.size(), 16 + 4 + 8 + c.table + 4) << c.model->udbVersion;
    EXPECT_EQ(bytesAt(b, 0, 4), c.lead);
    EXPECT_EQ(bytesAt(b, 4, 12), Bytes(12, 0));
    EXPECT_EQ(bytesAt(b, 16, 12), (Bytes{0x18, 0x18, 0x18, 0x18, 'U', 'D', '0', '1', 0x04, 0x00, c.length[0], c.length[1]}));
    const size_t entry = c.table / 32;
    for (size_t g = 0; g < 32; g++) {
      EXPECT_EQ(bytesAt(b, 28 + g * entry, 4), Bytes(4, 0));
      // Offset 28 = 16-byte lead + 4 + 8-byte "UD01" header; after each group's zero count, every
      // slot holds the model's empty-slot byte.
      EXPECT_EQ(count(b, 32 + g * entry, 28 + (g + 1) * entry, c.slot), entry - 4);
    }
    EXPECT_EQ(bytesAt(b, b.size() - 4, 4), Bytes(4, 0x81));
  }
}

TEST(AliFavTables, ThePlainUserdbSectorKeepsEachGroupsFirstChannels) {
  std::vector<uint32_t> big;
  // 201 channel ids, 0x00100401 to 0x001004C9, one more than a group holds.
  for (uint32_t k = 1; k <= 201; k++) big.push_back(0x00100400 + k);
  for (const AliModel *model : {&ALI_MODEL, &ALI_DTT_MODEL}) {
    ByteImage out;
    // Both models are given the small layout, so even ALI+DTT uses 804-byte entries here.
    ASSERT_TRUE(putFavSector(out, *model, model->small, {{0x00200401, 0x00200402}, big}));
    const Bytes b = finishedBytes(out);
    ASSERT_EQ(b.size(), 65536u);
    EXPECT_EQ(bytesAt(b, 0, 8), (Bytes{'U', 'D', '0', '1', 0x04, 0x00, 0x64, 0x84}));
    const uint8_t empty = model->favEmptySlot;
    // group 1: two members
    EXPECT_EQ(bytesAt(b, 8, 12), (Bytes{2, 0, 0, 0, 0x01, 0x04, 0x20, 0x00, 0x02, 0x04, 0x20, 0x00}));
    EXPECT_EQ(count(b, 20, 8 + 804, empty), 198u * 4);
    // group 2: 201 channels, the first 200 kept
    EXPECT_EQ(bytesAt(b, 8 + 804, 4), (Bytes{200, 0, 0, 0}));
    EXPECT_EQ(bytesAt(b, 8 + 804 + 4 + 199 * 4, 4), (Bytes{0xC8, 0x04, 0x10, 0x00}));
    // groups 3 to 32: count 0
    EXPECT_EQ(bytesAt(b, 8 + 2 * 804, 4), Bytes(4, 0));
    // The table ends 8 + 25728 bytes in, and FF fills the remaining 65536 - 25736 = 39800 bytes of
    // the sector.
    EXPECT_EQ(count(b, 8 + 25728, b.size(), 0xFF), 39800u);
  }
}

}  // namespace
