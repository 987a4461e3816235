// The Neutrino, Spark, DVBViewer, 9701s and plain-text writers on the road through the main
// window: the list downloaded from the test database, the format chosen, "Generate File" with its
// dialogs answered, the files checked, the Neutrino and Spark folders handed to the FTP page and
// the Neutrino folder sent to a loopback receiver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "roadFixture.h"

namespace fs = std::filesystem;

namespace {

// Each generated list folder also holds a report under this name, and the plain-text export must
// not write one.
constexpr const char *REPORT_NAME = "Ostravell.log";
constexpr int TV_SLOTS = 3998;
// The four files a Neutrino folder must hold as accepted XML; the report is checked apart from
// these.
const char *const NEUTRINO_FILES[] = {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"};

// How often a pattern occurs in a text.
int occurrences(const std::string &text, const std::string &pattern) {
  // The pattern is a regular expression, not a literal string, and matches are counted without
  // overlap.
  const std::regex re(pattern);
  return int(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// Splits only at "\r\n", so text after the last one is dropped: "a\r\nb\r\nc" gives {"a", "b"},
// and a bare "\n" stays inside a line.
std::vector<std::string> crLfLines(const std::string &text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(text.substr(at, end - at));
  return lines;
}

// The main window on the test database with the satellites 130 and 192 ticked and their list
// downloaded as bouquets as channels.
void onRoad(const std::vector<std::string> &args, const char *startBox,
            const std::function<void(RoadWindow &)> &body) {
  // With no database host configured the test is skipped, not failed.
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  // Runs in a forked child because the tables and the application object are process-wide, so each
  // test starts from an empty state.
  inFreshProcess([&] {
    RoadWindow w({}, args, startBox);
    ASSERT_NE(w.main, nullptr);
    w.tick(130);
    w.tick(192);
    w.download();
    // Stops before the body if ticking or the download already failed, so later checks don't
    // report misleading counts.
    ASSERT_FALSE(testing::Test::HasFailure());
    // Every count below assumes the list was built as bouquets as channels.
    ASSERT_EQ(cfgParam.list, LIST_BOU_AS_CH);
    body(w);
  });
}

}  // namespace

// Generates a Neutrino list into a temporary folder, checks its files and their element counts
// against the tables, then sends it to the loopback receiver over FTP and checks the receiver's
// files and shell commands.
TEST(TextWritersRoad, NeutrinoFolderToTheFtpPageAndTheReceiver) {
  onRoad({"ostravell"}, nullptr, [](RoadWindow &w) {
    Receiver receiver;
    ASSERT_GT(receiver.ftp.port, 0);
    TempFolder out;
    // The writer makes a new folder named with a time stamp inside the chosen folder and returns
    // its path.
    const fs::path folder = w.generate(FMT_NEUTRINO_API3, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_TRUE(std::regex_match(folder.filename().string(),
                                 std::regex("KelvaroN3_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << folder;
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename().string());
    // Unlike the Spark writer, the Neutrino writer puts its report inside the list folder.
    EXPECT_EQ(written, (std::set<std::string>{"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml",
                                              REPORT_NAME}));
    for (const char *name : NEUTRINO_FILES) EXPECT_TRUE(xmlAccepted(folder / name)) << name;
    // Counts lines opening with two tabs and "<S ": bouquets.xml holds one per real channel,
    // ubouquets.xml one per favourite, and services.xml one "<TS " per transponder.
    EXPECT_EQ(occurrences(readFile(folder / "bouquets.xml"), "\n\t\t<S "), realChannels());
    EXPECT_EQ(occurrences(readFile(folder / "ubouquets.xml"), "\n\t\t<S "), chFavDB.count);
    EXPECT_EQ(occurrences(readFile(folder / "services.xml"), "\n\t\t<TS "), tpDB.count);

    // The FTP page holds the folder, lists its files and offers "PC => STB".
    EXPECT_EQ(std::string(Widget.settingsDir), folder.string());
    std::vector<std::string> listed = w.ui.items(w.app.fileList.hwnd);
    for (const std::string &name : written)
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    EXPECT_TRUE(w.enabled(w.app.ftpPut));

    // The remote path given is the zapit folder, but satellites.xml is expected one level up in
    // /var/tuxbox/config while the other three files go into zapit.
    w.upload(receiver, "/var/tuxbox/config/zapit/");
    std::map<std::string, std::string> expected = {
        {"/var/tuxbox/config/satellites.xml", readFile(folder / "satellites.xml")}};
    for (const char *name : {"services.xml", "bouquets.xml", "ubouquets.xml"})
      expected[std::string("/var/tuxbox/config/zapit/") + name] = readFile(folder / name);
    EXPECT_EQ(receiver.files(), expected);
    // After the upload the receiver gets exactly these telnet commands, in this order.
    EXPECT_EQ(receiver.telnet.commands(),
              (std::vector<std::string>{
                  "pzapit -c",
                  "wget http://127.0.0.1/control/message?popup=\"Channel%20List%20Reloaded!\" -q -O /dev/null",
                  "exit"}));
  });
}

TEST(TextWritersRoad, Nokia9701sFileFromTheSaveDialog) {
  onRoad({"ostravell"}, nullptr, [](RoadWindow &w) {
    TempFolder out;
    const std::string path = out.path + "/list.xch";
    // The answer is queued before generation starts, because the save dialog opens while the job
    // runs.
    w.ui.answerFileDialog(path);
    w.generateScripted(FMT_NOKIA9701S);
    ASSERT_TRUE(fs::exists(path));
    // The report takes the chosen file's base name with ".log".
    EXPECT_TRUE(fs::exists(out.path + "/list.log")) << "the report beside the file";

    // The TV slots, the radio channels, then the transponders, one empty line between the tables.
    const std::vector<std::string> lines = crLfLines(readFile(path));
    // Guarantees lines[1] to lines[TV_SLOTS] exist, plus at least the lines that follow them,
    // before they are indexed.
    ASSERT_GT(lines.size(), size_t(TV_SLOTS + 3));
    EXPECT_EQ(lines[0], "<TCS Size=\"5997\">");
    int channels = 0;
    // Each fixed TV slot is either a channel line carrying " VideoPid=" or an empty "  <VOID/>"
    // slot; only channel lines are counted.
    for (int k = 1; k <= TV_SLOTS; k++) {
      const bool tv = lines[k].rfind("  <CH ", 0) == 0 && lines[k].find(" VideoPid=") != std::string::npos;
      EXPECT_TRUE(tv || lines[k] == "  <VOID/>") << lines[k];
      channels += tv ? 1 : 0;
    }
    size_t k = TV_SLOTS + 1;
    // Radio channels follow the TV slots up to "</TCS>" with no video PID; every line is counted,
    // so channels ends as the TV plus radio total.
    for (; k < lines.size() && lines[k] != "</TCS>"; k++, channels++)
      EXPECT_TRUE(lines[k].rfind("  <CH ", 0) == 0 && lines[k].find(" VideoPid=") == std::string::npos) << lines[k];
    EXPECT_EQ(channels, chDB.count);
    // k stops at "</TCS>"; the blank line and the transponder table header must come right after
    // it.
    ASSERT_LT(k + 2, lines.size());
    EXPECT_EQ(lines[k + 1], "");
    EXPECT_EQ(lines[k + 2], "<TPT Size=\"1000\">");
    int transponders = 0;
    // Transponder lines are counted up to the first line that does not open with "  <TP ".
    for (k += 3; k < lines.size() && lines[k].rfind("  <TP ", 0) == 0; k++) transponders++;
    EXPECT_EQ(transponders, tpDB.count);
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 100);
    EXPECT_FALSE(w.enabled(w.app.ftpPut)) << "nothing is handed to the FTP page";
  });
}

// The export is offered in its command-line mode and writes into the working folder as it was at
// start, whatever the current folder has become since.
TEST(TextWritersRoad, PlainTextExportIntoTheWorkingFolder) {
  // Starts with the export switch on the command line; "Export TXT" is passed as the fixture's
  // start box.
  onRoad({"ostravell", "-exportTXT"}, "Export TXT", [](RoadWindow &w) {
    TempFolder elsewhere;
    // Moves the current folder to an empty one, so any file written relative to it would show up
    // there.
    ASSERT_TRUE(SetCurrentDirectory(elsewhere.path.c_str()));
    w.generateScripted(FMT_EXPORT_TXT);
    EXPECT_TRUE(fs::is_empty(elsewhere.path));
    const fs::path dir = w.dir.path();
    const std::string channels = readFile(dir / "Canali-DB.txt");
    EXPECT_EQ(occurrences(channels, "\r\n"), 1 + chDB.count) << "a header and a line per channel";
    EXPECT_EQ(occurrences(readFile(dir / "Favoriti-DB.txt"), "\r\n"), 1 + chFavDB.count);
    EXPECT_EQ(occurrences(readFile(dir / "Frequenze-DB.txt"), "\r\n"), 1 + tpDB.count);
    EXPECT_FALSE(fs::exists(dir / REPORT_NAME)) << "the export writes no report";
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 0) << "the bar stays at 0";
  });
}

// Generates a Spark list and checks its files, their "<prog " and "<transponder " counts, and that
// the folder becomes the FTP page's settings folder.
TEST(TextWritersRoad, SparkFolderHandedToTheFtpPage) {
  onRoad({"ostravell"}, nullptr, [](RoadWindow &w) {
    TempFolder out;
    const fs::path folder = w.generate(FMT_SPARK, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_TRUE(std::regex_match(folder.filename().string(),
                                 std::regex("KelvaroSpark_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << folder;
    // No DVB-T zone was chosen: no "sat_t.xml"; the report beside the list folder.
    const std::set<std::string> files = {"sat.xml", "tv_prog.xml", "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"};
    EXPECT_EQ(namesIn(folder), files);
    // Here the report is a sibling of the list folder, so the output folder holds exactly those
    // two entries.
    EXPECT_EQ(namesIn(out.path), (std::set<std::string>{folder.filename().string(), REPORT_NAME}));
    for (const std::string &name : files) EXPECT_TRUE(xmlAccepted(folder / name)) << name;
    EXPECT_EQ(occurrences(readFile(folder / "sat.xml"), "\n<transponder "), tpDB.count);
    // TV and radio programmes are split across two files, so their counts are summed before
    // comparing with the channel table.
    EXPECT_EQ(occurrences(readFile(folder / "tv_prog.xml") + readFile(folder / "radio_prog.xml"), "\n<prog "),
              chDB.count);
    EXPECT_EQ(occurrences(readFile(folder / "tv_fav.xml") + readFile(folder / "radio_fav.xml"), "\n<prog "),
              chFavDB.count);
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 100);

    EXPECT_EQ(std::string(Widget.settingsDir), folder.string());
    const std::vector<std::string> listed = w.ui.items(w.app.fileList.hwnd);
    for (const std::string &name : files)
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    // With the folder handed over, "PC => STB" is offered.
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
  });
}

// Generates a DVBViewer list; unlike Neutrino and Spark, nothing is handed to the FTP page.
TEST(TextWritersRoad, DvbViewerFolderWithoutHandOver) {
  onRoad({"ostravell"}, nullptr, [](RoadWindow &w) {
    TempFolder out;
    w.generate(FMT_DVBVIEWER, out.path);
    const std::set<std::string> made = namesIn(out.path);
    // The returned path is not used; the single new entry in the output folder is taken as the
    // list folder.
    ASSERT_EQ(made.size(), 1u);
    const fs::path folder = fs::path(out.path) / *made.begin();
    EXPECT_TRUE(std::regex_match(folder.filename().string(),
                                 std::regex("KVlistDVBViewer_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << folder;
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"channels.csv", "channels.dat", "favourites.xml", "Transponders",
                                                      "install.bat", REPORT_NAME}));
    EXPECT_TRUE(xmlAccepted(folder / "favourites.xml"));
    EXPECT_EQ(occurrences(readFile(folder / "favourites.xml"), "<entry name=\"Header\">"), favDB.count);
    // One file per chosen satellite, named after its position.
    const std::set<std::string> transponders = namesIn(folder / "Transponders");
    // Two satellites, 130 and 192, were ticked, so two .ini files are expected.
    EXPECT_EQ(transponders.size(), 2u);
    for (const std::string &name : transponders)
      EXPECT_TRUE(std::regex_match(name, std::regex("\\d{4}\\.ini"))) << name;
    // A record of 132 bytes per audio track behind the 7-byte header.
    int tracks = 0;
    // The channel table is indexed from 1 to count inclusive.
    for (int c = 1; c <= chDB.count; c++) tracks += chDB.item[c].audioCount;
    // For example, three audio tracks in all give 7 + 132 × 3 = 403 bytes.
    EXPECT_EQ(fs::file_size(folder / "channels.dat"), 7u + 132u * unsigned(tracks));
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 100);

    // The FTP page stays as it was.
    EXPECT_EQ(std::string(Widget.settingsDir), "");
    EXPECT_FALSE(w.enabled(w.app.ftpPut));
  });
}
