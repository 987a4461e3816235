// The SB-5 family, Humax and mVision writer jobs as "Generate File" runs them: the Save dialog
// after the build, "Writing" and the file where it says, byte for byte its golden file, the report
// beside it; what they leave out and what they refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/codes.h"
#include "core/shownPath.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"
#include "tests/writers/codeSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/shownHistory.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

TEST(ListFileJobs, EachWritesItsListWhereTheSaveDialogSays) {
  struct Row {
    int format;
    const char *file, *golden, *filter, *namePrefix;
    bool switchWarning;  // the sample's DiSEqC 1.1 and combined switches, which the .bin cannot write
  };
  const Row rows[] = {
      {FMT_S2_HD, "list.bin", "s2hd/list.bin", "Files bin (*.bin)|*.bin", "KVlistS2-HD-", true},
      {FMT_HNF, "list.hnf", "hnf/list.hnf", "Files hnf (*.hnf)|*.hnf", "KVlistHNF-", false},
      {FMT_MV200HD, "list.udb", "mv200hd/list.udb", "Files udb (*.udb)|*.udb", "KVlistMV200HD-", false},
      {FMT_MV270HD, "list.udb", "mv300hd/list.udb", "Files udb (*.udb)|*.udb", "KVlistMV270HD-", false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.format);
    WriterJobWindow w;
    fillCodeSample();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.lang = LANG_ENGLISH;
    cfgParam.logFile = 1;
    cfgParam.file = row.format;
    if (row.switchWarning) platform::headless().answerMessageBox("Switch 1.0/1.1", IDOK);
    const std::string path = w.tmp + "/" + row.file;
    w.ui.answerFileDialog(path);
    platform::headless().answerMessageBox("written correctly", IDOK);
    ShownHistory shown;
    ASSERT_EQ(w.runFormat(row.format), 0u);
    ASSERT_GE(shown.words.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.words.end() - 3, shown.words.end()),
              (std::vector<std::string>{"Writing", "Written", "Message"}));
    EXPECT_EQ(std::vector<std::string>(shown.details.end() - 3, shown.details.end() - 1),
              (std::vector<std::string>{shownPath(path), shownPath(path)}));
    EXPECT_EQ(readFile(w.tmp + "/" + row.file), readFile(goldenPath(row.golden)));
    EXPECT_TRUE(fs::exists(w.tmp + "/list.log"));
    auto d = w.ui.fileDialogs();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].filter, row.filter);
    EXPECT_EQ(d[0].initialFile.rfind(row.namePrefix, 0), 0u) << d[0].initialFile;
    auto boxes = platform::headless().messageBoxes();
    ASSERT_EQ(boxes.size(), row.switchWarning ? 2u : 1u);
    if (row.switchWarning) {
      EXPECT_EQ(boxes[0].caption, "Warning");
      EXPECT_EQ(boxes[0].type, UINT(MB_ICONWARNING));
    }
    EXPECT_EQ(w.status(0), "Message");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_TRUE(w.inputsRestored());
  }
}


// A transponder whose satellite is missing from the list (an edited list) is left out and counted
// in the closing box, as every binary list counts it.
TEST(ListFileJobs, ATransponderWithoutItsSatelliteIsCountedInTheClosingBox) {
  for (int format : {FMT_SB5, FMT_HNF, FMT_MV200HD}) {
    SCOPED_TRACE(format);
    WriterJobWindow w;
    fillCodeSample();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    cfgParam.file = format;
    addTp(777, 777, 1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
    if (format == FMT_SB5) platform::headless().answerMessageBox("Switch 1.0/1.1", IDOK);
    w.ui.answerFileDialog(w.tmp + "/list.out");
    platform::headless().answerMessageBox("1 transponders were left out", IDOK);
    EXPECT_EQ(w.runFormat(format), 0u);
    const std::string text = platform::headless().messageBoxes().back().text;
    EXPECT_EQ(text, "The file was written correctly.\r\n1 transponders were left out: their satellite is missing from "
                    "the list.");
  }
}

// More than 499 bouquets cannot be the providers of an HNF or ".cha" list; the refusal says
// "bouquets", not the favourite groups' words it once borrowed.
TEST(ListFileJobs, MoreThan499BouquetsAreRefusedAsBouquets) {
  for (int format : {FMT_HNF, FMT_ST5HD}) {
    SCOPED_TRACE(format);
    WriterJobWindow w;
    clearList();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.file = format;
    addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
    addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
    for (int c = 1; c <= 500; c++) {
      char sid[5];
      snprintf(sid, sizeof sid, "%04X", unsigned(c));
      addCh({130, 130, 1, c, "B", CH_TV, 0, "C", sid, "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
    }
    Report.tp = 1;
    Report.tv = 500;
    const char *const text = "Too many bouquets for this format. (499 max)";
    w.answerBox(text);
    expectRefusedWith(w, w.runFormat(format), text);
    EXPECT_TRUE(w.ui.fileDialogs().empty());
  }
}
