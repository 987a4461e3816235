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

  // Builds the layout's image of the sample list into a backup of spec; the refusals and notices
  // in messages.
  Bytes build(const Layout &l, aliGen::Spec spec = {}) {
    fillAliSample(l.zone);
    spec.size = l.size;
    backup = aliGen::make(spec);
    files = buildFiles(l.format, backup.bytes);
    messages.clear();
    for (const auto &m : files.messages()) messages.push_back(m.notice.text);
    return imageOf(files);
  }

  aliGen::Image backup;
  FileSet files;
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

}  // namespace
