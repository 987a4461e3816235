// How the list reaches the image: favourite masks and tables, the node id's limits, records the
// list cannot link, system data carried over with the new group names, the compressed table.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/aliSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/ali/aliModel.h"

namespace {

uint64_t le(const Bytes &b, size_t at, size_t n) { return readField(b, at, n, LE); }

class AliLists : public testing::Test {
protected:
  void SetUp() override { setAliLoginSettings(); }

  // The image of the list as the tables hold it, into a backup of that shape; refusals and notices in
  // messages, closing lines in notes.
  Bytes build(int format, aliGen::Shape shape = {}) {
    backup = aliGen::make(shape);
    bool built = false;
    const FileSet files = tryBuildFiles(format, backup.bytes, built);
    messages.clear();
    for (const auto &m : files.messages()) messages.push_back(m.notice.text);
    notes = files.notes();
    return built ? imageOf(files) : Bytes();
  }
  size_t userdb() const { return backup.udbOffset + 128; }
  // The userdb node table: every record's node id and address.
  std::vector<std::pair<uint32_t, uint32_t>> nodes(const Bytes &b) const {
    std::vector<std::pair<uint32_t, uint32_t>> all;
    const size_t at = userdb() + 16;
    for (size_t k = 0; k < le(b, at + 4, 2); k++)
      all.push_back({uint32_t(le(b, at + 6 + 7 * k, 4)), uint32_t(le(b, at + 10 + 7 * k, 3))});
    return all;
  }
  // The favourite mask of each channel record, in the order of the node table.
  std::vector<uint32_t> masks(const Bytes &b) const {
    std::vector<uint32_t> all;
    for (const auto &[node, addr] : nodes(b))
      if (node & 0x3FF) all.push_back(uint32_t(le(b, userdb() + addr + 13, 4)));
    return all;
  }
  // Group g's count and members in the plain userdb favourite table of the sector at sector.
  std::vector<uint32_t> group(const Bytes &b, size_t sector, int g, int max = 200) const {
    const size_t at = sector + 8 + size_t(g - 1) * 4 * (max + 1);
    std::vector<uint32_t> members;
    for (size_t k = 0; k < le(b, at, 4); k++) members.push_back(uint32_t(le(b, at + 4 + 4 * k, 4)));
    return members;
  }
  size_t favSector(int behind = 2) const { return backup.udbEnd - behind * 65536; }

  aliGen::Image backup;
  std::vector<std::string> messages, notes;
};

// One channel per transponder, each in as many groups as asked; the groups' entries in list order.
void fillGroups(int channels, const std::vector<std::vector<int>> &groups) {
  fillAliBigList(1, channels, 1);
  for (size_t g = 0; g < groups.size(); g++) {
    char name[16];
    snprintf(name, sizeof name, "G%d", int(g + 1));
    addFavGroup(int(g + 1), name);
    for (int ch : groups[g]) addFav(int(g + 1), ch);
  }
}

std::vector<int> range(int from, int to) {
  std::vector<int> all;
  for (int k = from; k <= to; k++) all.push_back(k);
  return all;
}

TEST_F(AliLists, FavouriteMasks) {
  // Groups 1 and 4 hold channel 1; group 1 lists channel 2 twice.
  fillGroups(4, {{1, 2, 2}, {3}, {}, {1}});
  const Bytes b = build(FMT_ALI);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(masks(b), (std::vector<uint32_t>{9, 1, 2, 0}));
  EXPECT_EQ(group(b, favSector(), 1), (std::vector<uint32_t>{0x00100401, 0x00100801, 0x00100801}));
  EXPECT_EQ(group(b, favSector(), 4), (std::vector<uint32_t>{0x00100401}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(AliLists, AGroupKeepsItsFirstChannelsWithOneNotice) {
  struct Case {
    int format;
    size_t size;
    int channels, max;
    std::string notice;  // empty: none
  };
  const std::string text = langEnglish.tooManyFavChMax;
  const Case cases[] = {
      {FMT_ALI, ALI_IMAGE_4MIB, 200, 200, ""},
      {FMT_ALI, ALI_IMAGE_4MIB, 201, 200, text + " G1 (max = 200)"},
      {FMT_FERGUS120, ALI_IMAGE_4MIB, 201, 200, text + " G1 (max = 200)"},
      {FMT_GM776, ALI_IMAGE_4MIB, 201, 200, text + " (max200): G1"},
      {FMT_ALI_DTT, ALI_IMAGE_4MIB, 201, 200, text + " G1 (max = 200)"},
      {FMT_ALI_DTT, ALI_IMAGE_8MIB, 300, 300, ""},
      {FMT_ALI_DTT, ALI_IMAGE_8MIB, 301, 300, text + " G1 (max = 300)"},
  };
  for (const Case &c : cases) {
    fillGroups(c.channels, {range(1, c.channels)});
    aliGen::Shape shape;
    shape.size = c.size;
    const Bytes b = build(c.format, shape);
    ASSERT_FALSE(b.empty()) << c.notice;
    EXPECT_EQ(messages, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    const std::vector<uint32_t> m = masks(b);
    EXPECT_EQ(std::count(m.begin(), m.end(), 1u), c.max) << c.notice;
    EXPECT_EQ(m.back(), c.channels > c.max ? 0u : 1u);
    if (c.size == ALI_IMAGE_4MIB) {
      const std::vector<uint32_t> listed = group(b, favSector(), 1);
      ASSERT_EQ(listed.size(), size_t(c.max));
      const uint32_t sat = c.format == FMT_ALI || c.format == FMT_GM776 ? 1 : 2;  // behind the DVB-T satellite
      EXPECT_EQ(listed.back(), sat << 20 | uint32_t(c.max) << 10 | 1);
    }
  }
}

// The zone's channels do not count for the notice, and the group's first entries take the bit;
// the userdb table lists every satellite's.
TEST_F(AliLists, TheZonesChannelsInAGroup) {
  for (int format : {FMT_ALI_DTT, FMT_FERGUS120}) {
    fillAliBigList(1, 150, 1);
    addSat(SATTYPE_DTT, 9001, 9001, "DVB-T", "", 0);
    for (int t = 1; t <= 60; t++) {
      addTp(9001, 9001, t, 5000 + t, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
      addCh({9001, 9001, t, 1, "T", CH_TV, 0, "Zone", "0001", "0100", "0101", "0102", "0103", 0, 0, 0, 0, 0, 0});
    }
    addFavGroup(1, "Mixed");
    for (int ch = 1; ch <= 210; ch++) addFav(1, ch);
    addFavGroup(2, "Zone only");
    for (int ch = 151; ch <= 160; ch++) addFav(2, ch);
    const Bytes b = build(format);
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(messages.empty()) << messages[0];
    const std::vector<uint32_t> m = masks(b);
    ASSERT_EQ(m.size(), 210u);
    EXPECT_EQ(std::count(m.begin(), m.begin() + 150, 1u), 150);
    EXPECT_EQ(std::count(m.begin() + 150, m.end(), 0u), 60);
    EXPECT_EQ(group(b, favSector(), 1).size(), 200u);
    EXPECT_EQ(group(b, favSector(), 1).back(), 0x00100001u | 50 << 10);  // the zone's 50th channel
    EXPECT_EQ(group(b, favSector(), 2).size(), 10u);
  }
}

TEST_F(AliLists, NodeNumbersHave10Bits) {
  struct Case {
    int tps, chs;
    std::string refusal;  // empty: written
  };
  const Case cases[] = {{1023, 1, ""},
                        {1024, 1, "Excessive number of transponders for this format. (1023 max)"},
                        {1, 1023, ""},
                        {1, 1024, "Excessive number of channels for this format. (1023 max)"}};
  for (const Case &c : cases) {
    fillAliBigList(1, c.tps, c.chs);
    const Bytes b = build(FMT_GM776);
    EXPECT_EQ(b.empty(), !c.refusal.empty()) << c.tps << " " << c.chs;
    EXPECT_EQ(messages, c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
  }
}

// A value wider than its field (a frequency beyond the 16 bits of a 17-byte transponder record)
// is refused, never cut.
TEST_F(AliLists, AValueTooWideForItsFieldIsRefused) {
  fillAliBigList(1, 2, 2);
  tpDB.item[2].frequency = 70000;
  EXPECT_TRUE(build(FMT_ALI).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("A value of the list does not fit its field of the image (at 0x", 0), 0u) << messages[0];
}

// A transponder without its satellite and a fake channel without its transponder are left out of
// the node table and the records alike, and named in the closing box.
TEST_F(AliLists, RecordsTheListCannotLinkAreLeftOut) {
  fillAliBigList(1, 2, 2);
  addTp(77, 77, 1, 12000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0009", 0);
  addCh({77, 77, 1, 1, "B", CH_TV, 0, "Lost", "0009", "0100", "0101", "0102", "0103", 0, 0, 0, 0, 0, 0});
  addFake(1, 9, 2, "Gone");
  const Bytes b = build(FMT_ALI);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(nodes(b).size(), 1u + 2 + 4);
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "1 transponders were left out: their satellite is missing from the list.",
                       "1 fake channels were left out: their transponder is missing from the list."}));
}

// Both copies found (WriteGM776): the table carries the database copy, the sector the last sector
// copy, each with the new group names and every other byte as it was.
TEST_F(AliLists, SystemDataCarriedOverWithTheNewNames) {
  fillAliSample(false);
  aliGen::Shape shape;
  shape.dbCopy = aliGen::sysBlock(2488, 1);
  shape.sectorCopies = {aliGen::sysBlock(2488, 2), aliGen::sysBlock(2488, 3)};
  const Bytes b = build(FMT_GM776, shape);
  ASSERT_FALSE(b.empty());
  const size_t lead1 = backup.ddbOffset + 128;
  const size_t table = lead1 + size_t(readField(b, lead1 + 4, 3, BE)) + 608;
  EXPECT_EQ(readField(b, table + 1, 3, BE), 2488u);
  EXPECT_EQ(readField(b, table + 4, 3, BE), 2512u);  // a carried block is padded to 16
  const auto same = [&](size_t at, const Bytes &copy) {
    EXPECT_TRUE(std::equal(copy.begin(), copy.begin() + 322, b.begin() + at));
    EXPECT_EQ(readText(b, at + 322, 18), "Sport");
    EXPECT_EQ(readText(b, at + 322 + 18, 18), "Cin\xE9ma");
    EXPECT_EQ(readText(b, at + 322 + 31 * 18, 18), "Fav Group 32");
    EXPECT_TRUE(std::equal(copy.begin() + 898, copy.end(), b.begin() + at + 898));
  };
  same(table + 16, shape.dbCopy);
  same(backup.udbEnd - 65536, shape.sectorCopies[1]);
  EXPECT_TRUE(isFill(b, backup.udbEnd - 65536 + 2488, 65536 - 2488, 0xFF));
}

// The 8 MiB image's favourite table decodes to the groups of the list, 300 slots each.
TEST_F(AliLists, TheCompressedFavouriteTableDecodes) {
  fillAliSample(true);
  aliGen::Shape shape;
  shape.size = ALI_IMAGE_8MIB;
  const Bytes b = build(FMT_ALI_DTT, shape);
  ASSERT_FALSE(b.empty());
  const size_t sector = favSector(3);
  const size_t length = readField(b, sector + 6, 2, BE);
  const Bytes stored(b.begin() + sector + 8, b.begin() + sector + 4 + length);
  const std::string table = lzmaAloneDecode(stored, false);
  ASSERT_EQ(table.size(), 38528u) << table;
  const Bytes t(table.begin(), table.end());
  // Sport: Rai 1, Rai HD, Radio 1, Sky Cinema HD, Sky Radio; Cinéma: Sky Atlantic, Rai 1 T and the
  // last channel of Hot Bird's first transponder.
  EXPECT_EQ(le(t, 0, 4), 5u);
  EXPECT_EQ(le(t, 4, 4), 0x00200401u);
  EXPECT_EQ(le(t, 1204, 4), 3u);
  EXPECT_EQ(le(t, 1204 + 8, 4), 0x00100402u);  // behind the fake channel on the zone's first transponder
  EXPECT_TRUE(isFill(t, 1204 + 16, 38528 - 1204 - 16, 0x00));
  EXPECT_TRUE(isFill(b, sector + 4 + length, 2 * 65536 - 4 - length, 0xFF));
}

}  // namespace
