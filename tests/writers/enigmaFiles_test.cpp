// The worked lines of the Enigma files and the cases around them.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "tests/writers/enigmaSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"

namespace {

std::string text(const ByteImage &b) { return std::string(b.str()); }

std::string serviceDb(const EnigmaGeneration &gen = enigma2) {
  EnigmaSample sample(gen);
  ByteImage out;
  buildServiceDb(out, sample.list);
  return text(out);
}

// Each test starts from empty global tables, since every add call appends to them.
class EnigmaFiles : public testing::Test {
protected:
  void SetUp() override { clearList(); }
};

// One transponder to write, with the exact block expected between the "transponders" line and
// "end".
struct TpCase {
  const char *what;
  int position, freq, pol, sr, fec, mod, pilot;
  const char *nid, *tid;
  const char *lines;
};

TEST_F(EnigmaFiles, TransponderEntries) {
  // The position 130 gives the namespace 00820000 and stays 130 in the tuning line; 3590 gives
  // 0e060000 and -10 (3590 - 3600). The break lies between 1799, kept as it is, and 1800, written
  // -1800. Frequencies and symbol rates are multiplied by 1000: 11495 becomes 11495000. An unknown
  // FEC code (10) writes 15.
  const TpCase cases[] = {
      {"DVB-S2 8PSK, ids accepted", 130, 11495, POL_H, 22000, FEC_2_3, MOD_DVBS2_8PSK, 2, "013E", "0456",
       "00820000:0456:013e\n\ts 11495000:22000000:0:2:130:2:0:1:2:0:2\n/\n"},
      {"west position", 3590, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, 0, "0022", "0033",
       "0e060000:0033:0022\n\ts 11000000:27500000:1:3:-10:2:0\n/\n"},
      {"last east position", 1799, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, 0, "0022", "0033",
       "07070000:0033:0022\n\ts 11000000:27500000:1:3:1799:2:0\n/\n"},
      {"first west position", 1800, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, 0, "0022", "0033",
       "07080000:0033:0022\n\ts 11000000:27500000:1:3:-1800:2:0\n/\n"},
      {"FEC outside the table", 130, 11000, POL_L, 27500, 10, MOD_DVBS2_QPSK, 1, "0022", "0033",
       "00820000:0033:0022\n\ts 11000000:27500000:2:15:130:2:0:1:1:0:1\n/\n"},
  };
  for (const TpCase &c : cases) {
    // Clearing per case leaves one transponder in the list, so its block is the only one between
    // the header and "end".
    clearList();
    addSat(SATTYPE_SAT, 1, 1, "Sat", "Loc", c.position);
    addTp(1, 1, 1, c.freq, c.pol, c.sr, c.fec, c.mod, c.nid, c.tid, c.pilot);
    addCh({1, 1, 1, 1, "B", CH_TV, 0, "Ch", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
    std::string db = serviceDb();
    // The block must follow "transponders" directly and be followed directly by "end", which
    // proves it is the section's sole entry.
    EXPECT_NE(db.find("transponders\n" + std::string(c.lines) + "end\n"), std::string::npos) << c.what << "\n" << db;
  }
}

TEST_F(EnigmaFiles, TerrestrialTransponderAndServiceFields) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "Loc", 130);
  addSat(SATTYPE_DTT, 77, 77, "Zone", "Here", 0);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  addTp(1, 1, 2, 12000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0034", 0);  // no channel
  addTp(77, 77, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  // This channel has one of its trailing flags set, and the service line below gains an f: item
  // for it.
  addCh({1, 1, 1, 1, "Provider", CH_TV, 0, "Skipped", "0001", "0200", "0200", "0000", "0280", 0, 0, 1, 0, 0, 0});
  addCh({1, 1, 1, 1, "Provider", CH_TV, 0, "Plain", "0002", "0200", "0201", "0000", nullptr, 0, 0, 0, 0, 0, 0});
  addCh({77, 77, 1, 2, "T", CH_TV, 1, "HD", "0003", "0200", "0201", "0000", "0202", 0, 0, 0, 0, 0, 0});
  std::string db = serviceDb();
  // The DVB-T namespace is eeee0000; the stored 5060 becomes 506000000, and the bandwidth code
  // stands second.
  EXPECT_NE(db.find("eeee0000:0001:217c\n\tt 506000000:0:5:5:3:2:4:4:2:0\n/\n"), std::string::npos);
  EXPECT_EQ(db.find(":0034:"), std::string::npos) << "a transponder without channels is left out";
  EXPECT_NE(db.find("Skipped\nf:0002,c:000200,c:010280,c:030200,p:Provider\n"), std::string::npos);
  EXPECT_NE(db.find("Plain\nc:000200,c:030201,p:Provider\n"), std::string::npos) << "no flags, no audio";
  // The channel has its HD field set, which gives service type 25 in the service line.
  EXPECT_NE(db.find("0003:EEEE0000:0001:217C:25:3\n"), std::string::npos) << "HD is 25 here";
  // The last 70 bytes are the "end" line and the closing line; nothing may follow them.
  EXPECT_EQ(db.substr(db.size() - 70), "end\nProduced with Ostravell 2.1 by Kelvaro Team - 2026-12-14 09:05:07\n");
}

// Frequencies and symbol rates are multiplied in 64 bits: a value near the top of the tables' int
// range is written whole, not wrapped into a negative number.
TEST_F(EnigmaFiles, FrequenciesNearTheTopOfIntAreWrittenWhole) {
  // The largest int, which wraps to a negative value if multiplied by 1000 in 32 bits.
  const int top = 2147483647;
  addSat(SATTYPE_SAT, 1, 1, "Sat", "Loc", 130);
  addSat(SATTYPE_DTT, 77, 77, "Zone", "Here", 0);
  addTp(1, 1, 1, top, POL_V, top, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  addTp(77, 77, 1, top, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "S", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({77, 77, 1, 2, "T", CH_TV, 0, "T", "0003", "0200", "0201", "0000", "0202", 0, 0, 0, 0, 0, 0});
  // satellites.xml is written from the separate all-satellites tables, so they are filled too.
  addAllSat(1, "Sat", "Loc", 130);
  addAllTp(1, top, POL_V, top, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033");
  for (const EnigmaGeneration *gen : {&enigma2, &enigma1}) {
    const FileSet files = enigmaFolder(*gen);
    const std::string db = fileText(files, gen->serviceDbName);
    // 2147483647 × 1000 = 2147483647000 for both frequency and symbol rate.
    EXPECT_NE(db.find("\ts 2147483647000:2147483647000:1:3:130:2:0\n"), std::string::npos) << db;
    // The terrestrial factor is 100000: 2147483647 × 100000 = 214748364700000.
    EXPECT_NE(db.find("\tt 214748364700000:"), std::string::npos) << db;
    EXPECT_NE(fileText(files, "satellites.xml").find("frequency=\"2147483647000\" symbol_rate=\"2147483647000\""),
              std::string::npos);
    EXPECT_NE(fileText(files, "terrestrial.xml").find("centre_frequency=\"214748364700000\""), std::string::npos);
  }
}

// The Enigma1 loader reads a DVB-T line as frequency, code rates HP and LP, bandwidth,
// constellation, guard interval, hierarchy, transmission mode, inversion, flags: the same values
// as the Enigma2 line, in that order, so the bandwidth lands where the receiver tunes with it.
TEST_F(EnigmaFiles, Enigma1TerrestrialLineInItsLoadersOrder) {
  addSat(SATTYPE_DTT, 77, 77, "Zone", "Here", 0);
  for (int bw : {BW_8MHZ, BW_7MHZ, BW_6MHZ, BW_5MHZ}) {
    tpDB.count = chDB.count = 0;
    addTp(77, 77, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, bw);
    addCh({77, 77, 1, 2, "T", CH_TV, 0, "Ch", "0003", "0200", "0201", "0000", "0202", 0, 0, 0, 0, 0, 0});
    const std::string bandwidth = std::to_string(bw);
    // In Enigma1 the bandwidth code is the fourth field, after frequency and the two code rates,
    // and a further field comes before the final 0. In Enigma2 it is the second field.
    EXPECT_NE(serviceDb(enigma1).find("eeee0000:0001:217c\n\tt 506000000:5:5:" + bandwidth + ":3:4:4:2:2:0\n/\n"),
              std::string::npos) << bw;
    EXPECT_NE(serviceDb(enigma2).find("eeee0000:0001:217c\n\tt 506000000:" + bandwidth + ":5:5:3:2:4:4:2:0\n/\n"),
              std::string::npos) << bw;
  }
}

TEST_F(EnigmaFiles, SatellitesXmlFormsAndPositions) {
  // A sat element's name is the satellite name, a space and the location, with each & escaped as
  // &amp;.
  addAllSat(1, "Tom & Jerry", "A&B", 3590);
  addAllSat(2, "East", "1799", 1799);
  addAllSat(3, "West", "1800", 1800);
  addAllTp(1, 11495, POL_V, 22000, FEC_3_4, MOD_DVBS2_8PSK, "013E", "0456");
  addAllTp(2, 10000, POL_H, 27500, FEC_1_2, MOD_DVBS_QPSK, "0001", "0002");
  addAllTp(3, 10000, POL_H, 27500, FEC_1_2, MOD_DVBS2_QPSK, "0001", "0002");
  addAllTp(4, 10000, POL_H, 27500, FEC_1_2, MOD_DVBS_QPSK, "0001", "0002");  // satellite not sent
  ByteImage e, n;
  // The first form is built before the DVB-T zone exists; only the second form, built after it was
  // added, lists the zone.
  buildSatellitesXml(e, EnigmaSample(enigma2).view, SATXML_ENIGMA);
  addSat(SATTYPE_DTT, 77, 77, "Zone & Co", "Here", 0);
  buildSatellitesXml(n, EnigmaSample(enigma2).view, SATXML_NEUTRINO);
  // Both forms share this transponder prefix. The SATXML_ENIGMA form adds onid and tsid in decimal
  // (013E is 318, 0456 is 1110), while the other closes the element right after modulation.
  const std::string tp =
      "<transponder frequency=\"11495000\" symbol_rate=\"22000000\" polarization=\"1\" fec_inner=\"3\" "
      "system=\"1\" modulation=\"2\"";
  EXPECT_EQ(text(e),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<satellites>"
            "\n\t<sat name=\"Tom &amp; Jerry A&amp;B\" flags=\"1\" position=\"-10\">"
            "\n\t\t" + tp + " onid=\"318\" tsid=\"1110\"/>"
            "\n\t</sat>\n\t<sat name=\"East 1799\" flags=\"1\" position=\"1799\">"
            "\n\t\t<transponder frequency=\"10000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"1\" "
            "system=\"0\" modulation=\"1\" onid=\"1\" tsid=\"2\"/>"
            "\n\t</sat>\n\t<sat name=\"West 1800\" flags=\"1\" position=\"-1800\">"
            "\n\t\t<transponder frequency=\"10000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"1\" "
            "system=\"1\" modulation=\"1\" onid=\"1\" tsid=\"2\"/>"
            "\n\t</sat>\n</satellites>\n");
  EXPECT_NE(text(n).find(tp + "/>"), std::string::npos);
  // The zone is written with flags 0 and no transponder children.
  EXPECT_NE(text(n).find("\n\t</sat>\n\t<sat name=\"Zone &amp; Co Here\" flags=\"0\" position=\"0\">\n\t</sat>\n"
                         "</satellites>\n"),
            std::string::npos);
}

TEST_F(EnigmaFiles, TerrestrialXml) {
  addSat(SATTYPE_DTT, 77, 77, "Zone", "Here", 0);
  addTp(77, 77, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  addTp(77, 77, 2, 5140, 0, 0, 0, 0, "217C", "0002", 0, BW_8MHZ);
  ByteImage out;
  buildTerrestrialXml(out, EnigmaSample(enigma2).view);
  // BW_8MHZ is written as bandwidth 0, and both transponders of the zone share the same element,
  // in the order they were added.
  EXPECT_EQ(text(out),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locations>\n\t<terrestrial name=\"Zone Here\" flags=\"5\">"
            "\n\t\t<transponder centre_frequency=\"506000000\" bandwidth=\"0\" constellation=\"3\"/>"
            "\n\t\t<transponder centre_frequency=\"514000000\" bandwidth=\"0\" constellation=\"3\"/>"
            "\n\t</terrestrial>\n</locations>\n");
}

// Twelve bouquet runs, or more runs than the download counted (the list was edited since).
TEST_F(EnigmaFiles, E1BouquetIdsCountDownToMinusOne) {
  // With 12 or 3 counted bouquet runs the ids still run from -12 to -1, so they follow the twelve
  // bouquets actually written.
  for (int bouRuns : {12, 3}) {
    clearList();
    addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
    addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
    for (int b = 1; b <= 12; b++) {
      char name[8];
      snprintf(name, sizeof name, "B%d", b);
      // Each channel has its own bouquet number, from 1 to 12, so the file holds twelve bouquets.
      addCh({1, 1, 1, b, name, CH_TV, 0, "Ch", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
    }
    Report.bou = bouRuns;
    EnigmaSample sample(enigma1);
    ByteImage out;
    buildE1Bouquets(out, sample.list);
    const std::string db = text(out);
    // rfind with a start of 0 checks for a prefix: the file must begin with the header and the
    // first bouquet, named by its three-digit number, name and location.
    EXPECT_EQ(db.rfind("eDVB bouquets /2/\nbouquets\n-12\n001 B1 13.0E\n0001:00820000:0033:0022:1\n/\n-11\n", 0), 0u);
    EXPECT_NE(db.find("/\n-1\n012 B12 13.0E\n0001:00820000:0033:0022:1\n/\nend\nProduced with"), std::string::npos);
  }
}

// 101 TV userbouquets: the third digit appears, the index names all of them.
TEST_F(EnigmaFiles, HundredAndOneUserbouquets) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  for (int b = 1; b <= 101; b++)
    addCh({1, 1, 1, b, "B", CH_TV, 0, "Ch", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  // With only bouquets as content, the numbering starts at 00, so the 101 bouquets become dbe00 to
  // dbe100.
  const FileSet files = enigmaFolder(enigma2, CONTENT_BOU);
  EXPECT_TRUE(files.file("userbouquet.dbe00.tv"));
  EXPECT_TRUE(files.file("userbouquet.dbe100.tv"));
  const std::string index = fileText(files, "bouquets.tv");
  // One line per userbouquet, 101, plus one more line.
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 102);
  EXPECT_NE(index.find("userbouquet.dbe100.tv\n"), std::string::npos);
  // With no radio channels, no radio index is written.
  EXPECT_FALSE(files.file("bouquets.radio"));
}

// Enigma2 and its tools read the names of "lamedb" and of the userbouquets as UTF-8; Enigma1 reads
// single bytes. A name of 24 accented letters, the whole field, comes out whole in two bytes each.
TEST_F(EnigmaFiles, Enigma2NamesAreUtf8AndEnigma1NamesSingleBytes) {
  // Twenty-four single bytes fill the name field completely; in UTF-8 they become 48 bytes, which
  // must not be cut.
  const std::string longName(24, '\xE9');
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0\xB0" "E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  addCh({1, 1, 1, 1, "T\xE9l\xE9 \x80", CH_TV, 0, longName.c_str(), "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0,
         0, 0});
  addCh({1, 1, 1, 1, "T\xE9l\xE9 \x80", CH_RADIO, 0, "R\x81", "0002", "0000", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addFavGroup(5, "Cin\xE9ma");
  addFav(5, 1);
  const std::string utf8Long = [] {
    std::string s;
    for (int i = 0; i < 24; i++) s += "\xC3\xA9";
    return s;
  }();
  const FileSet e2 = enigmaFolder(enigma2);
  EXPECT_NE(fileText(e2, "lamedb").find("\n" + utf8Long + "\n"), std::string::npos);
  EXPECT_NE(fileText(e2, "lamedb").find("p:T\xC3\xA9l\xC3\xA9 \xE2\x82\xAC\n"), std::string::npos);
  // The byte 0x81 still comes out as two bytes, not dropped.
  EXPECT_NE(fileText(e2, "lamedb").find("\nR\xC2\x81\n"), std::string::npos) << "an undefined byte as strHtml decodes it";
  // The favourite group's userbouquet comes first, as dbe00, and opens with its name, a marker
  // service and a description line holding the group name and the location.
  EXPECT_EQ(fileText(e2, "userbouquet.dbe00.tv").rfind("#NAME Cin\xC3\xA9ma\n#SERVICE 1:64:1:0:0:0:0:0:0:0:\n"
                                                         "#DESCRIPTION -------- Cin\xC3\xA9ma 13.0\xC2\xB0" "E --------\n", 0),
            0u);
  EXPECT_EQ(fileText(e2, "userbouquet.dbe01.tv").rfind("#NAME T\xC3\xA9l\xC3\xA9 \xE2\x82\xAC 13.0\xC2\xB0" "E\n", 0), 0u);

  // Enigma1 writes the same names with the bytes as stored.
  const FileSet e1 = enigmaFolder(enigma1);
  EXPECT_NE(fileText(e1, "services").find("\n" + longName + "\n"), std::string::npos);
  EXPECT_NE(fileText(e1, "services").find("p:T\xE9l\xE9 \x80\n"), std::string::npos);
  EXPECT_EQ(fileText(e1, "userbouquet.dbe01.tv").rfind("#NAME T\xE9l\xE9 \x80 13.0\xB0" "E\n", 0), 0u);
}

// The upload sends, and the list download fetches, userbouquets 00 to 299 of each kind: the
// 301st of a kind is left out of the folder and of its index, and the closing box says so.
TEST_F(EnigmaFiles, UserbouquetsPastTheLastNumberAreLeftOutAndNamed) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  // 302 TV bouquets: numbers 00 to 299 are written and two are left out.
  for (int b = 1; b <= 302; b++)
    addCh({1, 1, 1, b, "B", CH_TV, 0, "Ch", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  // The radio channel's bouquet starts the radio numbering again at 00.
  addCh({1, 1, 1, 400, "R", CH_RADIO, 0, "Radio", "0002", "0000", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  const FileSet files = enigmaFolder(enigma2, CONTENT_BOU);
  EXPECT_TRUE(files.file("userbouquet.dbe299.tv"));
  EXPECT_FALSE(files.file("userbouquet.dbe300.tv"));
  EXPECT_TRUE(files.file("userbouquet.dbe00.radio")) << "the other kind keeps its own numbers";
  const std::string index = fileText(files, "bouquets.tv");
  // 300 index entries and one more line, with no entry for the bouquets left out.
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 301);
  EXPECT_EQ(index.find("dbe300"), std::string::npos);
  EXPECT_EQ(files.notes(),
            (std::vector<std::string>{"2 userbouquets were left out: a list folder holds the numbers 00 to 299 of each kind."}));
}

// The content switch picks the userbouquets; the other files stay the same.
TEST_F(EnigmaFiles, ContentSwitch) {
  fillSampleList();
  std::map<int, FileSet> runs;
  // The map default-constructs each FileSet and then takes the built folder.
  for (int sw : {CONTENT_FAV_BOU, CONTENT_FAV, CONTENT_BOU}) runs[sw] = enigmaFolder(enigma1, sw);
  // These files do not depend on the switch and must match the combined run byte for byte.
  for (const char *same : {"services", "services.locked", "satellites.xml", "terrestrial.xml", "bouquets"}) {
    EXPECT_EQ(fileText(runs[CONTENT_FAV], same), fileText(runs[CONTENT_FAV_BOU], same)) << same;
    EXPECT_EQ(fileText(runs[CONTENT_BOU], same), fileText(runs[CONTENT_FAV_BOU], same)) << same;
  }
  EXPECT_EQ(fileText(runs[CONTENT_FAV], "userbouquet.dbe00.tv"), fileText(runs[CONTENT_FAV_BOU], "userbouquet.dbe00.tv"));
  EXPECT_FALSE(runs[CONTENT_FAV].file("userbouquet.dbe02.tv")) << "no bouquet userbouquets";
  // In the combined run the two favourite groups take dbe00 and dbe01, so the first bouquet is
  // dbe02; without favourites it becomes dbe00.
  EXPECT_EQ(fileText(runs[CONTENT_BOU], "userbouquet.dbe00.tv"), fileText(runs[CONTENT_FAV_BOU], "userbouquet.dbe02.tv"))
      << "bouquets numbered from 00 without favourites";
  // The combined run reports these percentages, in this order, with 35 twice.
  EXPECT_EQ(progressPoints(runs[CONTENT_FAV_BOU]), (std::vector<int>{20, 25, 35, 35, 60, 70, 80, 90}));
  // Only the four list-wide files are announced; userbouquets, indexes and "bouquets" are not.
  EXPECT_EQ(announcedFiles(runs[CONTENT_FAV_BOU]),
            (std::vector<std::string>{"services", "services.locked", "satellites.xml", "terrestrial.xml"}));

  // No favourite group and favourites only: no userbouquet and no index at all.
  favDB.count = chFavDB.count = 0;
  // With no favourite group and favourites as the only content, the Enigma2 folder holds just the
  // four list-wide files, in this order.
  EXPECT_EQ(fileNames(enigmaFolder(enigma2, CONTENT_FAV)),
            (std::vector<std::string>{"lamedb", "blacklist", "satellites.xml", "terrestrial.xml"}));
}

TEST_F(EnigmaFiles, NoZoneNoTerrestrialFileAndEmptyParentalLists) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "Ch", "0001", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  for (const EnigmaGeneration *gen : {&enigma2, &enigma1}) {
    const FileSet files = enigmaFolder(*gen);
    // There is no DVB-T zone, so no terrestrial.xml is written.
    EXPECT_FALSE(files.file("terrestrial.xml"));
    ASSERT_TRUE(files.file(gen->parentalName));
    // With nothing locked, the Enigma2 file is empty and the Enigma1 file holds only its header
    // line.
    EXPECT_EQ(fileText(files, gen->parentalName), gen == &enigma2 ? "" : "Parentallocked Services\n");
  }
}

// Channels and favourite entries whose transponder or satellite is missing are left out of
// every file and counted; nothing is read outside the tables.
TEST_F(EnigmaFiles, MissingTransponderOrSatelliteIsSkippedAndCounted) {
  fillListWithMissingLinks();
  EnigmaSample sample(enigma2);
  EXPECT_EQ(sample.view.skippedChannels(), 2);
  EXPECT_EQ(sample.view.skippedFavourites(), 2);
  const FileSet files = enigmaFolder(enigma2);
  // Every file is searched for the names and ids of the broken records.
  for (const FileSet::Item *f : files.files()) {
    for (const char *absent : {"NoTp", "NoSat", "0034", "34:22"})
      EXPECT_EQ(f->bytes.str().find(absent), std::string::npos) << f->name << " holds " << absent;
  }
  // The one valid channel is written with its ids in hex without leading zeros: 0033 as 33, 0022
  // as 22.
  EXPECT_EQ(fileText(files, "blacklist"), "1:0:1:1:33:22:820000:0:0:0:\n");
  EXPECT_EQ(fileText(files, "userbouquet.dbe00.tv"),
            "#NAME Fav\n#SERVICE 1:64:1:0:0:0:0:0:0:0:\n#DESCRIPTION -------- Fav 13.0E --------\n"
            "#SERVICE 1:0:1:1:33:22:820000:0:0:0:\n");
}

// A list far beyond the 1 MiB the files once had to fit in.
TEST_F(EnigmaFiles, LargeListGrowsTheBuffer) {
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  // c / 50 gives 50 channels to each bouquet number, starting from bouquet 0, and one channel
  // fills each slot the table has.
  for (int c = 1; c < DBCH_SLOTS; c++)
    addCh({1, 1, 1, c / 50, "A rather long bouquet", CH_TV, 0, "A channel name of 24 ch", "0001", "0200",
           "0200", "0201", "0280", 0, 1, 1, 1, 1, 1});
  ByteImage out;
  buildServiceDb(out, EnigmaSample(enigma2).list);
  // The image must have grown rather than failed, and it must pass 2 MiB (1 << 21 = 2097152
  // bytes).
  ASSERT_FALSE(out.failed());
  EXPECT_GT(out.size(), 1u << 21);
  // The file is still complete: its last 70 bytes begin with the "end" line.
  EXPECT_EQ(text(out).substr(out.size() - 70, 4), "end\n");
}

}  // namespace
