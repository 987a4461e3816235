// The runner's ways out, on a small fake writer run as "Generate File" runs a writer: on its own
// thread, the driver answering the dialogs. Every row checks the result, the status bar and that
// the inputs are usable again; the boxes note whether the inputs were greyed while they showed.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/codes.h"
#include "core/formatText.h"
#include "core/shownPath.h"
#include "core/workFolder.h"
#include "platform/headlessHost.h"
#include "tests/fileSizeLimit.h"
#include "tests/readFile.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/runWriter.h"

namespace fs = std::filesystem;

namespace {

WriterForm fake;
std::function<bool(const ListView &, FileSet &)> fakeBuild;
int builds = 0;

bool buildFake(const ListView &list, FileSet &out) {
  builds++;
  return fakeBuild(list, out);
}

DWORD WriteFake(LPVOID fnData) { return runWriter(fake, fnData); }

ByteImage text(const char *s) {
  ByteImage b;
  b.add(s);
  return b;
}

// Two files with a progress point between them.
bool twoFiles(const ListView &, FileSet &out) {
  out.add("a.txt", text("A\n"), {.announce = true});
  out.progress(50);
  return out.add("b.txt", text("B\n"));
}

WriterForm folderForm() {
  return {.destination = Folder{.prefix = "KelvaroFake"},
          .files = {{"a.txt"}, {"b.txt"}, {"n%02d.bin", 3}, {"Sub/*"}},
          .build = buildFake};
}

// A file writer's one file.
bool oneFile(const ListView &, FileSet &out) { return out.add("list.bin", text("LIST")); }

WriterForm fileForm() {
  fakeBuild = oneFile;
  return {.destination = SaveFile{"bin", "KVlistFake-%Y%m%d.bin"}, .build = buildFake};
}

const char *const ERROR_WORD = " Error";
const char *const FILE_ERROR = "Unable to open file.";

class RunWriter : public testing::Test {
protected:
  void SetUp() override {
    clearList();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    cfgParam.exportTXT = 0;
    fake = folderForm();
    fakeBuild = twoFiles;
    builds = 0;
    w.greyedAtBox.clear();
  }
  void answerBox(const std::string &match) { w.answerBox(match); }
  // A row of a table starts on an empty folder and the fixture's list and forms.
  void freshRow() {
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    SetUp();
  }
  void setStatus(const char *word) { SendMessage(Widget.hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(word)); }
  // The list folder the job made, "" when none.
  std::string listFolder() {
    for (const auto &e : fs::directory_iterator(w.tmp))
      if (e.is_directory() && e.path().filename().string().rfind("KelvaroFake_", 0) == 0) return e.path();
    return "";
  }
  void expectRefused(DWORD result, const std::string &text) {
    expectRefusedWith(w, result, text);
    EXPECT_EQ(listFolder(), "") << "nothing written";
  }

  WriterJobWindow w;
};

// The thread procedure of a writer of several formats runs the form the job's format registered
// (the format jobs show each such form's own name); a format that none registered is refused,
// never written in another format's form.
TEST_F(RunWriter, AFormatWithoutARegisteredFormIsRefused) {
  cfgParam.file = -1;
  answerBox("Application Error!");
  expectRefused(w.run(runRegisteredWriter), "Application Error!");
  cfgParam.file = 0;
}

// Every count the limits test, at its maximum and one above.
TEST_F(RunWriter, EveryLimitPassesItsMaximumAndRefusesOneMore) {
  struct Row {
    Counted count;
    std::function<void(int)> set;
    const char *slotText;
  };
  const Row rows[] = {
      {SATELLITES, [](int n) { satDB.count = n; }, "Excessive number of satellites for this format."},
      {FAKE_SATELLITES, [](int n) { Report.satFake = n; }, "Excessive number of satellites for this format."},
      {TRANSPONDERS, [](int n) { Report.tp = n; }, "Excessive number of transponders for this format."},
      {TP_RECORDS, [](int n) { tpDB.count = n; }, "Excessive number of transponders for this format."},
      {CHANNELS, [](int n) { Report.tv = n - 2; Report.tvFake = Report.radio = 1; },
       "Excessive number of channels for this format."},
      {CH_RECORDS, [](int n) { chDB.count = n; }, "Excessive number of channels for this format."},
      {TV_CHANNELS, [](int n) { Report.tv = n - 1; Report.tvFake = 1; }, "Excessive number of TV channels for this format."},
      {RADIO_CHANNELS, [](int n) { Report.radio = n; }, "Excessive number of RADIO channels for this format."},
      {FAVOURITE_GROUPS, [](int n) { Report.favGrp = n; }, "Excessive number of favorite groups for this format."},
      {FAV_RECORDS, [](int n) { favDB.count = n; }, "Excessive number of favorite groups for this format."},
  };
  for (const Row &row : rows) {
    for (int n : {4, 5}) {
      SCOPED_TRACE(testing::Message() << "count " << row.count << " of " << n);
      freshRow();
      fake.limits = {{row.count, 4}};
      row.set(n);
      if (n == 4) {
        w.ui.answerFolderDialog(w.tmp);
        answerBox("written correctly");
        EXPECT_EQ(w.run(WriteFake), 0u);
        EXPECT_EQ(w.status(1), "The file was written correctly.");
        EXPECT_TRUE(w.inputsRestored());
      } else {
        const std::string text = std::string(row.slotText) + " (4 max)";
        answerBox(text);
        expectRefused(w.run(WriteFake), text);
        EXPECT_EQ(w.greyedAtBox, std::vector<bool>{true}) << "greyed first";
        EXPECT_EQ(builds, 0);
      }
      platform::headless().clear();
    }
  }
}

TEST_F(RunWriter, LimitsInTurnChecksFirstAndSkippedWithFavouritesAsSatellites) {
  fake.limits = {{SATELLITES, 2}, {FAVOURITE_GROUPS, 1, Limit::UNLESS_FAV_AS_SAT}, {RADIO_CHANNELS, 0}};
  fake.order = CHECKS_FIRST;
  Report.favGrp = 2;
  Report.radio = 1;
  answerBox("favorite groups");
  expectRefused(w.run(WriteFake), "Excessive number of favorite groups for this format. (1 max)");
  EXPECT_EQ(w.greyedAtBox, std::vector<bool>{false}) << "the checks come before the greying";

  platform::headless().clear();
  w.greyedAtBox.clear();
  cfgParam.list = LIST_FAV_AS_SAT;
  answerBox("RADIO");
  expectRefused(w.run(WriteFake), "Excessive number of RADIO channels for this format. (0 max)");
}

// The three DVB-T rules, with the checks and while building.
TEST_F(RunWriter, DvbtRules) {
  const char *listTypeErr = "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists";
  const char *appError = "Application Error!";
  const char *formatErr = "Incompatibility Selection DTT for this format.";
  struct Row {
    DttRule rule;
    int list, zones;
    const char *refusal;  // null: passes
  };
  const Row rows[] = {
      {DTT_RULE_A, LIST_BOU_AS_CH, 0, nullptr},       {DTT_RULE_A, LIST_BOU_AS_CH, 1, nullptr},
      {DTT_RULE_A, LIST_BOU_AS_SAT, 1, listTypeErr},  {DTT_RULE_A, LIST_FAV_AS_SAT, 2, listTypeErr},
      {DTT_RULE_A, LIST_BOU_AS_CH, 2, appError},      {DTT_RULE_B, LIST_BOU_AS_SAT, 1, nullptr},
      {DTT_RULE_B, LIST_BOU_AS_CH, 2, appError},      {DTT_RULE_C, LIST_BOU_AS_CH, 0, nullptr},
      {DTT_RULE_C, LIST_BOU_AS_CH, 1, formatErr},     {DTT_NONE, LIST_FAV_AS_SAT, 3, nullptr},
  };
  for (DttWhen when : {DTT_WITH_CHECKS, DTT_WHILE_BUILDING}) {
    for (const Row &row : rows) {
      SCOPED_TRACE(testing::Message() << "rule " << row.rule << " list " << row.list << " zones " << row.zones
                                      << (when == DTT_WHILE_BUILDING ? " while building" : ""));
      freshRow();
      fake.dtt = row.rule;
      fake.dttWhen = when;
      cfgParam.list = row.list;
      addSat(SATTYPE_SAT, 130, 130, "Sat", "13.0E", 130);
      for (int z = 0; z < row.zones; z++) addSat(SATTYPE_DTT, 9001 + z, 9001 + z, "Zone", "Here", 0);
      // A rule while building comes after the destination.
      if (!row.refusal || when == DTT_WHILE_BUILDING) w.ui.answerFolderDialog(w.tmp);
      answerBox(row.refusal ? row.refusal : "written correctly");
      const DWORD result = w.run(WriteFake);
      if (row.refusal) {
        EXPECT_EQ(result, 1u);
        EXPECT_EQ(w.status(1), row.refusal);
        EXPECT_EQ(builds, 0);
        EXPECT_TRUE(w.inputsRestored());
        EXPECT_TRUE(fs::is_empty(w.tmp)) << "the folder made before the build is gone with the run";
      } else {
        EXPECT_EQ(result, 0u);
      }
      platform::headless().clear();
    }
  }
}

// The frame's other ways out, each with its status and result.
TEST_F(RunWriter, CancelledFolderDialogChangesNothing) {
  setStatus("Before");
  w.ui.cancelFolderDialog();
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.status(0), "Before");
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(w.inputsRestored());
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_EQ(w.handedOver(), "");
}

// Every file or folder that cannot be written ends the job with the file error and a box that
// names it with the system's reason; a failed run leaves nothing behind, not even its temporary
// folder. A cancelled Save dialog is the file error without a box.
TEST_F(RunWriter, WritesThatFailAreNamedWithTheirReason) {
  struct Row {
    const char *what;
    std::function<void(WriterJobWindow &)> setup;
    std::function<std::string(WriterJobWindow &)> path;  // or its start, when it holds the time stamp
    const char *reason;  // null: no box
    bool fullDisk = false;
  };
  const Row rows[] = {
      {"a folder that cannot be made", [](WriterJobWindow &w) { w.ui.answerFolderDialog(w.tmp + "/no/such"); },
       [](WriterJobWindow &w) { return w.tmp + "/no/such/KelvaroFake_"; }, "No such file or directory"},
      // The folder fits the frame's 259 characters, the list folder in it does not.
      {"a list folder path longer than the frame's",
       [](WriterJobWindow &w) {
         const std::string deep = w.tmp + "/" + std::string(110, 'd') + "/" + std::string(110, 'e');
         fs::create_directories(deep);
         w.ui.answerFolderDialog(deep);
       },
       [](WriterJobWindow &w) { return w.tmp + "/" + std::string(110, 'd') + "/" + std::string(110, 'e') + "/"; },
       "File name too long"},
      {"a file of the list folder cut short, as on a full disk",
       [](WriterJobWindow &w) {
         fakeBuild = [](const ListView &, FileSet &out) {
           out.add("a.txt", text("A\n"));
           ByteImage b;
           b.fill(20000, 'b');
           return out.add("b.txt", std::move(b));
         };
         w.ui.answerFolderDialog(w.tmp);
       },
       [](WriterJobWindow &w) { return w.tmp + "/KelvaroFake_"; }, "File too large", true},
      {"a cancelled Save dialog",
       [](WriterJobWindow &w) {
         fake = fileForm();
         w.ui.cancelFileDialog();
       },
       nullptr, nullptr},
      {"a file over a folder of its name",
       [](WriterJobWindow &w) {
         fake = fileForm();
         fs::create_directory(w.tmp + "/list.bin");
         w.ui.answerFileDialog(w.tmp + "/list.bin");
         w.ui.answerMessageBox("already exists", IDYES);
       },
       [](WriterJobWindow &w) { return w.tmp + "/list.bin"; }, "Is a directory"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    freshRow();
    row.setup(w);
    const std::set<std::string> before = namesIn(w.tmp);
    if (row.reason) answerBox(row.reason);
    DWORD result;
    {
      std::optional<FileSizeLimit> fullDisk;
      if (row.fullDisk) fullDisk.emplace(10000);
      result = w.run(WriteFake);
    }
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(w.status(0), ERROR_WORD);
    EXPECT_EQ(w.status(1), FILE_ERROR);
    if (row.reason) {
      const auto boxes = w.ui.messageBoxes();
      ASSERT_FALSE(boxes.empty());
      const auto &box = boxes.back();
      const std::string start = std::string("Unable to save file.\r\n") + row.path(w);
      EXPECT_EQ(platform::withoutPathMarks(box.text).rfind(start, 0), 0u) << box.text;
      EXPECT_TRUE(box.text.ends_with(std::string("\r\n") + row.reason + ".")) << box.text;
      EXPECT_EQ(box.caption, ERROR_WORD);
      EXPECT_EQ(box.type & MB_ICONMASK, UINT(MB_ICONERROR));
    } else {
      EXPECT_TRUE(w.ui.messageBoxes().empty());
    }
    EXPECT_TRUE(w.inputsRestored());
    EXPECT_EQ(w.handedOver(), "");
    EXPECT_EQ(namesIn(w.tmp), before) << "nothing left of the run";
    platform::headless().clear();
  }
}

// A write cut short, as on a full disk (here the process's file size limit), leaves the chosen
// file as it was and nothing beside it.
TEST_F(RunWriter, AWriteCutShortKeepsTheOldFileWhole) {
  fake = fileForm();
  fakeBuild = [](const ListView &, FileSet &out) {
    ByteImage b;
    b.fill(20000, 'n');
    return out.add("list.bin", std::move(b));
  };
  const std::string path = w.tmp + "/list.bin";
  std::ofstream(path) << "old list";
  w.ui.answerFileDialog(path);
  w.ui.answerMessageBox("already exists", IDYES);
  answerBox("File too large");
  DWORD result;
  {
    const FileSizeLimit fullDisk(10000);
    result = w.run(WriteFake);
  }
  expectWriteFailure(w, result, path, "File too large");
  EXPECT_TRUE(readFile(path) == "old list") << "the old list, not the start of the new one";
  EXPECT_EQ(namesIn(w.tmp), std::set<std::string>{"list.bin"});
}

// A report that cannot be written leaves the list a success: the success box names the report,
// and the folder goes to the FTP page.
TEST_F(RunWriter, AReportThatCannotBeWrittenLeavesTheListWritten) {
  std::get<Folder>(fake.destination).handOver = true;
  cfgParam.logFile = 1;
  snprintf(cfgParam.appName, sizeof cfgParam.appName, "no/such");
  w.ui.answerFolderDialog(w.tmp);
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  const std::string folder = listFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(readFile(folder + "/a.txt"), "A\n");
  const auto boxes = w.ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The file was written correctly.\r\nThe report " + shownPath(folder + "/no/such.log") + " could not be written.");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_TRUE(w.inputsRestored());
  EXPECT_EQ(w.handedOver(), folder);
}

// The build refuses, cannot make a file's bytes, or names a file its form does not list: nothing
// is written, and a file writer shows no Save dialog. A file whose bytes failed is named in the box.
TEST_F(RunWriter, BuildRefusals) {
  struct Row {
    const char *what;
    std::function<bool(const ListView &, FileSet &)> build;
    const char *status1;
    std::string box;  // the error box's text; empty: status1
    enum { BOTH, FOLDER_WRITER, FILE_WRITER } writers = BOTH;  // a file writer's one file may have any name
  };
  const Row rows[] = {
      {"refusal", [](const ListView &l, FileSet &out) { return out.refuse(l.lang().appError); }, "Application Error!",
       ""},
      {"limit in the build",
       [](const ListView &, FileSet &out) { return out.limit(301, 300, "Excessive number of channels for this format."); },
       "Excessive number of channels for this format. (300 max)", ""},
      {"bytes that cannot be held",
       [](const ListView &, FileSet &out) {
         // Past the end of memory: the image fails without asking for the bytes, which a run
         // under a sanitizer would report rather than refuse.
         ByteImage huge = text("x");
         huge.fill(SIZE_MAX, 0);
         return out.add("a.txt", std::move(huge));
       },
       "Memory allocation Error.",
       "Memory allocation Error.\r\nThe file a.txt could not be made: its bytes do not fit in memory."},
      {"a value too wide for its field",
       [](const ListView &, FileSet &out) {
         ByteImage b;
         b.add("AB");
         b.put(U8, 300);
         return out.add("a.txt", std::move(b));
       },
       "Application Error!",
       "Application Error!\r\nThe file a.txt could not be made: a value does not fit its field (at byte 2)."},
      {"a name the form does not list",
       [](const ListView &, FileSet &out) { return out.add("n03.bin", text("x")); }, "Application Error!", "",
       Row::FOLDER_WRITER},
      {"a file outside its sub-folder",
       [](const ListView &, FileSet &out) { return out.add("Sub/../a.txt", text("x")); }, "Application Error!", "",
       Row::FOLDER_WRITER},
      {"two files for the one file of a file writer", twoFiles, "Application Error!", "", Row::FILE_WRITER},
  };
  for (bool fileWriter : {false, true}) {
    for (const Row &row : rows) {
      if (row.writers == (fileWriter ? Row::FOLDER_WRITER : Row::FILE_WRITER)) continue;
      SCOPED_TRACE(testing::Message() << row.what << (fileWriter ? " (file writer)" : ""));
      freshRow();
      if (fileWriter) fake = fileForm();
      fakeBuild = row.build;
      if (!fileWriter) w.ui.answerFolderDialog(w.tmp);
      const std::string box = row.box.empty() ? row.status1 : row.box;
      answerBox(box);
      EXPECT_EQ(w.run(WriteFake), 1u);
      EXPECT_EQ(w.status(0), ERROR_WORD);
      EXPECT_EQ(w.status(1), row.status1);
      const auto boxes = w.ui.messageBoxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, box);
      EXPECT_EQ(boxes[0].caption, ERROR_WORD);
      EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
      EXPECT_TRUE(w.inputsRestored());
      EXPECT_TRUE(w.ui.fileDialogs().empty());
      EXPECT_TRUE(fs::is_empty(w.tmp)) << "nothing written, no folder left";
      platform::headless().clear();
    }
  }
}

// Warnings show where they belong and the job goes on; notes close the success box.
TEST_F(RunWriter, WarningsAndNotes) {
  cfgParam.logFile = 1;
  fakeBuild = [](const ListView &l, FileSet &out) {
    out.warn({"Group cut"});
    out.warn({l.lang().over10000Ch, MB_ICONWARNING, Notice::NO_STATUS, Notice::BEFORE_SUCCESS});
    out.note("3 things were left out.");
    return twoFiles(l, out);
  };
  w.ui.answerFolderDialog(w.tmp);
  w.ui.answerMessageBox("Group cut", [this](const platform::MessageBoxRequest &) {
    EXPECT_EQ(w.status(0), "Warning");
    EXPECT_EQ(w.status(1), "Group cut");
    EXPECT_FALSE(fs::exists(listFolder() + "/a.txt")) << "before any file";
    return IDOK;
  });
  w.ui.answerMessageBox("more than 10000", [this](const platform::MessageBoxRequest &) {
    EXPECT_TRUE(fs::exists(listFolder() + "/Ostravell.log")) << "after the report";
    EXPECT_EQ(w.progress(), 100);
    return IDOK;
  });
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  auto boxes = w.ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption, "Warning");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
  EXPECT_EQ(boxes[1].type & MB_ICONMASK, UINT(MB_ICONWARNING));
  EXPECT_EQ(boxes[2].text, "The file was written correctly.\r\n3 things were left out.");
  EXPECT_EQ(boxes[2].caption, "Message");
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_TRUE(w.inputsRestored());
}

// The checks hook: every refusal it finds is shown, its warnings too, then the job ends.
TEST_F(RunWriter, ChecksShowEveryRefusal) {
  fake.checks = [](const ListView &list, Verdict &v) {
    const LangStruct &l = list.lang();
    v.warn({l.switch11Warn, MB_ICONWARNING, Notice::STATUS_ERROR});
    v.refuse(std::string(l.satParamInvalid) + " (sat n\xB0 1 - LNB: UNICABLE).");
    v.refuse(std::string(l.satParamInvalid) + " (sat n\xB0 2 - LNB: UNICABLE).");
    return false;
  };
  answerBox("Switch 1.0/1.1");
  answerBox("sat n\xB0 1");
  answerBox("sat n\xB0 2");
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.ui.messageBoxes().size(), 3u);
  EXPECT_EQ(w.status(1), "Satellite parameter not valid for this format (sat n\xB0 2 - LNB: UNICABLE).");
  EXPECT_TRUE(w.inputsRestored());
  EXPECT_EQ(builds, 0);
}

// A folder writer: the files in order with their status words and fixed progress points, the
// report inside the folder, the success box, the inputs back, the folder on the FTP page.
TEST_F(RunWriter, FolderWriterSucceedsAndHandsItsFolderOver) {
  std::get<Folder>(fake.destination).handOver = true;
  cfgParam.logFile = 1;
  std::vector<std::string> seen;
  fakeBuild = [&seen, this](const ListView &l, FileSet &out) {
    seen.push_back(std::to_string(w.progress()));
    return twoFiles(l, out);
  };
  w.ui.answerFolderDialog(w.tmp);
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_EQ(seen, std::vector<std::string>{"0"}) << "the bar starts at 0 before the build";
  const std::string folder = w.handedOver();
  EXPECT_EQ(folder, listFolder());
  EXPECT_EQ(namesIn(w.tmp).size(), 1u) << "the list folder alone, no temporary one";
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"a.txt", "b.txt", "Ostravell.log"}));
  EXPECT_EQ(readFile(folder + "/a.txt"), "A\n");
  EXPECT_EQ(readFile(folder + "/b.txt"), "B\n");
  EXPECT_EQ(w.handedOverFiles().size(), 3u) << "handed over complete, with its report";
  EXPECT_EQ(w.progress(), 100);
  EXPECT_EQ(w.status(0), "Message");
  EXPECT_EQ(w.status(1), "The file was written correctly.");
  EXPECT_EQ(w.greyedAtBox, std::vector<bool>{true}) << "the inputs come back after the box";
  EXPECT_TRUE(w.inputsRestored());
  auto dialogs = w.ui.folderDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Kelvaro TEAM\n\nChoose Destination Folder:");
  EXPECT_EQ(dialogs[0].flags, 0x45u);
}

// Two runs meet the same list folder name within one second, and an hour apart when the clock
// goes back. Only this program's folder of a moment ago is replaced, whole, with every file in it
// (and stays as it was when the new run fails); any other thing of the name stays as it was, with
// the user's files, and the list takes the first free name beside it, which the success box and
// the FTP page name.
TEST_F(RunWriter, AListFolderNameTakenBeforeIsReplacedOnlyWhenThisProgramMadeItAMomentAgo) {
  std::get<Folder>(fake.destination).handOver = true;
  HeldClock clock;
  const std::string summer = w.tmp + "/KelvaroFake_2031-10-26_02-30-15", beside = summer + "_2";
  const std::string userFile = "added by the user.txt";
  // Runs the job at a moment, its n02.bin filled with FILL; the success box, "" after a failure.
  auto runAt = [this](time_t at, char fill, bool fails = false) {
    HeldClock::at = at;
    fakeBuild = [fill](const ListView &l, FileSet &out) {
      twoFiles(l, out);
      ByteImage b;
      b.fill(20000, fill);
      return out.add("n02.bin", std::move(b));
    };
    platform::headless().clear();
    w.ftpPage.handOvers.clear();
    w.ui.answerFolderDialog(w.tmp);
    answerBox(fails ? "File too large" : "written correctly");
    std::optional<FileSizeLimit> fullDisk;
    if (fails) fullDisk.emplace(10000);
    const DWORD result = w.run(WriteFake);
    EXPECT_EQ(result, fails ? 1u : 0u);
    EXPECT_EQ(w.handedOver().empty(), fails);
    return fails || w.ui.messageBoxes().empty() ? std::string() : w.ui.messageBoxes().back().text;
  };
  auto expectList = [](const std::string &folder, char fill) {
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"a.txt", "b.txt", "n02.bin"})) << folder;
    EXPECT_EQ(readFile(folder + "/n02.bin"), std::string(20000, fill)) << folder;
  };
  const time_t night = HeldClock::autumnNight();
  const std::string written = "The file was written correctly.";
  const std::string besideText = written + "\r\n" + w.lang.folderBeside + "\r\n" + shownPath(beside);

  EXPECT_EQ(runAt(night, 'a'), written);
  EXPECT_EQ(w.handedOver(), summer);
  std::ofstream(summer + "/" + userFile) << "mine";
  {
    SCOPED_TRACE("a rerun within the same second replaces the folder, the user's file with it");
    EXPECT_EQ(runAt(night, 'b'), written);
    expectList(summer, 'b');
    EXPECT_EQ(namesIn(w.tmp), std::set<std::string>{fs::path(summer).filename()});
  }
  std::ofstream(summer + "/" + userFile) << "mine";
  {
    SCOPED_TRACE("an hour later, on the clock that went back, the summer folder stays");
    EXPECT_EQ(runAt(night + 3600, 'c'), besideText);
    EXPECT_EQ(readFile(summer + "/" + userFile), "mine");
    EXPECT_EQ(readFile(summer + "/n02.bin"), std::string(20000, 'b'));
    expectList(beside, 'c');
    EXPECT_EQ(w.handedOver(), beside);
  }
  {
    SCOPED_TRACE("its rerun within the same second replaces its own folder, and a failed one none");
    EXPECT_EQ(runAt(night + 3600, 'd'), besideText);
    expectList(beside, 'd');
    EXPECT_EQ(runAt(night + 3600, 'e', true), "");
    expectList(beside, 'd');
    EXPECT_EQ(readFile(summer + "/" + userFile), "mine");
    EXPECT_EQ(namesIn(w.tmp), (std::set<std::string>{fs::path(summer).filename(), fs::path(beside).filename()}));
  }

  // Other days, so that no folder of the runs above shares a name with these.
  struct Row {
    const char *what;
    std::function<void(const std::string &)> make;
    std::function<std::string(const std::string &)> content;
  };
  const Row others[] = {
      {"a folder of the name that another run of the program made",
       [&](const std::string &f) {
         fs::create_directory(f);
         std::ofstream(f + "/" + userFile) << "mine";
       },
       [&](const std::string &f) { return readFile(f + "/" + userFile); }},
      {"a file of the name", [](const std::string &f) { std::ofstream(f) << "mine"; },
       [](const std::string &f) { return readFile(f); }},
  };
  time_t day = night;
  for (const Row &row : others) {
    SCOPED_TRACE(row.what);
    day += 24 * 3600;
    struct tm local;
    localtime_r(&day, &local);
    char name[64];
    strftime(name, sizeof name, "/KelvaroFake_%Y-%m-%d_%H-%M-%S", &local);
    const std::string taken = w.tmp + name;
    row.make(taken);
    EXPECT_EQ(runAt(day, 'f'), written + "\r\n" + w.lang.folderBeside + "\r\n" + shownPath(taken + "_2"));
    EXPECT_EQ(row.content(taken), "mine");
    expectList(taken + "_2", 'f');
  }
}

// The Spark form: the report beside the list folder.
TEST_F(RunWriter, ReportAboveTheListFolder) {
  std::get<Folder>(fake.destination).reportAbove = true;
  cfgParam.logFile = 1;
  w.ui.answerFolderDialog(w.tmp);
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_TRUE(fs::exists(w.tmp + "/Ostravell.log"));
  EXPECT_FALSE(fs::exists(listFolder() + "/Ostravell.log"));
  EXPECT_EQ(w.handedOver(), "") << "no hand-over without the form's word";
}

// The status and the bar held back between quick files (one replaced within a frame is never
// seen) show before the bytes of a file that moves the bar, and the last ones at the end.
TEST_F(RunWriter, WhatWasHeldBackShowsBeforeAFileThatMovesTheBar) {
  fakeBuild = [](const ListView &, FileSet &out) {
    out.add("a.txt", text("A"), {.announce = true});
    out.progress(40);
    return out.add("b.txt", text(std::string(2000, 'B').c_str()), {.progress = ByteProgress::EVERY_100_BYTES});
  };
  w.ui.answerFolderDialog(w.tmp);
  answerBox("written correctly");
  ShownHistory shown;
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_EQ(shown.progress, (std::vector<int>{0, 40, 99, 100})) << "40 before the file's bytes, not after them";
  const std::string folder = listFolder();
  EXPECT_EQ(shown.words, (std::vector<std::string>{"Writing", "Written", "Written", "Message"}));
  EXPECT_EQ(shown.details, (std::vector<std::string>{shownPath(folder + "/a.txt"), shownPath(folder + "/a.txt"),
                                                     shownPath(folder + "/b.txt"), "The file was written correctly."}));
}

// The job hands its status and bar to the window without waiting for it: what it handed over last
// stands when its closing box shows, and when it has ended.
TEST_F(RunWriter, TheWindowShowsWhatTheJobHandedOverAtItsBoxAndItsEnd) {
  struct Shown {
    std::string word, detail;
    int bar;
  };
  struct Row {
    const char *what;
    std::function<void(WriterJobWindow &)> setup;
    const char *box;
    std::function<Shown(WriterJobWindow &)> atBox;
    Shown atEnd;
    bool fullDisk = false;
  };
  const Shown written{"Message", "The file was written correctly.", 100};
  const Row rows[] = {
      {"a file writer's one file",
       [](WriterJobWindow &w) {
         fake = fileForm();
         w.ui.answerFileDialog(w.tmp + "/list.bin");
       },
       "written correctly", [](WriterJobWindow &w) { return Shown{"Written", shownPath(w.tmp + "/list.bin"), 100}; },
       written},
      {"a folder writer's files", [](WriterJobWindow &w) { w.ui.answerFolderDialog(w.tmp); }, "written correctly",
       [this](WriterJobWindow &) { return Shown{"Written", shownPath(listFolder() + "/b.txt"), 100}; }, written},
      // Not one piece of the file goes out: the bar stays where the job set it before the build.
      {"a file cut short at its start, as on a full disk",
       [](WriterJobWindow &w) {
         fake = fileForm();
         fakeBuild = [](const ListView &, FileSet &out) {
           ByteImage b;
           b.fill(20000, 'n');
           return out.add("list.bin", std::move(b));
         };
         w.ui.answerFileDialog(w.tmp + "/list.bin");
       },
       "File too large", [](WriterJobWindow &) { return Shown{ERROR_WORD, FILE_ERROR, 0}; },
       {ERROR_WORD, FILE_ERROR, 0}, true},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    freshRow();
    row.setup(w);
    std::optional<Shown> atBox;
    w.ui.answerMessageBox(row.box, [&](const platform::MessageBoxRequest &) {
      atBox = Shown{w.status(0), w.status(1), w.progress()};
      return IDOK;
    });
    {
      std::optional<FileSizeLimit> fullDisk;
      if (row.fullDisk) fullDisk.emplace(1000);
      w.run(WriteFake);
    }
    ASSERT_TRUE(atBox.has_value());
    const Shown expected = row.atBox(w);
    EXPECT_EQ(atBox->word, expected.word);
    EXPECT_EQ(atBox->detail, expected.detail);
    EXPECT_EQ(atBox->bar, expected.bar);
    const Shown atEnd{w.status(0), w.status(1), w.progress()};
    EXPECT_EQ(atEnd.word, row.atEnd.word);
    EXPECT_EQ(atEnd.detail, row.atEnd.detail);
    EXPECT_EQ(atEnd.bar, row.atEnd.bar);
    platform::headless().clear();
  }
}

// A sub-folder made between the files; one made twice is the file error.
TEST_F(RunWriter, SubFolderOfTheListFolder) {
  fakeBuild = [](const ListView &, FileSet &out) {
    out.add("a.txt", text("A"));
    out.folder("Sub");
    return out.add("Sub/x.txt", text("X"));
  };
  w.ui.answerFolderDialog(w.tmp);
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_EQ(readFile(listFolder() + "/Sub/x.txt"), "X");

  fs::remove_all(w.tmp);
  fs::create_directory(w.tmp);
  platform::headless().clear();
  fakeBuild = [](const ListView &, FileSet &out) {
    out.folder("Sub");
    out.folder("Sub");
    return out.add("a.txt", text("A"));
  };
  w.ui.answerFolderDialog(w.tmp);
  answerBox("File exists");
  const DWORD result = w.run(WriteFake);
  ASSERT_FALSE(w.ui.messageBoxes().empty());
  const std::string box = platform::withoutPathMarks(w.ui.messageBoxes().back().text);
  const std::string path = box.substr(box.find("\r\n") + 2, box.rfind("\r\n") - box.find("\r\n") - 2);
  EXPECT_TRUE(path.starts_with(w.tmp + "/KelvaroFake_") && path.ends_with("/Sub")) << path;
  expectWriteFailure(w, result, path, "File exists");
  EXPECT_TRUE(fs::is_empty(w.tmp));
}

// A file writer: the build first, then the Save dialog; the bar follows the bytes, the report
// takes "log" for the file's three-letter extension.
TEST_F(RunWriter, FileWriterBuildsThenAsksWhereAndReports) {
  fake = fileForm();
  cfgParam.logFile = 1;
  fakeBuild = [](const ListView &, FileSet &out) {
    ByteImage b;
    b.fill(1050, 'x');
    return out.add("list.bin", std::move(b));
  };
  w.ui.answerFileDialog(w.tmp + "/list.bin");
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_EQ(readFile(w.tmp + "/list.bin"), std::string(1050, 'x'));
  EXPECT_TRUE(fs::exists(w.tmp + "/list.log"));
  auto d = w.ui.fileDialogs();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(d[0].save);
  EXPECT_EQ(d[0].title, "Save");
  EXPECT_TRUE(w.printedDuringRun(d[0].initialFile, "KVlistFake-%Y%m%d.bin"));
  EXPECT_EQ(d[0].filter, "Files bin (*.bin)|*.bin");
  EXPECT_EQ(d[0].defaultExtension, "bin");
  EXPECT_EQ(d[0].flags, 0x806u);
  EXPECT_EQ(w.progress(), 100);
  EXPECT_TRUE(w.inputsRestored());
}

// A new list file gets what the user's umask leaves of 0644, whether a folder writer or a file
// writer makes it; a file writer's list that replaces an older one keeps that one's mode.
TEST_F(RunWriter, NewListFilesFollowTheUmaskAndAReplacedOneKeepsItsMode) {
  const struct {
    mode_t umask;
    mode_t old;  // of the file writer's list, 0 for none
    mode_t file;
  } rows[] = {{022, 0, 0644}, {027, 0, 0640}, {077, 0, 0600}, {027, 0604, 0604}, {022, 0600, 0600}};
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << r.umask << ", old " << r.old);
    freshRow();
    const mode_t saved = umask(r.umask);
    w.ui.answerFolderDialog(w.tmp);
    answerBox("written correctly");
    EXPECT_EQ(w.run(WriteFake), 0u);
    fake = fileForm();
    const std::string list = w.tmp + "/list.bin";
    if (r.old) {
      std::ofstream(list) << "old";
      chmod(list.c_str(), r.old);
    }
    w.ui.answerFileDialog(list);
    if (r.old) w.ui.answerMessageBox("already exists", IDYES);
    answerBox("written correctly");
    EXPECT_EQ(w.run(WriteFake), 0u);
    umask(saved);
    struct stat folderFile{}, file{};
    ASSERT_EQ(stat((listFolder() + "/a.txt").c_str(), &folderFile), 0);
    ASSERT_EQ(stat(list.c_str(), &file), 0);
    EXPECT_EQ(folderFile.st_mode & 07777, 0644 & ~r.umask);
    EXPECT_EQ(file.st_mode & 07777, r.file);
    EXPECT_EQ(readFile(list), "LIST");
  }
}

// A list file chosen in the Save dialog that is a symbolic link is replaced whole where the link
// leads, by a new file in that file's folder that keeps its mode; the links stay as they were. A
// link that leads to nothing, or to a file whose folder cannot be written, gets a box that names
// the link, where it leads and why, and nothing changes.
TEST_F(RunWriter, AListFileThatIsALinkIsReplacedWhereItLeads) {
  struct Row {
    const char *what;
    std::map<std::string, std::string> links;  // in the test's folder: name -> the link's text
    std::string written;  // the file that gets the list, "" when none does
    // The box's last line after a failure, without its full stop, from the test's folder.
    std::function<std::string(const std::string &tmp)> why = nullptr;
    bool readOnlyFolder = false;
  };
  const std::string lists = "lists";
  const Row rows[] = {
      {"a plain file", {}, "list.bin"},
      {"a link to a file", {{"list.bin", "@/lists/real.bin"}}, "lists/real.bin"},
      {"a relative link", {{"list.bin", "lists/real.bin"}}, "lists/real.bin"},
      {"a link to a link", {{"list.bin", "hop.bin"}, {"hop.bin", "@/lists/real.bin"}}, "lists/real.bin"},
      {"a link through a linked folder", {{"list.bin", "shelf/real.bin"}, {"shelf", "lists"}}, "lists/real.bin"},
      {"a link to nothing", {{"list.bin", "lists/gone.bin"}}, "",
       [](const std::string &tmp) {
         return formatText("It is a link to %s, which does not exist", shownPath(tmp + "/lists/gone.bin").c_str());
       }},
      {"a link into a folder that cannot be written", {{"list.bin", "lists/real.bin"}}, "",
       [](const std::string &tmp) {
         return formatText("It is a link to %s, which could not be replaced in its folder %s: Permission denied",
                           shownPath(tmp + "/lists/real.bin").c_str(), shownPath(tmp + "/lists").c_str());
       },
       true},
  };
  // A link's text: "@" stands for the test's folder.
  const auto inTmp = [&](const std::string &text) { return text.rfind("@", 0) == 0 ? w.tmp + text.substr(1) : text; };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    freshRow();
    fake = fileForm();
    const std::string list = w.tmp + "/list.bin";
    fs::create_directory(w.tmp + "/" + lists);
    for (const char *file : {"list.bin", "lists/real.bin"}) {
      std::ofstream(w.tmp + "/" + file) << "old " << file;
      chmod((w.tmp + "/" + file).c_str(), 0604);
    }
    if (!r.links.empty()) fs::remove(list);
    for (const auto &[name, text] : r.links) fs::create_symlink(inTmp(text), w.tmp + "/" + name);
    if (r.readOnlyFolder) {
      chmod((w.tmp + "/" + lists).c_str(), 0555);
      // Root writes in any folder: the job's own thread writes as nobody, for whom the test's
      // folder is open and the list folder is not.
      chmod(w.tmp.c_str(), 0755);
      if (geteuid() == 0)
        fakeBuild = [](const ListView &l, FileSet &out) {
          setfsuid(65534);
          return oneFile(l, out);
        };
    }
    const std::set<std::string> before = namesIn(w.tmp), listsBefore = namesIn(w.tmp + "/" + lists);
    w.ui.answerFileDialog(list);
    if (fs::exists(list)) w.ui.answerMessageBox("already exists", IDYES);
    answerBox(r.written.empty() ? "Unable to save file." : "written correctly");
    const DWORD result = w.run(WriteFake);
    chmod((w.tmp + "/" + lists).c_str(), 0755);
    if (r.written.empty()) {
      expectWriteFailure(w, result, list, r.why(w.tmp));
    } else {
      EXPECT_EQ(result, 0u);
      EXPECT_EQ(readFile(w.tmp + "/" + r.written), "LIST");
      struct stat st{};
      ASSERT_EQ(stat((w.tmp + "/" + r.written).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0604u) << "the mode of the file replaced";
    }
    for (const auto &[name, text] : r.links) {
      ASSERT_TRUE(fs::is_symlink(w.tmp + "/" + name)) << name << " stays a link";
      EXPECT_EQ(fs::read_symlink(w.tmp + "/" + name).string(), inTmp(text));
    }
    for (const char *file : {"list.bin", "lists/real.bin"}) {
      const bool untouched = r.written != file && (r.links.empty() || std::string(file) != "list.bin");
      if (untouched) {
        EXPECT_EQ(readFile(w.tmp + "/" + file), std::string("old ") + file) << file << " as it was";
      }
    }
    EXPECT_EQ(namesIn(w.tmp), before) << "nothing new beside the link";
    EXPECT_EQ(namesIn(w.tmp + "/" + lists), listsBefore) << "nothing left beside the file it leads to";
  }
}

// The fixed files go to the working folder as it was at start, wherever the current folder has
// moved since; no dialog, no report, the bar stays at 0.
TEST_F(RunWriter, FixedFilesGoToTheWorkingFolder) {
  fake = {.destination = FixedFiles{}, .files = {{"a.txt"}, {"b.txt"}}, .build = buildFake};
  fakeBuild = [](const ListView &, FileSet &out) {
    out.add("a.txt", text("A\r\n"));
    return out.add("b.txt", text("B\r\n"));
  };
  cfgParam.logFile = 1;
  setWorkFolder(w.tmp.c_str());
  fs::create_directory(w.tmp + "/elsewhere");
  fs::current_path(w.tmp + "/elsewhere");
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  setWorkFolder(".");
  EXPECT_EQ(readFile(w.tmp + "/a.txt"), "A\r\n");
  EXPECT_EQ(readFile(w.tmp + "/b.txt"), "B\r\n");
  EXPECT_TRUE(fs::is_empty(w.tmp + "/elsewhere"));
  EXPECT_FALSE(fs::exists(w.tmp + "/Ostravell.log"));
  EXPECT_EQ(w.progress(), 0);
  EXPECT_TRUE(w.ui.fileDialogs().empty());
  EXPECT_TRUE(w.inputsRestored());
}

// A prepare hook reads a backup image through the Open dialog before the build; cancelled, it is
// the file error without a box; unreadable, the file error with one.
TEST_F(RunWriter, PrepareReadsAnImageBeforeTheBuild) {
  fake = fileForm();
  fake.prepare = [](WriterSteps &steps) { return steps.openInput("abs", "Open File Backup"); };
  std::string seen;
  fakeBuild = [&seen](const ListView &l, FileSet &out) {
    seen.assign(l.input().begin(), l.input().end());
    return out.add("list.abs", text("new"));
  };
  std::ofstream(w.tmp + "/backup.abs") << "old image";
  w.ui.answerFileDialog(w.tmp + "/backup.abs");
  w.ui.answerFileDialog(w.tmp + "/out.abs");
  answerBox("written correctly");
  EXPECT_EQ(w.run(WriteFake), 0u);
  EXPECT_EQ(seen, "old image");
  EXPECT_EQ(readFile(w.tmp + "/out.abs"), "new");
  auto d = w.ui.fileDialogs();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FALSE(d[0].save);
  EXPECT_EQ(d[0].title, "Open File Backup");
  EXPECT_EQ(d[0].filter, "Files abs (*.abs)|*.abs");
  EXPECT_EQ(d[0].flags, UINT(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY));

  platform::headless().clear();
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.status(1), FILE_ERROR);
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(w.inputsRestored());

  platform::headless().clear();
  // A folder named like a backup: the dialog takes it, reading it fails.
  fs::create_directory(w.tmp + "/folder.abs");
  w.ui.answerFileDialog(w.tmp + "/folder.abs");
  answerBox(FILE_ERROR);
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.status(1), FILE_ERROR);
  EXPECT_TRUE(w.inputsRestored());
  EXPECT_EQ(w.ui.messageBoxes().size(), 1u);
}

// An input of a size the form does not take is refused with its size before it is read; the file
// read is never the output, which would replace it.
TEST_F(RunWriter, TheInputsSizeAndTheInputKeptFromTheOutput) {
  fake = fileForm();
  fake.prepare = [](WriterSteps &steps) { return steps.openInput("abs", "Open File Backup", {4, 8}); };
  std::ofstream(w.tmp + "/backup.abs") << "old image";
  w.ui.answerFileDialog(w.tmp + "/backup.abs");
  answerBox("The file is 9 bytes long");
  expectRefused(w.run(WriteFake), "The file is 9 bytes long; this format reads files of 4 to 8 bytes.");
  EXPECT_EQ(builds, 0);

  platform::headless().clear();
  fake.prepare = [](WriterSteps &steps) { return steps.openInput("abs", "Open File Backup", {9, 9}); };
  w.ui.answerFileDialog(w.tmp + "/backup.abs");
  w.ui.answerFileDialog(w.tmp + "/backup.abs");
  w.ui.answerMessageBox("already exists", IDYES);
  answerBox("replace the file it is made from");
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.ui.fileDialogs().size(), 3u) << "the Save dialog comes again";
  EXPECT_EQ(readFile(w.tmp + "/backup.abs"), "old image");

  // A link to the file read, or a link to such a link, is the file read too: the list would
  // replace it where the link leads.
  platform::headless().clear();
  fs::create_symlink(w.tmp + "/backup.abs", w.tmp + "/linked.abs");
  fs::create_symlink("linked.abs", w.tmp + "/twice.abs");
  w.ui.answerFileDialog(w.tmp + "/backup.abs");
  for (const char *name : {"/linked.abs", "/twice.abs"}) {
    w.ui.answerFileDialog(w.tmp + name);
    w.ui.answerMessageBox("already exists", IDYES);
    answerBox("replace the file it is made from");
  }
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.run(WriteFake), 1u);
  EXPECT_EQ(w.ui.fileDialogs().size(), 4u) << "the Save dialog comes again after each link";
  EXPECT_EQ(readFile(w.tmp + "/backup.abs"), "old image");
  EXPECT_TRUE(fs::is_symlink(w.tmp + "/linked.abs") && fs::is_symlink(w.tmp + "/twice.abs"));
}

// What the list view could not resolve is counted in the success box.
TEST_F(RunWriter, LeftOutRecordsAreCountedInTheSuccessBox) {
  fillListWithMissingLinks();
  w.ui.answerFolderDialog(w.tmp);
  answerBox("2 channels and 2 favourite entries were left out");
  EXPECT_EQ(w.run(WriteFake), 0u);
}

}  // namespace
