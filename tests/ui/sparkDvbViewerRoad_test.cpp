// The Spark and DVBViewer writers on the road through the main window: the list downloaded from
// the test database, the format chosen on its page, "Generate File" with the folder dialog
// answered, the folder's files checked, and the Spark folder alone handed to the FTP page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "core/codes.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "roadFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *REPORT_NAME = "Ostravell.log";

int occurrences(const std::string &text, const std::string &pattern) {
  int n = 0;
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) n++;
  return n;
}

// The main window on the test database with the satellites 130 and 192 ticked and their list
// downloaded as bouquets as channels.
void onRoad(const std::function<void(RoadWindow &)> &body) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([&] {
    RoadWindow w;
    ASSERT_NE(w.main, nullptr);
    w.tick(130);
    w.tick(192);
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_GT(chFavDB.count, 0);
    body(w);
  });
}

}  // namespace

TEST(SparkDvbViewerRoad, SparkFolderHandedToTheFtpPage) {
  onRoad([](RoadWindow &w) {
    TempFolder out;
    const fs::path folder = w.generate(FMT_SPARK, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_TRUE(std::regex_match(folder.filename().string(),
                                 std::regex("KelvaroSpark_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d")))
        << folder;
    // No DVB-T zone was chosen: no "sat_t.xml"; the report beside the list folder.
    const std::set<std::string> files = {"sat.xml", "tv_prog.xml", "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"};
    EXPECT_EQ(namesIn(folder), files);
    EXPECT_EQ(namesIn(out.path), (std::set<std::string>{folder.filename().string(), REPORT_NAME}));
    for (const std::string &name : files) EXPECT_TRUE(xmlAccepted(folder / name)) << name;
    EXPECT_EQ(occurrences(readFile(folder / "sat.xml"), "\n<transponder "), tpDB.count);
    EXPECT_EQ(occurrences(readFile(folder / "tv_prog.xml") + readFile(folder / "radio_prog.xml"), "\n<prog "),
              chDB.count);
    EXPECT_EQ(occurrences(readFile(folder / "tv_fav.xml") + readFile(folder / "radio_fav.xml"), "\n<prog "),
              chFavDB.count);
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 100);

    EXPECT_EQ(std::string(Widget.settingsDir), folder.string());
    const std::vector<std::string> listed = w.ui.items(w.app.fileList.hwnd);
    for (const std::string &name : files)
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
  });
}

TEST(SparkDvbViewerRoad, DvbViewerFolderWithoutHandOver) {
  onRoad([](RoadWindow &w) {
    TempFolder out;
    w.generate(FMT_DVBVIEWER, out.path);
    const std::set<std::string> made = namesIn(out.path);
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
    EXPECT_EQ(transponders.size(), 2u);
    for (const std::string &name : transponders)
      EXPECT_TRUE(std::regex_match(name, std::regex("\\d{4}\\.ini"))) << name;
    // A record of 132 bytes per audio track behind the 7-byte header.
    int tracks = 0;
    for (int c = 1; c <= chDB.count; c++) tracks += chDB.item[c].audioCount;
    EXPECT_EQ(fs::file_size(folder / "channels.dat"), 7u + 132u * unsigned(tracks));
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 100);

    // The FTP page stays as it was.
    EXPECT_EQ(std::string(Widget.settingsDir), "");
    EXPECT_FALSE(w.enabled(w.app.ftpPut));
  });
}
