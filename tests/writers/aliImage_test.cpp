// Whole ALi images built from the sample list into synthetic backups: the two rebuilt chunks as
// golden dumps, their headers, leads and records read back field by field, the rest of the backup
// kept, and the room and sector edges.
#include <gtest/gtest.h>

#include <map>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/aliSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/ali/aliModel.h"

namespace {

struct Layout {
  const char *dir;
  int format;
  size_t size;
  bool zone;
  int sectorsBehind;  // favourite, (FF), system data
};
const Layout LAYOUTS[] = {{"ali", FMT_ALI, ALI_IMAGE_4MIB, false, 2},
                          {"ali_dtt", FMT_ALI_DTT, ALI_IMAGE_4MIB, true, 2},
                          {"ali_dtt_8mib", FMT_ALI_DTT, ALI_IMAGE_8MIB, true, 3},
                          {"fergus120", FMT_FERGUS120, ALI_IMAGE_4MIB, true, 2},
                          {"gm776", FMT_GM776, ALI_IMAGE_4MIB, false, 2}};

std::span<const uint8_t> part(const Bytes &b, size_t from, size_t to) {
  return std::span<const uint8_t>(b).subspan(from, to - from);
}

class AliImage : public testing::Test {
protected:
  void SetUp() override { setAliLoginSettings(); }

  // Builds the layout's image of the sample list into a backup of that shape; the refusals and notices
  // in messages.
  Bytes build(const Layout &l, aliGen::Shape shape = {}) {
    fillAliSample(l.zone);
    shape.size = l.size;
    backup = aliGen::make(shape);
    files = tryBuildFiles(l.format, backup.bytes, built);
    messages.clear();
    for (const auto &m : files.messages()) messages.push_back(m.notice.text);
    return imageOf(files);
  }

  aliGen::Image backup;
  FileSet files;
  bool built = false;
  std::vector<std::string> messages;
};

// The defaultdb and userdb chunks of each model and image size, byte for byte. The stored LZMA
// stream of the 8 MiB image depends on the encoder's version: its sector is checked by decoding.
TEST_F(AliImage, GoldenChunks) {
  for (const Layout &l : LAYOUTS) {
    const Bytes image = build(l);
    ASSERT_EQ(image.size(), l.size) << l.dir;
    EXPECT_TRUE(messages.empty()) << l.dir << ": " << messages[0];
    expectGolden(std::string("ali/") + l.dir + "/defaultdb.txt", hexDump(part(image, backup.ddbOffset, backup.udbOffset)));
    const size_t udb = backup.udbOffset, favSector = backup.udbEnd - size_t(l.sectorsBehind) * ALI_SECTOR;
    std::string userdb;
    if (l.size == ALI_IMAGE_8MIB) {
      userdb = hexDump(part(image, udb, favSector + 6)) + "the block length: 13 + the stream + 4\n" +
               hexDump(part(image, favSector + 8, favSector + 8 + 13), favSector + 8 - udb) +
               "the LZMA stream, then FF\n" +
               hexDump(part(image, favSector + ALI_SECTOR, backup.udbEnd), favSector + ALI_SECTOR - udb);
    } else {
      userdb = hexDump(part(image, udb, backup.udbEnd));
    }
    expectGolden(std::string("ali/") + l.dir + "/userdb.txt", userdb);
  }
}


uint64_t be(const Bytes &b, size_t at, size_t n) { return readField(b, at, n, BE); }
uint64_t le(const Bytes &b, size_t at, size_t n) { return readField(b, at, n, LE); }

struct Node {
  uint32_t id, addr;
};
// The node table that starts at marker.
std::vector<Node> nodeTable(const Bytes &b, size_t marker) {
  EXPECT_EQ(be(b, marker, 4), 0x0FF00FF0u);
  const size_t count = le(b, marker + 4, 2);
  std::vector<Node> nodes;
  for (size_t k = 0; k < count; k++)
    nodes.push_back({uint32_t(le(b, marker + 6 + 7 * k, 4)), uint32_t(le(b, marker + 10 + 7 * k, 3))});
  EXPECT_EQ(be(b, marker + 6 + 7 * count, 4), 0x78563412u);
  return nodes;
}

// Every node entry names a record that starts with its node id, and the records follow one
// another without gap, but for the FF that closes a userdb sector with fewer than 200 bytes left.
void expectRecordsWhereTheNodesSay(const Bytes &b, size_t base, const std::vector<Node> &nodes) {
  std::vector<Node> byAddr = nodes;
  std::sort(byAddr.begin(), byAddr.end(), [](const Node &x, const Node &y) { return x.addr < y.addr; });
  for (size_t k = 0; k < byAddr.size(); k++) {
    const Node &n = byAddr[k];
    ASSERT_EQ(le(b, base + n.addr, 4), n.id) << std::hex << "record at " << n.addr;
    if (k + 1 == byAddr.size()) break;
    const uint32_t next = n.addr + uint32_t(b[base + n.addr + 4]) + 4, following = byAddr[k + 1].addr;
    if (following == next) continue;
    const uint32_t sectorEnd = (next / 65536 + 1) * 65536;
    EXPECT_LT(sectorEnd - next, 200u) << std::hex << "gap behind " << n.addr;
    EXPECT_TRUE(isFill(b, base + next, sectorEnd - next, 0xFF));
    EXPECT_EQ(following, sectorEnd + 16) << std::hex << "record behind " << n.addr;
    EXPECT_EQ(b[base + sectorEnd + 3], sectorEnd / 65536 + 1);
  }
}

struct Model {
  int format;
  bool zone;
  const char *version, *userdbName, *userdbVersion;
  uint8_t favNamesFill;
  uint32_t sysTable;
};
const Model MODELS[] = {{FMT_ALI, false, "2.0", "userdb", "2.0", 0x00, 2288},
                        {FMT_ALI_DTT, true, "1.0.1", "userdb(64+64)", "1.0.1", 0x00, 1872},
                        {FMT_FERGUS120, true, "2.0", "userdb(64+64)", "2.2", 0xFF, 3712},
                        {FMT_GM776, false, "2.4", "userdb", "2.4", 0x00, 2504}};

TEST_F(AliImage, HeadersLeadsAndRecordsReadBack) {
  for (const Model &m : MODELS) {
    const Layout l{"", m.format, ALI_IMAGE_4MIB, m.zone, 2};
    const Bytes b = build(l);
    ASSERT_EQ(b.size(), ALI_IMAGE_4MIB);
    const size_t ddb = backup.ddbOffset, udb = backup.udbOffset;
    // Headers.
    EXPECT_EQ(be(b, ddb, 4), 0x03FC0100u);
    const uint64_t ddbLength = be(b, ddb + 4, 4);
    EXPECT_EQ(be(b, ddb + 8, 4), 0x20000u);
    EXPECT_EQ(readText(b, ddb + 12, 4), "NCRC");
    EXPECT_EQ(readText(b, ddb + 16, 16), "defaultdb(PRC)");
    EXPECT_EQ(readText(b, ddb + 32, 16), m.version);
    EXPECT_EQ(readText(b, ddb + 48, 16), "2026-12-14");
    EXPECT_TRUE(isFill(b, ddb + 64, 64, 0xFF));
    EXPECT_EQ(be(b, udb, 4), 0x04FB0100u);
    EXPECT_EQ(be(b, udb + 4, 4), 16u * 65536 + 112);
    EXPECT_EQ(be(b, udb + 8, 4), 0u);
    EXPECT_EQ(readText(b, udb + 16, 16), m.userdbName);
    EXPECT_EQ(readText(b, udb + 32, 16), m.userdbVersion);
    EXPECT_EQ(readText(b, udb + 48, 16), "2026-12-14");

    // The chain of the four table leads, which ends where the header's length says.
    const size_t lead1 = ddb + 128, marker = lead1 + 16;
    EXPECT_EQ(b[lead1], 1);
    const uint64_t next1 = be(b, lead1 + 4, 3);
    EXPECT_EQ(be(b, lead1 + 1, 3) + 16, next1);
    const std::vector<Node> ddbNodes = nodeTable(b, marker);
    const size_t lead2 = lead1 + next1;
    EXPECT_EQ(b[lead2], 2);
    EXPECT_EQ(be(b, lead2 + 1, 3), 582u);
    EXPECT_EQ(be(b, lead2 + 4, 3), 608u);
    EXPECT_TRUE(isFill(b, lead2 + 7, 9, m.favNamesFill));
    const size_t lead3 = lead2 + 608;
    EXPECT_EQ(b[lead3], 3);
    EXPECT_EQ(be(b, lead3 + 4, 3), m.sysTable);
    EXPECT_EQ(be(b, lead3 + 16, 4), 0x78563412u);
    const size_t lead4 = lead3 + m.sysTable;
    EXPECT_EQ(b[lead4], 4);
    EXPECT_EQ(be(b, lead4 + 1, 3), 25744u);
    EXPECT_EQ(be(b, lead4 + 4, 3), 0u);
    EXPECT_EQ(lead4 + 16 + 25744, ddb + 16 + ddbLength);
    EXPECT_TRUE(isFill(b, ddb + 16 + ddbLength, udb - ddb - 16 - ddbLength, 0xFF));

    // Records: the defaultdb's where its node table says, ending with the FF that closes the table.
    const size_t dbEnd = next1 - 16;
    expectRecordsWhereTheNodesSay(b, marker, ddbNodes);
    const std::vector<Node> udbNodes = nodeTable(b, udb + 128 + 16);
    expectRecordsWhereTheNodesSay(b, udb + 128, udbNodes);
    ASSERT_FALSE(ddbNodes.empty());
    EXPECT_EQ(ddbNodes[0].addr, 7 * ddbNodes.size() + 10);
    EXPECT_EQ(udbNodes[0].addr, 0x10010u);
    // Satellites and transponders are the same bytes in both chunks.
    ASSERT_GT(udbNodes.size(), ddbNodes.size());
    const size_t satsAndTps = udbNodes[ddbNodes.size()].addr - 0x10010;
    ASSERT_LE(udb + 128 + 0x10010 + satsAndTps, b.size());
    ASSERT_LE(marker + ddbNodes[0].addr + satsAndTps, b.size());
    EXPECT_EQ(Bytes(b.begin() + marker + ddbNodes[0].addr, b.begin() + marker + ddbNodes[0].addr + satsAndTps),
              Bytes(b.begin() + udb + 128 + 0x10010, b.begin() + udb + 128 + 0x10010 + satsAndTps));
    EXPECT_LT(ddbNodes[0].addr + satsAndTps, dbEnd + 1);
    EXPECT_GT(ddbNodes[0].addr + satsAndTps + 16, dbEnd);
    EXPECT_TRUE(isFill(b, marker + ddbNodes[0].addr + satsAndTps, dbEnd - ddbNodes[0].addr - satsAndTps, 0xFF));
    // The first record of each kind: Hot Bird, its first transponder, its first channel.
    const uint32_t hotBird = m.zone ? 0x00200000 : 0x00100000;
    EXPECT_EQ(ddbNodes[m.zone ? 1 : 0].id, hotBird);
    const size_t sat = marker + ddbNodes[m.zone ? 1 : 0].addr;
    EXPECT_EQ(le(b, sat + 5, 2), 130u);
    EXPECT_EQ(readText(b, sat + 31, 1), "H");
    const size_t satRecords = m.format == FMT_ALI_DTT ? 5 : m.zone ? 4 : 3;
    ASSERT_GT(ddbNodes.size(), satRecords);
    EXPECT_EQ(ddbNodes[satRecords].id, hotBird | 0x400);
    const size_t tp = marker + ddbNodes[satRecords].addr;
    EXPECT_EQ(le(b, tp + 5, m.format == FMT_ALI_DTT ? 4 : 2), 10719u);
    const Node &rai1 = udbNodes[ddbNodes.size()];
    EXPECT_EQ(rai1.id, hotBird | 0x401);
    const size_t ch = udb + 128 + rai1.addr;
    EXPECT_EQ(le(b, ch + 9, 2), 0x0D49u);
    EXPECT_EQ(le(b, ch + 13, 4), 1u);  // in the first favourite group
  }
}

// Without a DVB-T zone in the list the zone models still write their fixed satellites: ALI+DTT
// the DVB-T satellite first and the DVB-C one last, Ferguson 120 the DVB-T one.
TEST_F(AliImage, TheFixedSatellitesOfAListWithoutZone) {
  for (const auto &[format, fixed] : {std::pair{FMT_ALI_DTT, 2u}, std::pair{FMT_FERGUS120, 1u}}) {
    const Bytes b = build({"", format, ALI_IMAGE_4MIB, false, 2});
    ASSERT_EQ(b.size(), ALI_IMAGE_4MIB);
    const size_t marker = backup.ddbOffset + 128 + 16;
    const std::vector<Node> nodes = nodeTable(b, marker);
    const uint32_t sats = 3 + fixed;  // Hot Bird, Astra, Amos
    ASSERT_EQ(nodes.size(), sats + uint32_t(tpDB.count));
    EXPECT_EQ(nodes[0].addr, 7 * nodes.size() + 10);
    EXPECT_EQ(nodes[0].id, 0x00100000u);
    EXPECT_EQ(readText(b, marker + nodes[0].addr + 31, 1), "D");  // "DVB-T"
    EXPECT_EQ(nodes[1].id, 0x00200000u);
    EXPECT_EQ(nodes[sats - 1].id, sats << 20);
    // The last satellite record ends with "DVB-C", or with the list's last satellite, "Amos & Co Spacec".
    EXPECT_EQ(b[marker + nodes[sats].addr - 1], format == FMT_ALI_DTT ? 'C' : 'c');
  }
}

// WriteALI_DTT reads a backup of any size between 4 and 8 MiB as a 4 MiB image: the sector copy
// at 0x3F0000, 200 channels a group, the plain favourite table.
TEST_F(AliImage, WriteALIDTTTakesABackupBetweenTheSizesAsA4MiBImage) {
  aliGen::Shape shape;
  shape.sectorCopies = {aliGen::sysBlock(1856, 2)};
  const Layout l{"", FMT_ALI_DTT, 6u << 20, true, 2};
  const Bytes b = build(l, shape);
  ASSERT_EQ(b.size(), l.size);
  const size_t favSector = backup.udbEnd - 2 * ALI_SECTOR;
  EXPECT_EQ(be(b, favSector, 4), 0x55443031u);
  EXPECT_EQ(be(b, favSector + 6, 2), 0x6484u);
  EXPECT_EQ(be(b, favSector + ALI_SECTOR, 4), 0x78563412u);
  EXPECT_EQ(Bytes(b.begin() + favSector + ALI_SECTOR + 4, b.begin() + favSector + ALI_SECTOR + 390),
            Bytes(shape.sectorCopies[0].begin() + 4, shape.sectorCopies[0].begin() + 390));
}

// Everything before the defaultdb chunk and behind the userdb chunk is the backup's.
TEST_F(AliImage, TheBackupsOtherChunksAreKept) {
  aliGen::Shape shape;
  shape.chunksBefore = 9;
  shape.udbSectors = 14;
  shape.afterBytes = 0x20000;
  for (const Layout &l : LAYOUTS) {
    const Bytes b = build(l, shape);
    ASSERT_EQ(b.size(), l.size) << l.dir;
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + backup.ddbOffset, backup.bytes.begin())) << l.dir;
    EXPECT_TRUE(std::equal(b.begin() + backup.udbEnd, b.end(), backup.bytes.begin() + backup.udbEnd)) << l.dir;
    EXPECT_EQ(be(b, backup.udbOffset + 8, 4), 14u * 65536 + 128) << l.dir;  // its link to the chunk behind it
  }
}

// The new defaultdb chunk fits a room of exactly its size, without FF behind it; one byte less is
// no room.
TEST_F(AliImage, TheRoomsEdge) {
  for (const Layout &l : LAYOUTS) {
    const Bytes first = build(l);
    const uint32_t needed = uint32_t(16 + be(first, backup.ddbOffset + 4, 4));
    aliGen::Shape shape;
    shape.ddbRoom = needed;
    const Bytes exact = build(l, shape);
    ASSERT_EQ(exact.size(), l.size) << l.dir;
    EXPECT_EQ(be(exact, backup.ddbOffset + 8, 4), needed);
    EXPECT_EQ(be(exact, backup.ddbOffset + needed - 4, 4), 0x81818181u);
    EXPECT_EQ(be(exact, backup.ddbOffset + needed, 4), 0x04FB0100u);
    shape.ddbRoom = needed - 1;
    EXPECT_TRUE(build(l, shape).empty()) << l.dir;
    EXPECT_EQ(messages, std::vector<std::string>{langEnglish.imageFullErr}) << l.dir;
  }
}

// The records need W sectors; the old userdb must hold them, the favourite sector, the system-data
// sector (and in the 8 MiB mode the FF sector between them).
TEST_F(AliImage, TheUserdbMustHoldTheRecordSectors) {
  for (const Layout &l : LAYOUTS) {
    aliGen::Shape shape;
    shape.udbSectors = 2 + l.sectorsBehind;  // the sample's records fill sector 2
    const Bytes fits = build(l, shape);
    ASSERT_EQ(fits.size(), l.size) << l.dir;
    EXPECT_EQ(be(fits, backup.udbOffset + 128 + 2 * 65536, 4), 0x55443031u) << l.dir;  // "UD01" right behind
    shape.udbSectors--;
    EXPECT_TRUE(build(l, shape).empty()) << l.dir;
    EXPECT_EQ(messages, std::vector<std::string>{langEnglish.imageFullErr}) << l.dir;
  }
}

// An old userdb of 16 sectors whose records use sectors 1 to 4.
TEST_F(AliImage, TheUserdbSectorsInOrder) {
  for (const Layout &l : {LAYOUTS[1], LAYOUTS[2]}) {
    fillAliBigList(3, 20, 40);  // 2,400 channels: records in sectors 2 to 4
    aliGen::Shape shape;
    shape.size = l.size;
    backup = aliGen::make(shape);
    const Bytes b = imageOf(buildFiles(l.format, backup.bytes));
    ASSERT_EQ(b.size(), l.size);
    const size_t data = backup.udbOffset + 128;
    const auto sector = [&](int k) { return data + size_t(k - 1) * 65536; };
    for (int k = 2; k <= 4; k++) EXPECT_EQ(be(b, sector(k), 4), 0xF0C0FF00u + k) << k;
    const int favourite = l.size == ALI_IMAGE_8MIB ? 14 : 15;
    for (int k = 5; k < favourite; k++) EXPECT_EQ(be(b, sector(k), 4), 0xFFFCFFFFu) << k;
    EXPECT_EQ(be(b, sector(favourite), 4), 0x55443031u);
    if (l.size == ALI_IMAGE_8MIB) {
      EXPECT_TRUE(isFill(b, sector(15), 65536, 0xFF));
    }
    EXPECT_EQ(be(b, sector(16), 4), 0x78563412u);
    expectRecordsWhereTheNodesSay(b, data, nodeTable(b, data + 16));
  }
}

}  // namespace
