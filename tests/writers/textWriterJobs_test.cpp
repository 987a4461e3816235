// The Neutrino, plain-text and 9701s writer jobs as "Generate File" runs them: on their own
// thread with the command handler's parameter block, the dialogs answered, the files and the
// controls read back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/codes.h"
#include "core/shownPath.h"
#include "core/workFolder.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

const char *const ERROR_WORD = " Error";
const char *const FILE_ERROR = "Unable to open file.";
const char *const REPORT_NAME = "Ostravell.log";

std::set<std::string> namesIn(const std::string &dir) {
  std::set<std::string> names;
  for (const auto &e : fs::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

void expectFilesLikeGolden(const std::string &dir, const std::string &golden, const std::set<std::string> &names) {
  for (const std::string &name : names)
    EXPECT_EQ(readFile(dir + "/" + name), readFile(goldenPath(golden + "/" + name))) << name;
}

class TextWriterJobs : public testing::Test {
protected:
  void SetUp() override {
    fillSampleList();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 1;
    cfgParam.exportTXT = 0;
  }
  // A box with the success text and nothing after it.
  void expectSuccess() {
    EXPECT_EQ(w.status(0), "Message");
    EXPECT_EQ(w.status(1), "The file was written correctly.");
    ASSERT_FALSE(w.ui.messageBoxes().empty());
    EXPECT_EQ(w.ui.messageBoxes().back().text, "The file was written correctly.");
    EXPECT_TRUE(w.inputsRestored());
  }
  WriterJobWindow w;
};

TEST_F(TextWriterJobs, NeutrinoWritesItsFolderAndHandsItToTheFtpPage) {
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("written correctly", IDOK);
  ShownHistory shown;
  ASSERT_EQ(w.runFormat(FMT_NEUTRINO_API3), 0u);

  const std::set<std::string> made = namesIn(w.tmp);
  ASSERT_EQ(made.size(), 1u);
  const std::string folder = w.tmp + "/" + *made.begin();
  EXPECT_TRUE(std::regex_match(*made.begin(), std::regex("KelvaroN3_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")));
  const std::set<std::string> files = {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"};
  std::set<std::string> withReport = files;
  withReport.insert(REPORT_NAME);
  EXPECT_EQ(namesIn(folder), withReport);
  expectFilesLikeGolden(folder, "neutrino", files);
  expectSuccess();
  EXPECT_EQ(w.progress(), 100);
  // However few of the files' words and points the job found time to show, the first file's
  // "Writing" shows at once, the last file's "Written" stands until the box, and the bar never
  // goes back.
  ASSERT_GE(shown.words.size(), 3u);
  EXPECT_EQ(shown.words.front(), "Writing");
  EXPECT_EQ(shown.details.front(), shownPath(folder + "/satellites.xml"));
  EXPECT_EQ(shown.words[shown.words.size() - 2], "Written");
  EXPECT_EQ(shown.details[shown.details.size() - 2], shownPath(folder + "/ubouquets.xml"));
  EXPECT_TRUE(std::is_sorted(shown.progress.begin(), shown.progress.end()));

  EXPECT_EQ(w.handedOver(), folder);
  const std::vector<std::string> listed = w.handedOverFiles();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), withReport);
}

// The zone of a list with bouquets as satellites is refused by DVB-T rule A before any dialog.
TEST_F(TextWriterJobs, NeutrinoRefusesAZoneInABouquetsAsSatellitesList) {
  cfgParam.list = LIST_BOU_AS_SAT;
  w.ui.answerMessageBox("Incompatibility Selection DTT", IDOK);
  EXPECT_EQ(w.runFormat(FMT_NEUTRINO_API3), 1u);
  EXPECT_EQ(w.status(0), ERROR_WORD);
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_TRUE(w.inputsRestored());
}

TEST_F(TextWriterJobs, NeutrinoCountsWhatItLeftOut) {
  chDB.item[1].stpId = 77;  // Rai 1, also the first entry of a favourite group
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("1 channels and 1 favourite entries were left out", IDOK);
  EXPECT_EQ(w.runFormat(FMT_NEUTRINO_API3), 0u);
}

// The three files go to the working folder as it was at start, replacing files of the same
// names, wherever the current folder has moved since; no report, the bar stays at 0.
TEST_F(TextWriterJobs, ExportWritesTheWorkingFolder) {
  setWorkFolder(w.tmp.c_str());
  fs::create_directory(w.tmp + "/elsewhere");
  fs::current_path(w.tmp + "/elsewhere");
  std::ofstream(w.tmp + "/Canali-DB.txt") << "an older export, longer than the new one" << std::string(4096, '.');
  w.ui.answerMessageBox("written correctly", IDOK);
  EXPECT_EQ(w.runFormat(FMT_EXPORT_TXT), 0u);
  setWorkFolder(".");
  const std::set<std::string> files = {"Canali-DB.txt", "Favoriti-DB.txt", "Frequenze-DB.txt"};
  std::set<std::string> withElsewhere = files;
  withElsewhere.insert("elsewhere");
  EXPECT_EQ(namesIn(w.tmp), withElsewhere);
  EXPECT_TRUE(fs::is_empty(w.tmp + "/elsewhere"));
  expectFilesLikeGolden(w.tmp, "txt", files);
  expectSuccess();
  EXPECT_EQ(w.progress(), 0);
  EXPECT_EQ(w.handedOver(), "");
}

// A file that cannot be created ends the job with the file error and a box naming it, never with
// the success box.
TEST_F(TextWriterJobs, ExportFileThatCannotBeCreatedIsTheFileError) {
  setWorkFolder(w.tmp.c_str());
  fs::create_directory(w.tmp + "/Favoriti-DB.txt");
  w.answerBox("Is a directory");
  const DWORD result = w.runFormat(FMT_EXPORT_TXT);
  setWorkFolder(".");
  expectWriteFailure(w, result, w.tmp + "/Favoriti-DB.txt", "Is a directory");
  EXPECT_EQ(w.ui.messageBoxes().size(), 1u);
}

TEST_F(TextWriterJobs, Nokia9701sSavesItsFileAndTheReport) {
  const std::string path = w.tmp + "/list.xch";
  w.ui.answerFileDialog(path);
  w.ui.answerMessageBox("written correctly", IDOK);
  ShownHistory shown;
  ASSERT_EQ(w.runFormat(FMT_NOKIA9701S), 0u);
  EXPECT_EQ(shown.words, (std::vector<std::string>{"Writing", "Written", "Message"}));
  EXPECT_EQ(shown.details,
            (std::vector<std::string>{shownPath(path), shownPath(path), "The file was written correctly."}));
  EXPECT_EQ(readFile(path), readFile(goldenPath("9701s/list.xch")));
  EXPECT_TRUE(fs::exists(w.tmp + "/list.log"));
  expectSuccess();
  EXPECT_EQ(w.progress(), 100);
  EXPECT_EQ(w.handedOver(), "") << "nothing is handed to the FTP page";

  const auto dialogs = w.ui.fileDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(std::regex_match(dialogs[0].initialFile, std::regex("KVlistN9701s-20\\d{6}\\.xch"))) << dialogs[0].initialFile;
  EXPECT_EQ(dialogs[0].filter, "Files xch (*.xch)|*.xch");
}

TEST_F(TextWriterJobs, Nokia9701sRefusesOtherListTypesBeforeBuilding) {
  cfgParam.list = LIST_FAV_AS_SAT;
  w.ui.answerMessageBox("List Type not allowed for this format.\n Use \"Bouquet as Channels\"", IDOK);
  EXPECT_EQ(w.runFormat(FMT_NOKIA9701S), 1u);
  EXPECT_EQ(w.status(0), ERROR_WORD);
  EXPECT_EQ(w.status(1), "List Type not allowed for this format.\n Use \"Bouquet as Channels\"");
  EXPECT_TRUE(w.ui.fileDialogs().empty());
  EXPECT_TRUE(w.inputsRestored());
}

TEST_F(TextWriterJobs, Nokia9701sCancelledSaveDialogWritesNothing) {
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.runFormat(FMT_NOKIA9701S), 1u);
  EXPECT_EQ(w.status(0), ERROR_WORD);
  EXPECT_EQ(w.status(1), FILE_ERROR);
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_TRUE(w.inputsRestored());
}

}  // namespace
