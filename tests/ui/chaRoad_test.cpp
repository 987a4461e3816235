// The road to the ".cha" lists through the main window: the list downloaded from the test
// database, then written for the ST-5HD and the Opticum TS9600 where the Save dialog says, each
// file whole: the header's length and CRC-32 those of its body, every channel and satellite in it.
#include <gtest/gtest.h>

#include <string>

#include "core/codes.h"
#include "core/listTables.h"
#include "roadFixture.h"
#include "tests/writers/chaReader.h"
#include "tests/writers/readField.h"

namespace {

constexpr size_t HEADER = 32;

}  // namespace

TEST(ChaRoad, FromTheServerToTheSt5hdAndTheOpticum) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([] {
    RoadWindow w;
    ASSERT_NE(w.main, nullptr);
    w.tick(130);
    w.tick(192);
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_GT(chDB.count, 0);
    TempFolder out;

    struct Model {
      int format;
      const char *file;
      uint64_t modelBytes;
      size_t channelFile;
    };
    for (const Model &m : {Model{FMT_ST5HD, "st5hd.cha", 0x031253, 300004},
                           Model{FMT_OPTICUM9600, "opticum.cha", 0x030673, 250004}}) {
      SCOPED_TRACE(m.file);
      const std::string path = out.path + "/" + m.file;
      w.generateFile(m.format, path);
      const std::string bytes = readFile(path);
      const std::span<const uint8_t> file(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
      ASSERT_GT(file.size(), HEADER);
      EXPECT_EQ(readField(file, 8, 3, BE), m.modelBytes);
      EXPECT_EQ(readField(file, 16, 4, LE), file.size() - HEADER);
      EXPECT_EQ(readField(file, 24, 4, LE), uint64_t(zlibCrc32(path, HEADER)));
      const std::vector<ChaEntry> entries = chaEntries(file);
      ASSERT_EQ(entries.size(), 6u);
      EXPECT_EQ(entries[1].length, m.channelFile);
      EXPECT_EQ(readField(entries[1].data, 0, 4, LE), uint64_t(chDB.count)) << "every channel, fake ones too";
      int satellites = 0;
      for (int s = 1; s <= satDB.count; s++) satellites += satDB.item[s].type == SATTYPE_SAT;
      EXPECT_EQ(readField(entries[4].data, 0, 4, LE), uint64_t(satellites));
    }
  });
}
