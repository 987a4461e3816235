// The road of one request, all through the main window: the satellites ticked, the list
// downloaded from the test database and its counters checked against the server, the four
// previews against the list tables, a channel moved and one deleted in the editor, the list
// written, and the written folder sent to a loopback receiver that is told to reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "roadFixture.h"
#include "transfer/urlEncode.h"
#include "ui/uiGlobals.h"

namespace fs = std::filesystem;

namespace {

const std::string SATS = "(130,192)";
// The report of a list folder, which stays on the PC.
constexpr const char *REPORT_NAME = "Ostravell.log";
// The fixture configuration excludes bouquet 20 and favourite group 3.
const std::string LISTED_ROWS =
    "FROM ChannelBouquet cb JOIN Channels c ON c.sat_id = cb.sat_id AND c.stp_id = cb.stp_id AND c.sid = cb.sid "
    "JOIN Transponders t ON t.sat_id = c.sat_id AND t.stp_id = c.stp_id JOIN Bouquets b ON b.bou_id = cb.bou_id "
    "WHERE cb.sat_id IN " + SATS + " AND cb.bou_id <> 20";
const std::string MEMBERSHIPS =
    "FROM ChannelFavorite cf JOIN Favorites f ON f.fav_id = cf.fav_id AND f.enable = '1' "
    "JOIN ChannelBouquet cb ON cb.sat_id = cf.sat_id AND cb.stp_id = cf.stp_id AND cb.sid = cf.sid "
    "AND cb.bou_id = cf.bou_id JOIN Channels c ON c.sat_id = cf.sat_id AND c.stp_id = cf.stp_id AND c.sid = cf.sid "
    "WHERE cf.sat_id IN " + SATS + " AND cf.bou_id <> 20 AND cf.fav_id <> 3";

const std::vector<std::string> E2_RELOAD = {
    "wget \"http://127.0.0.1/web/message?text=Reload%20Channel%20List.&type=1&timeout=3\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/servicelistreload?mode=0\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/message?text=Channel%20List%20Reloaded!&type=2&timeout=10\" -q -O /dev/null",
    "exit"};

std::string count(Sql &sql, const std::string &cond) {
  return std::to_string(sql.count("SELECT count(*) " + LISTED_ROWS + " AND " + cond));
}

// The counters on the download page against what the server holds.
void expectCounters(RoadWindow &w, Sql &sql) {
  long long bou = sql.count("SELECT count(DISTINCT cb.sat_id, cb.bou_id) " + LISTED_ROWS);
  ASSERT_GT(bou, 1);
  long long fake = bou - 1;  // the list's first bouquet has no fake channel in front of it
  long long tv = sql.count("SELECT count(*) " + LISTED_ROWS + " AND c.ch_type = '0'");
  EXPECT_EQ(w.text(w.app.repSat), std::to_string(sql.count("SELECT count(*) FROM Sats WHERE sat_id IN " + SATS)));
  EXPECT_EQ(w.text(w.app.repTp),
            std::to_string(sql.count("SELECT count(*) FROM Transponders WHERE sat_id IN " + SATS)));
  EXPECT_EQ(w.text(w.app.repBou), std::to_string(bou));
  EXPECT_EQ(w.text(w.app.repTv), std::to_string(tv + fake) + " (Fake=" + std::to_string(fake) +
                                     ", Fta=" + count(sql, "c.ch_type = '0' AND c.scrambled = '0'") +
                                     ", Cod=" + count(sql, "c.ch_type = '0' AND c.scrambled <> '0'") +
                                     ") (HD=" + count(sql, "c.ch_type = '0' AND c.hd <> '0'") +
                                     ")(3D=" + count(sql, "c.ch_type = '0' AND c.d3 <> '0'") + ")");
  EXPECT_EQ(w.text(w.app.repRadio), count(sql, "c.ch_type = '1'") +
                                        " (Fta=" + count(sql, "c.ch_type = '1' AND c.scrambled = '0'") +
                                        ", Cod=" + count(sql, "c.ch_type = '1' AND c.scrambled <> '0'") + ")");
  EXPECT_EQ(w.text(w.app.repFavGrp), std::to_string(sql.count("SELECT count(DISTINCT cf.fav_id) " + MEMBERSHIPS)));
  EXPECT_EQ(w.text(w.app.repFavCh), std::to_string(sql.count("SELECT count(*) " + MEMBERSHIPS)));
  EXPECT_EQ(chDB.count, sql.count("SELECT count(*) " + LISTED_ROWS) + fake);
}

// The satellite preview with its bouquet groups, node by node against the list tables.
void expectSatellitePreview(const std::vector<uitest::TreeRow> &rows) {
  ASSERT_EQ(currPreview, PREVIEW_SAT_FAKE);
  int sat = 0;
  std::string group;
  std::set<int> shown;
  int groups = 0;
  for (const uitest::TreeRow &row : rows) {
    if (row.depth == 0) {
      ASSERT_LT(sat, satDB.count);
      const T_dbSatItem &s = satDB.item[++sat];
      EXPECT_EQ(row.text, std::string(s.location) + " " + s.name);
      EXPECT_EQ(row.image, s.type == SATTYPE_DTT ? 1 : 0);
    } else if (row.depth == 1) {
      EXPECT_EQ(row.image, 8) << row.text;
      group = row.text;
      groups++;
    } else {
      ASSERT_EQ(row.depth, 2) << row.text;
      int j = nodeRecord(row.text);
      ASSERT_TRUE(j >= 1 && j <= chDB.count) << row.text;
      const T_dbChItem &ch = chDB.item[j];
      EXPECT_FALSE(ch.fake) << row.text;
      EXPECT_EQ(ch.satKey, satDB.item[sat].satKey) << row.text;
      EXPECT_EQ(row.text.rfind(std::string(ch.chName) + " sid:" + ch.sid + " ", 0), 0u) << row.text;
      EXPECT_EQ(group, "@ " + std::string(ch.grpName) + " @ [" + std::to_string(ch.satKey) + "]") << row.text;
      EXPECT_EQ(row.image, channelImage(ch)) << row.text;
      EXPECT_TRUE(shown.insert(j).second) << row.text;
    }
  }
  EXPECT_EQ(sat, satDB.count);
  EXPECT_EQ(groups, Report.bou);
  EXPECT_EQ(static_cast<int>(shown.size()), chDB.count - Report.tvFake);
}

// The channel nodes of a preview, and its top nodes all with IMAGE.
int channelNodes(const std::vector<uitest::TreeRow> &rows, int topImage) {
  int channels = 0;
  for (const uitest::TreeRow &row : rows) {
    if (row.depth == 0) {
      EXPECT_EQ(row.image, topImage) << row.text;
      continue;
    }
    EXPECT_EQ(row.depth, 1) << row.text;
    EXPECT_GE(row.image, 2) << row.text;
    EXPECT_LE(row.image, 7) << row.text;
    channels++;
  }
  return channels;
}

// A run of four channels of one bouquet on one satellite, of one kind: its first index.
int runOfFour() {
  for (int i = 1; i + 3 <= chDB.count; i++) {
    const T_dbChItem &a = chDB.item[i];
    bool same = !a.fake;
    for (int k = 1; k <= 3; k++) {
      const T_dbChItem &b = chDB.item[i + k];
      same = same && !b.fake && b.satKey == a.satKey && b.grpId == a.grpId && b.chType == a.chType;
    }
    if (same) return i;
  }
  return 0;
}

std::string nodeOf(int record) {
  char text[16];
  std::snprintf(text, sizeof text, "[%04X]", record);
  return text;
}

// The sids of the run of records of FIRST's satellite and bouquet, in table order, of one kind.
std::vector<unsigned> runSids(int first) {
  std::vector<unsigned> sids;
  const T_dbChItem &a = chDB.item[first];
  for (int i = 1; i <= chDB.count; i++) {
    const T_dbChItem &b = chDB.item[i];
    if (!b.fake && b.satKey == a.satKey && b.grpId == a.grpId && b.chType == a.chType)
      sids.push_back(static_cast<unsigned>(std::stoul(b.sid, nullptr, 16)));
  }
  return sids;
}

// The edit through the satellite preview: the first channel of a run of four of one bouquet
// dragged two places down, the fourth deleted with the Delete key.
struct Edit {
  T_dbChItem head;             // the run's channel that was moved
  std::vector<unsigned> sids;  // the run's services after the edit, in order
};

void moveAndDelete(RoadWindow &w, Edit &edit) {
  w.preview(w.app.previewSat);
  int first = runOfFour();
  ASSERT_GT(first, 0) << "no bouquet with four channels of a kind";
  edit.head = chDB.item[first];
  std::vector<unsigned> before = runSids(first);
  ASSERT_TRUE(w.ui.drag(hTreeView, w.ui.treeItem(hTreeView, nodeOf(first)),
                        w.ui.treeItem(hTreeView, nodeOf(first + 2))));
  EXPECT_STREQ(chDB.item[first + 2].chName, edit.head.chName);
  int count = chDB.count;
  const CppCntrl &label = edit.head.chType == CH_TV ? w.app.repTv : w.app.repRadio;
  int shown = std::stoi(w.text(label));
  w.expandAll();
  ASSERT_TRUE(w.ui.selectTreeItem(hTreeView, w.ui.treeItem(hTreeView, nodeOf(first + 3))));
  ASSERT_TRUE(w.ui.pressDelete(hTreeView));
  EXPECT_EQ(chDB.count, count - 1);
  EXPECT_EQ(std::stoi(w.text(label)), shown - 1) << "the counter follows the edit";
  edit.sids = runSids(first);
  ASSERT_EQ(edit.sids.size(), before.size() - 1);
  EXPECT_EQ(edit.sids[0], before[1]);
  EXPECT_EQ(edit.sids[1], before[2]);
  EXPECT_EQ(edit.sids[2], before[0]) << edit.head.chName << " moved behind two channels";
  EXPECT_EQ(std::count(edit.sids.begin(), edit.sids.end(), before[3]), 0) << "the fourth deleted";
}

const char *satLocation(int satKey) {
  for (int i = 1; i <= satDB.count; i++)
    if (satDB.item[i].satKey == satKey) return satDB.item[i].location;
  return "";
}


// Every list file of the folder on the receiver, byte for byte, at the place REMOTE gives; the
// reload commands sent; the FTP log with the commands and without the password.
void expectUploaded(RoadWindow &w, Receiver &receiver, const fs::path &folder,
                    std::string (*remote)(const std::string &), const std::vector<std::string> &reload) {
  std::map<std::string, std::string> expected;
  for (const auto &e : fs::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name != REPORT_NAME) expected[remote(name)] = readFile(e.path());
  }
  EXPECT_EQ(receiver.files(), expected);
  EXPECT_EQ(receiver.telnet.user(), FtpServerProcess::user);
  EXPECT_EQ(receiver.telnet.password(), FtpServerProcess::password);
  EXPECT_EQ(receiver.telnet.commands(), reload);
  std::string log = w.text(w.app.ftpLog);
  EXPECT_NE(log.find("<==  USER " + std::string(FtpServerProcess::user) + " "), std::string::npos) << log;
  EXPECT_NE(log.find("<==  PASS ******** "), std::string::npos) << log;
  // Each file arrives under a temporary name and takes its place by a rename.
  for (const auto &[path, bytes] : expected)
    EXPECT_NE(log.find("<==  RNTO " + path + " \r\n==>  250 "), std::string::npos) << path << "\n" << log;
  EXPECT_NE(log.find("File Transfer completed!"), std::string::npos) << log;
  EXPECT_EQ(log.find(FtpServerProcess::password), std::string::npos) << log;
  EXPECT_EQ(log.find(urlEncode(FtpServerProcess::password)), std::string::npos) << log;
  EXPECT_EQ(w.ui.shownText(w.app.pwd.hwnd).find(FtpServerProcess::password), std::string::npos);
}

std::string enigma2Remote(const std::string &name) {
  return (name == "satellites.xml" ? "/etc/tuxbox/" : "/etc/enigma2/") + name;
}

std::string enigma1Remote(const std::string &name) {
  return (name == "satellites.xml" ? "/var/etc/" : "/var/tuxbox/config/enigma/") + name;
}

// One road in a process of its own: the loopback receiver, the main window on the test database,
// the database to count against, and the road's two satellites ticked.
void onRoad(const std::function<void(Receiver &, RoadWindow &, Sql &)> &body) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([&body] {
    Receiver receiver;
    ASSERT_GT(receiver.ftp.port, 0);
    RoadWindow w;
    ASSERT_NE(w.main, nullptr);
    Sql sql;
    w.tick(130);
    w.tick(192);
    body(receiver, w, sql);
  });
}

}  // namespace

TEST(Road, OneRequestFromTheServerToTheReceiver) {
  onRoad([](Receiver &receiver, RoadWindow &w, Sql &sql) {
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());
    expectCounters(w, sql);

    expectSatellitePreview(w.preview(w.app.previewSat));
    EXPECT_EQ(channelNodes(w.preview(w.app.previewFav), 9), chFavDB.count);
    EXPECT_EQ(currPreview, PREVIEW_FAV);
    EXPECT_EQ(channelNodes(w.preview(w.app.previewBou), 10), realChannels());
    EXPECT_EQ(channelNodes(w.preview(w.app.previewCat), 11), realChannels());

    Edit edit;
    moveAndDelete(w, edit);
    ASSERT_FALSE(testing::Test::HasFailure());

    // The list written as an Enigma2 folder and handed to the FTP page.
    TempFolder out;
    fs::path folder = w.generate(FMT_ENIGMA2, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_EQ(folder.filename().string().rfind("KelvaroE2", 0), 0u) << folder;
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename().string());
    for (const char *name : {"lamedb", "blacklist", "satellites.xml", "bouquets.tv", "bouquets.radio",
                             "userbouquet.dbe00.tv", REPORT_NAME})
      EXPECT_EQ(written.count(name), 1u) << name;
    EXPECT_EQ(written.count("terrestrial.xml"), 0u) << "no DVB-T zone in the list";
    EXPECT_TRUE(xmlAccepted(folder / "satellites.xml"));
    std::vector<std::string> listed = w.ui.items(w.app.fileList.hwnd);
    for (const std::string &name : written)
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    EXPECT_TRUE(w.enabled(w.app.ftpPut));

    // The edit reached the file: the bouquet's entries in the new order.
    std::string bouquetName = std::string(edit.head.grpName) + " " + satLocation(edit.head.satKey);
    fs::path userbouquet = userbouquetNamed(folder, bouquetName);
    ASSERT_FALSE(userbouquet.empty()) << bouquetName;
    EXPECT_EQ(bouquetSids(readFile(userbouquet), "#SERVICE 1:0:"), edit.sids) << userbouquet;

    // "PC => STB" to the loopback receiver, which reloads its list.
    w.upload(receiver, "/etc/enigma2/");
    expectUploaded(w, receiver, folder, enigma2Remote, E2_RELOAD);
  });
}

// The same road with the bouquets as list satellites, written for Enigma1 and sent to an Enigma1
// receiver folder.
TEST(Road, BouquetsAsSatellitesToAnEnigma1Receiver) {
  onRoad([](Receiver &receiver, RoadWindow &w, Sql &sql) {
    w.page(PAGE_GENERAL);
    ASSERT_TRUE(w.click(w.app.listType[LIST_BOU_AS_SAT]));
    ASSERT_EQ(cfgParam.list, LIST_BOU_AS_SAT);
    w.page(PAGE_GENERATE);
    ASSERT_TRUE(w.click(w.app.file[FMT_ENIGMA1]));
    ASSERT_TRUE(w.click(w.app.e1Type[CONTENT_FAV_BOU]));
    ASSERT_EQ(cfgParam.e1Type, CONTENT_FAV_BOU);
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());

    // Counters: every bouquet of a satellite is a list satellite, with its own transponders.
    long long bou = sql.count("SELECT count(DISTINCT cb.sat_id, cb.bou_id) " + LISTED_ROWS);
    EXPECT_EQ(w.text(w.app.repSat), "Real=2 Fake=" + std::to_string(bou));
    EXPECT_EQ(w.text(w.app.repBou), std::to_string(bou));
    EXPECT_EQ(w.text(w.app.repTp),
              std::to_string(sql.count("SELECT count(DISTINCT cb.sat_id, cb.stp_id, cb.bou_id) " + LISTED_ROWS)));
    EXPECT_EQ(w.text(w.app.repTv), count(sql, "c.ch_type = '0'") +
                                       " (Fta=" + count(sql, "c.ch_type = '0' AND c.scrambled = '0'") +
                                       ", Cod=" + count(sql, "c.ch_type = '0' AND c.scrambled <> '0'") +
                                       ") (HD=" + count(sql, "c.ch_type = '0' AND c.hd <> '0'") +
                                       ")(3D=" + count(sql, "c.ch_type = '0' AND c.d3 <> '0'") + ")");
    EXPECT_EQ(w.text(w.app.repRadio), count(sql, "c.ch_type = '1'") +
                                          " (Fta=" + count(sql, "c.ch_type = '1' AND c.scrambled = '0'") +
                                          ", Cod=" + count(sql, "c.ch_type = '1' AND c.scrambled <> '0'") + ")");
    EXPECT_EQ(w.text(w.app.repFavCh), std::to_string(sql.count("SELECT count(*) " + MEMBERSHIPS)));
    EXPECT_EQ(chDB.count, sql.count("SELECT count(*) " + LISTED_ROWS));

    // The satellite preview without groups: each list satellite by its own name, every record once.
    std::vector<uitest::TreeRow> rows = w.preview(w.app.previewSat);
    EXPECT_EQ(currPreview, PREVIEW_SAT);
    int sat = 0;
    std::set<int> shown;
    for (const uitest::TreeRow &row : rows) {
      if (row.depth == 0) {
        ASSERT_LT(sat, satDB.count);
        EXPECT_EQ(row.text, satDB.item[++sat].name);
        continue;
      }
      int j = nodeRecord(row.text);
      ASSERT_TRUE(j >= 1 && j <= chDB.count) << row.text;
      EXPECT_EQ(chDB.item[j].satKey, satDB.item[sat].satKey) << row.text;
      EXPECT_EQ(row.image, channelImage(chDB.item[j])) << row.text;
      shown.insert(j);
    }
    EXPECT_EQ(static_cast<int>(shown.size()), chDB.count);
    EXPECT_EQ(channelNodes(w.preview(w.app.previewFav), 9), chFavDB.count);
    EXPECT_EQ(channelNodes(w.preview(w.app.previewBou), 10), chDB.count);

    Edit edit;
    moveAndDelete(w, edit);
    ASSERT_FALSE(testing::Test::HasFailure());

    TempFolder out;
    fs::path folder = w.generate(FMT_ENIGMA1, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_EQ(folder.filename().string().rfind("KelvaroE1", 0), 0u) << folder;
    for (const char *name : {"services", "services.locked", "bouquets", "satellites.xml", "userbouquets.tv.epl",
                             "userbouquets.radio.epl", "userbouquet.dbe00.tv", REPORT_NAME})
      EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(xmlAccepted(folder / "satellites.xml"));
    const T_dbSatItem *listSat = nullptr;
    for (int i = 1; i <= satDB.count; i++)
      if (satDB.item[i].satKey == edit.head.satKey) listSat = &satDB.item[i];
    ASSERT_NE(listSat, nullptr);
    std::string bouquetName = std::string(edit.head.grpName) + " " + listSat->location;
    fs::path userbouquet = userbouquetNamed(folder, bouquetName);
    ASSERT_FALSE(userbouquet.empty()) << bouquetName;
    EXPECT_EQ(bouquetSids(readFile(userbouquet), "#SERVICE: 1:0:"), edit.sids) << userbouquet;

    w.upload(receiver, "/var/tuxbox/config/enigma/");
    const std::string login = std::string("\"http://") + FtpServerProcess::user + ":" +
                              urlEncode(FtpServerProcess::password) + "@localhost";
    expectUploaded(w, receiver, folder, enigma1Remote,
                   {"wget -P /var/bin/ " + login +
                        "/cgi-bin/xmessage?caption=Loading%20..&body=Reload%20Channel%20List.&timeout=10\" -q -O /dev/null",
                    "wget -P /var/bin/ " + login + "/cgi-bin/reloadNetworks\" -q -O /dev/null",
                    "wget -P /var/tuxbox/config/enigma/ " + login + "/cgi-bin/reloadSettings\" -q -O /dev/null",
                    "wget -P /var/tuxbox/config/enigma/ " + login + "/cgi-bin/reloadUserBouquets\" -q -O /dev/null",
                    "wget -P /var/bin/ " + login +
                        "/cgi-bin/xmessage?caption=Press%20EXIT&body=Channel%20List%20Reloaded!&timeout=10\" -q -O /dev/null",
                    "exit"});
  });
}

namespace {

const std::vector<std::string> AZBOX_REBOOT = {"vfd_display -td210 REBOOT", "exit"};

std::string azboxRemote(const std::string &name) { return "/DISK2/" + name; }

// The channel file's first byte, and the number of channels its all-channel list holds.
void expectChannelFile(const fs::path &folder, unsigned char version) {
  const std::string file = readFile(folder / "all_channel.dat");
  ASSERT_GT(file.size(), 635636u);
  EXPECT_EQ(static_cast<unsigned char>(file[0]), version);
  const int listed = static_cast<unsigned char>(file[635632]) | static_cast<unsigned char>(file[635633]) << 8;
  EXPECT_EQ(listed, std::min(chDB.count, 15000));
}

// The written AZbox folder on the FTP page, sent to the receiver's "/DISK2/", which reboots.
void sendAzboxFolder(RoadWindow &w, Receiver &receiver, const fs::path &folder) {
  std::vector<std::string> listed = w.ui.items(w.app.fileList.hwnd);
  for (const auto &e : fs::directory_iterator(folder))
    EXPECT_NE(std::find(listed.begin(), listed.end(), e.path().filename().string()), listed.end()) << e.path();
  fs::create_directories(receiver.ftp.path("/DISK2"));
  w.ui.answerMessageBox("Do you want to reboot the STB", IDYES);
  w.upload(receiver, "/DISK2/");
  expectUploaded(w, receiver, folder, azboxRemote, AZBOX_REBOOT);
}

}  // namespace

// The AZbox folder of generation 0A with the DVB-T zone of the server, written and sent to the
// receiver's "/DISK2/".
TEST(Road, AzboxGeneration0aWithItsDvbtZone) {
  onRoad([](Receiver &receiver, RoadWindow &w, Sql &) {
    w.page(PAGE_SAT_SETUP);
    int zoneRow = 0;
    for (int i = 1; i <= satParam.count && i < SAT_SLOTS; i++)
      if (satParam.item[i].type == SATTYPE_DTT) zoneRow = i;
    ASSERT_GT(zoneRow, 0);
    ASSERT_TRUE(w.click(w.app.satButton[zoneRow]));
    ASSERT_TRUE(w.ui.choose(w.app.dtt.hwnd, "DVB-T Italia")) << testing::PrintToString(w.ui.items(w.app.dtt.hwnd));
    ASSERT_TRUE(w.click(w.app.satCheck[zoneRow]));
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_EQ(satDB.item[satDB.count].type, SATTYPE_DTT) << "the zone stands last";

    TempFolder out;
    fs::path folder = w.generate(FMT_AZBOX_0A, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_EQ(folder.filename().string().rfind("KelvaroAZbox0A_", 0), 0u) << folder;
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{"all_channel.dat", "DVBS.dat", "antenna_list.dat", "DVBTa.dat", REPORT_NAME}));
    expectChannelFile(folder, 0x0A);
    EXPECT_TRUE(w.enabled(w.app.ftpPut));

    sendAzboxFolder(w, receiver, folder);
  });
}

// Generation 09 with the bouquets as list satellites: no zone, three files.
TEST(Road, AzboxGeneration09WithBouquetsAsSatellites) {
  onRoad([](Receiver &receiver, RoadWindow &w, Sql &) {
    w.page(PAGE_GENERAL);
    ASSERT_TRUE(w.click(w.app.listType[LIST_BOU_AS_SAT]));
    w.download();
    ASSERT_FALSE(testing::Test::HasFailure());

    TempFolder out;
    fs::path folder = w.generate(FMT_AZBOX_09, out.path);
    ASSERT_EQ(folder.parent_path(), fs::path(out.path));
    EXPECT_EQ(folder.filename().string().rfind("KelvaroAZbox09_", 0), 0u) << folder;
    std::set<std::string> written;
    for (const auto &e : fs::directory_iterator(folder)) written.insert(e.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{"all_channel.dat", "DVBS.dat", "antenna_list.dat", REPORT_NAME}));
    expectChannelFile(folder, 0x09);
    // The satellite file numbers the list satellites 1, 2, 3 ... in list types 1 and 2.
    const std::string dvbs = readFile(folder / "DVBS.dat");
    ASSERT_GT(dvbs.size(), 128u + 124u);
    EXPECT_EQ(static_cast<unsigned char>(dvbs[0]), satDB.count);
    EXPECT_EQ(dvbs[128 + 8], 1);

    sendAzboxFolder(w, receiver, folder);
  });
}
