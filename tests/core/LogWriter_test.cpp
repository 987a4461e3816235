/*
 * Tests LogWriter, which writes a text report on a list into a log file. The fixture fills
 * settings, language texts, satellite, bouquet and favourite tables held in unique_ptrs, then
 * points a T_FnPARAM at them. Each test writes into a directory for this process and compares the
 * report body with a golden file or with expected lines. The first line is a time stamp, so body()
 * drops it and one test checks it by pattern. A derived fixture adds a headless main window with a
 * status bar and a disabled button to check how failures are reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "core/LogWriter.h"
#include "core/fnParam.h"
#include "core/lang.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"

namespace fs = std::filesystem;

namespace {

template <size_t N>
void put(char (&field)[N], const char *text) {
  // snprintf cuts the text to N-1 bytes and always ends it, so a 4-byte field given "Mediaset"
  // holds "Med".
  snprintf(field, N, "%s", text);
}

// A small list of type "bouquets as satellites": three bouquets of Hot Bird, two of Astra, Hot
// Bird again after them (a favourite group), a satellite whose name has a Windows-1252 letter, and
// the DVB-T zone.
class LogWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart. The directory is removed first to clear
    // anything left by an interrupted run.
    dir = fs::path(testing::TempDir()) / ("logwriter_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    put(cfg->appName, "Ostravell");
    put(cfg->appVersion, " v2.1");
    put(lang->errTitle, " Error");
    put(lang->fileOpenErr, "Unable to open file.");
    put(lang->fileSaveErr, "Unable to save file.");
    put(lang->reportIsList, "The report was not written: its file name is that of the list itself (%s).");

    *report = T_Report{2, 1, 37, 7, 120, 7, 80, 40, 15, 1, 22, 20, 2, 3, 44};

    // addSat pre-increments count, so the first satellite lands in item[1] and count equals the
    // last index used.
    const char *sats[][2] = {{"Hot Bird", "13.0E"}, {"Hot Bird", "13.0E"}, {"Hot Bird", "13.0E"},
                             {"Astra", "19.2E"},   {"Astra", "19.2E"},   {"Hot Bird", "13.0E"},
                             {"T\xFCrksat", "42.0E"}, {"DVB-T Italia", ""}};
    for (const auto &s : sats) addSat(s[0], s[1]);

    const char *bouquets[][2] = {{"Rai", "Italia"},     {"Mediaset", "Italia"}, {"Sky Italia", "Italia"},
                                 {"TV5 Monde", "France"}, {"Canal+", "France"},  {"Cyfra+", "Polska"},
                                 {"T\xE9l\xE9 Club", "Suisse"}};
    for (const auto &b : bouquets) {
      // Bouquets also start at item[1], as with the satellites.
      T_bouItem &item = bouI->item[++bouI->count];
      put(item.bouName, b[0]);
      put(item.natName, b[1]);
    }

    // favParam from index 0, favEParam from index 1; the first group is excluded.
    const struct {
      int id;
      const char *name;
      bool excluded;
    } favs[] = {{5, "News", true}, {2, "Sport", false}, {9, "Kids", true}, {4, "Cinema", false}};
    for (const auto &f : favs) {
      T_favItem &item = fav->item[fav->count++];
      item.favId = f.id;
      put(item.favName, f.name);
      // An excluded group is copied whole, id and name, into favE.
      if (f.excluded) favE->item[++favE->count] = item;
    }

    // p keeps raw pointers to the fixture's tables. These stay valid as long as the fixture
    // exists.
    p.cfgParam = cfg.get();
    p.bouIParam = bouI.get();
    p.bouEParam = bouE.get();
    p.catParam = cat.get();
    p.favParam = fav.get();
    p.favEParam = favE.get();
    p.MsgLang = lang.get();
    p.satDB = sat.get();
    p.Report = report.get();
    p.Widget = widget.get();
  }

  void TearDown() override { fs::remove_all(dir); }

  void addSat(const char *name, const char *location) {
    T_dbSatItem &item = sat->item[++sat->count];
    put(item.satName, name);
    put(item.location, location);
  }

  std::string path(const char *name) const { return (dir / name).string(); }

  int write(const std::string &logPath, const std::string &listPath) {
    // Returns LogWriter's status, which the tests compare with LOG_WRITTEN or LOG_FAILED.
    return LogWriter(&p, logPath.c_str(), listPath.c_str());
  }

  // The report below its first line (the time stamp).
  std::string body(const std::string &logPath) {
    std::string all = readFile(logPath);
    // The golden file is cut in the same way, because its stamp belongs to the moment it was made.
    return all.substr(all.find("\r\n") + 2);
  }

  fs::path dir;
  std::unique_ptr<T_cfgStruct> cfg = std::make_unique<T_cfgStruct>();
  std::unique_ptr<T_idxBou> bouI = std::make_unique<T_idxBou>(), bouE = std::make_unique<T_idxBou>();
  std::unique_ptr<T_idxCat> cat = std::make_unique<T_idxCat>();
  std::unique_ptr<T_idxFav> fav = std::make_unique<T_idxFav>(), favE = std::make_unique<T_idxFav>();
  std::unique_ptr<LangStruct> lang = std::make_unique<LangStruct>();
  std::unique_ptr<T_dbSat> sat = std::make_unique<T_dbSat>();
  std::unique_ptr<T_Report> report = std::make_unique<T_Report>();
  std::unique_ptr<T_Widget> widget = std::make_unique<T_Widget>();
  // p is value-initialized, so any member not set below is null.
  T_FnPARAM p{};
};

}  // namespace

TEST_F(LogWriterTest, MatchesTheGoldenReport) {
  std::string log = path("list.log");
  // before and after bracket the write, so the stamp must match local time at some second in that
  // range.
  time_t before = time(nullptr);
  ASSERT_EQ(write(log, path("list.ndf")), LOG_WRITTEN);
  time_t after = time(nullptr);

  std::string all = readFile(log);
  std::string golden = readFile(fs::path(OV_SOURCE_DIR) / "tests/core/data/LogWriter_golden.log");
  std::string header = all.substr(0, all.find("\r\n"));
  EXPECT_EQ(body(log), golden.substr(golden.find("\r\n") + 2));

  std::smatch m;
  // The header must be the name and version from cfg, a fixed suffix, and a stamp of the form
  // YYYY-MM-DD HH:MM:SS, which is captured as group 1.
  ASSERT_TRUE(std::regex_match(header, m, std::regex(R"(Ostravell v2\.1 by Kelvaro Team - (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d))")))
      << header;
  auto stamp = [](time_t t) {
    char buf[32];
    tm local;
    localtime_r(&t, &local);
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buf);
  };
  // A moment of the write; compared second by second, as local time may step back an hour.
  bool printedDuringWrite = false;
  // Each second from before to after is formatted and compared until one matches. A write that
  // crosses one second boundary gives two candidates.
  for (time_t t = before; t <= after && !printedDuringWrite; t++) printedDuringWrite = m[1].str() == stamp(t);
  EXPECT_TRUE(printedDuringWrite) << m[1].str() << " is not between " << stamp(before) << " and " << stamp(after);
}

// The report's labels are Italian whatever the language of the window, and its names are the list
// tables' Windows-1252 bytes as they are: "ü" is the one byte FC, not UTF-8 as in an Enigma2 list.
TEST_F(LogWriterTest, IsItalianAndWindows1252InEveryLanguage) {
  const std::string golden = readFile(fs::path(OV_SOURCE_DIR) / "tests/core/data/LogWriter_golden.log");
  const LangStruct *languages[LANG_COUNT] = {&langItalian, &langEnglish, &langFrench,
                                              &langGerman,  &langSpanish, &langCatalan};
  for (int i = 0; i < LANG_COUNT; i++) {
    SCOPED_TRACE("language " + std::to_string(LANG_ITALIAN + i));
    *lang = *languages[i];
    ASSERT_EQ(write(path("list.log"), path("list.ndf")), LOG_WRITTEN);
    const std::string b = body(path("list.log"));
    EXPECT_EQ(b, golden.substr(golden.find("\r\n") + 2));
    // The satellite name with the non-ASCII byte must appear on its numbered line unchanged, not
    // converted to UTF-8.
    EXPECT_NE(b.find("                         4 T\xFCrksat 42.0E\r\n"), std::string::npos) << b;
  }
}

TEST_F(LogWriterTest, EmptySectionsShowADash) {
  // Clearing the included bouquets leaves that section with only a dash. The excluded-bouquet
  // table is never filled in SetUp.
  bouI->count = 0;
  favE->count = 0;
  // fav keeps only item[0], the "News" group. Copying it into favE[1] excludes it, so the
  // included-group section is empty too.
  fav->count = 1;
  favE->item[1] = fav->item[0];
  favE->count = 1;  // the only group is excluded
  ASSERT_EQ(write(path("a.log"), path("a.ndf")), LOG_WRITTEN);
  std::string b = body(path("a.log"));
  EXPECT_NE(b.find("\r\nBouquet Inclusi:         -\r\n\r\n"), std::string::npos) << b;
  EXPECT_NE(b.find("\r\nGruppi Favoriti Inclusi: -\r\n\r\n"), std::string::npos) << b;
  EXPECT_NE(b.find("\r\nGruppi Favoriti Esclusi: News\r\n\r\n"), std::string::npos) << b;
}

TEST_F(LogWriterTest, AnEmptyListShowsNoStaleSatellite) {
  sat->count = 0;  // record 1 still holds Hot Bird from an earlier list
  ASSERT_EQ(write(path("a.log"), path("a.ndf")), LOG_WRITTEN);
  std::string b = body(path("a.log"));
  // The line right after the satellite label must be a dash, followed by the blank line and the
  // bouquet section.
  EXPECT_NE(b.find("\r\nSatelliti:               -\r\n\r\nBouquet"), std::string::npos) << b;
  EXPECT_EQ(b.find("Hot Bird"), std::string::npos);
}

TEST_F(LogWriterTest, NamesFillingTheirWholeFieldAreCutAtTheField) {
  sat->count = 0;
  T_dbSatItem &item = sat->item[++sat->count];
  // With no terminator, the writer has to bound its read by the field size. The expected line
  // holds exactly sizeof characters of each field.
  memset(item.satName, 'S', sizeof item.satName);  // no terminator
  memset(item.location, 'L', sizeof item.location);
  ASSERT_EQ(write(path("a.log"), path("a.ndf")), LOG_WRITTEN);
  std::string expected = "Satelliti:               1 " + std::string(sizeof item.satName, 'S') + " " +
                         std::string(sizeof item.location, 'L') + "\r\n\r\n";
  EXPECT_NE(body(path("a.log")).find(expected), std::string::npos);
}

TEST_F(LogWriterTest, WritingAgainReplacesTheReport) {
  std::string log = path("a.log");
  // The second write to the same path must replace the file, not add to it. After bouI drops to
  // one bouquet, the second bouquet is gone and the file still ends with a blank line.
  ASSERT_EQ(write(log, path("a.ndf")), LOG_WRITTEN);
  bouI->count = 1;
  ASSERT_EQ(write(log, path("a.ndf")), LOG_WRITTEN);
  std::string b = body(log);
  EXPECT_NE(b.find("Bouquet Inclusi (001):   Rai (Italia)\r\n\r\nBouquet Esclusi"), std::string::npos) << b;
  EXPECT_EQ(b.find("Mediaset"), std::string::npos);
  EXPECT_EQ(b.substr(b.size() - 4), "\r\n\r\n");
}

namespace {

// The main window with the status bar and "Generate File", greyed as during a writer job.
class LogWriterFailureTest : public LogWriterTest {
 protected:
  void SetUp() override {
    LogWriterTest::SetUp();
    // The main window gets a status bar of two parts, the first ending at 80 and the second (-1)
    // reaching the right edge. It also gets a disabled button, as during a writer job. The
    // headless log is then cleared so that only message boxes from the test are counted.
    widget->hMainWnd = CreateWindowEx(0, "STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                      nullptr, nullptr, nullptr);
    widget->hStatusBar = child(STATUSCLASSNAME);
    int parts[] = {80, -1};
    SendMessage(widget->hStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    widget->hGenerate = child("BUTTON");
    EnableWindow(widget->hGenerate, FALSE);
    platform::headless().clear();
  }

  void TearDown() override {
    // Destroying the main window also destroys the status bar and the button.
    DestroyWindow(widget->hMainWnd);
    platform::headless().clear();
    LogWriterTest::TearDown();
  }

  HWND child(const char *cls) {
    return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, widget->hMainWnd, nullptr, nullptr,
                          nullptr);
  }

  std::string status(int part) const {
    char text[512] = "";
    SendMessage(widget->hStatusBar, SB_GETTEXT, part, reinterpret_cast<LPARAM>(text));
    return text;
  }
};

}  // namespace

// A list saved as "x.log" would be replaced by its own report: the list stays, the user is told.
TEST_F(LogWriterFailureTest, NeverReplacesTheListItReportsOn) {
  std::string list = path("x.log");
  // The plain path and a path with a "." segment must both be recognised as the list itself, so
  // comparing the strings alone would not be enough.
  for (const std::string &logPath : {list, (dir / "." / "x.log").string()}) {
    // The list is written again each round, so the content check proves it was left alone in that
    // round.
    std::ofstream(list, std::ios::binary) << "LIST DATA";
    platform::headless().clear();
    // IDOK is queued as the answer for the message box the failure raises.
    platform::headless().answerMessageBox("", IDOK);
    EXPECT_EQ(write(logPath, list), LOG_FAILED);
    EXPECT_EQ(readFile(list), "LIST DATA");
    auto boxes = platform::headless().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, " Error");
    EXPECT_NE(boxes[0].text.find("x.log"), std::string::npos) << boxes[0].text;
    // Status part 0 shows the error title, and part 1 repeats the message-box text with the list
    // name filled in for %s.
    EXPECT_EQ(status(0), " Error");
    EXPECT_EQ(status(1), boxes[0].text);
    // The button is enabled again after a failure, so the user can try again.
    EXPECT_TRUE(IsWindowEnabled(widget->hGenerate));
  }
}

TEST_F(LogWriterFailureTest, AFileThatCannotBeWrittenIsReportedAndLeavesTheListReady) {
  struct Case {
    std::string logPath;
    const char *detail;
  };
  // A missing directory fails when the file is opened. On Linux, /dev/full opens but every write
  // fails, so the save error is reported. Neither case shows a message box; only the status bar is
  // used.
  const Case cases[] = {
      {path("missing/a.log"), "Unable to open file."},
      {"/dev/full", "Unable to save file."},  // opens, but no byte can be written
  };
  for (const auto &c : cases) {
    // The button is disabled before each case, so its re-enabling is checked for each one
    // separately.
    EnableWindow(widget->hGenerate, FALSE);
    EXPECT_EQ(write(c.logPath, path("a.ndf")), LOG_FAILED) << c.logPath;
    EXPECT_EQ(status(0), " Error") << c.logPath;
    EXPECT_EQ(status(1), c.detail) << c.logPath;
    EXPECT_TRUE(IsWindowEnabled(widget->hGenerate)) << c.logPath;
    EXPECT_TRUE(platform::headless().messageBoxes().empty());
  }
}
