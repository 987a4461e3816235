/*
 * Sets up each download test with a database connection and a headless window set, then runs the
 * download job and reads back what it left on screen and on the server. SetUp fills the
 * configuration from the OV_DB_* environment and seeds the category and favourite tables. It
 * creates the main window and its children, and wires every table and widget into p, the parameter
 * block the job receives. select() rebuilds the selection table before run() or runJob() starts
 * DownloadDataCh on this thread. The own connection is separate from the job's and exists only for
 * counting queries.
 */
#include "dbFixture.h"

#include <cstdlib>
#include <cstring>

#include "core/codes.h"
#include "core/lang.h"
#include "core/langTexts.h"
#include "download/download.h"
#include "platform/headlessHost.h"
#include "tests/sqlValue.h"

namespace {

// Unset variables come back as "", so callers can test the first character and pass the result
// straight to snprintf.
const char *env(const char *name) {
  const char *v = std::getenv(name);
  return v ? v : "";
}

// The categories and favourite groups of the seed data as the user's tables hold them.
const int CATEGORY_IDS[] = {0, 1, 2, 3, 4, 5, 6, 7};
const int FAV_IDS[] = {1, 2, 3, 5};

// The controls are 10×10 children of the main window, so destroying that window in TearDown also
// destroys them.
HWND child(HWND parent, const char *cls) {
  return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

}  // namespace

// The last entry spells out every field so that it can set the type SATTYPE_DTT. The other entries
// keep the SatChoice defaults.
const std::vector<SatChoice> SEED_SATS = {{130}, {192}, {28}, {160}, {70}, {30}, {200, "111", "11111", 1, 1, 1, SATTYPE_DTT}};

void DbTest::SetUp() {
  // Without a host the test is skipped before anything is built. TearDown then finds own null and
  // no main window.
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  cfgParam = T_cfgStruct{};
  std::strcpy(cfgParam.appName, "Ostravell");
  std::strcpy(cfgParam.appVersion, "2.5");
  std::snprintf(cfgParam.mySqlIP, sizeof cfgParam.mySqlIP, "%s", env("OV_DB_HOST"));
  std::snprintf(cfgParam.mySqlUsr, sizeof cfgParam.mySqlUsr, "%s", env("OV_DB_USER"));
  std::snprintf(cfgParam.mySqlPwd, sizeof cfgParam.mySqlPwd, "%s", env("OV_DB_PASSWORD"));
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", env("OV_DB_NAME"));
  cfgParam.gHd = cfgParam.g3d = cfgParam.gRad = cfgParam.tpOf = cfgParam.tpS2 = cfgParam.gPc = 1;

  catParam = T_idxCat{};
  // This fills item[0..7] and leaves count at 8, and select() uses that count as the length of
  // each catCfg.
  for (int id : CATEGORY_IDS) catParam.item[catParam.count++].catId = id;
  favParam = T_idxFav{};
  for (int id : FAV_IDS) favParam.item[favParam.count++].favId = id;
  favEParam = T_idxFav{};
  bouEParam = T_idxBou{};
  satParam = T_idxSat{};
  MsgLang = langEnglish;

  Widget = T_Widget{};
  Widget.hMainWnd = CreateWindowEx(0, "STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                   nullptr, nullptr, nullptr);
  Widget.hStatusBar = child(Widget.hMainWnd, STATUSCLASSNAME);
  int parts[] = {100, -1};
  SendMessage(Widget.hStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  Widget.hProgDown = child(Widget.hMainWnd, PROGRESS_CLASS);
  for (HWND *h : {&Widget.hRepSat, &Widget.hRepTp, &Widget.hRepBou, &Widget.hRepTv, &Widget.hRepRadio,
                  &Widget.hRepFavGrp, &Widget.hRepFavCh})
    *h = child(Widget.hMainWnd, "STATIC");
  Widget.hGenerate = child(Widget.hMainWnd, "BUTTON");
  Widget.hDownload = child(Widget.hMainWnd, "BUTTON");

  p = T_FnPARAM{nullptr, &cfgParam, &satParam, &dttParam, &bouIParam, &bouEParam, &catParam,
                &favParam, &favEParam, &natParam, &MsgLang, &satDB, &tpDB, &chDB, &favDB,
                &chFavDB, &Report, &Widget, &AllSatDB, &AllTpDB};
  // Clears message boxes and answers recorded by an earlier test.
  platform::headless().clear();

  own = mysql_init(nullptr);
  mysql_options(own, MYSQL_SET_CHARSET_NAME, "latin1");
  // OV_DB_PORT unset gives atoi("") = 0, which makes the connector use its default port.
  ASSERT_TRUE(mysql_real_connect(own, cfgParam.mySqlIP, cfgParam.mySqlUsr, cfgParam.mySqlPwd,
                                 cfgParam.mySqlDB, std::atoi(env("OV_DB_PORT")), nullptr, 0))
      << mysql_error(own);
}

void DbTest::TearDown() {
  if (own) mysql_close(own);
  if (Widget.hMainWnd) DestroyWindow(Widget.hMainWnd);
  Widget = T_Widget{};
}

void DbTest::select(const std::vector<SatChoice> &sats) {
  satParam = T_idxSat{};
  selected.clear();
  for (const SatChoice &c : sats) {
    // Because of the pre-increment, records start at index 1: with two choices item[1] and item[2]
    // are filled and count is 2.
    T_satItem &s = satParam.item[++satParam.count];
    s.type = c.type;
    s.satId = c.satId;
    std::snprintf(s.name, sizeof s.name, "Selected %d", c.satId);
    s.enable = 1;
    s.tpFeed = c.tpFeed;
    s.tpS2 = c.tpS2;
    s.pc = c.pc;
    std::snprintf(s.rCfg, sizeof s.rCfg, "%s", c.rCfg);
    std::snprintf(s.tCfg, sizeof s.tCfg, "%s", c.tCfg);
    // Writes one '1' per category with no terminator. The string still ends after those 8 bytes
    // because satParam was zeroed above.
    std::memset(s.catCfg, '1', catParam.count);
    selected.push_back(c.satId);
  }
}

int DbTest::run() {
  platform::headless().clear();
  // Clears boxes first, so that boxes() afterwards lists only this job's.
  platform::headless().answerMessageBox("", IDOK);
  return runJob();
}

int DbTest::runJob() { return static_cast<int>(DownloadDataCh(&p)); }

std::string DbTest::status(int part) const {
  char text[1024] = "";
  // Part 0 holds the title, such as errTitle, and part 1 holds the message.
  SendMessage(Widget.hStatusBar, SB_GETTEXT, part, reinterpret_cast<LPARAM>(text));
  return text;
}

int DbTest::progress() const { return static_cast<int>(SendMessage(Widget.hProgDown, PBM_GETPOS, 0, 0)); }

std::string DbTest::label(HWND h) const {
  char text[256] = "";
  GetWindowText(h, text, sizeof text);
  return text;
}

bool DbTest::listReady() const { return IsWindowEnabled(Widget.hGenerate); }

std::vector<platform::MessageBoxRequest> DbTest::boxes() const { return platform::headless().messageBoxes(); }

long long DbTest::sqlInt(const std::string &sql) {
  // EXPECT rather than ASSERT, so firstValue still runs and the failure text carries the SQL.
  EXPECT_EQ(mysql_query(own, sql.c_str()), 0) << mysql_error(own) << "\n" << sql;
  return firstValue(own);
}

std::string DbTest::satList(const char *column) const {
  std::string s = std::string(column) + " IN (";
  // With selected {130, 28} this yields "sat_id IN (130,28)". An empty selection yields "sat_id IN
  // ()".
  for (size_t i = 0; i < selected.size(); ++i) s += (i ? "," : "") + std::to_string(selected[i]);
  return s + ")";
}

std::string DbTest::membershipRows() const {
  // A membership row counts only if its group is enabled and both its bouquet record and its
  // channel record exist.
  return "FROM ChannelFavorite cf JOIN Favorites f ON f.fav_id = cf.fav_id AND f.enable = '1' "
         "JOIN ChannelBouquet cb ON cb.sat_id = cf.sat_id AND cb.stp_id = cf.stp_id AND cb.sid = cf.sid "
         "AND cb.bou_id = cf.bou_id JOIN Channels c ON c.sat_id = cf.sat_id AND c.stp_id = cf.stp_id "
         "AND c.sid = cf.sid WHERE " + satList("cf.sat_id");
}
