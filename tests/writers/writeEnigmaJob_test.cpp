// The Enigma writer jobs run as "Generate File" runs them: on their own thread with the command
// handler's parameter block, the folder dialog answered, the controls read back afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/codes.h"
#include "core/shownPath.h"
#include "platform/headlessHost.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> goldenNames(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(goldenPath(dir))) names.push_back(e.path().filename());
  return names;
}

// The closing lines carry the job's own time stamp; the golden files that of the sample.
std::string withSampleStamp(const std::string &content) {
  static const std::regex stamp("by Kelvaro Team - \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
  return std::regex_replace(content, stamp, "by Kelvaro Team - 2026-12-14 09:05:07");
}

class WriteEnigmaJob : public testing::Test {
protected:
  void SetUp() override {
    fillSampleList();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.e1Type = cfgParam.e2Type = CONTENT_FAV_BOU;
    cfgParam.logFile = 1;
    cfgParam.exportTXT = 0;
  }
  // The one folder the job made in the scratch folder.
  std::string listFolder(const char *prefix) {
    std::vector<std::string> made;
    for (const auto &e : fs::directory_iterator(w.tmp)) made.push_back(e.path().filename());
    EXPECT_EQ(made.size(), 1u);
    if (made.size() != 1) return "";
    EXPECT_TRUE(std::regex_match(made[0], std::regex(std::string(prefix) + "_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << made[0];
    return w.tmp + "/" + made[0];
  }
  void expectGoldenFolder(const std::string &folder, const char *golden) {
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename());
    std::set<std::string> expected;
    for (const std::string &name : goldenNames(golden)) {
      expected.insert(name);
      EXPECT_EQ(withSampleStamp(readFile(folder + "/" + name)), readFile(goldenPath(std::string(golden) + "/" + name)))
          << name;
    }
    expected.insert("Ostravell.log");
    EXPECT_EQ(written, expected);
  }
  WriterJobWindow w;
};

TEST_F(WriteEnigmaJob, Enigma2WritesTheFolderAndHandsItToTheFtpPage) {
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("written correctly", IDOK);
  ASSERT_EQ(w.runFormat(FMT_ENIGMA2), 0u);

  const std::string folder = listFolder("KelvaroE2");
  expectGoldenFolder(folder, "e2");
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_EQ(w.status(1), "The file was written correctly.");
  EXPECT_EQ(w.progress(), 100);

  EXPECT_EQ(w.handedOver(), folder);
  std::set<std::string> listed;
  for (const std::string &name : w.handedOverFiles()) listed.insert(name);
  EXPECT_TRUE(listed.count("lamedb") && listed.count("bouquets.tv") && listed.count("userbouquet.dbe07.tv"));
  EXPECT_EQ(listed.size(), goldenNames("e2").size() + 1);

  // The id repair stays in the shared table; a pair with one id set is left alone.
  EXPECT_STREQ(tpDB.item[3].nid, "0001");
  EXPECT_STREQ(tpDB.item[3].tid, "0001");
  EXPECT_STREQ(tpDB.item[10].nid, "0000");

  auto dialogs = platform::headless().folderDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Kelvaro TEAM\n\nChoose Destination Folder:");
  EXPECT_EQ(dialogs[0].flags, 0x45u);
  EXPECT_EQ(dialogs[0].preselected, fs::current_path().string());
}

// Enigma1 warns above 10000 channels (TV, fake and radio together) and still writes everything.
TEST_F(WriteEnigmaJob, Enigma1WarnsAboveTenThousandChannels) {
  for (int channels : {10000, 10001}) {
    SCOPED_TRACE(channels);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    fillSampleList();
    Report.tv = channels - Report.tvFake - Report.radio;
    platform::headless().clear();
    platform::headless().answerFolderDialog(w.tmp);
    if (channels > 10000) platform::headless().answerMessageBox("more than 10000 channels", IDOK);
    platform::headless().answerMessageBox("written correctly", IDOK);
    ASSERT_EQ(w.runFormat(FMT_ENIGMA1), 0u);
    expectGoldenFolder(listFolder("KelvaroE1"), "e1");
    auto boxes = platform::headless().messageBoxes();
    ASSERT_EQ(boxes.size(), channels > 10000 ? 2u : 1u);
    if (channels > 10000) {
      EXPECT_EQ(boxes[0].caption, "Warning");
    }
    EXPECT_EQ(boxes.back().caption, "Message");
  }
}

struct Refusal {
  const char *what;
  int list, zones;
  const char *text;
};

TEST_F(WriteEnigmaJob, DvbtRuleARefusesBeforeAnyDialog) {
  const Refusal cases[] = {
      {"zone with bouquets as satellites", LIST_BOU_AS_SAT, 1, "Incompatibility Selection DTT with Bouquet/Favorites"},
      {"zone with favourites as satellites", LIST_FAV_AS_SAT, 1, "Incompatibility Selection DTT with Bouquet/Favorites"},
      {"two zones", LIST_BOU_AS_CH, 2, "Application Error!"},
  };
  for (const Refusal &c : cases) {
    SCOPED_TRACE(c.what);
    fillSampleList();
    if (c.zones == 2) addSat(SATTYPE_DTT, 9002, 9002, "Zone 2", "There", 0);
    cfgParam.list = c.list;
    platform::headless().clear();
    platform::headless().answerMessageBox(c.text, IDOK);
    EXPECT_EQ(w.runFormat(FMT_ENIGMA2), 1u);
    EXPECT_EQ(w.status(0), " Error");
    EXPECT_EQ(w.status(1).rfind(c.text, 0), 0u);
    EXPECT_TRUE(fs::is_empty(w.tmp));
  }
}

TEST_F(WriteEnigmaJob, CancelledFolderDialogChangesNothing) {
  SendMessage(Widget.hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>("Before"));
  platform::headless().cancelFolderDialog();
  EXPECT_EQ(w.runFormat(FMT_ENIGMA2), 1u);
  EXPECT_EQ(w.status(0), "Before");
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_TRUE(platform::headless().messageBoxes().empty());
  EXPECT_EQ(w.handedOver(), "");
}

// The folder that cannot be made is named in an error box with the system's reason.
TEST_F(WriteEnigmaJob, FolderThatCannotBeCreatedIsAnError) {
  platform::headless().answerFolderDialog(w.tmp + "/no/such/folder");
  w.answerBox("No such file or directory");
  EXPECT_EQ(w.runFormat(FMT_ENIGMA2), 1u);
  EXPECT_EQ(w.status(0), " Error");
  EXPECT_EQ(w.status(1), "Unable to open file.");
  const auto boxes = platform::headless().messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(platform::withoutPathMarks(boxes[0].text).rfind("Unable to save file.\r\n" + w.tmp + "/no/such/folder/KelvaroE2_", 0), 0u) << boxes[0].text;
  EXPECT_TRUE(fs::is_empty(w.tmp));
}

// A report that cannot be written leaves the list written: the success box says which report
// failed, and the folder goes to the FTP page.
TEST_F(WriteEnigmaJob, ReportThatCannotBeWrittenLeavesTheListWritten) {
  snprintf(cfgParam.appName, sizeof cfgParam.appName, "no/such");
  platform::headless().answerFolderDialog(w.tmp);
  w.answerBox("could not be written");
  EXPECT_EQ(w.runFormat(FMT_ENIGMA2), 0u);
  const std::string folder = listFolder("KelvaroE2");
  EXPECT_TRUE(fs::exists(folder + "/lamedb"));
  const auto boxes = platform::headless().messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The file was written correctly.\r\nThe report " + shownPath(folder + "/no/such.log") + " could not be written.");
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_EQ(w.handedOver(), folder);
}

// A channel whose transponder is gone is left out and counted in the closing message.
TEST_F(WriteEnigmaJob, SkippedChannelsAreCountedInTheClosingMessage) {
  chDB.item[1].stpId = 77;
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("1 channels and 1 favourite entries were left out", IDOK);
  EXPECT_EQ(w.runFormat(FMT_ENIGMA2), 0u);
}

}  // namespace
