// The AZbox writer jobs as "Generate File" runs them: on their own thread with the command
// handler's parameter block, the folder dialog answered, the controls read back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/readFile.h"
#include "tests/writers/azboxFixture.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

const char *const ERROR_WORD = " Error";
const char *const TOO_MANY_SAT = "Excessive number of satellites for this format.";
const char *const TOO_MANY_TP = "Excessive number of transponders for this format.";

class WriteAzboxJob : public testing::Test {
protected:
  void SetUp() override {
    fillAzboxSample(true);
    cfgParam.logFile = 1;
    cfgParam.exportTXT = 0;
  }
  // The folders the job made in the scratch folder.
  std::vector<std::string> made() {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(w.tmp)) names.push_back(e.path().filename());
    return names;
  }
  DWORD run(int format) { return w.runFormat(format); }
  // A refusal: its box and status, the inputs back, and nothing written, not even the folder.
  void expectRefused(int format, const std::string &text) {
    w.ui.answerMessageBox(text, IDOK);
    EXPECT_EQ(run(format), 1u);
    EXPECT_EQ(w.status(0), ERROR_WORD);
    EXPECT_EQ(w.status(1), text);
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_TRUE(made().empty());
  }
  WriterJobWindow w;
};

struct Generation {
  int format;
  const char *prefix;
};

class WriteAzboxFolder : public WriteAzboxJob, public testing::WithParamInterface<Generation> {};

TEST_P(WriteAzboxFolder, WritesTheFolderAndHandsItToTheFtpPage) {
  const Generation &g = GetParam();
  for (bool withZone : {true, false}) {
    SCOPED_TRACE(withZone);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    fillAzboxSample(withZone);
    const FileSet expected = buildFiles(g.format);
    w.ui.answerFolderDialog(w.tmp);
    w.ui.answerMessageBox("written correctly", IDOK);
    ASSERT_EQ(run(g.format), 0u);

    ASSERT_EQ(made().size(), 1u);
    EXPECT_TRUE(std::regex_match(made()[0], std::regex(std::string(g.prefix) + "_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")));
    const std::string folder = w.tmp + "/" + made()[0];
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename());
    std::set<std::string> names = {"all_channel.dat", "DVBS.dat", "antenna_list.dat", "Ostravell.log"};
    if (withZone) names.insert("DVBTa.dat");
    EXPECT_EQ(written, names);
    for (const std::string &name : fileNames(expected)) EXPECT_EQ(readFile(folder + "/" + name), fileText(expected, name)) << name;

    EXPECT_EQ(w.status(0), "Message");
    EXPECT_EQ(w.status(1), "The file was written correctly.");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_EQ(w.handedOver(), folder);
    const std::vector<std::string> listed = w.handedOverFiles();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names);
  }
}

// The list folder's name as every folder writer takes it: a rerun within the same second replaces
// its folder whole; an hour later, on the clock that went back, that folder stays with the user's
// file in it and the list goes to the free name beside it.
TEST_P(WriteAzboxFolder, ReplacesOnlyItsOwnFolderOfAMomentAgo) {
  const Generation &g = GetParam();
  HeldClock clock;
  const std::string leaf = std::string(g.prefix) + "_2031-10-26_02-30-15", folder = w.tmp + "/" + leaf;
  const auto runAt = [&](time_t at, const std::string &box) {
    HeldClock::at = at;
    w.ui.answerFolderDialog(w.tmp);
    w.ui.answerMessageBox(box, IDOK);
    EXPECT_EQ(run(g.format), 0u);
  };
  runAt(HeldClock::autumnNight(), "written correctly");
  std::ofstream(folder + "/notes.txt") << "mine";
  runAt(HeldClock::autumnNight(), "written correctly");
  EXPECT_EQ(made(), std::vector<std::string>{leaf});
  EXPECT_FALSE(fs::exists(folder + "/notes.txt")) << "the folder of a moment ago is replaced whole";

  std::ofstream(folder + "/notes.txt") << "mine";
  runAt(HeldClock::autumnNight() + 3600, w.lang.folderBeside);
  EXPECT_EQ(readFile(folder + "/notes.txt"), "mine");
  EXPECT_EQ(w.handedOver(), folder + "_2");
  EXPECT_TRUE(fs::exists(folder + "_2/" + "all_channel.dat"));
  EXPECT_EQ(made().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Generations, WriteAzboxFolder,
                         testing::Values(Generation{FMT_AZBOX_0A, "KelvaroAZbox0A"}, Generation{FMT_AZBOX_09, "KelvaroAZbox09"}),
                         [](const auto &info) { return std::string(info.param.prefix).substr(7); });

// The satellite and terrestrial files move the bar byte by byte, each from 0; the others not.
TEST_F(WriteAzboxJob, ProgressFollowsTheSatelliteAndTerrestrialFiles) {
  const FileSet files = buildFiles(FMT_AZBOX_0A);
  for (const FileSet::Item *f : files.files()) {
    const bool moves = f->name == "DVBS.dat" || f->name == "DVBTa.dat";
    EXPECT_EQ(f->options.progress, moves ? ByteProgress::EVERY_BYTE : ByteProgress::NONE) << f->name;
    EXPECT_FALSE(f->options.announce) << f->name;
  }
  // Through the window: 0 before the build, "DVBS.dat" up to 99, "DVBTa.dat" from 0 again, 100.
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("written correctly", IDOK);
  ShownHistory shown;
  ASSERT_EQ(run(FMT_AZBOX_0A), 0u);
  EXPECT_EQ(shown.progress, (std::vector<int>{0, 99, 0, 99, 100}));
}

TEST_F(WriteAzboxJob, SatelliteLimitOfTheGroupLists) {
  cfgParam.list = LIST_BOU_AS_SAT;
  satDB.count--;  // no zone: list type 1 refuses one
  Report.satFake = 241;
  expectRefused(FMT_AZBOX_0A, std::string(TOO_MANY_SAT) + " (240 max)");

  Report.satFake = 240;
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("written correctly", IDOK);
  EXPECT_EQ(run(FMT_AZBOX_09), 0u);
}

TEST_F(WriteAzboxJob, DvbtZoneRules) {
  cfgParam.list = LIST_FAV_AS_SAT;
  expectRefused(FMT_AZBOX_09, "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists");
  cfgParam.list = LIST_BOU_AS_CH;
  listRecords::addSat(SATTYPE_DTT, 9002, 9002, "Zone 2", "There", 0);
  expectRefused(FMT_AZBOX_0A, "Application Error!");
}

// A satellite number beyond one byte, and more nodes than the receiver's tables hold, are
// refused before anything is written; the largest list of each passes.
TEST_F(WriteAzboxJob, NodeCapacities) {
  struct Case {
    int format;
    int satellites, transponders, nidsPerSatellite;
    const char *refusal;  // null: passes
  };
  const Case cases[] = {
      {FMT_AZBOX_0A, 125, 3000, 8, "(999 max)"},  // 1000 networks: every satellite with every id
      {FMT_AZBOX_0A, 37, 3000, 27, nullptr},      // 999 networks, 3000 transponders
      {FMT_AZBOX_0A, 37, 3001, 1, "(3000 max)"},
      {FMT_AZBOX_09, 37, 2999, 1, nullptr},
      {FMT_AZBOX_09, 37, 3000, 1, "(2999 max)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.transponders) + (c.format == FMT_AZBOX_0A ? " 0A" : " 09"));
    clearAzboxList();
    for (int s = 1; s <= c.satellites; s++) exampleSatellite(s);
    for (int t = 0; t < c.transponders; t++) {
      char nid[12];
      snprintf(nid, sizeof nid, "%04X", t % c.nidsPerSatellite);
      exampleTransponder(1 + t % c.satellites, nid);
    }
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    if (c.refusal) {
      expectRefused(c.format, std::string(TOO_MANY_TP) + " " + c.refusal);
    } else {
      w.ui.answerFolderDialog(w.tmp);
      w.ui.answerMessageBox("written correctly", IDOK);
      EXPECT_EQ(run(c.format), 0u);
    }
  }

  clearAzboxList();
  exampleSatellite(1).satKey = 256;
  expectRefused(FMT_AZBOX_0A, std::string(TOO_MANY_SAT) + " (255 max)");
}

TEST_F(WriteAzboxJob, CancelledFolderDialog) {
  w.ui.cancelFolderDialog();
  EXPECT_EQ(run(FMT_AZBOX_0A), 1u);
  EXPECT_TRUE(made().empty());
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(w.inputsRestored());
}

// A channel on no transponder of the list is left out and counted in the closing box.
TEST_F(WriteAzboxJob, ChannelOnNoTransponderIsCounted) {
  addAzCh({130, 130, 99, 10, 1, 0, CH_TV, 0, "Nowhere", "0777", "0100", "0100", "0100", "0", nullptr, 0, 0, 0, 0});
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("written correctly", IDOK);
  EXPECT_EQ(run(FMT_AZBOX_09), 0u);
  const auto boxes = w.ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("1 channels"), std::string::npos) << boxes[0].text;
}

}  // namespace
