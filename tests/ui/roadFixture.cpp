/*
 * Implements the road fixture: Sql opens its own MySQL connection from the OV_DB_* variables, and
 * Receiver builds the receiver folders on the loopback FTP server and points this process's
 * transfer jobs at it and its telnet peer through OV_FTP_PORT and OV_TELNET_PORT. RoadWindow
 * drives the real main window page by page. Each action queues the answer to the box it expects,
 * clicks, then pumps messages until the job's end shows on the page and listJobRunning turns
 * false, and then checks the last message box. The free helpers read back what the window and the
 * written lists hold.
 */
#include "roadFixture.h"

#include <cstdio>
#include <sstream>

#include "core/codes.h"
#include "core/lang.h"
#include "core/tables.h"
#include "tests/sqlValue.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
#include "ui/uiGlobals.h"

namespace fs = std::filesystem;

namespace {

// The receiver folders of the Enigma and Neutrino families and where their satellite files go.
const char *const RECEIVER_TREE[] = {"/etc/enigma2", "/etc/tuxbox", "/var/tuxbox/config/enigma", "/var/etc",
                                     "/var/tuxbox/config/zapit"};

// Each pumpUntil below waits at most this many milliseconds, so a job that never ends fails after
// 30 seconds instead of hanging the test.
constexpr int JOB_WAIT_MS = 30000;

}  // namespace

Sql::Sql() {
  db = mysql_init(nullptr);
  // An unset variable reads as "" through env(), so atoi gives port 0 here.
  unsigned port = static_cast<unsigned>(std::atoi(env("OV_DB_PORT")));
  // A failed connection is reported without stopping the test; later counts then fail one by one.
  if (!mysql_real_connect(db, env("OV_DB_HOST"), env("OV_DB_USER"), env("OV_DB_PASSWORD"), env("OV_DB_NAME"), port,
                          nullptr, 0))
    ADD_FAILURE() << "no connection to the test database: " << mysql_error(db);
}

Sql::~Sql() { mysql_close(db); }

// Returns the query's first value through firstValue, or -1 after a failed query.
long long Sql::count(const std::string &sql) {
  if (mysql_query(db, sql.c_str()) != 0) {
    ADD_FAILURE() << mysql_error(db) << "\n" << sql;
    return -1;
  }
  return firstValue(db);
}

Receiver::Receiver() {
  for (const char *d : RECEIVER_TREE) fs::create_directories(ftp.path(d));
  // Set before any job starts, so every transfer job of this process reaches this server and peer
  // instead of the default ports.
  setenv("OV_FTP_PORT", std::to_string(ftp.port).c_str(), 1);
  setenv("OV_TELNET_PORT", std::to_string(telnet.port).c_str(), 1);
}

std::map<std::string, std::string> Receiver::files() const {
  std::map<std::string, std::string> all;
  for (const auto &e : fs::recursive_directory_iterator(ftp.root))
    if (e.is_regular_file()) {
      // Cutting off the root gives the path the receiver sees: root "/tmp/r" and
      // "/tmp/r/etc/enigma2/lamedb" give "/etc/enigma2/lamedb", the form ftp.read takes.
      std::string remote = e.path().string().substr(ftp.root.size());
      all[remote] = ftp.read(remote);
    }
  return all;
}

RoadWindow::RoadWindow(const CfgKeys &extra, const std::vector<std::string> &args, const char *startBox)
    : MainWindow([&] {
        // Every filter open and no limit: the list holds every row of the chosen satellites
        // but the bouquet and the favourite group the fixture excludes.
        CfgKeys keys = {{"ENABLE", "0"}, {"G3D", "1"},    {"TPOF", "1"},     {"GPC", "1"},    {"TPFEED", "1"},
                        {"PC", "1"},     {"MAXBOU", "000"}, {"MAXCTV", "00000"}, {"MAXCRA", "00000"}};
        keys.insert(keys.end(), extra.begin(), extra.end());
        return keys;
      }(), args, startBox) {
  // Without a main window there is nothing to update.
  if (!main) return;
  // The application configuration takes the server's categories, groups and bouquets.
  ui.answerMessageBox("", IDOK);
  EXPECT_TRUE(ui.chooseMenu(main, ID_UPDATE_APP_CFG));
  ui.pumpUntil([] { return !listJobRunning(); }, JOB_WAIT_MS, "the update of the application configuration");
}

void RoadWindow::tick(int satId) {
  page(PAGE_SAT_SETUP);
  // Satellite slots are 1-based and stop below SAT_SLOTS.
  for (int i = 1; i <= satParam.count && i < SAT_SLOTS; i++)
    if (satParam.item[i].satId == satId) {
      ASSERT_TRUE(click(app.satCheck[i])) << ui.dump();
      ASSERT_EQ(satParam.item[i].enable, 1) << satId;
      return;
    }
  FAIL() << "satellite " << satId << " is not in the list";
}

void RoadWindow::download(UINT icon) {
  page(PAGE_GENERATE);
  // Counting the boxes first lets the wait tell the job's new box from earlier ones.
  size_t boxesBefore = ui.messageBoxes().size();
  ui.answerMessageBox("", IDOK);  // the job's closing box
  ASSERT_TRUE(click(app.download));
  ASSERT_TRUE(ui.pumpUntil(
      [&] {
        // The download has ended when a new box is open, both buttons are enabled again and the
        // progress bar stands at 100.
        return ui.messageBoxes().size() > boxesBefore && enabled(app.download) && enabled(app.generate) &&
               ui.progress(app.hProgDown) == 100;
      },
      JOB_WAIT_MS, "the download's end"));
  // The box can come before the thread ends; the checks below must see its final state.
  ui.pumpUntil([] { return !listJobRunning(); }, JOB_WAIT_MS, "the download thread's end");
  const auto boxes = ui.messageBoxes();
  EXPECT_EQ(boxes.back().type & MB_ICONMASK, icon) << boxes.back().text;
  // A list no channel came into opens its box with that instead (a test of its own says how).
  if (chDB.count > 0) {
    // A start position of 0 means the text begins with dbReadOk.
    EXPECT_EQ(boxes.back().text.rfind(MsgLang.dbReadOk, 0), 0u) << boxes.back().text;
  }
}

std::vector<uitest::TreeRow> RoadWindow::preview(const CppCntrl &button) {
  page(PAGE_PREVIEW);
  EXPECT_TRUE(click(button)) << ui.dump();
  expandAll();
  return ui.treeRows(hTreeView);
}

void RoadWindow::expandAll() {
  // Expanding shows the children, whose own children come in the next round.
  for (int round = 0; round < 3; round++)
    for (const uitest::TreeRow &row : ui.treeRows(hTreeView)) TreeView_Expand(hTreeView, row.item, TVE_EXPAND);
}

fs::path RoadWindow::generate(int format, const std::string &into) {
  ui.answerFolderDialog(into);
  generateScripted(format);
  // The list folder is read back from the settings-folder control.
  return text(app.settingsDir);
}

void RoadWindow::generateFile(int format, const std::string &path) {
  ui.answerFileDialog(path);
  generateScripted(format);
}

void RoadWindow::generateScripted(int format) {
  page(PAGE_GENERATE);
  EXPECT_TRUE(click(app.file[format])) << ui.dump();
  // The clicked format button must have set the configured format.
  EXPECT_EQ(cfgParam.file, format);
  size_t boxesBefore = ui.messageBoxes().size();
  ui.answerMessageBox("", IDOK);  // the success box
  EXPECT_TRUE(click(app.generate));
  EXPECT_TRUE(ui.pumpUntil([&] { return ui.messageBoxes().size() > boxesBefore && !listJobRunning(); },
                           JOB_WAIT_MS, "the writer's end"));
  const auto boxes = ui.messageBoxes();
  EXPECT_EQ(boxes.back().type & MB_ICONMASK, (UINT)MB_ICONINFORMATION) << boxes.back().text;
  EXPECT_EQ(boxes.back().text, MsgLang.fileWrittenOk) << "nothing left out";
}

void uploadTo(MainWindow &w, Receiver &receiver, const std::string &receiverFolder) {
  w.page(PAGE_FTP);
  w.typeInto(w.app.ip, "127.0.0.1");
  w.typeInto(w.app.usr, FtpServerProcess::user);
  w.typeInto(w.app.pwd, FtpServerProcess::password);
  w.typeInto(w.app.path, receiverFolder);
  ASSERT_TRUE(w.enabled(w.app.ftpPut)) << w.ui.dump();
  ASSERT_TRUE(w.click(w.app.ftpPut));
  // The button is enabled again when the transfer is done.
  ASSERT_TRUE(w.ui.pumpUntil([&] { return w.enabled(w.app.ftpPut); }, JOB_WAIT_MS, "the upload's end"));
  // The reload runs after the button came back; its "exit" is the last thing it sends.
  TelnetPeer &telnet = receiver.telnet;
  ASSERT_TRUE(w.ui.pumpUntil(
      [&] {
        auto sent = telnet.commands();
        // The reload is done once the last telnet command is "exit".
        return !sent.empty() && sent.back() == "exit";
      },
      JOB_WAIT_MS, "the reload commands"));
}

TempFolder::TempFolder() {
  char pattern[] = "/tmp/ov-road-XXXXXX";
  // mkdtemp replaces XXXXXX in place; on failure path stays empty, the expectation fails and the
  // destructor removes nothing.
  if (mkdtemp(pattern)) path = pattern;
  EXPECT_FALSE(path.empty());
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!path.empty()) fs::remove_all(path, ec);
}

int nodeRecord(const std::string &text) {
  size_t open = text.rfind('[');
  if (open == std::string::npos) return -1;
  // Hex parsing stops at '-' or ']': "[00FF-0003]" gives 255. Text without '[' gives -1.
  return static_cast<int>(std::strtol(text.c_str() + open + 1, nullptr, 16));
}

int channelImage(const T_dbChItem &ch) {
  // Radio gets 6 or 7, HD TV 4 or 5, other TV 2 or 3, plus one if scrambled: a scrambled HD TV
  // channel gives 5.
  int coded = ch.scrambled != 0 ? 1 : 0;
  if (ch.chType != CH_TV) return 6 + coded;
  return (ch.hd != 0 ? 4 : 2) + coded;
}


std::vector<unsigned> bouquetSids(const std::string &userbouquet, const char *entryPrefix) {
  std::vector<unsigned> sids;
  std::istringstream in(userbouquet);
  std::string line;
  const std::string prefix = entryPrefix;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    // prefix, then type:sid:...
    size_t type = prefix.size();
    // The sid starts after the first ':' past the prefix, and base-16 parsing stops at the next
    // ':': "19:283D:..." gives 0x283D.
    size_t sid = line.find(':', type) + 1;
    sids.push_back(static_cast<unsigned>(std::stoul(line.substr(sid), nullptr, 16)));
  }
  return sids;
}

int realChannels() {
  int n = 0;
  // chDB is 1-based; fake records do not count.
  for (int i = 1; i <= chDB.count; i++) n += chDB.item[i].fake ? 0 : 1;
  return n;
}

bool xmlAccepted(const fs::path &file) {
  std::string cmd = "xmllint --noout '" + file.string() + "' 2>&1";
  // Only an xmllint exit status of 0 gives a result of 0; xmllint's output is merged into the
  // terminal output, not captured.
  return std::system(cmd.c_str()) == 0;
}

fs::path userbouquetNamed(const fs::path &folder, const std::string &name) {
  for (const auto &e : fs::directory_iterator(folder)) {
    if (e.path().filename().string().rfind("userbouquet.", 0) != 0) continue;
    std::string content = readFile(e.path());
    std::string first = content.substr(0, content.find('\n'));
    // A trailing CR is dropped so files with CRLF line ends match too.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (first == "#NAME " + name) return e.path();
  }
  // An empty path means no userbouquet has that name.
  return {};
}
