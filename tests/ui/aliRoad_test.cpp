// The ALi formats through the main window: the list downloaded from the test database, "Generate
// File", the Open dialog answered with a synthetic backup and the Save dialog with a new name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/codes.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "roadFixture.h"
#include "tests/writers/aliImageGen.h"
#include "ui/jobStart.h"

namespace fs = std::filesystem;

namespace {

// The road's list: Hot Bird and Astra, with the DVB-T zone where the format takes one.
void onAliRoad(bool zone, const std::function<void(RoadWindow &, const std::string &dir)> &body) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([&] {
    setenv("OV_ALI_FTP_USER", "anonymous", 1);
    setenv("OV_ALI_FTP_PASSWORD", "40517263", 1);
    RoadWindow w;
    ASSERT_NE(w.main, nullptr);
    w.tick(130);
    w.tick(192);
    if (zone) {
      // The fixture's first zone stands for the test database's national zone.
      dttParam.item[1].satId = 200;
      int row = 1;
      while (row < satParam.count && satParam.item[row].type == SATTYPE_SAT) row++;
      w.page(PAGE_SAT_SETUP);
      ASSERT_TRUE(w.click(w.app.satButton[row]));
      ASSERT_TRUE(w.ui.choose(w.app.dtt.hwnd, 0));
      w.tick(200);
    }
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());
    TempFolder out;
    body(w, out.path);
  });
}

std::string writeBackup(const std::string &path, const Bytes &bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
  return readFile(path);
}

// "Generate File" for format with the Open dialog answered with backup and, when the job comes
// that far, the Save dialog with image; the last box shown.
platform::MessageBoxRequest generate(RoadWindow &w, int format, const std::string &backup, const std::string &image) {
  w.page(PAGE_GENERATE);
  EXPECT_TRUE(w.click(w.app.file[format])) << w.ui.dump();
  EXPECT_EQ(cfgParam.file, format);
  w.ui.answerFileDialog(backup);
  if (!image.empty()) w.ui.answerFileDialog(image);
  const size_t boxesBefore = w.ui.messageBoxes().size();
  w.ui.answerMessageBox("", IDOK);
  EXPECT_TRUE(w.click(w.app.generate));
  EXPECT_TRUE(w.ui.pumpUntil([&] { return w.ui.messageBoxes().size() > boxesBefore && !listJobRunning(); }, 20000,
                             "the writer's end"));
  return w.ui.messageBoxes().back();
}

}  // namespace

TEST(AliRoad, AnImageOfTheServersListWithItsZone) {
  onAliRoad(true, [](RoadWindow &w, const std::string &dir) {
    aliGen::Shape shape;
    shape.size = ALI_IMAGE_8MIB;
    const aliGen::Image backup = aliGen::make(shape);
    const std::string before = writeBackup(dir + "/backup.abs", backup.bytes);
    const platform::MessageBoxRequest box = generate(w, FMT_ALI_DTT, dir + "/backup.abs", dir + "/list.abs");
    EXPECT_EQ(box.type & MB_ICONMASK, UINT(MB_ICONINFORMATION)) << box.text;
    EXPECT_EQ(box.text, "The file was written correctly.");
    const std::string image = readFile(dir + "/list.abs");
    ASSERT_EQ(image.size(), ALI_IMAGE_8MIB);
    EXPECT_EQ(readFile(dir + "/backup.abs"), before);
    // The userdb node table: the fixed DVB-T and DVB-C satellites, the two list satellites, every
    // transponder and channel of the list.
    const size_t nodes = backup.udbOffset + 128 + 16;
    EXPECT_EQ(image.substr(nodes, 4), "\x0F\xF0\x0F\xF0");
    const size_t count = uint8_t(image[nodes + 4]) | uint8_t(image[nodes + 5]) << 8;
    EXPECT_EQ(count, size_t(4 + tpDB.count + chDB.count));
    EXPECT_EQ(image.substr(0, backup.ddbOffset), before.substr(0, backup.ddbOffset));
  });
}

TEST(AliRoad, AMalformedBackupEndsWithItsMessageAndNoFile) {
  onAliRoad(false, [](RoadWindow &w, const std::string &dir) {
    aliGen::Image backup = aliGen::make({});
    backup.bytes[backup.udbOffset + 1] = 0x00;
    const std::string before = writeBackup(dir + "/backup.abs", backup.bytes);
    const platform::MessageBoxRequest box = generate(w, FMT_GM776, dir + "/backup.abs", "");
    EXPECT_EQ(box.type & MB_ICONMASK, UINT(MB_ICONERROR));
    EXPECT_EQ(box.text.rfind("Unusable backup image: no userdb chunk (04 FB)", 0), 0u) << box.text;
    EXPECT_EQ(w.ui.fileDialogs().size(), 1u) << "no Save dialog";
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "the backup alone";
    EXPECT_EQ(readFile(dir + "/backup.abs"), before);
    EXPECT_TRUE(w.enabled(w.app.generate));
  });
}
