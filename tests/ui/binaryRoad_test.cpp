// The binary lists on the road through the real main window: the list downloaded from the test
// database, a format of each binary family chosen, "Generate File", the Save dialog answered, the
// success box, and the written file read back against the list tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.h"
#include "core/listTables.h"
#include "roadFixture.h"
#include "tests/writers/ndfReader.h"
#include "tests/writers/readField.h"

namespace {

// The road's two satellites ticked and their list downloaded, then written as `name` in a folder
// of its own; the file's bytes.
std::vector<uint8_t> writeDownloaded(int format, const char *name) {
  TempFolder out;
  RoadWindow w;
  if (!w.main) {
    ADD_FAILURE() << "no main window";
    return {};
  }
  w.tick(130);
  w.tick(192);
  w.download();
  if (testing::Test::HasFailure() || chDB.count == 0) {
    ADD_FAILURE() << "no list downloaded";
    return {};
  }
  w.generateFile(format, out.path + "/" + name);
  EXPECT_EQ(w.ui.messageBoxes().back().text, "The file was written correctly.") << "nothing left out";
  const std::string text = readFile(out.path + "/" + name);
  return std::vector<uint8_t>(text.begin(), text.end());
}

int channelsOfType(int type) {
  int n = 0;
  for (int c = 1; c <= chDB.count; c++) n += chDB.item[c].chType == type;
  return n;
}

TEST(BinaryRoad, ClarkeTechListFromTheServer) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([] {
    const NdfFile f = readNdf(writeDownloaded(FMT_NDF_SD, "list.ndf"), false);
    ASSERT_TRUE(f.read);
    EXPECT_EQ(f.header[8], 1) << "the SD list";
    EXPECT_EQ(f.names[0].name.substr(0, 3), std::string(satDB.item[1].name).substr(0, 3));
    EXPECT_EQ(f.transponders.size(), size_t(tpDB.count));
    EXPECT_EQ(f.channels.size(), size_t(chDB.count));
    for (size_t c = 0; c < f.channels.size(); c++)
      ASSERT_EQ(f.channels[c].sid, unsigned(strtol(chDB.item[c + 1].sid, nullptr, 16))) << c;
    ASSERT_EQ(f.groups.size(), 16u);
    EXPECT_EQ(f.groups[0].name, favDB.item[1].favName);
  });
}

TEST(BinaryRoad, PvrImageFromTheServer) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([] {
    const std::vector<uint8_t> b = writeDownloaded(FMT_PVR_ST1, "list.bin");
    ASSERT_EQ(b.size(), 336000u);
    EXPECT_EQ(readText(b, 0, 16), "WCXT6751CHAN0006");
    EXPECT_EQ(readField(b, 128 + 2, 2, LE), uint64_t(satDB.count));
    EXPECT_EQ(readText(b, 128 + 12 + 20, 24), std::string(satDB.item[1].name).substr(0, 24));
    EXPECT_EQ(readField(b, 8320 + 2, 2, LE), uint64_t(tpDB.count));
    EXPECT_EQ(readField(b, 73856 + 2, 2, LE), uint64_t(channelsOfType(CH_TV)));
    EXPECT_EQ(readField(b, 73856 + 12 + 2, 2, LE), unsigned(strtol(chDB.item[1].sid, nullptr, 16)));
    EXPECT_EQ(readField(b, 270464 + 2, 2, LE), uint64_t(channelsOfType(CH_RADIO)));
  });
}

}  // namespace
