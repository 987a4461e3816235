// The plain-text export: the sample list's three files byte for byte (the sample list says which
// case each record covers) and the cases around their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"

namespace {

// The three files in the order the export builds them.
const std::vector<std::string> TXT_FILES = {"Canali-DB.txt", "Favoriti-DB.txt", "Frequenze-DB.txt"};

// The lines of a file after its header, CR LF kept.
std::vector<std::string> dataLines(const std::string &text) {
  std::vector<std::string> lines;
  // The first CR LF ends the header, and each data line runs from just after one CR LF through the
  // next. For "H\r\nA\r\n" the loop yields only "A\r\n", then stops because the last CR LF ends
  // the text.
  size_t at = text.find("\r\n");
  while (at != std::string::npos && at + 2 < text.size()) {
    const size_t end = text.find("\r\n", at + 2);
    // Length end - at keeps the line's own CR LF; if no further CR LF exists, end is npos and
    // substr takes the rest of the text.
    lines.push_back(text.substr(at + 2, end - at));
    at = end;
  }
  return lines;
}

TEST(ExportTxt, SampleFilesMatchTheirGoldenFiles) {
  fillSampleList();
  const FileSet files = buildFiles(FMT_EXPORT_TXT);
  EXPECT_EQ(fileNames(files), TXT_FILES);
  // The export writes its files without announcing any of them and without moving the progress
  // bar.
  EXPECT_TRUE(announcedFiles(files).empty()) << "no Writing word before or between the files";
  EXPECT_TRUE(progressPoints(files).empty()) << "the bar stays at 0";
  expectGoldenFiles(files, "txt");
}

TEST(ExportTxt, EmptyListGivesTheHeadersAlone) {
  clearList();
  const FileSet files = buildFiles(FMT_EXPORT_TXT);
  for (const std::string &name : TXT_FILES) {
    const std::string text = fileText(files, name);
    // The first CR LF is the last two bytes, so each file is a single header line, equal to the
    // start of its golden file.
    EXPECT_EQ(text.find("\r\n"), text.size() - 2) << name;
    EXPECT_EQ(text, readFile(goldenPath("txt/" + name)).substr(0, text.size())) << name;
  }
}

struct LineCase {
  const char *what;
  void (*change)();
  const char *file;
  std::vector<std::string> lines;
};

void oneChannelList() {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "1.0E", 10);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
  addCh({1, 1, 1, 7, "B", CH_TV, 0, "Ch", "0010", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
}

TEST(ExportTxt, LinesOfTheCases) {
  const LineCase cases[] = {
      // A reader takes the name by name_len, the length of the name as written: its semicolons
      // and double quotes stay, its control bytes go.
      {"a name keeps its semicolons and double quotes",
       [] { listRecords::put(chDB.item[1].chName, "A;\"B\"\t\r\n"); },
       "Canali-DB.txt",
       {"\"Sat\" ; 1 ; 1 ; 2 ; 11000000 ; 0 ; 5 ;\"A;\"B\"\" ; 16 ; 257 ; 512 ; 640 ; 256 ; 513 ; 0 ; 7 ; 0 ;\"\" \r\n"}},
      {"a channel without audio tracks has audio PID 0",
       [] { chDB.item[1].audioCount = 0; },
       "Canali-DB.txt",
       {"\"Sat\" ; 1 ; 1 ; 2 ; 11000000 ; 0 ; 2 ;\"Ch\" ; 16 ; 257 ; 512 ; 0 ; 256 ; 513 ; 0 ; 7 ; 0 ;\"\" \r\n"}},
      {"a channel whose transponder is missing is left out",
       [] { chDB.item[1].stpId = 9; },
       "Canali-DB.txt",
       {}},
      {"codes outside the tables write the tables' first values",
       [] {
         // Polarity 9, modulation 5 and FEC 12 lie outside their tables.
         tpDB.item[1].polarity = 9;
         tpDB.item[1].modulation = 5;
         tpDB.item[1].fec = 12;
       },
       "Frequenze-DB.txt",
       {"1 ;\"Sat\" ;\"1.0E\" ;1 ;11000000 ; 1 ; 1 ; 2 ;27500 ;\"DVB-S QPSK\" ;\"AUTO\" ;0 \r\n"}},
      {"with bouquets as satellites each list satellite lists its own copy of a transponder",
       [] {
         // Two list satellites at the same position each hold a transponder with the same tuning
         // data, and each gets its own line, keyed by its satellite id.
         clearList();
         addSat(SATTYPE_SAT, 1005, 1, "Rai 13.0E", "13.0E", 130);
         addSat(SATTYPE_SAT, 1006, 1, "Sky 13.0E", "13.0E", 130);
         addTp(1005, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
         addTp(1006, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
       },
       "Frequenze-DB.txt",
       {"1005 ;\"Rai 13.0E\" ;\"13.0E\" ;1 ;11000000 ; 1 ; 1 ; 2 ;27500 ;\"DVB-S QPSK\" ;\"3/4\" ;0 \r\n",
        "1006 ;\"Sky 13.0E\" ;\"13.0E\" ;1 ;11000000 ; 1 ; 1 ; 2 ;27500 ;\"DVB-S QPSK\" ;\"3/4\" ;0 \r\n"}},
      // A channel carried by two bouquets stands twice; the entry names the second record.
      {"a favourite entry takes the bouquet of the record it names",
       [] {
         addCh({1, 1, 1, 8, "C", CH_TV, 0, "Ch", "0010", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
         addFavGroup(4, "Fav");
         // Entry 2 names the second record, the one in bouquet 8, so the line ends in 8 rather
         // than 7.
         addFav(4, 2);
       },
       "Favoriti-DB.txt",
       {" 4 ; 1 ; 1 ; 2 ; 11000000 ; 0 ; 16 ; 8 \r\n"}},
      {"a favourite entry whose record index is out of the table is left out",
       [] {
         addFavGroup(4, "Fav");
         addFav(4, 1);
         // The table holds a single channel, so index 5 names no record and the entry writes no
         // line.
         chFavDB.item[1].chIdx = 5;
       },
       "Favoriti-DB.txt",
       {}},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again from the one-channel list, so no change carries over to the next
    // case.
    oneChannelList();
    c.change();
    EXPECT_EQ(dataLines(fileText(buildFiles(FMT_EXPORT_TXT), c.file)), c.lines);
  }
}

}  // namespace
