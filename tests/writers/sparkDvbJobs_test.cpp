// The Spark and DVBViewer writer jobs as "Generate File" runs them: on their own thread, the
// dialogs answered by the driver, the controls, the folder and the FTP page read back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/codes.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/sparkDvbSample.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

class SparkDvbJobs : public testing::Test {
protected:
  void SetUp() override {
    fillSparkDvbSample();
    cfgParam.logFile = 0;
    cfgParam.exportTXT = 0;
  }
  // The one list folder the job made in the scratch folder.
  std::string listFolder(const char *prefix) {
    std::vector<std::string> made;
    for (const auto &e : fs::directory_iterator(w.tmp))
      if (e.is_directory()) made.push_back(e.path().filename());
    EXPECT_EQ(made.size(), 1u);
    if (made.size() != 1) return "";
    EXPECT_TRUE(
        std::regex_match(made[0], std::regex(std::string(prefix) + "_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << made[0];
    return w.tmp + "/" + made[0];
  }
  // DVBViewer refuses Unicable LNBs, which the sample holds for Spark.
  void withoutUnicable() {
    for (int s = 1; s <= satDB.count; s++)
      if (satDB.item[s].lnb == LNB_UNICABLE) satDB.item[s].lnb = LNB_UNIVERSAL;
  }
  void expectRefused(DWORD result, const std::string &text) {
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(w.status(0), " Error");
    EXPECT_EQ(w.status(1), text);
    const auto boxes = platform::headless().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_TRUE(fs::is_empty(w.tmp)) << "nothing written";
    EXPECT_TRUE(platform::headless().folderDialogs().empty());
  }
  WriterJobWindow w;
};

TEST_F(SparkDvbJobs, SparkWritesItsFolderWithTheReportBesideIt) {
  cfgParam.logFile = 1;
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("written correctly", IDOK);
  ASSERT_EQ(w.runFormat(FMT_SPARK), 0u) << w.status(1);
  const std::string folder = listFolder("KelvaroSpark");
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"sat.xml", "sat_t.xml", "tv_prog.xml", "radio_prog.xml",
                                                    "tv_fav.xml", "radio_fav.xml"}));
  EXPECT_TRUE(fs::is_regular_file(w.tmp + "/Ostravell.log")) << "the report lies in the chosen folder";
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_EQ(w.status(1), "The file was written correctly.");
  EXPECT_EQ(w.progress(), 100);
  EXPECT_TRUE(w.inputsRestored());
  // Handed over to the FTP page.
  EXPECT_EQ(w.handedOver(), folder);
  const std::vector<std::string> listed = w.handedOverFiles();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), namesIn(folder));
}

TEST_F(SparkDvbJobs, SparkRefusesMoreThanThirtyTwoGroupsAndTwoZones) {
  Report.favGrp = 32;
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("written correctly", IDOK);
  EXPECT_EQ(w.runFormat(FMT_SPARK), 0u) << "32 groups pass";

  fs::remove_all(w.tmp);
  fs::create_directory(w.tmp);
  platform::headless().clear();
  Report.favGrp = 33;
  platform::headless().answerMessageBox("favorite groups", IDOK);
  expectRefused(w.runFormat(FMT_SPARK), "Excessive number of favorite groups for this format. (32 max)");

  // A zone is fine with every list type; two are not.
  platform::headless().clear();
  Report.favGrp = favDB.count;
  cfgParam.list = LIST_FAV_AS_SAT;
  addSat(SATTYPE_DTT, 9002, 9002, "DVB-T 2", "Nord", 0);
  platform::headless().answerMessageBox("Application Error!", IDOK);
  expectRefused(w.runFormat(FMT_SPARK), "Application Error!");
}

TEST_F(SparkDvbJobs, DvbViewerWritesItsFolderWithoutHandOver) {
  withoutUnicable();
  cfgParam.logFile = 1;
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("written correctly", IDOK);
  ShownHistory shown;
  ASSERT_EQ(w.runFormat(FMT_DVBVIEWER), 0u) << w.status(1);
  // The bar moves within the files as their bytes go out, never back, and stands near 80 before
  // the end.
  ASSERT_GE(shown.progress.size(), 3u);
  EXPECT_EQ(shown.progress.front(), 0);
  EXPECT_TRUE(std::is_sorted(shown.progress.begin(), shown.progress.end()));
  EXPECT_TRUE(std::any_of(shown.progress.begin(), shown.progress.end(), [](int p) { return p > 0 && p < 20; }));
  EXPECT_EQ(shown.progress.back(), 100);
  EXPECT_GE(shown.progress[shown.progress.size() - 2], 75);
  EXPECT_LE(shown.progress[shown.progress.size() - 2], 80);
  const std::string folder = listFolder("KVlistDVBViewer");
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"channels.csv", "channels.dat", "favourites.xml", "Transponders",
                                                    "install.bat", "Ostravell.log"}));
  EXPECT_EQ(namesIn(folder + "/Transponders").size(), 18u);
  EXPECT_TRUE(fs::is_regular_file(folder + "/Transponders/DVBT_Italia.ini"));
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_EQ(w.progress(), 100);
  EXPECT_TRUE(w.inputsRestored());
  // No hand-over: the FTP page stays as it was.
  EXPECT_EQ(w.handedOver(), "");
}

TEST_F(SparkDvbJobs, DvbViewerRefusesUnicable) {
  platform::headless().answerMessageBox("UNICABLE", IDOK);
  expectRefused(w.runFormat(FMT_DVBVIEWER), "Satellite parameter not valid for this format (LNB: UNICABLE).");
}

// A run within the same second, which once stopped at the earlier run's "Transponders" and left
// its installer and report beside the new files, now replaces that folder whole.
TEST_F(SparkDvbJobs, DvbViewerRunInTheSameSecondReplacesTheEarlierFolder) {
  withoutUnicable();
  cfgParam.logFile = 1;
  HeldClock clock;
  for (int run = 0; run < 2; run++) {
    platform::headless().answerFolderDialog(w.tmp);
    platform::headless().answerMessageBox("written correctly", IDOK);
    ASSERT_EQ(w.runFormat(FMT_DVBVIEWER), 0u);
    const std::set<std::string> names = namesIn(w.tmp);
    ASSERT_EQ(names, std::set<std::string>{"KVlistDVBViewer_2031-10-26_02-30-15"}) << "run " << run;
    const fs::path folder = fs::path(w.tmp) / *names.begin();
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"channels.csv", "channels.dat", "favourites.xml",
                                                      "Transponders", "install.bat", "Ostravell.log"}));
    EXPECT_NE(readFile(folder / "install.bat"), "earlier");
    EXPECT_NE(readFile(folder / "Ostravell.log"), "earlier");
    EXPECT_EQ(namesIn(folder / "Transponders").size(), 18u);
    fs::remove(folder / "favourites.xml");
    for (const char *name : {"install.bat", "Ostravell.log", "channels.dat", "Transponders/extra.ini"})
      std::ofstream(folder / name) << "earlier";
  }
}

// A channel whose transponder is gone is left out of every file and counted in the closing box.
TEST_F(SparkDvbJobs, MissingRecordsAreCountedInTheClosingBox) {
  withoutUnicable();
  chDB.item[1].stpId = 77;  // Rai 1, a member of "Sport"
  for (int format : {FMT_SPARK, FMT_DVBVIEWER}) {
    SCOPED_TRACE(format);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    platform::headless().clear();
    platform::headless().answerFolderDialog(w.tmp);
    platform::headless().answerMessageBox("1 channels and 1 favourite entries were left out", IDOK);
    EXPECT_EQ(w.runFormat(format), 0u);
    const std::string folder = listFolder(format == FMT_SPARK ? "KelvaroSpark" : "KVlistDVBViewer");
    const std::string names =
        format == FMT_SPARK ? readFile(folder + "/tv_prog.xml") : readFile(folder + "/channels.csv");
    EXPECT_EQ(names.find("Rai 1\""), std::string::npos);
    EXPECT_EQ(names.find("\tRai 1\t"), std::string::npos);
  }
}

}  // namespace
