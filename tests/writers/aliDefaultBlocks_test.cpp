// The models' factory system-data blocks: their lengths, name slots, the bytes that differ
// between the two places, and the login fields that come from the settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/writers/readField.h"
#include "writers/ali/aliDefaultBlocks.h"

namespace {

const AliFtpLogin LOGIN{"anonymous", "40517263"};
const AliFtpLogin FERGUS_LOGIN{"anonymous", "qolim"};

struct Model {
  const AliModel *model;
  bool big;
  size_t length;
  int slotOffset, slotWidth;
  uint32_t tableSize;
  size_t sectorFill;
};
const Model MODELS[] = {
    {&ALI_MODEL, false, 2268, 326, 18, 2288, 63268},     {&ALI_DTT_MODEL, false, 1856, 390, 18, 1872, 63680},
    {&ALI_DTT_MODEL, true, 3056, 326, 33, 3072, 62480},  {&FERGUS120_MODEL, false, 3684, 1002, 36, 3712, 61852},
    {&GM776_MODEL, false, 2488, 322, 18, 2504, 63048},
};

const AliFtpLogin &loginOf(const AliModel *m) { return m == &FERGUS120_MODEL ? FERGUS_LOGIN : LOGIN; }

SysBlock block(const Model &m, bool forSector) {
  SysBlock b;
  std::string refusal;
  EXPECT_TRUE(defaultSysBlock(*m.model->layout(m.big).defaultBlock, forSector, loginOf(m.model), b, refusal)) << refusal;
  return b;
}

TEST(AliDefaultBlocks, RowsCoverEachBlockFromStartMarkToClosingMark) {
  for (const Model &m : MODELS) {
    const DefaultSysBlock &d = *m.model->layout(m.big).defaultBlock;
    int at = 0;
    for (const SysRow &row : d.rows) {
      EXPECT_EQ(row.at, at) << m.model->udbVersion;
      at += row.size;
    }
    const SysBlock b = block(m, false);
    ASSERT_EQ(b.bytes.size(), m.length) << m.model->udbVersion;
    EXPECT_EQ(at, int(m.length));
    EXPECT_EQ(b.slotOffset, m.slotOffset);
    EXPECT_EQ(b.slotWidth, m.slotWidth);
    EXPECT_EQ(Bytes(b.bytes.begin(), b.bytes.begin() + 4), (Bytes{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(Bytes(b.bytes.end() - 4, b.bytes.end()), (Bytes{0x21, 0x43, 0x65, 0x87}));
  }
}

TEST(AliDefaultBlocks, OnlyWriteALIDTTsBlocksDifferBetweenTheTwoPlaces) {
  for (const Model &m : MODELS) {
    const SysBlock table = block(m, false), sector = block(m, true);
    std::vector<size_t> differ;
    for (size_t i = 0; i < table.bytes.size(); i++)
      if (table.bytes[i] != sector.bytes[i]) differ.push_back(i);
    if (m.model != &ALI_DTT_MODEL) EXPECT_TRUE(differ.empty()) << m.model->udbVersion;
    else if (!m.big) {
      EXPECT_EQ(differ, std::vector<size_t>{9});
      EXPECT_EQ(table.bytes[9], 0x72);
      EXPECT_EQ(sector.bytes[9], 0x52);
    } else {
      EXPECT_EQ(differ, (std::vector<size_t>{2140, 2141}));
      EXPECT_EQ(Bytes(table.bytes.begin() + 2140, table.bytes.begin() + 2142), (Bytes{0x11, 0x60}));
      EXPECT_EQ(Bytes(sector.bytes.begin() + 2140, sector.bytes.begin() + 2142), (Bytes{0x01, 0x38}));
    }
  }
}

TEST(AliDefaultBlocks, PlacesTheLoginFromTheSettings) {
  struct Field {
    const AliModel *model;
    bool big;
    size_t user, password;
  };
  const Field fields[] = {{&ALI_MODEL, false, 1904, 1920},
                          {&ALI_DTT_MODEL, true, 2220, 2236},
                          {&FERGUS120_MODEL, false, 3156, 3172},
                          {&GM776_MODEL, false, 2072, 2088}};
  for (const Field &f : fields) {
    const AliFtpLogin login{"user-" + std::string(f.model->udbVersion), "abcde"};
    SysBlock b;
    std::string refusal;
    ASSERT_TRUE(defaultSysBlock(*f.model->layout(f.big).defaultBlock, false, login, b, refusal)) << refusal;
    std::string user(16, '\0'), password(16, '\0');
    user.replace(0, login.user.size(), login.user);
    password.replace(0, 5, "abcde");
    EXPECT_EQ(std::string(b.bytes.begin() + f.user, b.bytes.begin() + f.user + 16), user) << f.model->udbVersion;
    EXPECT_EQ(std::string(b.bytes.begin() + f.password, b.bytes.begin() + f.password + 16), password);
  }
}

TEST(AliDefaultBlocks, TheSearchingModelsFindTheSlotEndBehindTheirOwnSlots) {
  const uint8_t slotEnd[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
  for (const Model &m : {MODELS[1], MODELS[2]}) {
    const SysBlock b = block(m, false);
    const size_t at = m.slotOffset + 32 * m.slotWidth;
    EXPECT_TRUE(std::equal(slotEnd, slotEnd + 6, b.bytes.begin() + at)) << at;
  }
}

TEST(AliDefaultBlocks, WrittenIntoBothPlacesWithOnlyTheNameSlotsChangingWithTheGroups) {
  for (const Model &m : MODELS) {
    SysDataPlan plan;
    std::string refusal;
    ASSERT_TRUE(planSystemData(*m.model, m.big, {}, loginOf(m.model), plan, refusal)) << refusal;
    EXPECT_EQ(plan.tableSize, m.tableSize) << m.model->udbVersion;

    ByteImage none, five, sector;
    putSysTable(none, plan, {});
    putSysTable(five, plan, {"One", "Two", "Three", "Four", "A name of 21 chars..."});
    putSysSector(sector, plan, {});
    const Bytes noneBytes = finishedBytes(none), fiveBytes = finishedBytes(five), sectorBytes = finishedBytes(sector);
    ASSERT_EQ(noneBytes.size(), m.tableSize);
    ASSERT_EQ(fiveBytes.size(), m.tableSize);
    EXPECT_EQ(noneBytes[0], 0x03);
    EXPECT_TRUE(std::all_of(noneBytes.begin() + 16 + m.length, noneBytes.end(), [](uint8_t b) { return b == 0; }));
    const size_t slots = 16 + m.slotOffset, slotsEnd = slots + 32 * m.slotWidth;
    EXPECT_EQ(Bytes(noneBytes.begin(), noneBytes.begin() + slots), Bytes(fiveBytes.begin(), fiveBytes.begin() + slots));
    EXPECT_EQ(Bytes(noneBytes.begin() + slotsEnd, noneBytes.end()), Bytes(fiveBytes.begin() + slotsEnd, fiveBytes.end()));
    EXPECT_EQ(std::string(noneBytes.begin() + slots, noneBytes.begin() + slots + 12), "Fav Group 01");
    EXPECT_EQ(std::string(fiveBytes.begin() + slots + 4 * m.slotWidth, fiveBytes.begin() + slots + 4 * m.slotWidth + 18),
              std::string("A name of 21 char\0", 18));
    EXPECT_EQ(std::string(fiveBytes.begin() + slots + 5 * m.slotWidth, fiveBytes.begin() + slots + 5 * m.slotWidth + 12),
              "Fav Group 06");

    ASSERT_EQ(sectorBytes.size(), 65536u);
    EXPECT_EQ(size_t(std::count(sectorBytes.begin() + m.length, sectorBytes.end(), 0xFF)), m.sectorFill);
  }
}

}  // namespace
