// The ALi writer jobs run as "Generate File" runs them: the Open dialog answered with a synthetic
// backup, the Save dialog with a new name; every refusal ends with its message, no new file and
// the backup as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/readFile.h"
#include "tests/writers/aliSample.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

// Runs a writer job through the fake window and keeps the backup's bytes from before the run, so
// each test can check that the backup was left unchanged.
class AliJob : public testing::Test {
protected:
  // Every test starts from the zone-less sample, listed as bouquets-as-channels, with the log and
  // TXT export off.
  void SetUp() override {
    setAliLoginSettings();
    fillAliSample(false);
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    cfgParam.exportTXT = 0;
    backupPath = w.tmp + "/backup.abs";
    outPath = w.tmp + "/new.abs";
  }
  void writeBackup(const Bytes &bytes) {
    // Reads the file back right after writing it, so later comparisons use the bytes that were
    // actually on disk.
    std::ofstream(backupPath, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    backupBefore = readFile(backupPath);
  }
  // The job refused with text in the status bar and an error box; nothing was written.
  void expectRefused(DWORD result, const std::string &text) {
    expectRefusedWith(w, result, text);
    EXPECT_FALSE(fs::exists(outPath));
    // A run refused before any backup was written leaves backupBefore empty, and then there is
    // nothing to compare.
    if (!backupBefore.empty()) {
      EXPECT_EQ(readFile(backupPath), backupBefore) << "the backup is never changed";
    }
  }

  WriterJobWindow w;
  std::string backupPath, outPath, backupBefore;
};

TEST_F(AliJob, WritesTheNewImageBesideTheBackup) {
  struct Case {
    int format;
    bool zone;
    size_t size;
    const char *defaultName;
  };
  const Case cases[] = {{FMT_ALI, false, ALI_IMAGE_4MIB, "KelvaroListALI-%Y%m%d.abs"},
                        {FMT_ALI_DTT, true, ALI_IMAGE_8MIB, "KelvaroListALI-%Y%m%d.abs"},
                        {FMT_FERGUS120, true, ALI_IMAGE_4MIB, "KelvaroListFergus120-%Y%m%d.abs"},
                        {FMT_GM776, false, ALI_IMAGE_4MIB, "KelvaroListGM776-%Y%m%d.abs"}};
  for (const Case &c : cases) {
    // Clears the headless platform state, so the dialogs, boxes and status of one case do not
    // carry into the next.
    platform::headless().clear();
    fs::remove(outPath);
    fillAliSample(c.zone);
    // With the log on, the run also writes new.log beside the image.
    cfgParam.logFile = 1;
    aliGen::Shape shape;
    shape.size = c.size;
    const aliGen::Image backup = aliGen::make(shape);
    writeBackup(backup.bytes);
    // Answers are queued in the order the job asks for them: Open, Save, then the success box.
    w.ui.answerFileDialog(backupPath);
    w.ui.answerFileDialog(outPath);
    w.ui.answerMessageBox("written correctly", IDOK);
    ShownHistory shown;
    EXPECT_EQ(w.runFormat(c.format), 0u) << c.format << ": " << w.status(1);
    EXPECT_EQ(shown.words, (std::vector<std::string>{"Writing", "Written", "Message"}));
    // The bar is set when its value changes, not every 100 bytes of the image; 0 first, 100 last.
    ASSERT_FALSE(shown.progress.empty());
    EXPECT_EQ(shown.progress.front(), 0);
    EXPECT_EQ(shown.progress.back(), 100);
    // adjacent_find finding nothing means no two consecutive progress values are equal.
    EXPECT_EQ(std::adjacent_find(shown.progress.begin(), shown.progress.end()), shown.progress.end());
    const std::string image = readFile(outPath);
    ASSERT_EQ(image.size(), c.size);
    EXPECT_EQ(image.substr(backup.ddbOffset, 4), std::string("\x03\xFC\x01\x00", 4));
    // Everything in front of the defaultdb chunk is copied from the backup unchanged.
    EXPECT_EQ(image.substr(0, backup.ddbOffset), backupBefore.substr(0, backup.ddbOffset));
    EXPECT_EQ(readFile(backupPath), backupBefore);
    EXPECT_TRUE(fs::exists(w.tmp + "/new.log"));
    EXPECT_EQ(w.status(0), "Message");
    EXPECT_EQ(w.status(1), "The file was written correctly.");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_TRUE(w.inputsRestored());

    const auto d = w.ui.fileDialogs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(d[0].save);
    EXPECT_EQ(d[0].title, "Open File Backup");
    EXPECT_EQ(d[0].filter, "Files abs (*.abs)|*.abs");
    EXPECT_EQ(d[0].defaultExtension, "abs");
    EXPECT_EQ(d[0].flags, UINT(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY));
    EXPECT_TRUE(d[1].save);
    EXPECT_EQ(d[1].title, "Save");
    // The suggested name is the model's own dated pattern.
    EXPECT_TRUE(w.printedDuringRun(d[1].initialFile, c.defaultName));
    EXPECT_EQ(d[1].flags, UINT(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST));
  }
}

// Every backup the writer does not understand is refused with its message before anything is
// written; the Save dialog is never shown.
TEST_F(AliJob, RefusesEveryMalformedBackup) {
  // shape adjusts the Shape before make, and damage edits the built image afterwards.
  struct Case {
    const char *name;
    int format;
    std::function<void(aliGen::Shape &)> shape;
    std::function<void(aliGen::Image &)> damage;
    std::string message;
  };
  const auto none = [](aliGen::Image &) {};
  const auto same = [](aliGen::Shape &) {};
  const std::string full = langEnglish.imageFullErr;
  // Messages are matched as prefixes (rfind at 0), because some continue with an offset. Damage at
  // offset + 9 rewrites the low three bytes of a header's next field, and udbOffset + 5 rewrites
  // the userdb's length to 17 sectors over a 16-sector chunk.
  const Case cases[] = {
      {"larger than the model's image", FMT_ALI, same, [](aliGen::Image &i) { i.bytes.push_back(0xFF); },
       "The file is 4194305 bytes long; this format reads files of 4194304 bytes."},
      {"larger than 8 MiB", FMT_ALI_DTT, [](aliGen::Shape &s) { s.size = ALI_IMAGE_8MIB; },
       [](aliGen::Image &i) { i.bytes.push_back(0xFF); },
       "The file is 8388609 bytes long; this format reads files of 4194304 to 8388608 bytes."},
      {"shorter than the last sector's place", FMT_GM776, same, [](aliGen::Image &i) { i.bytes.resize(0x3F0000); },
       "The file is 4128768 bytes long; this format reads files of 4194304 bytes."},
      {"a link outside the image", FMT_ALI, same,
       [](aliGen::Image &i) { aliGen::putBe24(i.bytes, i.chunks[1] + 9, 0xFFFFFF); },
       "Unusable backup image: link 2 of the chunk chain (at 0x"},
      {"no defaultdb", FMT_FERGUS120, same, [](aliGen::Image &i) { i.bytes[i.ddbOffset] = 0x13; },
       "Unusable backup image: the chunk chain holds no defaultdb chunk (03 FC)"},
      {"a userdb header outside the image", FMT_ALI, same,
       [](aliGen::Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 9, uint32_t(i.bytes.size() - i.ddbOffset)); },
       "Unusable backup image: the userdb chunk (0x"},
      {"no userdb", FMT_ALI_DTT, same, [](aliGen::Image &i) { i.bytes[i.udbOffset + 1] = 0xFC; },
       "Unusable backup image: no userdb chunk (04 FB)"},
      {"a userdb past the image", FMT_GM776, same,
       [](aliGen::Image &i) { aliGen::putBe24(i.bytes, i.udbOffset + 5, 17 * 65536 + 112); },
       "Unusable backup image: its userdb chunk runs past the end of the image."},
      {"more userdb sectors than the buffer", FMT_ALI, [](aliGen::Shape &s) { s.udbSectors = 19; }, none,
       "Unusable backup image: its userdb chunk has 19 sectors; this format holds at most 18."},
      {"no room for the defaultdb", FMT_ALI, [](aliGen::Shape &s) { s.ddbRoom = 0x4000; }, none, full},
      {"no sector for the favourites", FMT_GM776, [](aliGen::Shape &s) { s.udbSectors = 3; }, none, full},
  };
  for (const Case &c : cases) {
    platform::headless().clear();
    aliGen::Shape shape;
    c.shape(shape);
    aliGen::Image img = aliGen::make(shape);
    c.damage(img);
    writeBackup(img.bytes);
    w.ui.answerFileDialog(backupPath);
    // The error box is answered with IDOK whatever its text.
    w.ui.answerMessageBox("", IDOK);
    const DWORD result = w.runFormat(c.format);
    EXPECT_EQ(result, 1u) << c.name;
    const std::string status = w.status(1);
    EXPECT_EQ(status.rfind(c.message, 0), 0u) << c.name << ": " << status;
    expectRefused(result, status);
    // Only the Open dialog was shown.
    EXPECT_EQ(w.ui.fileDialogs().size(), 1u) << c.name;
  }
}

// The backup's own name chosen in the Save dialog is refused and the dialog comes again, in the
// backup's folder, until the user names another file (the image is written there) or cancels (the
// job ends as a cancelled dialog ends it). The backup is never changed.
TEST_F(AliJob, TheBackupsOwnNameBringsTheSaveDialogBack) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "another name");
    platform::headless().clear();
    fs::remove(outPath);
    writeBackup(aliGen::make({}).bytes);
    w.ui.answerFileDialog(backupPath);
    // Two spellings of the backup's path, one through "./", are both recognised as the backup.
    // Each one is answered at the overwrite prompt and then at the refusal box.
    for (const std::string &same : {w.tmp + "/./backup.abs", backupPath}) {
      w.ui.answerFileDialog(same);
      w.ui.answerMessageBox("already exists", IDYES);
      w.ui.answerMessageBox("choose another name", IDOK);
    }
    if (cancel) {
      w.ui.cancelFileDialog();
    } else {
      w.ui.answerFileDialog(outPath);
      w.ui.answerMessageBox("written correctly", IDOK);
    }
    const DWORD result = w.runFormat(FMT_ALI);
    // Every queued answer was used, so the dialog came back once for each refusal.
    w.ui.expectAllAnswersUsed();
    EXPECT_EQ(readFile(backupPath), backupBefore);
    const auto d = w.ui.fileDialogs();
    // One Open dialog and three Save dialogs: two refused and the last one answered or cancelled.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(w.printedDuringRun(d[1].initialFile, "KelvaroListALI-%Y%m%d.abs"));
    for (size_t i : {2, 3}) {
      EXPECT_TRUE(d[i].save);
      EXPECT_TRUE(fs::equivalent(fs::path(d[i].initialFile).parent_path(), w.tmp)) << d[i].initialFile;
      EXPECT_TRUE(w.printedDuringRun(fs::path(d[i].initialFile).filename().string(), "KelvaroListALI-%Y%m%d.abs")) << i;
    }
    if (cancel) {
      // Cancelling the repeated Save dialog ends the job the way a first cancel does.
      EXPECT_EQ(result, 1u);
      EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
      EXPECT_FALSE(fs::exists(outPath));
      EXPECT_TRUE(w.inputsRestored());
    } else {
      EXPECT_EQ(result, 0u) << w.status(1);
      EXPECT_EQ(readFile(outPath).size(), ALI_IMAGE_4MIB);
    }
  }
}

TEST_F(AliJob, CancelledDialogsAndAnUnreadableBackup) {
  // Cancelling the Open dialog ends the job without any message box.
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.runFormat(FMT_GM776), 1u);
  EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_TRUE(w.inputsRestored());

  platform::headless().clear();
  writeBackup(aliGen::make({}).bytes);
  w.ui.answerFileDialog(backupPath);
  // The Open dialog is answered, then the Save dialog is cancelled.
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.runFormat(FMT_GM776), 1u);
  EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
  EXPECT_TRUE(w.ui.messageBoxes().empty());
  EXPECT_FALSE(fs::exists(outPath));

  platform::headless().clear();
  // A folder that passes the Open dialog cannot be read as a file, and the job refuses it with
  // fileOpenErr in a box.
  fs::create_directory(w.tmp + "/folder.abs");
  w.ui.answerFileDialog(w.tmp + "/folder.abs");
  w.ui.answerMessageBox(w.lang.fileOpenErr, IDOK);
  expectRefused(w.runFormat(FMT_GM776), w.lang.fileOpenErr);
}

// A count raised past the sample's reaches blank records, whatever an earlier test left there.
void blankSatellitesPastTheList() {
  // Starts after the list's last satellite, so the sample's own records stay as they are.
  for (int s = satDB.count + 1; s < DBSAT_SLOTS; s++) satDB.item[s] = T_dbSatItem{};
}

// The checks come before the Open dialog: the limits in their order, the DVB-T policy of each
// model, every satellite setting the image cannot hold.
TEST_F(AliJob, ChecksBeforeTheOpenDialog) {
  struct Case {
    const char *name;
    int format;
    std::function<void()> list;
    std::vector<std::string> boxes;
  };
  // Only the first exceeded limit is reported, in the order satellites, channels, groups,
  // transponders. Each case exceeds its own limit and every limit after it. Unicable and
  // Combination get one box per setting, in satellite order, with the LNB before the switch on the
  // same satellite.
  const Case cases[] = {
      {"256 satellites, 6001 channels", FMT_FERGUS120, [] { satDB.count = 256, chDB.count = 6001; },
       {"Excessive number of satellites for this format. (255 max)"}},
      {"6001 channels, 33 groups, 1501 transponders", FMT_ALI,
       [] { chDB.count = 6001, favDB.count = 33, tpDB.count = 1501; },
       {"Excessive number of channels for this format. (6000 max)"}},
      {"33 groups, 1501 transponders", FMT_ALI_DTT, [] { favDB.count = 33, tpDB.count = 1501; },
       {"Excessive number of favorite groups for this format. (32 max)"}},
      {"1501 transponders", FMT_GM776, [] { tpDB.count = 1501; },
       {"Excessive number of transponders for this format. (1500 max)"}},
      {"a zone for WriteALI", FMT_ALI, [] { fillAliSample(true); }, {langEnglish.dttFormatErr}},
      {"a zone for WriteGM776", FMT_GM776, [] { fillAliSample(true); }, {langEnglish.dttFormatErr}},
      {"a zone with bouquets as satellites", FMT_ALI_DTT,
       [] { fillAliSample(true), cfgParam.list = LIST_BOU_AS_SAT; }, {langEnglish.dttListTypeErr}},
      {"a zone with favourites as satellites", FMT_FERGUS120,
       [] { fillAliSample(true), cfgParam.list = LIST_FAV_AS_SAT; }, {langEnglish.dttListTypeErr}},
      {"two zones", FMT_FERGUS120, [] { fillAliSample(true), addSat(SATTYPE_DTT, 9002, 9002, "Z2", "", 0); },
       {langEnglish.dttListTypeErr}},
      {"Unicable on two, Combination on one", FMT_ALI,
       [] {
         satDB.item[1].lnb = LNB_UNICABLE;
         satDB.item[2].swMode = SW_COMB;
         satDB.item[3].lnb = LNB_UNICABLE;
       },
       {"Satellite parameter not valid for this format (sat n\xB0 1 - LNB: UNICABLE).",
        "Satellite parameter not valid for this format (Sat n\xB0 2 - Switch: Combination).",
        "Satellite parameter not valid for this format (sat n\xB0 3 - LNB: UNICABLE)."}},
      {"Unicable and Combination on one", FMT_ALI_DTT,
       [] { satDB.item[2].lnb = LNB_UNICABLE, satDB.item[2].swMode = SW_COMB; },
       {"Satellite parameter not valid for this format (sat n\xB0 2 - LNB: UNICABLE).",
        "Satellite parameter not valid for this format (Sat n\xB0 2 - Switch: Combination)."}},
  };
  for (const Case &c : cases) {
    platform::headless().clear();
    fillAliSample(false);
    cfgParam.list = LIST_BOU_AS_CH;
    blankSatellitesPastTheList();
    c.list();
    // One IDOK answer is queued for each expected box.
    for (size_t k = 0; k < c.boxes.size(); k++) w.ui.answerMessageBox("", IDOK);
    EXPECT_EQ(w.runFormat(c.format), 1u) << c.name;
    std::vector<std::string> shown;
    for (const auto &box : w.ui.messageBoxes()) shown.push_back(box.text);
    EXPECT_EQ(shown, c.boxes) << c.name;
    EXPECT_TRUE(w.ui.fileDialogs().empty()) << c.name;
    EXPECT_TRUE(w.inputsRestored());
  }
  // The zone itself is not tested: its set-up is no satellite's.
  platform::headless().clear();
  fillAliSample(true);
  // The slot at satDB.count is set to Unicable; the checks pass it by, and the run reaches the
  // Open dialog, which is then cancelled.
  satDB.item[satDB.count].lnb = LNB_UNICABLE;
  w.ui.cancelFileDialog();
  EXPECT_EQ(w.runFormat(FMT_ALI_DTT), 1u);
  EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
}

// Every count at its maximum passes the checks: the job goes on to the Open dialog. The
// satellite count lies past the table's records; the checks read no record beyond them.
TEST_F(AliJob, EveryCountAtItsMaximumPasses) {
  for (int format : {FMT_ALI, FMT_ALI_DTT, FMT_GM776, FMT_FERGUS120}) {
    SCOPED_TRACE(format);
    platform::headless().clear();
    fillAliSample(false);
    cfgParam.list = LIST_BOU_AS_CH;
    blankSatellitesPastTheList();
    // Each limit at its maximum: 255 satellites, 6000 channels, 32 groups, 1500 transponders.
    satDB.count = 255, chDB.count = 6000, favDB.count = 32, tpDB.count = 1500;
    // Cancelling the Open dialog ends the run once the checks have passed.
    w.ui.cancelFileDialog();
    EXPECT_EQ(w.runFormat(format), 1u);
    EXPECT_TRUE(w.ui.messageBoxes().empty());
    EXPECT_EQ(w.ui.fileDialogs().size(), 1u) << "the Open dialog of the backup";
    EXPECT_EQ(w.status(1), w.lang.fileOpenErr);
    EXPECT_TRUE(w.inputsRestored());
  }
}

}  // namespace
