// The Neutrino zapit folder: the sample list's four files byte for byte (the sample list says which
// case each record covers), the worked cases of the zapit files, and the strict parser over names
// and locations that hold every XML special and accented letters.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"

namespace {

const std::vector<std::string> NEUTRINO_FILES = {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"};

std::string servicesXml() { return fileText(buildFiles(FMT_NEUTRINO_API3), "services.xml"); }

// Every value of one attribute in the order the file holds them.
std::vector<std::string> attributes(const std::string &xml, const std::string &element, const std::string &name) {
  std::vector<std::string> values;
  const std::regex re("<" + element + " [^>]*\\b" + name + "=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  return values;
}

void oneSatellite(int position = 130) {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "1.0E", position);
}

void tvChannel(int stpId, const char *sid, const char *name = "Ch") {
  addCh({1, 1, stpId, 1, "B", CH_TV, 0, name, sid, "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
}

TEST(Neutrino, SampleFolderMatchesItsGoldenFiles) {
  fillSampleList();
  const FileSet files = buildFiles(FMT_NEUTRINO_API3);
  EXPECT_EQ(fileNames(files), NEUTRINO_FILES);
  EXPECT_EQ(announcedFiles(files), NEUTRINO_FILES);
  EXPECT_EQ(progressPoints(files), (std::vector<int>{35, 20, 20, 20})) << "the bar falls back from 35 to 20";
  expectGoldenFiles(files, "neutrino");
}

// The zapit FEC code of every FEC code and modulation, and the codes outside the table.
TEST(Neutrino, FecCodeByFecAndModulation) {
  // The zapit FEC codes by fec (rows) and modulation (columns).
  const int zapitFec[11][4] = {
      {0, 0, 0, 0},   {1, 10, 19, 1}, {2, 11, 20, 2}, {3, 12, 21, 3}, {5, 13, 22, 4},  {7, 14, 23, 5},
      {0, 15, 24, 6}, {0, 16, 25, 7}, {0, 17, 26, 8}, {0, 18, 27, 9}, {0, 24, 33, 15},
  };
  struct Cell {
    int fec, modulation, expected;
  };
  std::vector<Cell> cells;
  for (int fec = 0; fec <= 10; fec++)
    for (int mod = 0; mod <= 3; mod++) cells.push_back({fec, mod, zapitFec[fec][mod]});
  cells.push_back({11, MOD_DVBS_QPSK, 0});  // outside the rows: the auto value
  cells.push_back({-1, MOD_DVBS2_8PSK, 0});
  cells.push_back({FEC_3_4, 4, 0});  // outside the columns
  cells.push_back({FEC_3_4, -1, 0});

  oneSatellite();
  for (const Cell &c : cells) addTp(1, 1, tpDB.count + 1, 11000, POL_H, 27500, c.fec, c.modulation, "0001", "0001", 0);
  const std::vector<std::string> fec = attributes(servicesXml(), "TS", "fec");
  ASSERT_EQ(fec.size(), cells.size());
  for (size_t k = 0; k < cells.size(); k++)
    EXPECT_EQ(fec[k], std::to_string(cells[k].expected)) << "fec " << cells[k].fec << ", modulation " << cells[k].modulation;
}

TEST(Neutrino, PolarizationCodes) {
  const struct {
    int polarity;
    const char *pol;
  } cases[] = {{POL_V, "1"}, {POL_H, "0"}, {POL_R, "3"}, {POL_L, "2"}, {7, "1"}, {-1, "1"}};
  oneSatellite();
  for (const auto &c : cases) addTp(1, 1, tpDB.count + 1, 11000, c.polarity, 27500, FEC_3_4, 0, "0001", "0001", 0);
  const std::vector<std::string> pol = attributes(servicesXml(), "TS", "pol");
  ASSERT_EQ(pol.size(), std::size(cases));
  for (size_t k = 0; k < pol.size(); k++) EXPECT_EQ(pol[k], cases[k].pol) << "polarity " << cases[k].polarity;
}

// A service id stands once per transport stream, however many there are; the next transport
// stream has its own.
TEST(Neutrino, ServiceIdsOncePerTransportStream) {
  struct Case {
    const char *what;
    std::vector<std::pair<int, std::string>> channels;  // transponder, sid
    std::vector<std::string> written;                  // the i values, in order
  };
  std::vector<std::string> many, manyWritten;
  for (int k = 0; k < 150; k++) {
    char sid[12];
    snprintf(sid, sizeof sid, "%04X", k + 1);
    many.push_back(sid);
  }
  Case crowded{"150 distinct ids in one transport stream", {}, many};
  for (const std::string &sid : many) crowded.channels.push_back({1, sid});
  crowded.channels.push_back({1, "0001"});
  const Case cases[] = {
      {"the same id twice in one transport stream", {{1, "0010"}, {1, "0011"}, {1, "0010"}}, {"0010", "0011"}},
      {"the same id in the next transport stream", {{1, "0010"}, {2, "0010"}}, {"0010", "0010"}},
      {"ids compared as text", {{1, "0d49"}, {1, "0D49"}}, {"0d49", "0D49"}},
      crowded,
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    oneSatellite();
    addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
    addTp(1, 1, 2, 12000, POL_H, 27500, FEC_3_4, 0, "0001", "0002", 0);
    for (const auto &[tp, sid] : c.channels) tvChannel(tp, sid.c_str());
    EXPECT_EQ(attributes(servicesXml(), "S", "i"), c.written);
  }
}

TEST(Neutrino, PositionsEastAndWest) {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "East", "13.0E", 130);
  addSat(SATTYPE_SAT, 2, 2, "West", "1.0W", 3590);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  addTp(2, 2, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "E", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({2, 2, 1, 1, "B", CH_TV, 0, "W", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  const FileSet files = buildFiles(FMT_NEUTRINO_API3);
  EXPECT_EQ(attributes(fileText(files, "services.xml"), "sat", "position"), (std::vector<std::string>{"130", "-10"}));
  EXPECT_EQ(attributes(fileText(files, "bouquets.xml"), "S", "s"), (std::vector<std::string>{"130", "3590"}));
}

TEST(Neutrino, ListWithoutFavouriteGroupsHasEmptyUserBouquets) {
  oneSatellite();
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  tvChannel(1, "0001");
  EXPECT_EQ(fileText(buildFiles(FMT_NEUTRINO_API3), "ubouquets.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\n</zapit>\n");
}

// A channel or favourite entry whose records are missing is left out of every file; the group
// keeps its element.
TEST(Neutrino, UnresolvedChannelsAndEntriesAreLeftOut) {
  oneSatellite();
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  tvChannel(1, "0001", "Kept");
  tvChannel(9, "0002", "No transponder");
  addFavGroup(1, "Group");
  addFav(1, 1);
  addFav(1, 2);
  addFavGroup(2, "Only missing");
  addFav(2, 2);
  const FileSet files = buildFiles(FMT_NEUTRINO_API3);
  for (const char *name : {"services.xml", "bouquets.xml", "ubouquets.xml"})
    EXPECT_EQ(attributes(fileText(files, name), "S", "n"), std::vector<std::string>{"Kept"}) << name;
  EXPECT_EQ(attributes(fileText(files, "ubouquets.xml"), "Bouquet", "name"),
            (std::vector<std::string>{"Group", "Only missing"}));
}

// A bouquet run whose last channel is left out still ends before the next run begins.
TEST(Neutrino, BouquetRunsStayClosed) {
  oneSatellite();
  addSat(SATTYPE_SAT, 2, 2, "Other", "2.0E", 20);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  addTp(2, 2, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  addCh({1, 1, 1, 5, "A", CH_TV, 0, "A1", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({1, 1, 9, 5, "A", CH_TV, 0, "A2", "0002", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});  // left out
  addFake(2, 1, 5, "A");
  addCh({2, 2, 1, 5, "A", CH_TV, 0, "A3", "0003", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(fileText(buildFiles(FMT_NEUTRINO_API3), "bouquets.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\n"
            "\t<Bouquet name=\"A 1.0E\" hidden=\"0\" locked=\"0\">\n"
            "\t\t<S i=\"0001\" n=\"A1\" t=\"0001\" on=\"0001\" s=\"130\" frq=\"11000\" />\n"
            "\t</Bouquet>\n"
            "\t<Bouquet name=\"A 2.0E\" hidden=\"0\" locked=\"0\">\n"
            "\t\t<S i=\"0003\" n=\"A3\" t=\"0001\" on=\"0001\" s=\"20\" frq=\"11000\" />\n"
            "\t</Bouquet>\n</zapit>\n");
}

// The files grow with the list: far more than the 1 MiB a file once had, whole.
TEST(Neutrino, LargeListsAreWrittenWhole) {
  oneSatellite();
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0001", 0);
  for (int k = 1; k < DBCH_SLOTS; k++) {
    char sid[8];
    snprintf(sid, sizeof sid, "%04X", k);
    tvChannel(1, sid, "A rather long channel na");
  }
  const FileSet files = buildFiles(FMT_NEUTRINO_API3);
  for (const char *name : {"services.xml", "bouquets.xml"}) {
    SCOPED_TRACE(name);
    const std::string xml = fileText(files, name);
    EXPECT_GT(xml.size(), 1024u * 1024);
    size_t services = 0;
    for (size_t at = xml.find("<S i="); at != std::string::npos; at = xml.find("<S i=", at + 1)) services++;
    EXPECT_EQ(services, size_t(DBCH_SLOTS - 1));
    EXPECT_EQ(xml.substr(xml.size() - 9), "</zapit>\n");
  }
}

// Names and locations with & < > " ' and accented letters: every file passes the strict parser
// and reads back the names that went in.
TEST(Neutrino, EveryFileIsWellFormedWithAnyName) {
  std::string out;
  if (xmllint("--version", "/dev/null", out) < 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  fillSampleList();
  const char *hostile = "A&B <C> \"D\" 'E' \xE9\xE0\x80";
  const std::string readBack = "A&B <C> \"D\" 'E' \u00e9\u00e0\u20ac";
  for (int s = 1; s <= satDB.count; s++) {
    listRecords::put(satDB.item[s].name, hostile);
    listRecords::put(satDB.item[s].location, "<&'\">");
  }
  for (int c = 1; c <= chDB.count; c++) {
    listRecords::put(chDB.item[c].chName, hostile);
    listRecords::put(chDB.item[c].grpName, hostile);
  }
  for (int g = 1; g <= favDB.count; g++) listRecords::put(favDB.item[g].favName, hostile);
  for (int s = 1; s <= AllSatDB.count; s++) listRecords::put(AllSatDB.item[s].location, "<&'\">");

  const FileSet files = buildFiles(FMT_NEUTRINO_API3);
  for (const std::string &name : NEUTRINO_FILES)
    EXPECT_EQ(xmllintText("--noout", fileText(files, name), out), 0) << name << ": " << out;
  const struct {
    const char *file, *xpath;
    std::string expected;
  } readBacks[] = {
      {"services.xml", "string(//sat[1]/@name)", readBack + " <&'\">"},
      {"services.xml", "string(//cable/@name)", readBack},
      {"services.xml", "string(//S[1]/@n)", readBack},
      {"bouquets.xml", "string(//Bouquet[1]/@name)", readBack + " <&'\">"},
      {"ubouquets.xml", "string(//Bouquet[1]/@name)", readBack},
      {"satellites.xml", "string(//sat[last()]/@name)", readBack + " <&'\">"},
  };
  for (const auto &r : readBacks) {
    xmllintText(std::string("--xpath \"") + r.xpath + "\"", fileText(files, r.file), out);
    EXPECT_EQ(out, r.expected + "\n") << r.file << " " << r.xpath;
  }
}

}  // namespace
