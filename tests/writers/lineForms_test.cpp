// Names from the server that hold line ends, TABs and other control bytes, written through the
// window by every writer of a line-based file, and each file read back by its line form: a name
// stays on its own line and in its own field, without its control bytes. Every format against
// the same list without those bytes, through its registered form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/workFolder.h"
#include "platform/headlessHost.h"
#include "tests/core/lzhufDecoder.h"
#include "tests/listRecords.h"
#include "tests/readFile.h"
#include "tests/writers/aliImageGen.h"
#include "tests/writers/aliSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/listFile.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/lineText.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

using listRecords::put;

// Channel 1 "Rai 1", its bouquet "Rai" (channels 1 to 3), the group "Sport", the satellite Hot
// Bird: a bouquet name with a line of its own behind a LF, as the one that once put a service of
// its own into a userbouquet.
constexpr char CHANNEL[] = "Rai\r\n1;\"x\"\t\x01\x7F";
constexpr char BOUQUET[] = "Rai\n#SERVICE 1:0:1:0:0:0:";
constexpr char GROUP[] = "Sport\r\n#SERVICE 1:0:2:";
constexpr char SATELLITE[] = "Hot\tBird\x1B";
constexpr char LOCATION[] = "13.0E\r\n";
constexpr char PROVIDER[] = "Rai\r\n\tTV";

const std::string CHANNEL_CLEAN = "Rai1;\"x\"", BOUQUET_CLEAN = "Rai#SERVICE 1:0:1:0:0:0:",
                  GROUP_CLEAN = "Sport#SERVICE 1:0:2:", SATELLITE_CLEAN = "HotBird", LOCATION_CLEAN = "13.0E";

void fillHostileList() {
  fillSampleList();
  put(chDB.item[1].chName, CHANNEL);
  for (int c : {1, 2, 3}) put(chDB.item[c].grpName, BOUQUET);
  put(favDB.item[1].favName, GROUP);
  put(satDB.item[1].name, SATELLITE);
  put(satDB.item[1].satName, SATELLITE);
  put(satDB.item[1].location, LOCATION);
  bouIParam.count = 0;
  addBouquet(10, PROVIDER);
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.e1Type = cfgParam.e2Type = CONTENT_FAV_BOU;
  cfgParam.logFile = 0;
  cfgParam.exportTXT = 0;
}

// The lines of a text whose lines end with end ("\n" or "\r\n"); a failure for a text that does
// not end with it or holds a CR or LF of its own inside a line.
std::vector<std::string> linesOf(const std::string &text, const std::string &end, const std::string &what) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t next = text.find(end, at);
    if (next == std::string::npos) {
      ADD_FAILURE() << what << ": a last line without its end";
      break;
    }
    const std::string line = text.substr(at, next - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << what << ": " << line;
    lines.push_back(line);
    at = next + end.size();
  }
  return lines;
}

bool matches(const std::string &line, const char *pattern) { return std::regex_match(line, std::regex(pattern)); }

size_t countOf(const std::string &line, char c) { return size_t(std::count(line.begin(), line.end(), c)); }

std::vector<std::string> tabFields(const std::string &line) {
  std::vector<std::string> f;
  size_t at = 0;
  for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) f.push_back(line.substr(at, tab - at));
  f.push_back(line.substr(at));
  return f;
}

// The service database, transponders then services, each service in its three lines; the name
// and data line of each service by its reference line.
std::map<std::string, std::pair<std::string, std::string>> readServiceDb(const std::string &text, const char *header) {
  const std::vector<std::string> l = linesOf(text, "\n", header);
  std::map<std::string, std::pair<std::string, std::string>> services;
  size_t k = 0;
  auto next = [&]() -> std::string { return k < l.size() ? l[k++] : std::string("(missing)"); };
  EXPECT_EQ(next(), header);
  EXPECT_EQ(next(), "transponders");
  for (std::string line = next(); line != "end"; line = next()) {
    if (k >= l.size()) return services;
    EXPECT_TRUE(matches(line, "[0-9a-f]{8}:[0-9a-f]{4}:[0-9a-f]{4}")) << line;
    const std::string tuning = next();
    EXPECT_TRUE(matches(tuning, "\t[st] [0-9:-]+")) << tuning;
    EXPECT_EQ(next(), "/");
  }
  EXPECT_EQ(next(), "services");
  for (std::string ref = next(); ref != "end"; ref = next()) {
    if (k >= l.size()) return services;
    EXPECT_TRUE(matches(ref, "[0-9a-fA-F]{4}:[0-9A-F]{8}:[0-9a-fA-F]{4}:[0-9a-fA-F]{4}:\\d+:\\d+")) << ref;
    const std::string name = next(), data = next();
    EXPECT_TRUE(matches(data, "(f:00[0-9A-F]{2},)?(c:0[0-4][0-9a-fA-F]{4},)*p:.*")) << data;
    services[ref.substr(0, 4)] = {name, data};
  }
  EXPECT_TRUE(next().rfind("Produced with ", 0) == 0);
  EXPECT_EQ(k, l.size());
  return services;
}

// A userbouquet: its "#NAME" line first, then entries and markers; the name.
std::string readUserbouquet(const std::string &text, const std::string &service, const std::string &description,
                            const std::string &what) {
  const std::vector<std::string> l = linesOf(text, "\n", what);
  if (l.empty()) return "";
  EXPECT_EQ(l[0].rfind("#NAME ", 0), 0u) << what;
  const std::string entry = service + "1:(0|64):[0-9A-Fa-f]+(:[0-9A-Fa-f]+){4}:0:0:0:";
  for (size_t k = 1; k < l.size(); k++) {
    if (l[k].rfind(description, 0) == 0) {
      EXPECT_TRUE(k > 1 && l[k - 1].rfind(service + "1:64:", 0) == 0) << what << ": " << l[k];
      continue;
    }
    EXPECT_TRUE(std::regex_match(l[k], std::regex(entry))) << what << ": " << l[k];
  }
  return l[0].substr(6);
}

class LineForms : public testing::Test {
protected:
  void SetUp() override { fillHostileList(); }
  // The one list folder the job made.
  fs::path runFolderWriter(int format) {
    w.ui.answerFolderDialog(w.tmp);
    w.answerBox("written correctly");
    EXPECT_EQ(w.runFormat(format), 0u);
    const std::set<std::string> made = namesIn(w.tmp);
    EXPECT_EQ(made.size(), 1u);
    return made.size() == 1 ? fs::path(w.tmp) / *made.begin() : fs::path();
  }
  WriterJobWindow w;
};

TEST_F(LineForms, EnigmaServiceDatabasesAndUserbouquets) {
  struct Generation {
    int format;
    const char *serviceDb, *header, *service, *description;
  };
  const Generation generations[] = {
      {FMT_ENIGMA2, "lamedb", "eDVB services /4/", "#SERVICE ", "#DESCRIPTION "},
      {FMT_ENIGMA1, "services", "eDVB services /2/", "#SERVICE: ", "#DESCRIPTION: "},
  };
  for (const Generation &g : generations) {
    SCOPED_TRACE(g.serviceDb);
    fs::remove_all(w.tmp);
    fs::create_directory(w.tmp);
    platform::headless().clear();
    const fs::path folder = runFolderWriter(g.format);
    if (folder.empty()) continue;

    const auto services = readServiceDb(readFile(folder / g.serviceDb), g.header);
    ASSERT_TRUE(services.count("0d49"));
    EXPECT_EQ(services.at("0d49").first, CHANNEL_CLEAN);
    EXPECT_EQ(services.at("0d49").second, "c:000200,c:010280,c:020202,c:030201,p:" + BOUQUET_CLEAN);

    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(folder)) {
      const std::string file = e.path().filename();
      if (file.rfind("userbouquet.", 0) == 0)
        names.insert(readUserbouquet(readFile(e.path()), g.service, g.description, file));
    }
    EXPECT_TRUE(names.count(BOUQUET_CLEAN + " " + LOCATION_CLEAN)) << "the bouquet's TV file";
    EXPECT_TRUE(names.count(GROUP_CLEAN)) << "the group's files";
    // The group's marker names the group and the satellite's location; the groups come first.
    const std::string sport = readFile(folder / "userbouquet.dbe00.tv");
    EXPECT_NE(sport.find(g.description + std::string("-------- ") + GROUP_CLEAN + " " + LOCATION_CLEAN + " --------\n"),
              std::string::npos)
        << sport;
  }
}

// The Enigma1 bouquet database: per bouquet run its number line, its name line and its services.
TEST_F(LineForms, Enigma1BouquetDatabase) {
  const fs::path folder = runFolderWriter(FMT_ENIGMA1);
  const std::vector<std::string> l = linesOf(readFile(folder / "bouquets"), "\n", "bouquets");
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "eDVB bouquets /2/");
  EXPECT_EQ(l[1], "bouquets");
  std::vector<std::string> runNames;
  size_t k = 2;
  while (k < l.size() && l[k] != "end") {
    EXPECT_TRUE(matches(l[k++], "-\\d+"));
    ASSERT_LT(k, l.size());
    EXPECT_TRUE(matches(l[k], "\\d{3} .*")) << l[k];
    runNames.push_back(l[k++].substr(4));
    while (k < l.size() && l[k] != "/") EXPECT_TRUE(matches(l[k++], "[0-9a-f]{4}:[0-9a-f]{8}:[0-9a-f]{4}:[0-9a-f]{4}:\\d+"));
    k++;
  }
  EXPECT_EQ(l.size() - k, 2u) << "\"end\" and the closing line";
  ASSERT_FALSE(runNames.empty());
  EXPECT_EQ(runNames[0], BOUQUET_CLEAN + " " + LOCATION_CLEAN);
}

// "channels.csv": 30 TAB-separated columns in every line.
TEST_F(LineForms, DvbViewerChannelTable) {
  const fs::path folder = runFolderWriter(FMT_DVBVIEWER);
  const std::vector<std::string> l = linesOf(readFile(folder / "channels.csv"), "\r\n", "channels.csv");
  ASSERT_GT(l.size(), 1u);
  bool found = false;
  for (const std::string &line : l) {
    EXPECT_EQ(countOf(line, '\t'), 29u) << line;
    if (line.rfind(SATELLITE_CLEAN + "\t" + BOUQUET_CLEAN + "\t" + CHANNEL_CLEAN + "\t", 0) == 0) found = true;
  }
  EXPECT_TRUE(found) << "the channel's line with its satellite, bouquet and name";
}

// The HNF text: in each section every row has its section's number of TAB-separated fields.
TEST_F(LineForms, HumaxText) {
  const std::string path = w.tmp + "/list.hnf";
  w.ui.answerFileDialog(path);
  w.answerBox("written correctly");
  ASSERT_EQ(w.runFormat(FMT_HNF), 0u);
  const std::string file = readFile(path);
  ASSERT_GT(file.size(), 8u);
  const LzhufResult r = lzhufDecode(reinterpret_cast<const unsigned char *>(file.data()) + 4, file.size() - 4);
  ASSERT_TRUE(r.ok) << r.error;
  const std::vector<std::string> l = linesOf(std::string(r.data.begin(), r.data.end()), "\r\n", "list.hnf");
  const std::map<std::string, size_t> tabs = {{"[ANTENNA]", 8}, {"[TS]", 7},       {"[NETWORK]", 0},
                                              {"[PROVIDER]", 0}, {"[FAVORITE]", 2}, {"[SERVICE]", 13}};
  std::string section;
  std::vector<std::string> providers, services, antennas;
  for (const std::string &line : l) {
    if (line.rfind('[', 0) == 0) {
      section = line;
      continue;
    }
    if (section == "[FORMULA V3 FILE]" || section == "[MENU]") continue;
    ASSERT_TRUE(tabs.count(section)) << section;
    EXPECT_EQ(countOf(line, '\t'), tabs.at(section)) << section << ": " << line;
    const std::vector<std::string> fields = tabFields(line);
    if (section == "[PROVIDER]") providers.push_back(line);
    if (section == "[SERVICE]") services.push_back(fields[fields.size() - 2]);  // the name, before the number
    if (section == "[ANTENNA]") antennas.push_back(fields.back());
  }
  ASSERT_FALSE(providers.empty());
  EXPECT_EQ(providers[0], "RaiTV");
  ASSERT_FALSE(services.empty());
  EXPECT_EQ(services[0], CHANNEL_CLEAN);
  ASSERT_FALSE(antennas.empty());
  EXPECT_EQ(antennas[0], LOCATION_CLEAN + " " + SATELLITE_CLEAN);
}

// A line of "Canali-DB.txt" as a reader takes it: the channel name by the length that stands in
// front of it (the seventh piece), the pieces before and after it by their semicolons.
struct ExportedChannel {
  std::string before, name, after;
};

ExportedChannel readExportedChannel(const std::string &line) {
  size_t at = 0;
  for (int piece = 0; piece < 6 && at != std::string::npos; piece++) at = line.find(';', at + 1);
  const size_t lengthEnd = at == std::string::npos ? at : line.find(';', at + 1);
  if (lengthEnd == std::string::npos || lengthEnd + 1 >= line.size() || line[lengthEnd + 1] != '"') {
    ADD_FAILURE() << "no name length and quote: " << line;
    return {};
  }
  const size_t length = std::stoul(line.substr(at + 1, lengthEnd - at - 1));
  return {line.substr(0, lengthEnd + 2), line.substr(lengthEnd + 2, length), line.substr(lengthEnd + 2 + length)};
}

// The plain-text export: every piece of a line in its place; a quoted name as stored but for its
// control bytes, semicolons and quotes kept, and name_len the length of the name as written.
TEST_F(LineForms, PlainTextExport) {
  setWorkFolder(w.tmp.c_str());
  w.answerBox("written correctly");
  const DWORD result = w.runFormat(FMT_EXPORT_TXT);
  setWorkFolder(".");
  ASSERT_EQ(result, 0u);
  const std::vector<std::string> channels = linesOf(readFile(w.tmp + "/Canali-DB.txt"), "\r\n", "Canali-DB.txt");
  ASSERT_GT(channels.size(), 1u);
  for (size_t k = 1; k < channels.size(); k++) {
    const ExportedChannel c = readExportedChannel(channels[k]);
    EXPECT_EQ(countOf(c.before, ';'), 7u) << channels[k];
    EXPECT_EQ(countOf(c.before, '"'), 3u) << channels[k];
    EXPECT_EQ(c.after.rfind("\" ;", 0), 0u) << channels[k];
    EXPECT_EQ(countOf(c.after, ';'), 10u) << channels[k];
    EXPECT_EQ(countOf(c.after, '"'), 3u) << channels[k];
  }
  const ExportedChannel first = readExportedChannel(channels[1]);
  EXPECT_EQ(first.before, "\"" + SATELLITE_CLEAN + "\" ; 130 ; 318 ; 6699 ; 10719000 ; 1 ; 8 ;\"");
  EXPECT_EQ(first.name, CHANNEL_CLEAN);
  const std::vector<std::string> transponders =
      linesOf(readFile(w.tmp + "/Frequenze-DB.txt"), "\r\n", "Frequenze-DB.txt");
  ASSERT_GT(transponders.size(), 1u);
  for (size_t k = 1; k < transponders.size(); k++) {
    EXPECT_EQ(countOf(transponders[k], ';'), 11u) << transponders[k];
    EXPECT_EQ(countOf(transponders[k], '"'), 8u) << transponders[k];
  }
  EXPECT_EQ(transponders[1].rfind("130 ;\"" + SATELLITE_CLEAN + "\" ;\"" + LOCATION_CLEAN + "\" ;", 0), 0u)
      << transponders[1];
}

// The hostile twin of a clean text: CR, LF, TAB, 0x01 and 0x7F at its start, inside it and at its
// end. The clean text is cut first, so that its twin fits the field, and to CLEAN_CHARS, so that
// every binary format holds a twin whole or cuts both alike.
constexpr size_t HOSTILE_COUNT = 5, CLEAN_CHARS = 10;

template <size_t N>
void twinText(char (&field)[N], bool hostile) {
  static_assert(N > HOSTILE_COUNT);
  std::string text(FieldText(field).view().substr(0, std::min(CLEAN_CHARS, N - 1 - HOSTILE_COUNT)));
  if (hostile) {
    const size_t half = text.size() / 2;
    text = std::string("\r") + text.substr(0, half) + "\n\t" + text.substr(half) + "\x01\x7F";
  }
  listRecords::put(field, text.c_str());
}

// The sample list (with a provider, transponder names and every satellite selected), every text field of it clean or with
// its hostile twin: satellite names and locations, the server's satellites, transponder names,
// channel, bouquet, favourite group and provider names.
void fillTwinList(bool hostile) {
  fillSampleList();
  addBouquet(10, "Rai Way");
  for (int k = 1; k <= tpDB.count; k++) put(tpDB.item[k].tpName, ("Mux " + std::to_string(k)).c_str());
  for (int k = 1; k <= satDB.count; k++) {
    twinText(satDB.item[k].name, hostile);
    twinText(satDB.item[k].satName, hostile);
    twinText(satDB.item[k].location, hostile);
  }
  for (int k = 1; k <= AllSatDB.count; k++) {
    twinText(AllSatDB.item[k].satName, hostile);
    twinText(AllSatDB.item[k].location, hostile);
  }
  for (int k = 1; k <= tpDB.count; k++) twinText(tpDB.item[k].tpName, hostile);
  for (int k = 1; k <= chDB.count; k++) {
    twinText(chDB.item[k].chName, hostile);
    twinText(chDB.item[k].grpName, hostile);
  }
  for (int k = 1; k <= favDB.count; k++) twinText(favDB.item[k].favName, hostile);
  for (int k = 1; k <= bouIParam.count; k++) twinText(bouIParam.item[k].bouName, hostile);
  // Every list satellite selected: the formats that write the user's satellites write them all.
  listRecords::selectEveryListSatellite();
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.e1Type = cfgParam.e2Type = CONTENT_FAV_BOU;
}

// A file of text: no control byte but the line ends and the TAB.
bool isText(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    return isControlByte(static_cast<unsigned char>(c)) && c != '\r' && c != '\n' && c != '\t';
  });
}

// The lines of a text, each with its line end.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t at = 0, next; at < text.size(); at = next) {
    next = std::min(text.find('\n', at), text.size() - 1) + 1;
    lines.push_back(text.substr(at, next - at));
  }
  return lines;
}

// The names of each DVBViewer service as "channels.dat" holds them (by each name field's length
// byte, the language in its three bytes) and as "channels.csv" does, cut to the 25 bytes of the
// binary file: one multiset each, since the two files order their services differently.
using DvbViewerNames = std::multiset<std::vector<std::string>>;

DvbViewerNames datNames(std::string_view dat) {
  constexpr size_t HEADER = 7, RECORD = 132, LANGUAGE = 33;
  constexpr size_t NAME_FIELDS[] = {52, 104, 78};  // satellite, category, track: the csv's first columns
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t *>(dat.data()), dat.size());
  DvbViewerNames names;
  for (size_t r = HEADER; r + RECORD <= dat.size(); r += RECORD) {
    std::vector<std::string> record;
    for (size_t field : NAME_FIELDS) {
      const std::vector<uint8_t> text = bytesAt(bytes, r + field + 1, readField(bytes, r + field, 1, LE));
      record.emplace_back(text.begin(), text.end());
    }
    record.push_back(readText(bytes, r + LANGUAGE, 3));
    names.insert(record);
  }
  return names;
}

DvbViewerNames csvNames(const std::string &csv) {
  constexpr size_t NAME = 25, LANGUAGE_COLUMN = 24;
  const std::vector<std::string> lines = linesOf(csv, "\r\n", "channels.csv");
  DvbViewerNames names;
  for (size_t k = 1; k < lines.size(); k++) {
    const std::vector<std::string> f = tabFields(lines[k]);
    if (f.size() <= LANGUAGE_COLUMN) continue;
    names.insert({f[0].substr(0, NAME), f[1].substr(0, NAME), f[2].substr(0, NAME), f[LANGUAGE_COLUMN].substr(0, 3)});
  }
  return names;
}

// Every registered writer, through its form, on the list with hostile texts and on its clean
// twin: each text file the same line for line (so the same keys and records); each binary file,
// which keeps a name's bytes, the same size but for whole twins; the same files and messages.
TEST_F(LineForms, EveryFormatWritesHostileTextsAsItsCleanTwin) {
  setAliLoginSettings();
  const std::vector<unsigned char> backup = aliGen::make({}).bytes;
  ASSERT_FALSE(registeredWriters().empty());
  for (const WriterEntry &writer : registeredWriters()) {
    SCOPED_TRACE(testing::Message() << writer.facts.caption);
    bool cleanBuilt = false, hostileBuilt = false;
    fillTwinList(false);
    const FileSet clean = tryBuildFiles(*writer.form, backup, cleanBuilt);
    fillTwinList(true);
    const FileSet hostile = tryBuildFiles(*writer.form, backup, hostileBuilt);
    ASSERT_TRUE(cleanBuilt) << (clean.messages().empty() ? "" : clean.messages()[0].notice.text);
    EXPECT_TRUE(hostileBuilt);
    ASSERT_EQ(fileNames(hostile), fileNames(clean));
    EXPECT_EQ(refusals(hostile), refusals(clean));
    EXPECT_EQ(notices(hostile), notices(clean));
    EXPECT_EQ(hostile.notes(), clean.notes());
    if (writer.format == FMT_DVBVIEWER) {
      const DvbViewerNames names = datNames(hostile.file("channels.dat")->bytes.str());
      EXPECT_FALSE(names.empty());
      EXPECT_EQ(names, csvNames(std::string(hostile.file("channels.csv")->bytes.str())));
    }
    for (const FileSet::Item *file : clean.files()) {
      const std::string_view want = file->bytes.str(), got = hostile.file(file->name)->bytes.str();
      if (!isText(want)) {
        // A name held by its length (.ndf) makes its record longer by the bytes it keeps.
        EXPECT_GE(got.size(), want.size()) << file->name;
        EXPECT_EQ((got.size() - want.size()) % HOSTILE_COUNT, 0u) << file->name;
        continue;
      }
      EXPECT_EQ(splitLines(got), splitLines(want)) << file->name;
    }
  }
}

}  // namespace
