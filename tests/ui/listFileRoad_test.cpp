// The road to the one-file binary lists, all through the main window: the list downloaded from
// the test database, then written as the SB-5 ".bin", the Humax ".hnf", the mVision ".udb" and the
// ST-5HD and Opticum ".cha", each where the Save dialog says, each file whole by its own checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/listTables.h"
#include "roadFixture.h"
#include "tests/core/lzhufDecoder.h"
#include "tests/writers/chaReader.h"
#include "tests/writers/readField.h"
#include "ui/jobStart.h"

namespace fs = std::filesystem;

namespace {

constexpr int JOB_WAIT_MS = 30000;

using Bytes = std::vector<uint8_t>;

Bytes fileBytes(const std::string &path) {
  const std::string s = readFile(path);
  return Bytes(s.begin(), s.end());
}

unsigned be(const Bytes &b, size_t at, int n) {
  unsigned v = 0;
  for (int k = 0; k < n; k++) v = v << 8 | b[at + size_t(k)];
  return v;
}

// "Generate File" for a file writer: the format chosen on its page, the Save dialog answered with
// path, every box with OK; the text of the last box.
std::string generateFile(RoadWindow &w, int format, const std::string &path) {
  w.page(PAGE_GENERATE);
  EXPECT_TRUE(w.click(w.app.file[format])) << w.ui.dump();
  EXPECT_EQ(cfgParam.file, format);
  w.ui.answerFileDialog(path);
  const size_t boxesBefore = w.ui.messageBoxes().size();
  w.ui.answerMessageBox("", IDOK);
  EXPECT_TRUE(w.click(w.app.generate));
  EXPECT_TRUE(w.ui.pumpUntil([&] { return w.ui.messageBoxes().size() > boxesBefore && !listJobRunning(); }, JOB_WAIT_MS,
                             "the writer's end"));
  const auto boxes = w.ui.messageBoxes();
  return boxes.empty() ? "" : boxes.back().text;
}

// The number of rows of a section of the Humax text.
size_t rowsOf(const std::string &text, const std::string &section) {
  size_t at = text.find(section + "\r\n"), rows = 0;
  if (at == std::string::npos) return 0;
  for (at = text.find("\r\n", at) + 2; at < text.size() && text[at] != '['; at = text.find("\r\n", at) + 2) rows++;
  return rows;
}

}  // namespace

TEST(ListFileRoad, FromTheServerToTheBinTheHnfTheUdbAndTheCha) {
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

    const std::string bin = out.path + "/list.bin";
    EXPECT_EQ(generateFile(w, FMT_SB5, bin), "The file was written correctly.");
    const Bytes sb5 = fileBytes(bin);
    ASSERT_GT(sb5.size(), 64u + 16 + 25);
    EXPECT_EQ(be(sb5, 0, 4), 0x55AA55AAu);
    EXPECT_EQ(be(sb5, 12, 4), sb5.size() - 64);
    uint16_t crc = 0;
    unsigned sum = 0;
    for (size_t i = 64; i < sb5.size(); i++) sum += sb5[i];
    for (size_t i = 64; i + 2 < sb5.size(); i++) {
      crc ^= sb5[i];
      for (int b = 0; b < 8; b++) crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    EXPECT_EQ(be(sb5, sb5.size() - 2, 2), crc);
    EXPECT_EQ(be(sb5, 6, 2), sum % 65536);
    EXPECT_EQ(sb5[64 + 16 + 25 + 5], satDB.count) << "one satellite record per list satellite";

    const std::string hnf = out.path + "/list.hnf";
    EXPECT_EQ(generateFile(w, FMT_HNF, hnf), "The file was written correctly.");
    const Bytes humax = fileBytes(hnf);
    ASSERT_GT(humax.size(), 8u);
    EXPECT_EQ(std::string(humax.begin(), humax.begin() + 4), "!HZL");
    const LzhufResult text = lzhufDecode(humax.data() + 4, humax.size() - 4);
    ASSERT_TRUE(text.ok) << text.error;
    const std::string rows(text.data.begin(), text.data.end());
    EXPECT_EQ(rowsOf(rows, "[ANTENNA]"), 32u);
    EXPECT_EQ(rowsOf(rows, "[TS]"), size_t(tpDB.count));
    EXPECT_EQ(rowsOf(rows, "[SERVICE]"), size_t(chDB.count));

    const std::string udb = out.path + "/list.udb";
    EXPECT_EQ(generateFile(w, FMT_MV200HD, udb), "The file was written correctly.");
    const Bytes mv = fileBytes(udb);
    ASSERT_EQ(mv.size(), 323584u);
    const size_t tvList = 0x3F000, radioList = 0x414BE;
    const unsigned tv = mv[tvList] | mv[tvList + 1] << 8, radio = mv[radioList] | mv[radioList + 1] << 8;
    EXPECT_EQ(int(tv + radio), chDB.count);
    EXPECT_EQ(be(mv, 0x49020, 2), 0xBA12u);

    // The ".cha" of both models: the header's model bytes, the body's length and CRC-32, every
    // channel and satellite.
    int satellites = 0;
    for (int sat = 1; sat <= satDB.count; sat++) satellites += satDB.item[sat].type == SATTYPE_SAT;
    struct Cha {
      int format;
      const char *file;
      unsigned modelBytes;
      uint32_t channelFile;
    };
    for (const Cha &m : {Cha{FMT_ST5HD, "/st5hd.cha", 0x031253, 300004}, Cha{FMT_OPTICUM9600, "/opticum.cha", 0x030673, 250004}}) {
      SCOPED_TRACE(m.file);
      const std::string path = out.path + m.file;
      EXPECT_EQ(generateFile(w, m.format, path), "The file was written correctly.");
      const Bytes cha = fileBytes(path);
      ASSERT_GT(cha.size(), 32u);
      EXPECT_EQ(be(cha, 8, 3), m.modelBytes);
      EXPECT_EQ(readField(cha, 16, 4, LE), cha.size() - 32);
      EXPECT_EQ(readField(cha, 24, 4, LE), uint64_t(zlibCrc32(path, 32)));
      const std::vector<ChaEntry> entries = chaEntries(cha);
      ASSERT_EQ(entries.size(), 6u);
      EXPECT_EQ(entries[1].length, m.channelFile);
      EXPECT_EQ(readField(entries[1].data, 0, 4, LE), uint64_t(chDB.count)) << "every channel, fake ones too";
      EXPECT_EQ(readField(entries[4].data, 0, 4, LE), uint64_t(satellites));
    }
  });
}
