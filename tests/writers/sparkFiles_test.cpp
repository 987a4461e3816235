// The Spark files: the golden folder of the sample list, and the worked examples of the format
// read back element by element.
#include <gtest/gtest.h>

#include <regex>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sparkDvbSample.h"

namespace {

// The start tag of the first element <tag ...> that holds `has`, "" when none does.
std::string element(const std::string &xml, const std::string &tag, const std::string &has) {
  for (size_t at = xml.find("<" + tag + " "); at != std::string::npos; at = xml.find("<" + tag + " ", at + 1)) {
    const std::string start = xml.substr(at, xml.find('>', at) - at + 1);
    if (start.find(has) != std::string::npos) return start;
  }
  return "";
}

std::string attr(const std::string &start, const std::string &name) {
  std::smatch m;
  const std::regex re("\\s" + std::regex_replace(name, std::regex("\\."), "\\.") + "=\"([^\"]*)\"");
  return std::regex_search(start, m, re) ? m[1].str() : "<none>";
}

size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

const std::vector<std::string> ALL_FILES = {"sat.xml",        "sat_t.xml",  "tv_prog.xml",
                                            "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"};

TEST(SparkFiles, SampleListMatchesTheGoldenFolder) {
  fillSparkDvbSample();
  const FileSet files = buildFiles(FMT_SPARK);
  EXPECT_EQ(fileNames(files), ALL_FILES);
  EXPECT_EQ(announcedFiles(files), ALL_FILES);
  EXPECT_EQ(progressPoints(files), (std::vector<int>{20, 25, 40, 60, 80, 100}));
  expectGoldenFiles(files, "spark");
  EXPECT_TRUE(files.messages().empty());
}

TEST(SparkFiles, WithoutZoneNoTerrestrialFile) {
  fillSparkDvbSample();
  satDB.count--;  // the zone stands last
  const FileSet files = buildFiles(FMT_SPARK);
  EXPECT_EQ(fileNames(files),
            (std::vector<std::string>{"sat.xml", "tv_prog.xml", "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"}));
  EXPECT_EQ(progressPoints(files), (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(count(fileText(files, "sat.xml"), "<sat "), size_t(satDB.count));
}

struct Dish {
  int satKey;
  const char *longitude, *lnb, *k22, *v12, *diseqc10, *diseqc11, *motor, *userFreq;
};

// The dish attributes of each satellite of the sample (sparkDvbSample.cpp), both tuners alike.
TEST(SparkFiles, DishAttributesOfEachSatellite) {
  const Dish dishes[] = {
      {1, "130", "C-Band(5150)", "ON", "ON", "A", "OFF", "DiSEqC1.2", "5150"},
      {2, "192", "High Band(10600)", "OFF", "OFF", "OFF", "16", "USALS", "5150"},
      {3, "-40", "KU Band(10750)", "OFF", "OFF", "D", "1", "OFF", "5150"},
      {4, "1799", "Low Band(9750)", "OFF", "OFF", "OFF", "OFF", "OFF", "5150"},
      {5, "-1800", "Uni.(9750/10750)", "AUTO", "OFF", "B", "OFF", "OFF", "5150"},
      {6, "-300", "Uni.(9750/10600)", "AUTO", "ON", "C", "OFF", "OFF", "5150"},
      {7, "100", "Uni.(9750/10600)", "AUTO", "OFF", "D", "OFF", "OFF", "5150"},
      {8, "200", "User", "OFF", "OFF", "OFF", "OFF", "OFF", "1210"},
      {9, "210", "User", "ON", "OFF", "OFF", "OFF", "OFF", "1420"},
      {10, "220", "User", "OFF", "OFF", "OFF", "OFF", "OFF", "1680"},
      {11, "230", "User", "ON", "OFF", "OFF", "OFF", "OFF", "2040"},
      {12, "240", "User", "OFF", "OFF", "OFF", "OFF", "OFF", "1210"},
      {13, "250", "User", "ON", "OFF", "OFF", "OFF", "OFF", "1420"},
      {14, "260", "User", "OFF", "OFF", "OFF", "OFF", "OFF", "1680"},
      {15, "270", "User", "ON", "OFF", "OFF", "OFF", "OFF", "2040"},
      {16, "280", "User", "OFF", "OFF", "OFF", "OFF", "OFF", "5150"},
      // LNB type, switch, port and motor codes outside the tables: a plain LNB without switch or motor.
      {17, "300", "Low Band(9750)", "ON", "ON", "OFF", "OFF", "OFF", "5150"},
  };
  fillSparkDvbSample();
  const std::string sat = fileText(buildFiles(FMT_SPARK), "sat.xml");
  for (const Dish &d : dishes) {
    SCOPED_TRACE(d.satKey);
    const std::string start = element(sat, "sat", "sat_key=\"" + std::to_string(d.satKey) + "\"");
    ASSERT_NE(start, "");
    EXPECT_EQ(attr(start, "longitude"), d.longitude);
    for (const std::string n : {"", "_2"}) {
      EXPECT_EQ(attr(start, "lnb" + n), d.lnb);
      EXPECT_EQ(attr(start, "k22" + n), d.k22);
      EXPECT_EQ(attr(start, "v12" + n), d.v12);
      EXPECT_EQ(attr(start, "diseqc1.0" + n), d.diseqc10);
      EXPECT_EQ(attr(start, "diseqc1.1" + n), d.diseqc11);
      EXPECT_EQ(attr(start, "power" + n), "13/18");
      EXPECT_EQ(attr(start, "motor" + n), d.motor);
      EXPECT_EQ(attr(start, "UserFreq" + n), d.userFreq);
    }
  }
  EXPECT_EQ(element(sat, "sat", "sat_key=\"18\""), "") << "the zone is not a satellite";
  // 12.5 degrees west, 41.9 north: tenths without the point.
  EXPECT_NE(sat.find("longitude=\"-125\" latitude=\"419\">"), std::string::npos);
}

TEST(SparkFiles, SatelliteWithoutTranspondersAndSharedSatelliteIds) {
  fillSparkDvbSample();
  const std::string sat = fileText(buildFiles(FMT_SPARK), "sat.xml");
  // Edge East has no transponder: its start tag, then the closing tag at once.
  EXPECT_NE(sat.find("UserFreq_2=\"5150\">\n</sat>\n<sat sat_key=\"5\""), std::string::npos);

  // Bouquets as satellites: two list satellites of one satellite id each list the transponders of both.
  clearList();
  cfgParam.list = LIST_BOU_AS_SAT;
  addSat(SATTYPE_SAT, 130010, 130, "Rai 13.0E", "13.0E", 130);
  addSat(SATTYPE_SAT, 130011, 130, "Sky 13.0E", "13.0E", 130);
  addTp(130010, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addTp(130011, 130, 2, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2C", 0);
  const std::string shared = fileText(buildFiles(FMT_SPARK), "sat.xml");
  EXPECT_EQ(count(shared, "<transponder tp_key=\"1\""), 2u);
  EXPECT_EQ(count(shared, "<transponder tp_key=\"2\" sat_key=\"1\""), 1u);
  EXPECT_EQ(count(shared, "<transponder tp_key=\"1\" sat_key=\"2\""), 1u);
}

struct Prog {
  const char *file, *name;
  const char *satKey, *tpKey, *serviceKey, *satType, *videoPid, *audioPid, *lang, *audioType, *videoType, *encrypt, *hd,
      *block, *bskip;
};

TEST(SparkFiles, ProgrammesOfTheSample) {
  const Prog progs[] = {
      // Three tracks: the first one speaks; DVB-S gives MPEG2 video.
      {"tv_prog.xml", "Rai 1", "1", "1", "1", "S2", "512", "640", "ita", "MPEG1 LAYER II", "MPEG2_VIDEO", "", "0", "0",
       "0"},
      // HD on DVB-S2 8PSK, AC3, locked and skipped, CA codes 1 then 2.
      {"tv_prog.xml", "Rai HD", "1", "2", "2", "S2", "4096", "4097", "ita", "AC3", "H264", "0x0100,0x0600", "1", "1",
       "1"},
      {"radio_prog.xml", "Radio 1", "1", "2", "3", "S2", "8191", "769", "ita", "DTS", "NULL", "0x1800,0x1800", "0", "0",
       "0"},
      // The fake channel: language 255, audio pid 0.
      {"tv_prog.xml", "@ Sky @", "1", "3", "4", "S2", "512", "0", "NULL", "MPEG1 LAYER II", "H264", "", "0", "0", "1"},
      // No audio track at all; a single CA code past the table.
      {"tv_prog.xml", "Sky Uno", "1", "3", "5", "S2", "1024", "0", "NULL", "MPEG1 LAYER II", "H264", "NULL", "0", "0",
       "0"},
      {"radio_prog.xml", "Sky Radio", "1", "4", "6", "S2", "8191", "1027", "chi", "MPEG1 LAYER II", "NULL",
       "NULL,0x0100", "0", "0", "0"},
      // A language id outside the table; codes 5 then 0.
      {"tv_prog.xml", "Sky Due", "1", "4", "7", "S2", "1040", "1043", "NULL", "MPEG1 LAYER II", "H264", ",0x0500", "1",
       "0", "0"},
      // HD on DVB-S stays MPEG2 video; every other CA text.
      {"tv_prog.xml", "Sky Cinema Premiere HD", "2", "6", "9", "S2", "1280", "1282", "swe", "AC3", "MPEG2_VIDEO",
       "0x1700,0x0b00,0x0d00,0x0900,0x0e00,0x2600", "1", "0", "0"},
      // Codes 11 to 13 add nothing.
      {"tv_prog.xml", "Sky Atlantic", "2", "7", "10", "S2", "1296", "1298", "fin", "MPEG1 LAYER II", "H264", "", "0",
       "0", "0"},
      // A modulation outside the table: DVB-S; a negative CA code.
      {"tv_prog.xml", "Yes &#233;t&#233;", "3", "11", "12", "S2", "1536", "1538", "hun", "MPEG1 LAYER II",
       "MPEG2_VIDEO", "NULL,0x1700", "0", "0", "0"},
      // The zone: sat_key 65, its transponder's index in tpDB.
      {"tv_prog.xml", "Rai 1 T", "65", "12", "30", "T", "512", "640", "ita", "MPEG1 LAYER II", "MPEG2_VIDEO", "", "0",
       "0", "0"},
      {"radio_prog.xml", "Radio T", "65", "14", "32", "T", "8191", "545", "ita", "MPEG1 LAYER II", "NULL", "", "0", "0",
       "0"},
  };
  fillSparkDvbSample();
  const FileSet files = buildFiles(FMT_SPARK);
  for (const Prog &p : progs) {
    SCOPED_TRACE(p.name);
    const std::string start = element(fileText(files, p.file), "prog", std::string("name=\"") + p.name + "\"");
    ASSERT_NE(start, "");
    EXPECT_EQ(attr(start, "sat_key"), p.satKey);
    EXPECT_EQ(attr(start, "tp_key"), p.tpKey);
    EXPECT_EQ(attr(start, "service_key"), p.serviceKey);
    EXPECT_EQ(attr(start, "sat_type"), p.satType);
    EXPECT_EQ(attr(start, "video_pid"), p.videoPid);
    EXPECT_EQ(attr(start, "audio_pid"), p.audioPid);
    EXPECT_EQ(attr(start, "audio_lang"), p.lang);
    EXPECT_EQ(attr(start, "audio_type"), p.audioType);
    EXPECT_EQ(attr(start, "video_type"), p.videoType);
    EXPECT_EQ(attr(start, "encrypt"), p.encrypt);
    EXPECT_EQ(attr(start, "hd"), p.hd);
    EXPECT_EQ(attr(start, "block"), p.block);
    EXPECT_EQ(attr(start, "bskip"), p.bskip);
  }
  // Every language id of the table once.
  std::string codes;
  for (const char *file : {"tv_prog.xml", "radio_prog.xml"}) {
    const std::string text = fileText(files, file);
    static const std::regex lang("audio_lang=\"([a-z]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), lang); it != std::sregex_iterator(); ++it)
      codes += (*it)[1].str() + " ";
  }
  for (const char *lang : {"eng", "fra", "swe", "fin", "hun", "cze", "ger", "por", "spa", "ita", "dan", "rus",
                           "ara", "bul", "cat", "dut", "egy", "gre", "est", "nor", "pol", "rum", "tur", "chi"})
    EXPECT_NE(codes.find(lang), std::string::npos) << lang;
}

// The examples of the CA text, one channel each.
TEST(SparkFiles, ConditionalAccessText) {
  const struct {
    std::vector<int> codes;
    const char *text;
  } cases[] = {
      {{1, 2}, "0x0100,0x0600"},
      {{3, 4}, "0x1800,0x1800"},
      {{20}, "NULL"},
      {{0, 20, 1}, "NULL,0x0100"},
      {{5, 0}, ",0x0500"},
      {{}, ""},
      {{-1}, "NULL"},
      {{11, 12, 13}, ""},
      {{14, 6, 7}, "0x2600,0x1700,0x0b00"},
  };
  for (const auto &c : cases) {
    clearList();
    addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
    addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
    addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "Rai 1", "0d49", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
    T_dbChItem &ch = chDB.item[1];
    for (int code : c.codes) ch.casId[++ch.casCount] = code;
    EXPECT_EQ(attr(element(fileText(buildFiles(FMT_SPARK), "tv_prog.xml"), "prog", "Rai 1"), "encrypt"), c.text);
  }
}

TEST(SparkFiles, FavouriteGroupsAreFilledUpToThirtyTwo) {
  fillSparkDvbSample();
  const FileSet files = buildFiles(FMT_SPARK);
  const std::string tv = fileText(files, "tv_fav.xml"), radio = fileText(files, "radio_fav.xml");
  for (const std::string *fav : {&tv, &radio}) {
    EXPECT_EQ(count(*fav, "<fav "), 32u);
    EXPECT_NE(fav->find("\n<fav name=\"FAV04\" block=\"0\" />"), std::string::npos);
    EXPECT_EQ(fav->find("FAV03"), std::string::npos);
    EXPECT_EQ(fav->substr(fav->size() - 14), "\n</favourites>");
  }
  // A radio-only group is empty in the TV file, and a TV-only group in the radio file.
  EXPECT_NE(tv.find("<fav name=\"Radio &quot;Top&quot; &apos;FM&apos;\" block=\"0\" />"), std::string::npos);
  EXPECT_NE(radio.find("<fav name=\"Cin&#233;ma &amp; &lt;Co&gt;\" block=\"0\" />"), std::string::npos);
  // Members by the programme files' service keys.
  EXPECT_NE(tv.find("<fav name=\"Sport\" block=\"0\">\n<prog service_key=\"1\" />\n<prog service_key=\"2\" />\n"
                    "<prog service_key=\"9\" />\n<prog service_key=\"30\" />\n</fav>"),
            std::string::npos);
  EXPECT_NE(radio.find("<fav name=\"Sport\" block=\"0\">\n<prog service_key=\"3\" />\n</fav>"), std::string::npos);

  clearList();
  const FileSet none = buildFiles(FMT_SPARK);
  std::string fillers = "<?xml version=\"1.0\"?><favourites progdb_version=\"1.0.0\">";
  for (int k = 1; k <= 32; k++)
    fillers += "\n<fav name=\"FAV" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "\" block=\"0\" />";
  fillers += "\n</favourites>";
  EXPECT_EQ(fileText(none, "tv_fav.xml"), fillers);
  EXPECT_EQ(fileText(none, "radio_fav.xml"), fillers);
}

// A member is named by its channel's index: an entry whose index names no programme of the file
// (past the list, or a channel left out of it) is left out, not written as a key to nothing.
TEST(SparkFiles, MembersNameProgrammesOfTheFile) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "Kept", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({130, 130, 9, 10, "Rai", CH_TV, 0, "No transponder", "0002", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addFavGroup(1, "Group");
  addFav(1, 1);
  addFav(1, 1);
  chFavDB.item[2].chIdx = 50;
  addFav(1, 1);
  chFavDB.item[3].chIdx = 1;
  const FileSet files = buildFiles(FMT_SPARK);
  EXPECT_EQ(count(fileText(files, "tv_prog.xml"), "<prog "), 1u);
  EXPECT_NE(fileText(files, "tv_fav.xml").find("<fav name=\"Group\" block=\"0\">\n<prog service_key=\"1\" />\n</fav>"),
            std::string::npos);
}

// A TV group keeps 300 members; the 301st warns once and the group is cut. Radio has no limit.
TEST(SparkFiles, TvGroupsKeepThreeHundredMembers) {
  for (int members : {300, 301}) {
    SCOPED_TRACE(members);
    clearList();
    addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
    addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
    for (int type : {CH_TV, CH_RADIO})
      for (int k = 0; k < members; k++) {
        char sid[5];
        snprintf(sid, sizeof sid, "%04X", type * 0x1000 + k);
        addCh({130, 130, 1, 10, "Rai", type, 0, "Ch", sid, "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
      }
    addFavGroup(1, "Big & <Bold>");
    addFavGroup(2, "Next");
    for (int c = 1; c <= chDB.count; c++) addFav(1, c);
    addFav(2, 1);
    const FileSet files = buildFiles(FMT_SPARK);
    const std::string tv = fileText(files, "tv_fav.xml");
    EXPECT_EQ(count(tv, "<prog "), 300u + 1);
    EXPECT_NE(tv.find("<prog service_key=\"300\" />\n</fav>\n<fav name=\"Next\""), std::string::npos);
    EXPECT_EQ(count(fileText(files, "radio_fav.xml"), "<prog "), size_t(members));
    if (members == 300) {
      EXPECT_TRUE(files.messages().empty());
      continue;
    }
    ASSERT_EQ(files.messages().size(), 1u);
    const Notice &n = files.messages()[0].notice;
    EXPECT_FALSE(files.messages()[0].refusal);
    EXPECT_EQ(n.text,
              "Excessive number of favorite channels per group for this format.\r\nWill be written to the max "
              "number channels of the group Big & <Bold> (max = 300)");
    EXPECT_EQ(n.icon, UINT(MB_ICONINFORMATION));
    EXPECT_EQ(n.status, Notice::STATUS_WARNING);
  }
}

// The buffers grow with the list: far more than the 3 MiB a file once had, whole.
TEST(SparkFiles, LargeListsAreWrittenWhole) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  for (int k = 1; k < DBCH_SLOTS; k++)
    addCh({130, 130, 1, 10, "A rather long bouquet nam", CH_TV, 1, "A rather long channel na", "0d49", "0200", "0201",
           "0202", "0280", 1, 1, 1, 0, 0, 0});
  const std::string tv = fileText(buildFiles(FMT_SPARK), "tv_prog.xml");
  EXPECT_GT(tv.size(), 3u * 1024 * 1024);
  EXPECT_EQ(count(tv, "<prog "), size_t(DBCH_SLOTS - 1));
  EXPECT_EQ(tv.substr(tv.size() - 12), "\n</programs>");
}

}  // namespace
