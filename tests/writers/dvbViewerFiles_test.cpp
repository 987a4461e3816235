// The DVBViewer files: the golden folder of the sample list, "channels.dat" read back field by
// field at the offsets of its layout, and the worked examples of each file.
#include <gtest/gtest.h>

#include <sstream>

#include "core/codes.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/readField.h"
#include "tests/writers/sparkDvbSample.h"

namespace {

constexpr size_t HEADER = 7, RECORD = 132;

std::vector<std::string> split(const std::string &text, const std::string &sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The csv lines whose "Name" column is name, split into their 30 columns (from 1).
std::vector<std::vector<std::string>> csvRows(const std::string &csv, const std::string &name) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string &line : split(csv, "\r\n")) {
    std::vector<std::string> cols = split(line, "\t");
    if (cols.size() == 30 && cols[2] == name) {
      cols.insert(cols.begin(), "");
      rows.push_back(cols);
    }
  }
  return rows;
}

const std::vector<std::string> TRANSPONDER_FILES = {
    "Transponders/0130.ini", "Transponders/0192.ini",       "Transponders/3560.ini", "Transponders/1799.ini",
    "Transponders/1800.ini", "Transponders/3300.ini",       "Transponders/0100.ini", "Transponders/0200.ini",
    "Transponders/0210.ini", "Transponders/0220.ini",       "Transponders/0230.ini", "Transponders/0240.ini",
    "Transponders/0250.ini", "Transponders/0260.ini",       "Transponders/0270.ini", "Transponders/0280.ini",
    "Transponders/0300.ini", "Transponders/DVBT_Italia.ini"};

// The steps of the writing in order: files by name, sub-folders with "/", progress points in <>.
std::vector<std::string> steps(const FileSet &files) {
  std::vector<std::string> steps;
  for (const FileSet::Item &item : files.items()) {
    if (item.kind == FileSet::Item::PROGRESS)
      steps.push_back("<" + std::to_string(item.percent) + ">");
    else
      steps.push_back(item.name + (item.kind == FileSet::Item::FOLDER ? "/" : ""));
  }
  return steps;
}

TEST(DvbViewerFiles, SampleListMatchesTheGoldenFolder) {
  fillSparkDvbSample();
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  std::vector<std::string> expected = {"channels.csv", "channels.dat", "favourites.xml", "Transponders/"};
  expected.insert(expected.end(), TRANSPONDER_FILES.begin(), TRANSPONDER_FILES.end());
  expected.push_back("install.bat");
  EXPECT_EQ(steps(files), expected);
  EXPECT_EQ(announcedFiles(files), fileNames(files));
  // The four files of the folder move the bar by 20 points each as their bytes go out, on from
  // where the one before left it; the transponder files do not move it.
  for (const FileSet::Item *f : files.files()) {
    const bool moves = f->name.find('/') == std::string::npos;
    EXPECT_EQ(f->options.progress, moves ? ByteProgress::SHARE_EVERY_100_BYTES : ByteProgress::FRAME) << f->name;
    EXPECT_EQ(f->options.share, moves ? 20 : 0) << f->name;
  }
  expectGoldenFiles(files, "dvbviewer");
}

TEST(DvbViewerFiles, ChannelTableExamples) {
  fillSparkDvbSample();
  const std::string csv = fileText(buildFiles(FMT_DVBVIEWER), "channels.csv");
  EXPECT_EQ(
      csv.rfind("Root\tCategory\tName\tTunerType\tDiseqC\tLNB-Selection\tLNB\tFrequency\tPolarity\tSymbolrate\tFEC\t"
                "APID\tVPID\tPMTPID\tPCRPID\tAC3\tTelePID\tSID\tStreamID\tEncrypted\tNetworkID\tSatModulation\t"
                "SatModulationSystem\tGroup\tLanguage\tAudioChannel\tEPGFlag\tVolume\tOrbitalPos\tDiSEqCValue\r\n",
                0),
      0u);

  // Three tracks, three lines: the further ones named after their language, with 128 in the flags.
  EXPECT_EQ(
      csvRows(csv, "Rai 1")[0],
      (std::vector<std::string>{"",   "Hot Bird", "Rai", "Rai 1",   "1",   "3", "0", "9750", "10719", "v",  "27500",
                                "-1", "640",      "512", "256",     "257", "0", "0", "3401", "6699",  "24", "318",
                                "1",  "0",        "0",   "italian", "0",   "0", "0", "130",  "1"}));
  const auto second = csvRows(csv, "Rai 1 (English)"), third = csvRows(csv, "Rai 1 (DE)");
  ASSERT_EQ(second.size(), 1u);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(second[0][20], "152");
  EXPECT_EQ(second[0][16], "1");
  EXPECT_EQ(second[0][25], "english");
  EXPECT_EQ(third[0][20], "152");

  // 11699 MHz is the low band, 11700 the high one; DVB-S2 8PSK with pilot 134, QPSK with pilot 133.
  const auto low = csvRows(csv, "Rai HD")[0], high = csvRows(csv, "@ Sky @")[0];
  EXPECT_EQ(low[6] + " " + low[7], "0 9750");
  EXPECT_EQ(high[6] + " " + high[7], "1 10600");
  EXPECT_EQ(low[22] + " " + low[23], "134 1");
  EXPECT_EQ(high[22] + " " + high[23], "133 1");
  EXPECT_EQ(low[16] + " " + low[20], "17 25") << "AC3 on HD, scrambled TV";
  EXPECT_EQ(low[11] + " " + high[11] + " " + high[9], "0 1 r") << "FEC 1/2 and 2/3, circular right";

  // A DVB-T channel: kHz, tuner 2, DiSEqC 255, the bandwidth as polarity, orbital position 5000.
  const auto dvbt = csvRows(csv, "Rai 1 T")[0];
  EXPECT_EQ(dvbt, (std::vector<std::string>{"",       "DVB-T Citt\xE0",
                                            "DVB-T",  "Rai 1 T",
                                            "2",      "255",
                                            "0",      "0",
                                            "506000", "2",
                                            "0",      "-1",
                                            "640",    "512",
                                            "256",    "257",
                                            "0",      "0",
                                            "3649",   "1",
                                            "24",     "8572",
                                            "0",      "0",
                                            "0",      "italian",
                                            "0",      "0",
                                            "0",      "5000",
                                            "0"}));
  EXPECT_EQ(csvRows(csv, "Rai HD T")[0][9], "1");
  EXPECT_EQ(csvRows(csv, "Radio T")[0][9], "0");
  EXPECT_EQ(csvRows(csv, "Radio T2")[0][9], "0");

  // The DiSEqC code follows sw10 whatever the switch mode: Astra's switch is DiSEqC 1.1, its sw10 1.
  EXPECT_EQ(csvRows(csv, "Sky Cinema Premiere HD")[0][5], "4");
  // No audio track, no line; TV lines all before the radio lines.
  EXPECT_TRUE(csvRows(csv, "Sky Uno").empty());
  EXPECT_LT(csv.find("\tRai 3 T\t"), csv.find("\tRadio 1\t"));
}

TEST(DvbViewerFiles, ChannelTableOfAnEmptyList) {
  clearList();
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  EXPECT_EQ(split(fileText(files, "channels.csv"), "\r\n").size(), 2u) << "the header line alone";
  EXPECT_EQ(fileText(files, "channels.dat"), std::string("\x04"
                                                         "B2C2\x01\x08",
                                                         7));
  EXPECT_EQ(fileText(files, "favourites.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<settings>\r\n</settings>\r\n");
}

// "channels.dat" against its layout: the header, the record count, then every field by offset.
TEST(DvbViewerFiles, ChannelsDatFieldByField) {
  fillSparkDvbSample();
  const std::string text = fileText(buildFiles(FMT_DVBVIEWER), "channels.dat");
  const std::span<const uint8_t> dat(reinterpret_cast<const uint8_t *>(text.data()), text.size());
  ASSERT_EQ(dat.size(), HEADER + 37 * RECORD) << "one record per track, channels in list order";
  EXPECT_EQ(readField(dat, 0, 1, LE), 4u);
  EXPECT_EQ(readText(dat, 1, 4), "B2C2");
  EXPECT_EQ(readField(dat, 5, 1, LE), 1u);
  EXPECT_EQ(readField(dat, 6, 1, LE), 8u);

  auto at = [](size_t record) { return HEADER + record * RECORD; };
  // Rai 1, first track.
  const size_t r = at(0);
  const struct {
    size_t offset, size;
    uint64_t value;
  } fields[] = {
      {0, 1, 1},       {1, 2, 0},    {3, 1, 24},   {4, 4, 10719},   {8, 4, 27500}, {12, 2, 9750},
      {14, 2, 256},    {16, 2, 0},   {18, 1, 1},   {19, 1, 0},      {20, 1, 0},    {21, 3, 0},
      {24, 1, 1},      {25, 1, 0},   {26, 2, 0},   {28, 1, 0},      {29, 3, 0},    {32, 1, 3},
      {36, 2, 640},    {38, 2, 0},   {40, 2, 512}, {42, 2, 0x1A2B}, {44, 2, 0},    {46, 2, 0x013E},
      {48, 2, 0x0D49}, {50, 2, 257}, {52, 1, 8},   {78, 1, 5},      {104, 1, 3},   {130, 2, 0},
  };
  for (const auto &f : fields) EXPECT_EQ(readField(dat, r + f.offset, f.size, LE), f.value) << "offset " << f.offset;
  EXPECT_EQ(readText(dat, r + 33, 3), "ita");
  EXPECT_EQ(readText(dat, r + 53, 25), "Hot Bird");
  EXPECT_TRUE(isFill(dat, r + 53 + 8, 17, 0));
  EXPECT_EQ(readText(dat, r + 79, 25), "Rai 1");
  // A name of three characters: its length, the three and 22 zero bytes.
  EXPECT_EQ(readText(dat, r + 105, 3), "Rai");
  EXPECT_TRUE(isFill(dat, r + 108, 22, 0));

  // The second track: 128 more in the flags, the language in the name.
  EXPECT_EQ(readField(dat, at(1) + 3, 1, LE), 152u);
  EXPECT_EQ(readField(dat, at(1) + 78, 1, LE), 15u);
  EXPECT_EQ(readText(dat, at(1) + 79, 25), "Rai 1 (English)");
  EXPECT_EQ(readText(dat, at(1) + 33, 3), "eng");
  EXPECT_EQ(readField(dat, at(1) + 19, 1, LE), 1u) << "AC3";

  // Rai HD on 11699 MHz, DVB-S2 8PSK with pilot, FEC 1/2, horizontal.
  EXPECT_EQ(readField(dat, at(3) + 18, 1, LE), 134u);
  EXPECT_EQ(readField(dat, at(3) + 20, 1, LE), unsigned(FEC_1_2));
  EXPECT_EQ(readField(dat, at(3) + 24, 1, LE), 0u);
  EXPECT_EQ(readField(dat, at(3) + 28, 1, LE), 0u);
  EXPECT_EQ(readField(dat, at(3) + 19, 1, LE), 17u);
  EXPECT_EQ(readField(dat, at(3) + 3, 1, LE), 25u);
  // The fake channel of Sky on 11700 MHz: the high band with its tone.
  EXPECT_EQ(readField(dat, at(6) + 12, 2, LE), 10600u);
  EXPECT_EQ(readField(dat, at(6) + 28, 1, LE), 1u);
  EXPECT_EQ(readText(dat, at(6) + 33, 3), "udf");

  // A track name of 32 characters keeps its first 25, with length byte 25.
  EXPECT_EQ(readField(dat, at(11) + 78, 1, LE), 25u);
  EXPECT_EQ(readText(dat, at(11) + 79, 25), "Sky Cinema Premiere HD (E");
  EXPECT_EQ(readField(dat, at(11) + 3, 1, LE), 153u) << "scrambled TV, further track";

  // The DVB-T channels: tuner 2, no symbol rate or oscillator, 5000, the bandwidth at 24.
  const struct {
    size_t record;
    uint64_t frequency, bandwidth;
  } dvbt[] = {{32, 506000, 2}, {33, 514000, 1}, {34, 177000, 0}, {35, 185000, 0}, {36, 602000, 2}};
  for (const auto &t : dvbt) {
    SCOPED_TRACE(t.record);
    EXPECT_EQ(readField(dat, at(t.record), 1, LE), 2u);
    EXPECT_EQ(readField(dat, at(t.record) + 4, 4, LE), t.frequency);
    EXPECT_TRUE(isFill(dat, at(t.record) + 8, 6, 0));
    EXPECT_EQ(readField(dat, at(t.record) + 18, 1, LE), 0u) << "modulation";
    EXPECT_EQ(readField(dat, at(t.record) + 20, 1, LE), 0u) << "FEC";
    EXPECT_EQ(readField(dat, at(t.record) + 24, 1, LE), t.bandwidth);
    EXPECT_EQ(readField(dat, at(t.record) + 26, 2, LE), 5000u);
    EXPECT_EQ(readField(dat, at(t.record) + 32, 1, LE), 0u);
  }
}

// Control bytes leave a name before it is cut to its 25 bytes, as they leave "channels.csv":
// both files name the channel alike.
TEST(DvbViewerFiles, ChannelsDatNamesWithoutControlBytes) {
  fillSparkDvbSample();
  for (int k = 1; k <= satDB.count; k++)
    if (std::string(satDB.item[k].name) == "Hot Bird") listRecords::put(satDB.item[k].name, "\rEutelsat Hot Bird 13C East\x01");
  listRecords::put(chDB.item[1].grpName, "Sport e Calcio\x7FSerie A 2024");
  listRecords::put(chDB.item[1].chName, "\tRai\r\n 1");
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  const std::string text = fileText(files, "channels.dat");
  const std::span<const uint8_t> dat(reinterpret_cast<const uint8_t *>(text.data()), text.size());
  ASSERT_GE(dat.size(), HEADER + RECORD);
  const struct {
    size_t offset;
    std::string name;
  } fields[] = {{52, "Eutelsat Hot Bird 13C Eas"}, {78, "Rai 1"}, {104, "Sport e CalcioSerie A 202"}};
  for (const auto &f : fields) {
    EXPECT_EQ(readField(dat, HEADER + f.offset, 1, LE), f.name.size()) << f.name;
    EXPECT_EQ(readText(dat, HEADER + f.offset + 1, 25), f.name);
  }
  const std::vector<std::vector<std::string>> rows = csvRows(fileText(files, "channels.csv"), "Rai 1");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0][1], "Eutelsat Hot Bird 13C East");
  EXPECT_EQ(rows[0][2], "Sport e CalcioSerie A 2024");
}

TEST(DvbViewerFiles, FavouriteIds) {
  fillSparkDvbSample();
  // An entry whose channel left the list gives no line and uses no entry number.
  listRecords::put(chFavDB.item[2].sid, "7777");
  const std::string xml = fileText(buildFiles(FMT_DVBVIEWER), "favourites.xml");
  const std::string sport =
      "  <section name=\"0\">\r\n"
      "    <entry name=\"Header\">Sport</entry>\r\n"
      "    <entry name=\"0\">1115688265|Rai 1</entry>\r\n"  // 0x0280 0x0D49 over 0x40000000
      "    <entry name=\"1\">";
  EXPECT_NE(xml.find(sport), std::string::npos);
  EXPECT_EQ(xml.find("|Rai HD<"), std::string::npos);
  EXPECT_NE(xml.find("<entry name=\"3\">1652559425|Rai 1 T</entry>"), std::string::npos) << "the zone over 0x60000000";
  EXPECT_NE(xml.find("<entry name=\"1\">1073741840|Sky Uno</entry>"), std::string::npos) << "no track: audio PID 0";
  EXPECT_NE(xml.find("<entry name=\"Header\">Cin&#233;ma &amp; &lt;Co&gt;</entry>"), std::string::npos);
}

TEST(DvbViewerFiles, TransponderFiles) {
  fillSparkDvbSample();
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  EXPECT_EQ(fileText(files, "Transponders/0130.ini"),
            "[SATTYPE]\r\n1=0130\r\n2=Hot Bird (13.0E)\r\n3=3\r\n4=5150\r\n5=11475\r\n6=11700\r\n\r\n[DVB]\r\n0=5\r\n"
            "1=10719,V,27500,0,1,|Rai Mux\r\n2=11699,H,22000,12,2,|Low Edge\r\n3=11700,V,27500,23,1,|High Edge\r\n"
            "4=12000,H,29900,34,1,|Sky Mux\r\n5=12111,V,27500,56,2,|Empty\r\n");
  // FEC 4/5 is "45"; codes outside the tables: horizontal (as in "channels.csv" and "channels.dat"),
  // automatic FEC, DVB-S.
  EXPECT_EQ(
      split(fileText(files, "Transponders/3560.ini"), "\r\n"),
      (std::vector<std::string>{"[SATTYPE]", "1=3560", "2=Amos & Co (4.0W)", "3=6", "4=10750", "5=10750", "6=11700", "",
                                "[DVB]", "0=4", "1=10800,H,30000,35,1,|Amos 1", "2=10900,V,30000,45,1,|Amos 2",
                                "3=11000,H,30000,910,1,|Amos 3", "4=11100,H,30000,0,1,|Amos Odd", ""}));
  const std::string edge = fileText(files, "Transponders/1799.ini");
  EXPECT_NE(edge.find("\r\n4=9750\r\n5=10600\r\n"), std::string::npos);
  EXPECT_NE(edge.find("[DVB]\r\n0=0\r\n"), std::string::npos);
  EXPECT_NE(fileText(files, "Transponders/0300.ini").find("\r\n3=0\r\n4=9750\r\n5=10600\r\n"), std::string::npos)
      << "port and oscillators outside the tables";
  EXPECT_NE(fileText(files, "Transponders/0192.ini").find("\r\n3=4\r\n"), std::string::npos)
      << "sw10 1, whatever the switch";
  EXPECT_EQ(
      fileText(files, "Transponders/DVBT_Italia.ini"),
      "[SATTYPE]\r\n1=5000\r\n2=DVB-T Citt\xE0 (Italia)\r\n\r\n[DVB]\r\n0=5\r\n1=506000,8|Mux 1\r\n2=514000,7|Mux 2\r\n"
      "3=177000,6|Mux 3\r\n4=185000,5|Mux 4\r\n5=602000,8|Mux 5\r\n");
  EXPECT_EQ(fileNames(files)[fileNames(files).size() - 2], "Transponders/DVBT_Italia.ini") << "the zone's file last";
}

// Bouquets as satellites: a satellite's file lists its transponders of every group, and every
// DVB-T record's channels are DVB-T channels.
TEST(DvbViewerFiles, ListsWithOneSatellitePerGroup) {
  clearList();
  cfgParam.list = LIST_BOU_AS_SAT;
  addSat(SATTYPE_SAT, 130010, 130, "Rai 13.0E", "13.0E", 130);
  addSat(SATTYPE_SAT, 130011, 130, "Sky 13.0E", "13.0E", 130);
  addSat(SATTYPE_DTT, 9001010, 9001, "Rai Italia", "Italia", 0);
  addSat(SATTYPE_DTT, 9001011, 9001, "Sky Italia", "Italia", 0);
  addTp(130010, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addTp(130011, 130, 2, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2C", 0);
  addTp(9001010, 9001, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);
  addTp(9001011, 9001, 2, 5140, 0, 0, 0, 0, "217C", "0002", 0, BW_7MHZ);
  addCh({9001010, 9001, 1, 10, "Rai", CH_TV, 0, "Rai 1 T", "0E41", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({9001011, 9001, 2, 11, "Sky", CH_TV, 0, "Sky T", "0E42", "0210", "0211", "0000", "0290", 0, 0, 0, 0, 0, 0});
  satParam = T_idxSat{};
  for (int satId : {130, 9001}) {
    T_satItem &s = satParam.item[++satParam.count];
    s.satId = satId;
    s.type = satId == 9001 ? SATTYPE_DTT : SATTYPE_SAT;
    s.enable = 1;
  }
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  const std::string csv = fileText(files, "channels.csv");
  for (const char *name : {"Rai 1 T", "Sky T"}) {
    SCOPED_TRACE(name);
    const auto rows = csvRows(csv, name);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4] + " " + rows[0][5] + " " + rows[0][29], "2 255 5000");
  }
  EXPECT_NE(fileText(files, "Transponders/0130.ini")
                .find("[DVB]\r\n0=2\r\n1=10719,V,27500,34,1,|\r\n2=11000,H,27500,34,1,|\r\n"),
            std::string::npos);
  EXPECT_NE(fileText(files, "Transponders/DVBT_Italia.ini").find("0=2\r\n"), std::string::npos);
}

// The zone's file name comes from server text: it stays one plain name in "Transponders".
TEST(DvbViewerFiles, ZoneFileNameStaysInTheFolder) {
  const struct {
    const char *location, *file;
  } cases[] = {
      {"Italia", "DVBT_Italia.ini"},
      {"Citt\xE0 Nord", "DVBT_Citt\xE0 Nord.ini"},
      {"../../x", "DVBT__._.._x.ini"},
      {"a\\b:c/d", "DVBT_a_b_c_d.ini"},
      {".hidden", "DVBT__hidden.ini"},
      {"tab\there\n", "DVBT_tabhere.ini"},
      {"", "DVBT_.ini"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.location);
    fillSparkDvbSample();
    listRecords::put(satDB.item[satDB.count].location, c.location);
    const std::vector<std::string> names = fileNames(buildFiles(FMT_DVBVIEWER));
    EXPECT_EQ(names[names.size() - 2], std::string("Transponders/") + c.file);
  }
}

std::vector<std::string> installLines(const char *forumUrl) {
  fillSparkDvbSample();
  listRecords::put(cfgParam.forumUrl1, forumUrl);
  const std::string bat = fileText(buildFiles(FMT_DVBVIEWER), "install.bat");
  EXPECT_EQ(bat.substr(bat.size() - 2), "\r\n") << "the last line ends too";
  std::vector<std::string> lines = split(bat, "\r\n");
  lines.pop_back();
  return lines;
}

TEST(DvbViewerFiles, InstallerScript) {
  const std::vector<std::string> lines = installLines("http://forum.example/kv");
  ASSERT_EQ(lines.size(), 63u);
  EXPECT_EQ(lines[4], "echo *    Ostravell by Kelvaro Team    *");
  EXPECT_EQ(lines[5], "echo *     http://forum.example/kv     *");
  EXPECT_EQ(lines[5].size(), lines[4].size()) << "the same frame";
  EXPECT_EQ(lines[13], "\tIf not exist \"%ALLUSERSPROFILE%\\Application Data\\CMUV\\DVBViewer\\\" (");
  EXPECT_EQ(lines[15], "\t\t\tgoto :nodf");
  EXPECT_EQ(lines[24], "\txcopy /Y/Q .\\Transponders\\*.ini %ProgramData%\\CMUV\\DVBViewer\\Transponders\\");
  EXPECT_EQ(lines[62], "\tPAUSE");
}

// The address comes from the settings: cmd's operators in it are escaped, and an address that is
// missing, too wide for the frame or not printable as it stands leaves the frame empty.
TEST(DvbViewerFiles, InstallerBannerAddress) {
  const std::string empty = "echo *" + std::string(33, ' ') + "*";
  const struct {
    const char *url;
    std::string line;
  } cases[] = {
      {"", empty},
      {"https://a.example/f?x=1&y=2|%z", "echo * https://a.example/f?x=1^&y=2^|%%z  *"},
      {"http://forum.example/a/very/long/path", empty},                                // 37 characters
      {"http://forum.example/a/long/pa", "echo * http://forum.example/a/long/pa  *"},  // 30: one blank left
      {"http://q\"uote.example", empty},
      {"http://x.example/ rm", empty},
      {"http://caf\xE9.example", empty},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.url);
    const std::vector<std::string> lines = installLines(c.url);
    ASSERT_EQ(lines.size(), 63u);
    EXPECT_EQ(lines[5], c.line);
  }
}

// The buffers grow with the list: far more than the 1,560,576 bytes a file once had, whole.
TEST(DvbViewerFiles, LargeListsAreWrittenWhole) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  for (int k = 1; k < DBCH_SLOTS; k++)
    addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "Rai 1", "0d49", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
  const FileSet files = buildFiles(FMT_DVBVIEWER);
  const std::string dat = fileText(files, "channels.dat"), csv = fileText(files, "channels.csv");
  EXPECT_EQ(dat.size(), HEADER + (DBCH_SLOTS - 1) * RECORD);
  EXPECT_GT(dat.size(), 1560576u);
  EXPECT_EQ(split(csv, "\r\n").size(), size_t(DBCH_SLOTS) + 1);
}

}  // namespace
