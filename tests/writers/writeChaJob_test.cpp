// The ".cha" writer jobs run as "Generate File" runs them: on their own thread with the command
// handler's parameter block, the Save dialog answered, the controls and the file read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/codes.h"
#include "tests/readFile.h"
#include "tests/writers/chaReader.h"
#include "tests/writers/chaSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/hexDump.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"

namespace fs = std::filesystem;

namespace {

const char *const ERROR_WORD = " Error";
constexpr uint32_t SATELLITE_ENTRY = 4;  // "/stb/data/sat.dat"

class WriteChaJob : public testing::Test {
protected:
  void SetUp() override {
    fillChaSample();
    // The eight favourite groups the file holds, which its golden file shows.
    favDB.count = Report.favGrp = 8;
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 1;
    cfgParam.exportTXT = 0;
  }
  // The job writes the golden file of its model to the path chosen, with the header's length and
  // CRC-32 those of the bytes behind it, and the report beside it.
  void expectWritten(int format, const char *golden, const char *defaultName) {
    const std::string path = w.tmp + "/chosen.cha";
    w.ui.answerFileDialog(path);
    w.answerBox("written correctly");
    ASSERT_EQ(w.runFormat(format), 0u);

    const std::string bytes = readFile(path);
    EXPECT_EQ(hexDump(bytes), readFile(goldenPath(golden)));
    const std::span<const uint8_t> file(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ASSERT_GT(file.size(), 32u);
    EXPECT_EQ(readField(file, 16, 4, LE), file.size() - 32);
    const long long crc = zlibCrc32(path, 32);
    ASSERT_GE(crc, 0) << "/usr/bin/python3 with zlib";
    EXPECT_EQ(readField(file, 24, 4, LE), uint64_t(crc));
    EXPECT_TRUE(fs::exists(w.tmp + "/chosen.log"));

    auto d = w.ui.fileDialogs();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].save);
    EXPECT_EQ(d[0].title, "Save");
    EXPECT_TRUE(w.printedDuringRun(d[0].initialFile, defaultName));
    EXPECT_EQ(d[0].filter, "Files cha (*.cha)|*.cha");
    EXPECT_EQ(d[0].defaultExtension, "cha");
    EXPECT_EQ(d[0].flags, 0x806u);
    EXPECT_EQ(w.status(0), "Message");
    EXPECT_EQ(w.status(1), "The file was written correctly.");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_EQ(w.greyedAtBox, std::vector<bool>{true});
    EXPECT_EQ(w.handedOver(), "") << "nothing is handed to the FTP page";
  }
  // Refused before the inputs were greyed, without a dialog or a file.
  void expectRefusedBeforeGreying(int format, const std::string &text) {
    w.answerBox(text);
    EXPECT_EQ(w.runFormat(format), 1u);
    EXPECT_EQ(w.status(0), ERROR_WORD);
    EXPECT_EQ(w.status(1), text);
    EXPECT_EQ(w.greyedAtBox, std::vector<bool>{false});
    EXPECT_TRUE(w.ui.fileDialogs().empty());
    EXPECT_TRUE(fs::is_empty(w.tmp));
    EXPECT_TRUE(w.inputsRestored());
    w.greyedAtBox.clear();
  }

  WriterJobWindow w;
};

TEST_F(WriteChaJob, St5hdWritesItsList) { expectWritten(FMT_ST5HD, "cha-st5hd.hexdump", "KVlistST5HD-%Y%m%d.cha"); }

TEST_F(WriteChaJob, OpticumWritesItsList) {
  expectWritten(FMT_OPTICUM9600, "cha-opticum.hexdump", "KVlistOpticumTs9600Prima-%Y%m%d.cha");
}

// The DVB-T zone of a list of bouquets as channels: the S-1 HD refuses it, the others write it;
// with bouquets as satellites rule A refuses it too, and a second zone in any list.
TEST_F(WriteChaJob, DvbtZoneRules) {
  expectRefusedBeforeGreying(FMT_S1HD, "Incompatibility Selection DTT for this format.");
  cfgParam.list = LIST_BOU_AS_SAT;
  expectRefusedBeforeGreying(FMT_ST4HD, "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists");
  expectRefusedBeforeGreying(FMT_OPTICUM9600,
                             "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists");
  cfgParam.list = LIST_BOU_AS_CH;
  addSat(SATTYPE_DTT, 9002, 9002, "DVB-T Two", "", 0);
  for (int format : {FMT_ST4HD, FMT_ST5HD, FMT_OPTICUM9600}) expectRefusedBeforeGreying(format, "Application Error!");
  expectRefusedBeforeGreying(FMT_S1HD, "Incompatibility Selection DTT for this format.");
}

// The checks in their order, each tested with every later one failing as well: transponders,
// channel records, favourite groups, the DVB-T rule, then the positioner slots.
TEST_F(WriteChaJob, ChecksInTheirOrder) {
  Report.tp = 16385;
  chDB.count = 6001;
  Report.favGrp = 9;
  addSat(SATTYPE_DTT, 9002, 9002, "DVB-T Two", "", 0);
  satDB.item[2].posId = 64;
  expectRefusedBeforeGreying(FMT_ST4HD, "Excessive number of transponders for this format. (16384 max)");
  Report.tp = 16384;
  expectRefusedBeforeGreying(FMT_ST4HD, "Excessive number of channels for this format. (6000 max)");
  chDB.count = 19;
  expectRefusedBeforeGreying(FMT_ST4HD, "Excessive number of favorite groups for this format. (8 max)");
  Report.favGrp = 8;
  expectRefusedBeforeGreying(FMT_ST4HD, "Application Error!");
  satDB.count--;
  expectRefusedBeforeGreying(FMT_ST4HD, "Satellite parameter not valid for this format (sat n\xB0 2 - Positioner: 64).");
}

// Each model offers its own default name in the Save dialog and writes its model bytes; the
// ST-4 HD writes the DVB-T zone of a list of bouquets as channels, the S-1 HD a list without one.
TEST_F(WriteChaJob, EachModelOffersItsNameAndWritesItsModel) {
  const struct {
    int format;
    const char *defaultName;
    unsigned modelBytes;
  } models[] = {
      {FMT_ST4HD, "KVlistST4HD-%Y%m%d.cha", 0x051254},
      {FMT_ST5HD, "KVlistST5HD-%Y%m%d.cha", 0x031253},
      {FMT_OPTICUM9600, "KVlistOpticumTs9600Prima-%Y%m%d.cha", 0x030673},
      {FMT_S1HD, "KVlistS1HD-%Y%m%d.cha", 0x071214},
  };
  for (const auto &m : models) {
    SCOPED_TRACE(m.defaultName);
    if (m.format == FMT_S1HD) satDB.count--;  // the zone, the last record
    const std::string path = w.tmp + "/" + std::to_string(m.format) + ".cha";
    w.ui.answerFileDialog(path);
    w.answerBox("written correctly");
    ASSERT_EQ(w.runFormat(m.format), 0u);
    ASSERT_FALSE(w.ui.fileDialogs().empty());
    EXPECT_TRUE(w.printedDuringRun(w.ui.fileDialogs().back().initialFile, m.defaultName));
    const std::string bytes = readFile(path);
    const std::span<const uint8_t> file(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ASSERT_GT(file.size(), 32u);
    EXPECT_EQ(readField(file, 8, 3, BE), m.modelBytes);
  }
}

// The channel check counts the records of the channel table: 5000 fit the Opticum, 5001 do not,
// whatever the report says; the ST models take 6000.
TEST_F(WriteChaJob, ChannelRecordsAreCheckedBeforeGreying) {
  chDB.count = 5001;
  expectRefusedBeforeGreying(FMT_OPTICUM9600, "Excessive number of channels for this format. (5000 max)");
  chDB.count = 6001;
  expectRefusedBeforeGreying(FMT_ST5HD, "Excessive number of channels for this format. (6000 max)");
}

TEST_F(WriteChaJob, MoreThanEightFavouriteGroupsAreRefusedUnlessTheyAreSatellites) {
  Report.favGrp = 9;
  expectRefusedBeforeGreying(FMT_ST4HD, "Excessive number of favorite groups for this format. (8 max)");
  cfgParam.list = LIST_FAV_AS_SAT;
  satDB.count--;  // without the zone, the last record, which list type 2 cannot hold
  w.ui.answerFileDialog(w.tmp + "/list.cha");
  w.answerBox("written correctly");
  EXPECT_EQ(w.runFormat(FMT_ST4HD), 0u);
}

// A positioner slot that the satellite record cannot hold is refused where a DiSEqC 1.2 motor
// turns to it, naming the satellite; 63 passes, and a Unicable LNB writes none. With any other
// motor setting the number, often left from an earlier set-up, is written as slot 0.
TEST_F(WriteChaJob, PositionerSlotBeyondTheFieldIsRefusedOnlyForDiseqc12) {
  satDB.item[1].posId = 63;
  satDB.item[15].posId = 99;  // Unicable
  satDB.item[2].posId = 64;   // DiSEqC 1.2
  expectRefusedBeforeGreying(FMT_ST5HD, "Satellite parameter not valid for this format (sat n\xB0 2 - Positioner: 64).");

  for (int motor : {MOTOR_OFF, MOTOR_USALS, MOTOR_12_USALS}) {
    SCOPED_TRACE(motor);
    satDB.item[2].diseqc = motor;
    const std::string path = w.tmp + "/" + std::to_string(motor) + ".cha";
    w.ui.answerFileDialog(path);
    w.answerBox("written correctly");
    ASSERT_EQ(w.runFormat(FMT_ST5HD), 0u);
    const std::string bytes = readFile(path);
    const std::vector<uint8_t> file(bytes.begin(), bytes.end());
    for (const ChaEntry &e : chaEntries(file)) {
      if (e.index != SATELLITE_ENTRY) continue;
      constexpr size_t RECORD = 40, WORD_C = 32;
      EXPECT_EQ(readField(e.data, 4 + RECORD * 1 + WORD_C, 4, LE) & 0x3F, 0u) << "the slot of the second satellite";
      EXPECT_EQ(readField(e.data, 4 + RECORD * 0 + WORD_C, 4, LE) & 0x3F, 63u) << "one that fits is written";
    }
  }
}

TEST_F(WriteChaJob, CancelledSaveDialogWritesNothing) {
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.runFormat(FMT_OPTICUM9600), 1u);
  EXPECT_EQ(w.status(0), ERROR_WORD);
  EXPECT_EQ(w.status(1), "Unable to open file.");
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_TRUE(w.inputsRestored());
}

// A group of more than 500 members is warned of before the Save dialog; the job goes on.
TEST_F(WriteChaJob, GroupOverFiveHundredMembersIsWarnedOf) {
  for (int m = 0; m < 501; m++) addFav(favDB.item[1].favId, 1 + m % 19);
  w.ui.answerMessageBox("Sport (max = 500)", IDOK);
  w.ui.answerFileDialog(w.tmp + "/list.cha");
  w.answerBox("written correctly");
  EXPECT_EQ(w.runFormat(FMT_ST5HD), 0u);
  auto boxes = w.ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Warning");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
}

}  // namespace
