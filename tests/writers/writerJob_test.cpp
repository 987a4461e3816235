// The frame routines on their own: limit checks, DVB-T rules, the list folder and its pre-clean,
// the Save dialog, file output failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/codes.h"
#include "platform/headlessHost.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"

namespace fs = std::filesystem;

namespace {

class WriterJobFrame : public testing::Test {
protected:
  // Runs after w is built, so every test starts from an empty list.
  void SetUp() override { clearList(); }
  WriterJobWindow w;
};

TEST_F(WriterJobFrame, LimitCheckPassesTheMaximumAndRefusesOneMore) {
  T_WriterJob job = w.job();
  // A count equal to the maximum passes without a box.
  EXPECT_TRUE(checkLimit(job, 64, 64, w.lang.tooManySat));
  EXPECT_TRUE(platform::headless().messageBoxes().empty());
  // The answer is queued before the call, because the box shows during checkLimit.
  platform::headless().answerMessageBox("satellites", IDOK);
  EXPECT_FALSE(checkLimit(job, 65, 64, w.lang.tooManySat));
  EXPECT_EQ(w.status(1), "Excessive number of satellites for this format. (64 max)");
  auto boxes = platform::headless().messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, " Error");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONERROR);
}

struct DttCase {
  DttRule rule;
  // zones is the number of DVB-T records added after the one satellite.
  int list, zones;
  const char *refusal;  // null: passes
};

TEST_F(WriterJobFrame, DvbtRules) {
  const char *listType = "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists";
  // Rule A takes a zone only in a list of bouquets as channels, rule B also with bouquets as
  // satellites, rule C refuses any zone; two zones are refused under A and B alike.
  const DttCase cases[] = {
      {DTT_RULE_A, LIST_BOU_AS_CH, 0, nullptr},          {DTT_RULE_A, LIST_BOU_AS_CH, 1, nullptr},
      {DTT_RULE_A, LIST_BOU_AS_SAT, 1, listType},        {DTT_RULE_A, LIST_BOU_AS_CH, 2, "Application Error!"},
      {DTT_RULE_B, LIST_BOU_AS_SAT, 1, nullptr},         {DTT_RULE_B, LIST_BOU_AS_CH, 2, "Application Error!"},
      {DTT_RULE_C, LIST_BOU_AS_CH, 0, nullptr},
      {DTT_RULE_C, LIST_BOU_AS_CH, 1, "Incompatibility Selection DTT for this format."},
  };
  for (const DttCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " list " << c.list << " zones " << c.zones);
    clearList();
    addSat(SATTYPE_SAT, 130, 130, "Sat", "13.0E", 130);
    // Zone keys run 9001, 9002 and so on, so the first zone is 9001.
    for (int z = 0; z < c.zones; z++) addSat(SATTYPE_DTT, 9001 + z, 9001 + z, "Zone", "Here", 0);
    cfgParam.list = c.list;
    platform::headless().clear();
    if (c.refusal) platform::headless().answerMessageBox(c.refusal, IDOK);
    T_WriterJob job = w.job();
    // Starts at -1, so the check shows that the key was set: 9001 with a zone, 0 without one.
    int zoneKey = -1;
    EXPECT_EQ(checkDttRule(job, c.rule, zoneKey), c.refusal == nullptr);
    if (!c.refusal) EXPECT_EQ(zoneKey, c.zones ? 9001 : 0);
    if (c.refusal) EXPECT_EQ(w.status(1), c.refusal);
  }
}

// A second run within the same second finds its list folder and clears the writer's files there.
TEST_F(WriterJobFrame, ExistingListFolderIsPrecleaned) {
  T_WriterJob job = w.job();
  char name[64];
  // The same name and stamp the job uses, so chooseListFolder finds this folder already there.
  strftime(name, sizeof name, "KelvaroE2_%Y-%m-%d_%H-%M-%S", &job.stamp);
  const std::string folder = w.tmp + "/" + name;
  fs::create_directory(folder);
  // keep.txt is not among the writer's files and must survive; "blacklist" is listed but absent,
  // which must not fail the pre-clean.
  for (const char *f : {"lamedb", "userbouquet.dbe07.tv", "keep.txt"}) std::ofstream(folder + "/" + f) << "old";
  platform::headless().answerFolderDialog(w.tmp);
  ASSERT_TRUE(chooseListFolder(job, "KelvaroE2", {"lamedb", "userbouquet.dbe07.tv", "blacklist"}));
  EXPECT_EQ(std::string(job.folder), folder);
  EXPECT_FALSE(fs::exists(folder + "/lamedb"));
  EXPECT_FALSE(fs::exists(folder + "/userbouquet.dbe07.tv"));
  EXPECT_TRUE(fs::exists(folder + "/keep.txt"));
  EXPECT_EQ(folderReportPath(job), folder + "/Ostravell.log");
}

TEST_F(WriterJobFrame, SaveDialogAndReportPath) {
  T_WriterJob job = w.job();
  platform::headless().answerFileDialog(w.tmp + "/list.hnf");
  ASSERT_TRUE(chooseSaveFile(job, "hnf", "KVlistHNF-20261214.hnf"));
  EXPECT_EQ(std::string(job.path), w.tmp + "/list.hnf");
  // The report takes the chosen path with .hnf swapped for .log.
  EXPECT_EQ(fileReportPath(job), w.tmp + "/list.log");
  auto d = platform::headless().fileDialogs();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(d[0].save);
  EXPECT_EQ(d[0].title, "Save");
  EXPECT_EQ(d[0].initialFile, "KVlistHNF-20261214.hnf");
  EXPECT_EQ(d[0].filter, "Files hnf (*.hnf)|*.hnf");
  EXPECT_EQ(d[0].defaultExtension, "hnf");
  EXPECT_EQ(d[0].flags, 0x806u);

  platform::headless().cancelFileDialog();
  EXPECT_FALSE(chooseSaveFile(job, "hnf", "KVlistHNF-20261214.hnf"));
  EXPECT_EQ(w.status(0), " Error");
  EXPECT_EQ(w.status(1), "Unable to open file.");
}

// A file that cannot be created, or whose bytes do not reach the disk, is a failure.
TEST_F(WriterJobFrame, FileOutputFailures) {
  T_WriterJob job = w.job();
  OutBuf content;
  content.add("data\n");
  // The first path fails on creation, since its parent folder is missing; /dev/full opens but
  // refuses every write.
  for (std::string path : {w.tmp + "/no/such/file", std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    // Part 0 is cleared so that the " Error" checked below comes from this call.
    SendMessage(Widget.hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_FALSE(writeOutFile(job, path.c_str(), content, true));
    EXPECT_EQ(w.status(0), " Error");
    EXPECT_EQ(w.status(1), "Unable to open file.");
  }
  const std::string good = w.tmp + "/good";
  EXPECT_TRUE(writeOutFile(job, good.c_str(), content, true));
  // On success the status shows "Written" and the path.
  EXPECT_EQ(w.status(0), "Written");
  EXPECT_EQ(w.status(1), good);
  EXPECT_EQ(readFile(good), "data\n");
}

}  // namespace

namespace {

// A file writer's bar moves while its one file is written, posted after each 100 bytes.
TEST_F(WriterJobFrame, FileWriterProgressFollowsTheBytes) {
  T_WriterJob job = w.job();
  OutBuf content;
  content.add(std::string(1050, 'x').c_str());
  const std::string path = w.tmp + "/list.bin";
  setProgress(job, 0);
  // With a total of 1050 the posts fall at 100, 200 … 1000 bytes: 1000 × 100 / 1050 gives 95.
  ASSERT_TRUE(writeOutFile(job, path.c_str(), content, false, content.size()));
  EXPECT_EQ(w.progress(), 95) << "1000 of 1050 bytes when last posted, truncated";
  // With a total of 1000 the last post is at 1000 of 1000, so 100.
  ASSERT_TRUE(writeOutFile(job, path.c_str(), content, false, 1000));
  EXPECT_EQ(w.progress(), 100);
  setProgress(job, 7);
  // Without a total the bar is not moved, so it stays at the 7 set before.
  ASSERT_TRUE(writeOutFile(job, path.c_str(), content, false));
  EXPECT_EQ(w.progress(), 7) << "folder writers set their own points";
}

}  // namespace
