// The .ndf and Pvr writers as "Generate File" runs them: on their own thread, the Save dialog and
// the boxes answered by the driver. Their checks in the order and at the moment their formats
// give them, the warnings the job goes on after, and the written file with its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/shownPath.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/ndfReader.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"

namespace fs = std::filesystem;

namespace {

const char *const ERROR_WORD = " Error";
const char *const TOO_MANY_SAT = "Excessive number of satellites for this format.";
const char *const LIST_TYPE_ERR = "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists";
const char *const APP_ERROR = "Application Error!";
const char *const UNICABLE = "Satellite parameter not valid for this format (LNB: UNICABLE).";
const char *const SWITCH_WARNING = "Switch 1.0/1.1 is not supported. Will use the Switch 1.0 port.";

class BinaryJobs : public testing::Test {
protected:
  void SetUp() override {
    fillBinarySample(false);
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    cfgParam.exportTXT = 0;
    w.greyedAtBox.clear();
  }
  void answerBox(const std::string &match) { w.answerBox(match); }
  DWORD run(int format) { return w.runFormat(format); }
  bool nothingWritten() { return fs::is_empty(w.tmp); }

  WriterJobWindow w;
};

void addZone(int key) { addSat(SATTYPE_DTT, key, key, "DVB-T", "Italia", 0); }

// Refusals, each with its text, and whether the inputs were greyed when it showed. The SB-5
// family warns of the sample's DiSEqC 1.1 switches first, before the inputs are greyed.
TEST_F(BinaryJobs, Refusals) {
  struct Row {
    const char *what;
    int format;
    std::function<void()> setup;
    std::string text;
    bool greyed;
    const char *warning = nullptr;
    std::vector<std::string> more = {};  // refusals shown after the first, one box each
  };
  const Row rows[] = {
      {"Pvr-ST1, 65 satellites", FMT_PVR_ST1, [] { satDB.count = 65; }, std::string(TOO_MANY_SAT) + " (64 max)", false},
      {"Pvr-ST1, 2041 transponders", FMT_PVR_ST1, [] { Report.tp = 2041; },
       "Excessive number of transponders for this format. (2040 max)", false},
      {"Pvr-JS1, 4200 TV channels", FMT_PVR_JS1, [] { Report.tv = 4200 - Report.tvFake; },
       "Excessive number of TV channels for this format. (4199 max)", false},
      {"Pvr-JS1, 720 radio channels", FMT_PVR_JS1, [] { Report.radio = 720; },
       "Excessive number of RADIO channels for this format. (719 max)", false},
      {"Pvr-ST1, 17 favourite groups", FMT_PVR_ST1, [] { Report.favGrp = 17; },
       "Excessive number of favorite groups for this format. (16 max)", false},
      {"Pvr-ST1, a zone with bouquets as satellites", FMT_PVR_ST1, [] { cfgParam.list = LIST_BOU_AS_SAT; }, LIST_TYPE_ERR,
       false},
      {"Pvr-ST1, two zones", FMT_PVR_ST1, [] { addZone(9002); }, APP_ERROR, false},
      {"Pvr-JS1, two zones: after the greying", FMT_PVR_JS1, [] { addZone(9002); }, APP_ERROR, true},
      {"NDF SD, 62 satellites", FMT_NDF_SD, [] { satDB.count = 62; }, std::string(TOO_MANY_SAT) + " (61 max)", true},
      {"NDF SD, 10001 channels", FMT_NDF_SD, [] { Report.tv = 10001 - Report.tvFake - Report.radio; },
       "Excessive number of channels for this format. (10000 max)", true},
      {"NDF HD+DTT, 10001 channels", FMT_NDF_HD_DTT, [] { Report.tv = 10001 - Report.tvFake - Report.radio; },
       "Excessive number of channels for this format. (10000 max)", true},
      {"NDF HD, 17 favourite groups with bouquets as satellites", FMT_NDF_HD,
       [] {
         Report.favGrp = 17;
         cfgParam.list = LIST_BOU_AS_SAT;
       },
       "Excessive number of favorite groups for this format. (16 max)", true},
      {"NDF HD+DTT, 17 favourite groups", FMT_NDF_HD_DTT, [] { Report.favGrp = 17; },
       "Excessive number of favorite groups for this format. (16 max)", true},
      {"NDF SD, a Unicable LNB", FMT_NDF_SD, [] { satDB.item[2].lnb = LNB_UNICABLE; }, UNICABLE, true},
      {"NDF HD, a Unicable LNB on the zone", FMT_NDF_HD, [] { satDB.item[satDB.count].lnb = LNB_UNICABLE; }, UNICABLE,
       true},
      {"NDF HD, two zones", FMT_NDF_HD, [] { addZone(9002); }, APP_ERROR, true},
      {"NDF SD, two zones and a Unicable LNB: the Unicable check first", FMT_NDF_SD,
       [] {
         addZone(9002);
         satDB.item[1].lnb = LNB_UNICABLE;
       },
       UNICABLE, true},
      {"NDF HD+DTT, two zones and a Unicable LNB: the DVB-T rule first", FMT_NDF_HD_DTT,
       [] {
         addZone(9002);
         satDB.item[1].lnb = LNB_UNICABLE;
       },
       APP_ERROR, true},
      {"NDF HD+DTT, a zone with favourites as satellites", FMT_NDF_HD_DTT, [] { cfgParam.list = LIST_FAV_AS_SAT; },
       LIST_TYPE_ERR, true},
      {"NDF HD+DTT, 61 satellites and a zone", FMT_NDF_HD_DTT,
       [] {
         while (satDB.count < 62) addSat(SATTYPE_SAT, 5000 + satDB.count, 5000 + satDB.count, "More", "", 10);
       },
       std::string(TOO_MANY_SAT) + " (61 max)", true},
      {"SB-5, 33 satellites", FMT_SB5, [] { satDB.count = 33; }, std::string(TOO_MANY_SAT) + " (32 max)", false,
       SWITCH_WARNING},
      {"S2 HD, 1001 transponders", FMT_S2_HD, [] { tpDB.count = 1001; },
       "Excessive number of transponders for this format. (1000 max)", false, SWITCH_WARNING},
      {"HD-9090x, 5001 channels", FMT_HD9090X, [] { chDB.count = 5001; },
       "Excessive number of channels for this format. (5000 max)", false, SWITCH_WARNING},
      {"SB-5, 9 favourite groups", FMT_SB5, [] { favDB.count = 9; },
       "Excessive number of favorite groups for this format. (8 max)", false, SWITCH_WARNING},
      {"S2 HD, a Unicable LNB", FMT_S2_HD,
       [] {
         favDB.count = 8;
         satDB.item[2].lnb = LNB_UNICABLE;
       },
       UNICABLE, false, SWITCH_WARNING},
      {"HD-9090x, two zones: while building, after the greying", FMT_HD9090X,
       [] {
         favDB.count = 8;
         addZone(9002);
       },
       APP_ERROR, true, SWITCH_WARNING},
      {"SB-5, two zones and 33 satellites: the limit first", FMT_SB5,
       [] {
         addZone(9002);
         satDB.count = 33;
       },
       std::string(TOO_MANY_SAT) + " (32 max)", false, SWITCH_WARNING},
      {"Humax HNF, 33 satellites", FMT_HNF, [] { satDB.count = 33; }, std::string(TOO_MANY_SAT) + " (32 max)", true},
      {"Humax HNF, 3951 channels", FMT_HNF, [] { Report.tv = 3951 - Report.tvFake - Report.radio; },
       "Excessive number of channels for this format. (3950 max)", true},
      {"Humax HNF, 5 favourite groups", FMT_HNF, [] { Report.favGrp = 5; },
       "Excessive number of favorite groups for this format. (4 max)", true},
      {"Humax HNF, a Unicable LNB on the zone", FMT_HNF,
       [] {
         Report.favGrp = 4;
         satDB.item[satDB.count].lnb = LNB_UNICABLE;
       },
       UNICABLE, true},
      {"Humax HNF, two zones: while building", FMT_HNF,
       [] {
         Report.favGrp = 4;
         addZone(9002);
       },
       APP_ERROR, true},
      {"Humax HNF, two zones and a Unicable LNB: the Unicable check first", FMT_HNF,
       [] {
         Report.favGrp = 4;
         addZone(9002);
         satDB.item[1].lnb = LNB_UNICABLE;
       },
       UNICABLE, true},
      {"MV200HD, 101 satellites", FMT_MV200HD, [] { satDB.count = 101; }, std::string(TOO_MANY_SAT) + " (100 max)",
       false},
      {"MV300HD, 3001 transponders", FMT_MV300HD, [] { Report.tp = 3001; },
       "Excessive number of transponders for this format. (3000 max)", false},
      {"MV270HD, 3001 transponder records", FMT_MV270HD, [] { tpDB.count = 3001; },
       "Excessive number of transponders for this format. (3000 max)", false},
      {"MV200HD, 4701 channels", FMT_MV200HD, [] { Report.tv = 4701 - Report.tvFake - Report.radio; },
       "Excessive number of channels for this format. (4700 max)", false},
      {"MV300HD, 7634 channel records", FMT_MV300HD, [] { chDB.count = 7634; },
       "Excessive number of channels for this format. (7633 max)", false},
      {"MV270HD, 9 favourite groups", FMT_MV270HD, [] { Report.favGrp = 9; },
       "Excessive number of favorite groups for this format. (8 max)", false},
      {"MV200HD, a zone with bouquets as satellites", FMT_MV200HD,
       [] {
         Report.favGrp = 8;
         cfgParam.list = LIST_BOU_AS_SAT;
       },
       LIST_TYPE_ERR, false},
      {"MV300HD, two zones", FMT_MV300HD,
       [] {
         Report.favGrp = 8;
         addZone(9002);
       },
       APP_ERROR, false},
      {"MV270HD, a Unicable LNB on the zone", FMT_MV270HD,
       [] {
         Report.favGrp = 8;
         satDB.item[satDB.count].lnb = LNB_UNICABLE;
       },
       UNICABLE, false},
      // The positioner field holds 8 bits: a larger number is refused, satellite by satellite, where
      // a DiSEqC 1.2 motor turns to it; any other motor setting never reads it.
      {"MV200HD, positioners 256 and 999 on DiSEqC 1.2, 999 on USALS", FMT_MV200HD,
       [] {
         Report.favGrp = 8;
         satDB.item[2].diseqc = satDB.item[5].diseqc = MOTOR_12;
         satDB.item[3].diseqc = MOTOR_USALS;
         satDB.item[2].posId = 256;
         satDB.item[3].posId = satDB.item[5].posId = 999;
       },
       "Satellite parameter not valid for this format (sat n\xB0 2 - Positioner: 256).", false, nullptr,
       {"Satellite parameter not valid for this format (sat n\xB0 5 - Positioner: 999)."}},
      {"MV300HD, Unicable before the positioner", FMT_MV300HD,
       [] {
         Report.favGrp = 8;
         satDB.item[1].lnb = LNB_UNICABLE;
         satDB.item[2].diseqc = MOTOR_12;
         satDB.item[2].posId = 300;
       },
       UNICABLE, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    // A count raised past the sample's reaches blank records, whatever an earlier test left there.
    for (int s = satDB.count + 1; s < DBSAT_SLOTS; s++) satDB.item[s] = T_dbSatItem{};
    row.setup();
    std::vector<std::string> refusals{row.text};
    refusals.insert(refusals.end(), row.more.begin(), row.more.end());
    if (row.warning) answerBox(row.warning);
    for (const std::string &text : refusals) answerBox(text);
    EXPECT_EQ(run(row.format), 1u);
    EXPECT_EQ(w.status(0), ERROR_WORD);
    EXPECT_EQ(w.status(1), refusals.back());
    const auto boxes = w.ui.messageBoxes();
    const size_t first = row.warning ? 1 : 0;
    ASSERT_EQ(boxes.size(), first + refusals.size());
    if (row.warning) {
      EXPECT_EQ(boxes[0].text, row.warning);
    }
    for (size_t k = 0; k < refusals.size(); k++) {
      EXPECT_EQ(boxes[first + k].text, refusals[k]);
      EXPECT_EQ(boxes[first + k].caption, ERROR_WORD);
      EXPECT_EQ(boxes[first + k].type & MB_ICONMASK, UINT(MB_ICONERROR));
    }
    std::vector<bool> greyed(refusals.size(), row.greyed);
    if (row.warning) greyed.insert(greyed.begin(), false);
    EXPECT_EQ(w.greyedAtBox, greyed);
    EXPECT_TRUE(w.ui.fileDialogs().empty()) << "no Save dialog";
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_TRUE(nothingWritten());
    platform::headless().clear();
  }
}

// Lists at a limit, or past a limit the format has no reason for, are written.
TEST_F(BinaryJobs, ListsThatPass) {
  struct Row {
    const char *what;
    int format;
    std::function<void()> setup;
    std::vector<std::string> boxes;  // before the success box
  };
  const std::string warn5000 =
      "Warning!\r\nFor models: 1500, 2000 and 2100 (non plus) the maximum number of channels handled by the decoder is "
      "5000.";
  const Row rows[] = {
      {"Pvr-ST1 at every limit", FMT_PVR_ST1,
       [] {
         Report.tp = 2040;
         Report.tv = 4199 - Report.tvFake;
         Report.radio = 719;
         Report.favGrp = 16;
       },
       {}},
      {"Pvr-ST1, 40 favourite groups as satellites", FMT_PVR_ST1,
       [] {
         Report.favGrp = 40;
         cfgParam.list = LIST_FAV_AS_SAT;
         satDB.count--;  // no zone
       },
       {}},
      {"Pvr-JS1, a zone with bouquets as satellites: left out", FMT_PVR_JS1, [] { cfgParam.list = LIST_BOU_AS_SAT; }, {}},
      {"NDF SD, 5001 channels: a warning", FMT_NDF_SD, [] { Report.tv = 5001 - Report.tvFake - Report.radio; }, {warn5000}},
      {"NDF SD, 10000 channels", FMT_NDF_SD, [] { Report.tv = 10000 - Report.tvFake - Report.radio; }, {warn5000}},
      {"NDF HD, 10001 channels", FMT_NDF_HD, [] { Report.tv = 10001; }, {}},
      {"NDF HD+DTT, 10000 channels", FMT_NDF_HD_DTT, [] { Report.tv = 10000 - Report.tvFake - Report.radio; }, {}},
      {"NDF SD, 61 satellites with the zone", FMT_NDF_SD,
       [] {
         const T_dbSatItem zone = satDB.item[satDB.count--];
         while (satDB.count < 60) addSat(SATTYPE_SAT, 5000 + satDB.count, 5000 + satDB.count, "More", "", 10);
         satDB.item[++satDB.count] = zone;
       },
       {}},
      {"NDF HD, 17 favourite groups as satellites", FMT_NDF_HD,
       [] {
         Report.favGrp = 17;
         cfgParam.list = LIST_FAV_AS_SAT;
       },
       {}},
      {"Humax HNF at every limit", FMT_HNF,
       [] {
         Report.tv = 3950 - Report.tvFake - Report.radio;
         Report.favGrp = 4;
       },
       {}},
      {"Humax HNF, 5 favourite groups as satellites", FMT_HNF,
       [] {
         Report.favGrp = 5;
         cfgParam.list = LIST_FAV_AS_SAT;
       },
       {}},
      {"MV200HD at every limit, and the zone's positioner, which has no field", FMT_MV200HD,
       [] {
         Report.tp = 3000;
         Report.tv = 4700 - Report.tvFake - Report.radio;
         Report.favGrp = 8;
         satDB.item[satDB.count].posId = 999;
       },
       {}},
      {"MV270HD, 9 favourite groups as satellites", FMT_MV270HD,
       [] {
         Report.favGrp = 9;
         cfgParam.list = LIST_FAV_AS_SAT;
         satDB.count--;  // no zone
       },
       {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    SetUp();
    row.setup();
    w.ui.answerFileDialog(w.tmp + "/list.out");
    for (const std::string &box : row.boxes) answerBox(box);
    answerBox("written correctly");
    EXPECT_EQ(run(row.format), 0u) << w.status(1);
    const auto boxes = w.ui.messageBoxes();
    ASSERT_EQ(boxes.size(), row.boxes.size() + 1);
    for (size_t b = 0; b < row.boxes.size(); b++) {
      EXPECT_EQ(boxes[b].text, row.boxes[b]);
      EXPECT_EQ(boxes[b].caption, "Warning");
      EXPECT_EQ(boxes[b].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    }
    EXPECT_EQ(w.greyedAtBox, std::vector<bool>(row.boxes.size() + 1, true)) << "greyed until the success box is closed";
    EXPECT_TRUE(fs::exists(w.tmp + "/list.out"));
    EXPECT_TRUE(w.inputsRestored());
    platform::headless().clear();
  }
}

// Each writer through the window: the Save dialog as the format gives it, "Writing" and "Written"
// with the file's path, the file (the golden one but for the job's own time stamp), the report
// beside it, the closing box.
TEST_F(BinaryJobs, WritesTheFileAndItsReport) {
  struct Row {
    int format;
    const char *golden, *file, *ext, *defaultName;
    bool unicable;
    std::vector<std::pair<size_t, size_t>> stamp;  // the bytes printed from the time stamp
    const char *note;
  };
  const char *circular =
      "\r\nCircular polarisation was written as linear: right as vertical (13 V), left as horizontal (18 V).";
  const Row rows[] = {
      {FMT_PVR_ST1, "pvr_st1", "KVlistPvr-ST1.bin", "bin", "KVlistPvr-ST1-%Y%m%d.bin", true, {{16, 12}}, circular},
      {FMT_PVR_JS1, "pvr_js1", "KVlistPvr-JS1.bin", "bin", "KVlistPvr-JS1-%Y%m%d.bin", true, {{16, 12}}, circular},
      {FMT_NDF_SD, "ndf_sd", "KVlistNDF_SD.ndf", "ndf", "KVlistNDF_SD-%Y%m%d.ndf", false, {{9, 3}}, ""},
      {FMT_NDF_HD, "ndf_hd", "KVlistNDF_HD.ndf", "ndf", "KVlistNDF_HD-%Y%m%d.ndf", false, {{9, 3}}, ""},
      {FMT_NDF_HD_DTT, "ndf_hd_dtt", "KVlistNDF_HD_DTT.ndf", "ndf", "KVlistNDF_HD_DTT-%Y%m%d.ndf", false, {{9, 3}}, ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.golden);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    fillBinarySample(row.unicable);
    cfgParam.logFile = 1;
    const std::string path = w.tmp + "/list." + row.ext;
    w.ui.answerFileDialog(path);
    answerBox("written correctly");
    ShownHistory shown;
    ASSERT_EQ(run(row.format), 0u) << w.status(1);
    EXPECT_EQ(shown.words, (std::vector<std::string>{"Writing", "Written", "Message"}));
    EXPECT_EQ(shown.details,
              (std::vector<std::string>{shownPath(path), shownPath(path), "The file was written correctly."}));

    const auto dialogs = w.ui.fileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].title, "Save");
    EXPECT_TRUE(w.printedDuringRun(dialogs[0].initialFile, row.defaultName));
    EXPECT_EQ(dialogs[0].defaultExtension, row.ext);
    EXPECT_EQ(dialogs[0].filter, std::string("Files ") + row.ext + " (*." + row.ext + ")|*." + row.ext);
    EXPECT_EQ(dialogs[0].flags, 0x806u);

    std::string written = readFile(path);
    const std::string golden = readFile(goldenPath(std::string(row.golden) + "/" + row.file));
    ASSERT_FALSE(written.empty()) << path;
    ASSERT_EQ(written.size(), golden.size());
    const bool ndf = row.format != FMT_PVR_ST1 && row.format != FMT_PVR_JS1;
    // The .ndf checksum covers the stamp: it is checked on the file as written, and left out of
    // the comparison with the golden file, as the stamp is.
    if (ndf) {
      EXPECT_TRUE(readNdf(std::vector<uint8_t>(written.begin(), written.end()), row.format == FMT_NDF_HD_DTT).read);
    }
    for (const auto &[at, n] : row.stamp) written.replace(at, n, golden, at, n);
    if (ndf) written.back() = golden.back();
    EXPECT_EQ(written, golden);
    EXPECT_TRUE(fs::exists(w.tmp + "/list.log")) << "the report";
    const auto boxes = w.ui.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string("The file was written correctly.") + row.note);
    EXPECT_EQ(w.status(1), "The file was written correctly.");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_TRUE(w.inputsRestored());
    platform::headless().clear();
  }
}

// A group of more than 120 channels: the notice, then the file.
TEST_F(BinaryJobs, FavouriteGroupOverItsCap) {
  for (int n = 0; n < 121; n++) addFav(11, 1 + n % 14);
  const std::string notice =
      "Excessive number of favorite channels per group for this format. (120 max)\r\nWill be written to the first "
      "120 channels of the group: Sport";
  w.ui.answerFileDialog(w.tmp + "/list.ndf");
  answerBox("(120 max)");
  answerBox("written correctly");
  EXPECT_EQ(run(FMT_NDF_HD), 0u);
  const auto boxes = w.ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, notice);
  EXPECT_EQ(boxes[0].caption, "Warning");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
  const std::string bytes = readFile(w.tmp + "/list.ndf");
  EXPECT_EQ(readNdf(std::vector<uint8_t>(bytes.begin(), bytes.end()), false).groups[0].entries.size(), 120u);
}

// Records the download would not make are left out of the file and named in the closing box.
TEST_F(BinaryJobs, LeftOutRecordsInTheClosingBox) {
  for (int format : {FMT_NDF_SD, FMT_PVR_ST1}) {
    SCOPED_TRACE(format);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    SetUp();
    addOrphans();
    w.ui.answerFileDialog(w.tmp + "/list.out");
    answerBox("written correctly");
    EXPECT_EQ(run(format), 0u);
    const std::string text = w.ui.messageBoxes().back().text;
    EXPECT_NE(text.find("2 channels and 0 favourite entries were left out"), std::string::npos) << text;
    EXPECT_NE(text.find("1 transponders were left out: their satellite is missing from the list."), std::string::npos)
        << text;
    platform::headless().clear();
  }
}

}  // namespace
