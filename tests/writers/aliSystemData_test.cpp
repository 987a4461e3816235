// Finding the system-data copies of a backup, the name slots of each, and what the two places of
// the new image carry.
#include <gtest/gtest.h>

#include "tests/writers/readField.h"
#include "tests/writers/aliImageGen.h"
#include "core/langTexts.h"
#include "writers//ali/aliDefaultBlocks.h"
#include "writers/ali/aliSystemData.h"

namespace {

using aliGen::Image;
using aliGen::Shape;
using aliGen::sysBlock;

// These pairs pass the checks that AFactoryBlockNeedsItsLoginSettings tests, so planSystemData
// accepts them for their models.
const AliFtpLogin LOGIN{"anonymous", "40517263"};
const AliFtpLogin FERGUS_LOGIN{"anonymous", "qolim"};
// Planted by withSlotEnd where the searching models look for the end of the name slots. The 32
// slots end at slotOffset + 32 * slotWidth, so an end at 966 gives 966 - 32 * 18 = 390.
const uint8_t SLOT_END[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};

// EXPECT rather than ASSERT lets the test continue with the refusal printed. big selects the 8 MiB
// layout for findSystemData.
SysDataCopies find(const AliModel &model, const Image &img, bool big = false) {
  AliChunks chunks{};
  std::string refusal;
  EXPECT_TRUE(locateAliChunks(model, {img.bytes.data(), img.bytes.size()}, chunks, langEnglish, refusal)) << refusal;
  return findSystemData(model, big, {img.bytes.data(), img.bytes.size()}, chunks);
}

// Takes the block by value and returns a changed copy. at + 6 must not pass the block's size.
Bytes withSlotEnd(Bytes block, size_t at) {
  std::copy(std::begin(SLOT_END), std::end(SLOT_END), block.begin() + at);
  return block;
}

TEST(AliSystemData, TheDatabaseCopyStandsBehindTheFirstTwoTables) {
  // Two values of the table's next field give the same copy and slots, so the lookup does not
  // depend on where that field points.
  for (uint32_t next : {0x400u, 0x1230u}) {
    Shape shape;
    shape.dbTableNext = next;
    shape.dbCopy = sysBlock(2268, 1);
    const SysDataCopies copies = find(ALI_MODEL, aliGen::make(shape));
    ASSERT_TRUE(copies.db.found);
    EXPECT_EQ(copies.db.bytes, shape.dbCopy);
    EXPECT_EQ(copies.db.slotOffset, 326);
    EXPECT_EQ(copies.db.slotWidth, 18);
    EXPECT_FALSE(copies.sector.found);
  }
}

TEST(AliSystemData, TheLastOfTheSectorCopiesIsKept) {
  Shape shape;
  // Three copies are written one after another, and only the third is expected back.
  shape.sectorCopies = {sysBlock(2268, 1), sysBlock(2268, 2), sysBlock(2268, 3)};
  const SysDataCopies copies = find(ALI_MODEL, aliGen::make(shape));
  ASSERT_TRUE(copies.sector.found);
  EXPECT_EQ(copies.sector.bytes, shape.sectorCopies[2]);
  EXPECT_FALSE(copies.db.found);
}

TEST(AliSystemData, TheSectorCopyEndsAtTheFirstClosingMarkFromDataOffset998) {
  Bytes block = sysBlock(2268, 1);
  // The mark lies before data offset 998, so the search skips it and the copy keeps its full 2,268
  // bytes.
  std::copy(std::begin(SYS_CLOSING_MARK), std::end(SYS_CLOSING_MARK), block.begin() + 500);
  Shape shape;
  shape.sectorCopies = {block};
  const SysDataCopies copies = find(ALI_MODEL, aliGen::make(shape));
  ASSERT_TRUE(copies.sector.found);
  EXPECT_EQ(copies.sector.bytes.size(), 2268u);
}

TEST(AliSystemData, WriteALIWidensTheSlotsWhenByte902IsSet) {
  Shape shape;
  shape.dbCopy = sysBlock(2268, 1);
  // Any nonzero byte at 902 switches to 36-byte slots. Slot 32 then ends at 326 + 32 * 36 = 1478,
  // and the bytes from there on must come through unchanged.
  shape.dbCopy[902] = 0x41;
  const SysDataCopies copies = find(ALI_MODEL, aliGen::make(shape));
  ASSERT_TRUE(copies.db.found);
  EXPECT_EQ(copies.db.slotWidth, 36);

  ByteImage out;
  putSysBlock(out, copies.db, {"News"});
  const Bytes b = finishedBytes(out);
  ASSERT_EQ(b.size(), 2268u);
  EXPECT_EQ(std::string(b.begin() + 326, b.begin() + 331), std::string("News\0", 5));
  EXPECT_EQ(std::string(b.begin() + 1442, b.begin() + 1454), "Fav Group 32");  // slot 32 at 326 + 31 * 36
  EXPECT_EQ(Bytes(b.begin() + 1478, b.end()), Bytes(shape.dbCopy.begin() + 1478, shape.dbCopy.end()));
  // The 322 bytes between the first four and the slots must also come through unchanged.
  EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 326), Bytes(shape.dbCopy.begin() + 4, shape.dbCopy.begin() + 326));
}

TEST(AliSystemData, TheSearchingModelsFindTheSlotsByTheirEndOrByTheCopysLength) {
  struct Case {
    const char *name;
    const AliModel *model;
    bool big;
    Bytes sector;
    int slotOffset;
  };
  // With a planted end the offset follows from 32 slots: 18-byte slots ending at 1000 give 1000 -
  // 576 = 424, and 36-byte slots ending at 2154 give 2154 - 1152 = 1002. Without the pattern the
  // offset comes from the copy's length, and lengths the model does not list fall back to one
  // fixed offset. Both 8 MiB cases get 326 whether or not the pattern is there.
  const Case cases[] = {
      {"ALI+DTT, slot end at 966", &ALI_DTT_MODEL, false, withSlotEnd(sysBlock(1856, 1), 966), 390},
      {"ALI+DTT, slot end at 1000", &ALI_DTT_MODEL, false, withSlotEnd(sysBlock(2300, 1), 1000), 424},
      {"ALI+DTT, 1856 without the pattern", &ALI_DTT_MODEL, false, sysBlock(1856, 1), 390},
      {"ALI+DTT, 1792 without the pattern", &ALI_DTT_MODEL, false, sysBlock(1792, 1), 326},
      {"ALI+DTT, 1872 without the pattern", &ALI_DTT_MODEL, false, sysBlock(1872, 1), 550},
      {"ALI+DTT, 2000 without the pattern", &ALI_DTT_MODEL, false, sysBlock(2000, 1), 390},
      {"ALI+DTT 8 MiB, 2000 without the pattern", &ALI_DTT_MODEL, true, sysBlock(2000, 1), 326},
      {"ALI+DTT 8 MiB, slot end at 1382", &ALI_DTT_MODEL, true, withSlotEnd(sysBlock(3056, 1), 1382), 326},
      {"ALI+DTT, 3684 is no length it knows", &ALI_DTT_MODEL, false, sysBlock(3684, 1), 390},
      {"Ferguson, 2080 without the pattern", &FERGUS120_MODEL, false, sysBlock(2080, 1), 614},
      {"Ferguson, 3620 without the pattern", &FERGUS120_MODEL, false, sysBlock(3620, 1), 1002},
      {"Ferguson, 3056 is no length it knows", &FERGUS120_MODEL, false, sysBlock(3056, 1), 1002},
      {"Ferguson, slot end at 2154", &FERGUS120_MODEL, false, withSlotEnd(sysBlock(3684, 1), 2154), 1002},
      {"GM776 does not search", &GM776_MODEL, false, withSlotEnd(sysBlock(2488, 1), 966), 322},
  };
  for (const Case &c : cases) {
    Shape shape;
    // The image size must match big, or the copies would sit where findSystemData does not look.
    shape.size = c.big ? ALI_IMAGE_8MIB : ALI_IMAGE_4MIB;
    shape.sectorCopies = {c.sector};
    const SysDataCopies copies = find(*c.model, aliGen::make(shape), c.big);
    ASSERT_TRUE(copies.sector.found) << c.name;
    EXPECT_EQ(copies.sector.slotOffset, c.slotOffset) << c.name;
  }
}

TEST(AliSystemData, FergusonFindsEachCopysSlotsOnItsOwn) {
  Shape shape;
  // A 1,856-byte sector copy gets 390 while the 3,620-byte database copy gets 1002 with 36-byte
  // slots, so each copy is measured by its own length.
  shape.sectorCopies = {sysBlock(1856, 1)};
  shape.dbCopy = sysBlock(3620, 2);
  const SysDataCopies copies = find(FERGUS120_MODEL, aliGen::make(shape));
  ASSERT_TRUE(copies.sector.found && copies.db.found);
  EXPECT_EQ(copies.sector.slotOffset, 390);
  EXPECT_EQ(copies.db.slotOffset, 1002);
  EXPECT_EQ(copies.db.slotWidth, 36);
}

TEST(AliSystemData, ACopyItCannotCarryOverCountsAsNotFound) {
  struct Case {
    const char *name;
    std::function<void(Shape &)> shape;
    std::function<void(Image &)> damage;
    bool dbFound, sectorFound;
  };
  const Case cases[] = {
      {"sector copy without a closing mark", [](Shape &s) { s.sectorCopies = {sysBlock(2268, 1)}; },
       [](Image &i) { std::fill(i.bytes.begin() + 0x3F0000 + 4, i.bytes.end(), 0x55); }, false, false},
      {"sector copy with its closing mark only before data offset 998",
       [](Shape &s) { s.sectorCopies = {sysBlock(900, 1)}; }, [](Image &) {}, false, false},
      {"sector copy too short for its name slots", [](Shape &s) { s.sectorCopies = {sysBlock(1000, 1)}; },
       [](Image &) {}, false, false},
      {"database copy running past its chunk", [](Shape &s) { s.dbCopy = sysBlock(2268, 1); },
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 736 + 0x400 + 1, 0x20000); }, false, false},
      {"database copy running past the image", [](Shape &s) { s.dbCopy = sysBlock(2268, 1); },
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 736 + 0x400 + 1, 0xFFFFFF); }, false, false},
      {"database copy whose lead leads outside the chunk", [](Shape &s) { s.dbCopy = sysBlock(2268, 1); },
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 132, 0xFFFFF0); }, false, false},
      {"database copy not ending with the closing mark", [](Shape &s) { s.dbCopy = sysBlock(2268, 1); },
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 736 + 0x400 + 1, 2200); }, false, false},
      {"database copy too short for its name slots", [](Shape &s) { s.dbCopy = sysBlock(905, 1); },
       [](Image &) {}, false, false},
      // At 906 bytes data byte 902 is the closing mark's first: 36-byte slots, too short again.
      {"database copy just long enough", [](Shape &s) { s.dbCopy = sysBlock(907, 1); }, [](Image &) {}, true, false},
      {"database copy longer than a sector", [](Shape &s) { s.dbCopy = sysBlock(65540, 1); s.ddbRoom = 0x30000; },
       [](Image &) {}, false, false},
  };
  for (const Case &c : cases) {
    Shape shape;
    // Each case builds a fresh shape and damages only the made image, so no case leaks into the
    // next.
    c.shape(shape);
    Image img = aliGen::make(shape);
    c.damage(img);
    const SysDataCopies copies = find(ALI_MODEL, img);
    EXPECT_EQ(copies.db.found, c.dbFound) << c.name;
    EXPECT_EQ(copies.sector.found, c.sectorFound) << c.name;
  }
}

TEST(AliSystemData, TheWalkOverLaterCopiesStopsAtTheEndOfTheImage) {
  // 28 copies of 2,268 bytes fill 63,504 bytes of the last sector; a 29th would end 236 bytes
  // past the image.
  Shape shape;
  // uint8_t is enough here, because k only counts to 28.
  for (uint8_t k = 1; k <= 28; k++) shape.sectorCopies.push_back(sysBlock(2268, k));
  Image img = aliGen::make(shape);
  const size_t last = 0x3F0000 + 28 * 2268;
  // The mark lies inside the image, so only the check against the copy's length can end the walk
  // at the 28th copy.
  std::copy(std::begin(SYS_START_MARK), std::end(SYS_START_MARK), img.bytes.begin() + last);
  const SysDataCopies copies = find(ALI_MODEL, img);
  ASSERT_TRUE(copies.sector.found);
  EXPECT_EQ(copies.sector.bytes, shape.sectorCopies[27]);
}

TEST(AliSystemData, EachPlaceTakesItsModelsSources) {
  struct Case {
    const char *name;
    const AliModel *model;
    bool db, sector;
    size_t tableLength, sectorLength;  // what each place carries, told apart by length
  };
  const Case cases[] = {
      {"ALI, both", &ALI_MODEL, true, true, 2300, 2400},
      {"ALI, database copy only: the sector gets the default", &ALI_MODEL, true, false, 2300, 2268},
      {"ALI, sector copy only: the table gets it too", &ALI_MODEL, false, true, 2400, 2400},
      {"GM776, database copy only", &GM776_MODEL, true, false, 2300, 2488},
      {"ALI+DTT, database copy only: the sector gets it too", &ALI_DTT_MODEL, true, false, 2300, 2300},
      {"Ferguson, database copy only", &FERGUS120_MODEL, true, false, 3684, 3684},
      {"Ferguson, none", &FERGUS120_MODEL, false, false, 3684, 3684},
      {"ALI+DTT, none", &ALI_DTT_MODEL, false, false, 1856, 1856},
  };
  for (const Case &c : cases) {
    SysDataCopies copies;
    // Lengths tell the sources apart: 2,300 or 3,684 for the database copy, 2,400 for the sector
    // copy, and any other length is a model's default block.
    const size_t dbLength = c.model == &FERGUS120_MODEL ? 3684 : 2300;
    // The slot offset comes from the model's own default block, so the copy matches what
    // planSystemData expects for that model.
    if (c.db) copies.db = {true, sysBlock(dbLength, 1), c.model->small.defaultBlock->slotOffset(), 18};
    if (c.sector) copies.sector = {true, sysBlock(2400, 2), 326, 18};
    SysDataPlan plan;
    std::string refusal;
    const AliFtpLogin &login = c.model == &FERGUS120_MODEL ? FERGUS_LOGIN : LOGIN;
    ASSERT_TRUE(planSystemData(*c.model, false, copies, login, plan, langEnglish, refusal)) << c.name << refusal;
    EXPECT_EQ(plan.table.bytes.size(), c.tableLength) << c.name;
    EXPECT_EQ(plan.sector.bytes.size(), c.sectorLength) << c.name;
  }
}

TEST(AliSystemData, TheTypeThreeTableOfACarriedBlockIsPaddedToSixteen) {
  // Only the sector copy found, of 2,300 bytes: length 2,300, next 2,320, four 00 behind it.
  SysDataCopies copies;
  copies.sector = {true, sysBlock(2300, 1), 326, 18};
  SysDataPlan plan;
  std::string refusal;
  ASSERT_TRUE(planSystemData(ALI_MODEL, false, copies, LOGIN, plan, langEnglish, refusal));
  EXPECT_EQ(plan.tableSize, 2320u);
  ByteImage out;
  putSysTable(out, plan, {});
  const Bytes b = finishedBytes(out);
  ASSERT_EQ(b.size(), 2320u);
  // The type byte 03 is followed by 24-bit big-endian values: 0x0008FC = 2300 and 0x000910 = 2320.
  // The 16-byte head plus 2,300 bytes is 2,316, padded up to 2,320.
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 16), (Bytes{0x03, 0x00, 0x08, 0xFC, 0x00, 0x09, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The copy's own last four bytes come first, then the four bytes of padding.
  EXPECT_EQ(Bytes(b.end() - 8, b.end()), (Bytes{0x21, 0x43, 0x65, 0x87, 0, 0, 0, 0}));

  ByteImage sector;
  putSysSector(sector, plan, {});
  const Bytes sectorBytes = finishedBytes(sector);
  ASSERT_EQ(sectorBytes.size(), 65536u);
  // Everything after the 2,300-byte copy up to the 64 KiB sector is FF.
  EXPECT_EQ(size_t(std::count(sectorBytes.begin() + 2300, sectorBytes.end(), 0xFF)), 65536u - 2300);
}

TEST(AliSystemData, AFactoryBlockNeedsItsLoginSettings) {
  struct Case {
    const AliModel *model;
    AliFtpLogin login;
    const char *message;  // empty: accepted
  };
  const Case cases[] = {
      {&ALI_MODEL, {"anonymous", "40517263"}, ""},
      // A Settings.ini older than the keys: the message says which is missing and where.
      {&ALI_MODEL, {"", "40517263"}, "The setting ALI_FTP_USER is missing from Settings.ini: the backup holds no "
                                     "settings of its own, and the receiver's factory settings written in their place "
                                     "need its FTP user."},
      {&ALI_MODEL, {"anonymous", ""}, "The setting ALI_FTP_PASSWORD is missing from Settings.ini"},
      {&FERGUS120_MODEL, {"anonymous", ""}, "The setting FERGUSON120_FTP_PASSWORD is missing from Settings.ini"},
      {&ALI_MODEL, {"anonymous", "0123456789abcdef"}, "ALI_FTP_PASSWORD must hold the receiver's factory FTP password: 1 to 15"},
      {&GM776_MODEL, {"anony\tmous", "x"}, "ALI_FTP_USER"},
      {&FERGUS120_MODEL, {"anonymous", "qolim"}, ""},
      {&FERGUS120_MODEL, {"anonymous", "qolim1"}, "FERGUSON120_FTP_PASSWORD must hold the receiver's factory FTP password: five lower-case letters"},
      {&FERGUS120_MODEL, {"anonymous", "Qolim"}, "FERGUSON120_FTP_PASSWORD"},
      {&FERGUS120_MODEL, {"", "qolim"}, "FERGUSON120_FTP_USER"},
      {&ALI_DTT_MODEL, {"", ""}, ""},  // the 4 MiB block has no login
  };
  for (const Case &c : cases) {
    SysDataPlan plan;
    std::string refusal;
    // An empty message means the plan must succeed. A nonempty message means it must be refused.
    EXPECT_EQ(planSystemData(*c.model, false, {}, c.login, plan, langEnglish, refusal), !*c.message) << c.message;
    // For accepted cases find("") returns 0, so this check passes. For refusals the message must
    // appear inside the refusal text.
    EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
  }
}

}  // namespace
