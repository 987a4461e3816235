// The application configuration update against the test server: the lists it replaces, the
// satellites and zones it adds, the user configuration it saves, the file it writes and the box
// it shows; the limits of the tables on a database of its own; the failures.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cfgFile.h"
#include "core/codes.h"
#include "core/formatText.h"
#include "core/lang.h"
#include "core/ovcFile.h"
#include "core/shownPath.h"
#include "download/UpdOVC.h"
#include "download/dbServer.h"
#include "groupListFixture.h"
#include "platform/headlessHost.h"
#include "renameHook.h"
#include "replyProxy.h"
#include "tests/fileSizeLimit.h"
#include "tests/readFile.h"
#include "tests/scopedEnv.h"
#include "updateTables.h"

namespace {

constexpr const char *SERVER_MSG = "Lista aggiornata al 01/12/2026 - 100% canali verificati.\r\nBuona visione!";

class UpdOVCTest : public GroupListTest {
 protected:
  void SetUp() override {
    GroupListTest::SetUp();
    if (IsSkipped()) return;
    char d[] = "/tmp/updOVCXXXXXX";
    dir = mkdtemp(d);
    std::snprintf(cfgPath, sizeof cfgPath, "%s/Default.cfg", dir.c_str());
    p.cfgFile = cfgPath;
    satParam = T_idxSat{};
    dttParam = T_idxDTT{};
    bouIParam = T_idxBou{};
    natParam = T_idxNat{};
  }
  void TearDown() override {
    if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
    GroupListTest::TearDown();
  }

  int update(const char *folder = nullptr) {
    return update([](const platform::MessageBoxRequest &) { return IDOK; }, folder);
  }
  // The same, the box answered by ANSWER while it is up.
  int update(const std::function<int(const platform::MessageBoxRequest &)> &answer, const char *folder = nullptr) {
    platform::headless().clear();
    platform::headless().answerMessageBox("", answer);
    return updOVC(&p, folder ? folder : dir.c_str());
  }
  void addSat(int id, int type = SATTYPE_SAT) {
    T_satItem &s = satParam.item[++satParam.count];
    s = T_satItem{};
    s.type = type;
    s.satId = id;
  }
  void addZone(int id, const char *name) {
    T_dttItem &z = dttParam.item[++dttParam.count];
    z = T_dttItem{id, {}, 0};
    std::snprintf(z.satName, sizeof z.satName, "%s", name);
  }
  void setFavourites(T_idxFav &t, int base, const std::vector<int> &favIds) {
    t = T_idxFav{};
    for (int id : favIds) t.item[base + t.count++].favId = id;
  }
  // Every satellite and zone the test server offers, the zones not in the order the update gives
  // them: a run adds none.
  void knowEverySatelliteAndZone() {
    satParam = T_idxSat{};
    dttParam = T_idxDTT{};
    for (int id : {28, 30, 70, 130, 160, 192}) addSat(id);
    addSat(201, SATTYPE_DTT);
    addZone(300, "TNT France");
    addZone(301, "Paris");
    addZone(200, "DVB-T Italia");
    addZone(202, "Bari");
    addZone(201, "Torino");
  }
  // The groups 3 and 5 of the server are new to the user's tables.
  void knowTwoGroupsOfFour() {
    setFavourites(favParam, 0, {1, 2});
    favEParam = T_idxFav{};
  }
  static std::vector<int> groupIds(const T_idxFav &t, int base) {
    std::vector<int> out;
    for (int i = base; i < base + t.count; ++i) out.push_back(t.item[i].favId);
    return out;
  }
  // A folder of its own under the test's, for the user configuration.
  std::string ownFolder() const {
    const std::string own = dir + "/own";
    mkdir(own.c_str(), 0755);
    return own;
  }
  std::vector<int> satIds() const {
    std::vector<int> out;
    for (int i = 1; i <= satParam.count; ++i) out.push_back(satParam.item[i].satId);
    return out;
  }
  std::vector<int> zoneIds() const {
    std::vector<int> out;
    for (int i = 1; i <= dttParam.count; ++i) out.push_back(dttParam.item[i].satId);
    return out;
  }
  std::vector<int> sqlInts(const std::string &sql) {
    std::vector<int> out;
    EXPECT_EQ(mysql_query(own, sql.c_str()), 0) << mysql_error(own);
    MYSQL_RES *res = mysql_store_result(own);
    while (MYSQL_ROW row = mysql_fetch_row(res)) out.push_back(std::atoi(row[0]));
    mysql_free_result(res);
    return out;
  }
  bool exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }
  static void writeBytes(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The application configuration file as the configuration reader takes it back.
  void readFile(T_idxCat &cat, T_idxFav &fav, T_idxBou &bou, T_idxNat &nat) const {
    FILE *f = std::fopen((dir + "/OVconfig.ovc").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    readOvc(f, &cat, &fav, &bou, &nat);
    std::fclose(f);
  }

  // The user configuration file as the configuration reader takes it back.
  struct SavedCfg {
    T_cfgStruct cfg{};
    T_idxSat sat{};
    T_idxDTT dtt{};
    T_idxFav favE{};
    T_idxBou bouE{};
  };
  void readSavedCfg(SavedCfg &saved) const {
    FILE *f = std::fopen(cfgPath, "rb");
    ASSERT_NE(f, nullptr);
    readUserCfg(f, &saved.cfg, &saved.sat, &saved.dtt, &saved.favE, &saved.bouE);
    std::fclose(f);
  }
  // The groups "OVconfig.ovc" lists and those the user configuration excludes, as the files are.
  std::vector<int> listedGroups() const {
    T_idxCat cat{};
    T_idxFav fav{};
    T_idxBou bou{};
    T_idxNat nat{};
    readFile(cat, fav, bou, nat);
    return groupIds(fav, 0);
  }
  std::vector<int> excludedGroups() const {
    SavedCfg saved;
    readSavedCfg(saved);
    return groupIds(saved.favE, 1);
  }

  std::string dir;
  char cfgPath[300] = "";
};

}  // namespace

TEST_F(UpdOVCTest, AddsWhatTheServerOffersAndWritesTheFile) {
  for (int id : {130, 192, 28}) addSat(id);
  addSat(200, SATTYPE_DTT);
  addZone(200, "DVB-T Italia");
  addZone(201, "Torino");
  addZone(300, "TNT France");
  dttParam.item[2].selected = 1;
  setFavourites(favParam, 0, {1, 2, 4});
  setFavourites(favEParam, 1, {4});

  ASSERT_EQ(update(), 0) << status(1);

  // New satellites in front of the DVB-T record, disabled, by server id.
  EXPECT_EQ(satIds(), (std::vector<int>{130, 192, 28, 30, 70, 160, 200}));
  EXPECT_STREQ(satParam.item[4].name, "30.0W Hispasat 30W-5/30W-6");
  EXPECT_EQ(satParam.item[4].enable, 0);
  EXPECT_EQ(satParam.item[4].lnb, LNB_UNIVERSAL);
  EXPECT_EQ(satParam.item[7].type, SATTYPE_DTT);
  // Zones: 200, its regions by name, 300, its regions by name.
  EXPECT_EQ(zoneIds(), (std::vector<int>{200, 202, 201, 300, 301}));
  EXPECT_EQ(dttParam.item[3].selected, 1);
  // "Unknown" first, then the server's categories by name.
  ASSERT_GT(catParam.count, 1);
  EXPECT_EQ(catParam.item[0].catId, 0);
  EXPECT_STREQ(catParam.item[0].catName, "Unknown");
  std::vector<int> cats;
  for (int i = 1; i < catParam.count; ++i) cats.push_back(catParam.item[i].catId);
  EXPECT_EQ(cats, sqlInts("SELECT cat_id FROM Categories WHERE cat_id != 0 ORDER BY cat_name"));
  // Groups in the server's order; the new ones start excluded, a dropped one stays excluded.
  ASSERT_EQ(favParam.count, 4);
  std::vector<int> favs, fresh, excluded;
  for (int i = 0; i < favParam.count; ++i) favs.push_back(favParam.item[i].favId), fresh.push_back(favParam.item[i].isNew);
  for (int i = 1; i <= favEParam.count; ++i) excluded.push_back(favEParam.item[i].favId);
  EXPECT_EQ(favs, (std::vector<int>{2, 1, 3, 5}));
  EXPECT_EQ(fresh, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(excluded, (std::vector<int>{4, 3, 5}));
  EXPECT_STREQ(favEParam.item[2].favName, "Notizie");
  EXPECT_EQ(bouIParam.count, sqlInt("SELECT count(*) FROM Bouquets b JOIN Nations n ON n.nat_id = b.nat_id"));
  EXPECT_EQ(natParam.count, sqlInt("SELECT count(*) FROM Nations"));
  EXPECT_EQ(natParam.item[0].natId, 1);

  // The user configuration was saved with the new satellites and zones.
  SavedCfg saved;
  readSavedCfg(saved);
  EXPECT_EQ(saved.sat.count, 7);
  EXPECT_EQ(saved.dtt.count, 5);

  T_idxCat fileCat{};
  T_idxFav fileFav{};
  T_idxBou fileBou{};
  T_idxNat fileNat{};
  readFile(fileCat, fileFav, fileBou, fileNat);
  EXPECT_EQ(fileCat.count, catParam.count);
  EXPECT_STREQ(fileCat.item[0].catName, "Unknown");
  EXPECT_EQ(fileFav.count, 4);
  EXPECT_EQ(fileBou.count, bouIParam.count);
  EXPECT_EQ(fileBou.item[1].bouId, bouIParam.item[0].bouId);
  EXPECT_EQ(fileNat.count, natParam.count);

  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, std::string(MsgLang.appCfgUpdated) + "\r\n\r\nAggiunti nuovi satelliti!\r\n" +
                                 "Aggiunte nuove zone DTT!\r\n\r\n" + SERVER_MSG);
  EXPECT_EQ(boxes()[0].caption, MsgLang.msgTitle);
  EXPECT_EQ(boxes()[0].owner, Widget.hMainWnd);
  EXPECT_EQ(status(1), MsgLang.appCfgUpdated);
  EXPECT_TRUE(listReady());
  // What the message row tells, the run's once it has succeeded.
  EXPECT_STREQ(cfgParam.pVer, "1.4.2");
  EXPECT_EQ(cfgParam.showForum, 0);
}

// Groups new on the server start excluded, and the exclusions live in the user configuration: a
// run that finds nothing else new writes it too, in a folder of its own as a configuration opened
// from elsewhere is, before the menu command saves it again. The satellites and zones stay as they
// were, the zones in their order.
TEST_F(UpdOVCTest, NewGroupsAloneAreExcludedInTheUserConfigurationTheUpdateWrites) {
  std::snprintf(cfgPath, sizeof cfgPath, "%s/Default.cfg", ownFolder().c_str());
  knowEverySatelliteAndZone();
  knowTwoGroupsOfFour();
  ASSERT_TRUE(saveCfg(&p));
  const T_idxSat satBefore = satParam;
  const T_idxDTT dttBefore = dttParam;

  ASSERT_EQ(update(), 0) << status(1);
  EXPECT_EQ(excludedGroups(), (std::vector<int>{3, 5}));
  EXPECT_EQ(listedGroups(), (std::vector<int>{2, 1, 3, 5}));
  SavedCfg saved;
  readSavedCfg(saved);
  ASSERT_EQ(saved.sat.count, satBefore.count);
  for (int i = 1; i <= satBefore.count; ++i) EXPECT_EQ(saved.sat.item[i].satId, satBefore.item[i].satId) << i;
  EXPECT_EQ(std::memcmp(&satParam, &satBefore, sizeof satBefore), 0);
  ASSERT_EQ(saved.dtt.count, dttBefore.count);
  for (int i = 1; i <= dttBefore.count; ++i) EXPECT_EQ(saved.dtt.item[i].satId, dttBefore.item[i].satId) << i;
  EXPECT_EQ(std::memcmp(&dttParam, &dttBefore, sizeof dttBefore), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, std::string(MsgLang.appCfgUpdated) + "\r\n\r\n\r\n" + SERVER_MSG);
}

// The files the update replaces keep their permissions, and the user configuration holds what
// saveCfg writes for the new tables.
TEST_F(UpdOVCTest, ReplacedFilesKeepTheirModesAndTheUserConfigurationIsAsSaved) {
  const std::string ovc = dir + "/OVconfig.ovc";
  writeBytes(cfgPath, "old\r\n");
  writeBytes(ovc, "old\r\n");
  ASSERT_EQ(chmod(cfgPath, 0640), 0);
  ASSERT_EQ(chmod(ovc.c_str(), 0604), 0);
  addSat(200, SATTYPE_DTT);
  ASSERT_EQ(update(), 0) << status(1);
  ASSERT_GT(satParam.count, 1);
  struct stat st;
  ASSERT_EQ(stat(cfgPath, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(stat(ovc.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  const std::string updated = ::readFile(cfgPath);
  ASSERT_TRUE(saveCfg(&p));
  EXPECT_EQ(::readFile(cfgPath), updated);
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"Default.cfg", "OVconfig.ovc"}));
}

// Satellite and zone names with line ends, block tags and separators: the saved configuration
// reads back with the same records as the tables hold.
TEST_F(UpdOVCTest, HostileNamesOnTheServerKeepTheSavedConfigurationWhole) {
  useOwnDatabase("tests/download/data/hostileNames.sql");
  addSat(130);
  addSat(200, SATTYPE_DTT);
  addZone(200, "DVB-T Italia");
  bouEParam = T_idxBou{};
  bouEParam.item[++bouEParam.count] = {5, "Sky Italia", 380, "Italia"};
  ASSERT_EQ(update(), 0) << status(1);
  ASSERT_GT(satParam.count, 4);
  ASSERT_GT(dttParam.count, 3);

  SavedCfg saved;
  readSavedCfg(saved);
  ASSERT_EQ(saved.sat.count, satParam.count);
  for (int i = 1; i <= saved.sat.count; ++i) {
    EXPECT_EQ(saved.sat.item[i].satId, satParam.item[i].satId) << i;
    EXPECT_EQ(saved.sat.item[i].type, satParam.item[i].type) << i;
    EXPECT_STREQ(saved.sat.item[i].name, satParam.item[i].name) << i;
  }
  EXPECT_EQ(satIds(), (std::vector<int>{130, 28, 30, 70, 160, 187, 188, 192, 200}));
  ASSERT_EQ(saved.dtt.count, dttParam.count);
  for (int i = 1; i <= saved.dtt.count; ++i) {
    EXPECT_EQ(saved.dtt.item[i].satId, dttParam.item[i].satId) << i;
    EXPECT_STREQ(saved.dtt.item[i].satName, dttParam.item[i].satName) << i;
  }
  EXPECT_EQ(saved.favE.count, favEParam.count);
  ASSERT_EQ(saved.bouE.count, 1);
  EXPECT_EQ(saved.bouE.item[1].bouId, 5);
  EXPECT_STREQ(saved.bouE.item[1].natName, "Italia");
}

TEST_F(UpdOVCTest, RunThatAddsNothingKeepsTheUserTablesAndStillWritesTheFile) {
  knowEverySatelliteAndZone();
  T_idxSat satBefore = satParam;
  std::vector<int> zonesBefore = zoneIds();

  ASSERT_EQ(update(), 0) << status(1);
  EXPECT_EQ(std::memcmp(&satBefore, &satParam, sizeof satParam), 0);
  EXPECT_EQ(zoneIds(), zonesBefore);
  EXPECT_FALSE(exists(cfgPath));
  EXPECT_TRUE(exists(dir + "/OVconfig.ovc"));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, std::string(MsgLang.appCfgUpdated) + "\r\n\r\n\r\n" + SERVER_MSG);
}

TEST_F(UpdOVCTest, SatellitePageTakesSixtyRows) {
  for (int i = 1; i <= SAT_LIMIT - 2; ++i) addSat(300 + i);
  addSat(200, SATTYPE_DTT);
  ASSERT_EQ(update(), 0) << status(1);
  ASSERT_EQ(satParam.count, SAT_LIMIT);
  EXPECT_EQ(satParam.item[SAT_LIMIT - 1].satId, 28);
  EXPECT_EQ(satParam.item[SAT_LIMIT].type, SATTYPE_DTT);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("Aggiunti nuovi satelliti!"), std::string::npos);
  EXPECT_NE(boxes()[0].text.find("left out: new satellites"), std::string::npos) << boxes()[0].text;

  T_idxSat full = satParam;
  ASSERT_EQ(update(), 0);
  EXPECT_EQ(std::memcmp(&full, &satParam, sizeof satParam), 0);
  EXPECT_EQ(boxes()[0].text.find("Aggiunti nuovi satelliti!"), std::string::npos);
}

TEST_F(UpdOVCTest, ServerListsLargerThanTheTablesAreCutAndTold) {
  useOwnDatabase();
  favParam = T_idxFav{};
  ASSERT_EQ(update(), 0) << status(1);
  EXPECT_EQ(catParam.count, CAT_LIMIT);
  EXPECT_EQ(favParam.count, FAV_LIMIT);
  EXPECT_EQ(favEParam.count, FAV_EXCL_LIMIT);
  EXPECT_EQ(bouIParam.count, BOU_LIMIT);
  EXPECT_EQ(natParam.count, NAT_LIMIT);
  T_idxCat fileCat{};
  T_idxFav fileFav{};
  T_idxBou fileBou{};
  T_idxNat fileNat{};
  readFile(fileCat, fileFav, fileBou, fileNat);
  EXPECT_EQ(fileCat.count, CAT_LIMIT);
  EXPECT_EQ(fileFav.count, FAV_LIMIT);
  EXPECT_EQ(fileBou.count, BOU_LIMIT);
  EXPECT_EQ(fileNat.count, NAT_LIMIT);
  ASSERT_EQ(boxes().size(), 1u);
  std::string text = boxes()[0].text;
  EXPECT_NE(text.find("left out: categories, favourite groups, bouquets, nations."), std::string::npos) << text;
  EXPECT_NE(text.find("New favourite groups could not be excluded"), std::string::npos) << text;
  EXPECT_EQ(boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

TEST_F(UpdOVCTest, FileThatCannotBeWrittenIsAFailureAndNoSuccessIsShown) {
  std::string missing = dir + "/missing";
  ASSERT_EQ(update(missing.c_str()), 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].owner, nullptr);
  EXPECT_EQ(boxes()[0].text, std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(missing + "/OVconfig.ovc") +
                                 "\r\n" + std::strerror(ENOENT) + ".");
  EXPECT_EQ(boxes()[0].caption, MsgLang.appError);
  EXPECT_EQ(boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  EXPECT_FALSE(listReady());

  // What stands at the file's place is left as it was, and no temporary file stays behind.
  std::string target = dir + "/OVconfig.ovc";
  ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
  ASSERT_EQ(mkdir((target + "/kept").c_str(), 0755), 0);
  ASSERT_EQ(update(), 1);
  EXPECT_TRUE(exists(target + "/kept"));
  EXPECT_NE(std::system(("ls " + dir + " | grep -q 'OVconfig.ovc.'").c_str()), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(target) + "\r\n" + std::strerror(EISDIR) + ".");
}

// Files that cannot be written, each in a way that stops root as it stops a user: the user
// configuration's name leaves no room for a temporary file beside it; its name is taken by a
// folder, which shows only when OVconfig.ovc is already in place, with an old OVconfig.ovc and with
// none; OVconfig.ovc's name is taken by a folder; the user configuration is larger than the disk
// takes, so that no copy of it can be kept. Each run adds satellites, or, in a folder of the user
// configuration's own, only finds new groups, which start excluded: both files are to be written.
// Each ends with the failure told with the file's path and the system's reason, no closing box,
// both files as they were, nothing left beside them, while the box is up too, and no table taken.
TEST_F(UpdOVCTest, AFileThatCannotBeWrittenLeavesBothFilesAndTheTablesAsTheyWere) {
  const std::string ovc = dir + "/OVconfig.ovc", longName = "/" + std::string(250, 'a') + ".cfg";
  const std::string oldCfg = "the user configuration as it was\r\n", oldOvc = "the lists as they were\r\n";
  // Larger than the disk takes, and than memory would hold in one piece.
  constexpr off_t LARGE = 8 << 20;
  constexpr rlim_t DISK = 1 << 20;
  enum Blocked { CFG, OVC };
  const struct {
    const char *name;
    bool ownFolder, groupsOnly;
    std::string cfgName;
    bool cfgFolder, ovcFolder, ovcBefore;
    off_t cfgSize;
    Blocked failing;
    int error;
  } cases[] = {
      {"no room beside the user configuration", false, false, longName, false, false, true, 0, CFG, ENAMETOOLONG},
      {"a folder named as the user configuration", false, false, "/Default.cfg", true, false, true, 0, CFG, EISDIR},
      {"a folder named as the user configuration, no OVconfig.ovc before", false, false, "/Default.cfg", true, false,
       false, 0, CFG, EISDIR},
      {"a folder named OVconfig.ovc", false, false, "/Default.cfg", false, true, true, 0, OVC, EISDIR},
      {"new groups alone, no room beside the user configuration in a folder of its own", true, true, longName, false,
       false, true, 0, CFG, ENAMETOOLONG},
      {"new groups alone, a folder named as the user configuration in a folder of its own", true, true,
       "/Default.cfg", true, false, true, 0, CFG, EISDIR},
      {"a user configuration larger than the disk takes", false, false, "/Default.cfg", false, false, true, LARGE, CFG,
       EFBIG},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::system(("rm -rf " + dir + "/*").c_str());
    const std::string cfgDir = c.ownFolder ? ownFolder() : dir, cfg = cfgDir + c.cfgName;
    std::snprintf(cfgPath, sizeof cfgPath, "%s", cfg.c_str());
    // A folder in a file's place holds a file of the bytes.
    const auto lay = [](const std::string &path, bool folder, const std::string &bytes) {
      if (folder) mkdir(path.c_str(), 0755);
      writeBytes(folder ? path + "/kept" : path, bytes);
    };
    lay(cfg, c.cfgFolder, oldCfg);
    if (c.cfgSize) {
      ASSERT_EQ(truncate(cfg.c_str(), c.cfgSize), 0);
    }
    const std::string cfgBytes = ::readFile(c.cfgFolder ? cfg + "/kept" : cfg);
    if (c.ovcBefore) lay(ovc, c.ovcFolder, oldOvc);
    const std::set<std::string> namesBefore = namesIn(dir), cfgNamesBefore = namesIn(cfgDir);
    if (c.groupsOnly) {
      knowEverySatelliteAndZone();
      knowTwoGroupsOfFour();
    } else {
      satParam = T_idxSat{};
      addSat(200, SATTYPE_DTT);
      setFavourites(favParam, 0, {1, 2, 3, 5});
    }
    cfgParam.showForum = 0;
    std::strcpy(cfgParam.pVer, "");
    const UpdateTables tables = UpdateTables::now();

    std::set<std::string> namesWhileUp, cfgNamesWhileUp;
    int result;
    {
      std::optional<FileSizeLimit> disk;
      if (c.cfgSize) disk.emplace(DISK);
      result = update([&](const platform::MessageBoxRequest &) {
        namesWhileUp = namesIn(dir);
        cfgNamesWhileUp = namesIn(cfgDir);
        return IDOK;
      });
    }
    EXPECT_EQ(result, 1);
    const std::string failing = c.failing == CFG ? cfg : ovc;
    EXPECT_EQ(boxes().size(), 1u) << "no box of success";
    if (!boxes().empty()) {
      EXPECT_EQ(boxes()[0].text, std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(failing) + "\r\n" +
                                     std::strerror(c.error) + ".");
      EXPECT_EQ(boxes()[0].caption, MsgLang.appError);
      EXPECT_EQ(boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
      EXPECT_EQ(namesWhileUp, namesBefore) << "nothing beside the files while the box is up";
      EXPECT_EQ(cfgNamesWhileUp, cfgNamesBefore) << "nothing beside the user configuration while the box is up";
    }
    EXPECT_EQ(status(0), MsgLang.errTitle);
    EXPECT_EQ(status(1), MsgLang.cfgOpenErr);
    EXPECT_FALSE(listReady());

    EXPECT_EQ(namesIn(dir), namesBefore) << "nothing left beside the files";
    EXPECT_EQ(namesIn(cfgDir), cfgNamesBefore) << "nothing left beside the user configuration";
    EXPECT_TRUE(::readFile(c.cfgFolder ? cfg + "/kept" : cfg) == cfgBytes) << "the user configuration as it was";
    if (c.ovcBefore) {
      EXPECT_EQ(::readFile(c.ovcFolder ? ovc + "/kept" : ovc), oldOvc);
    }
    tables.expectUnchanged();
    EXPECT_EQ(cfgParam.showForum, 0);
    EXPECT_STREQ(cfgParam.pVer, "");
  }
}

// A crash between the two renames, as a hook of the test's own sees the files at that moment: the
// new user configuration, with its new satellite and the new groups excluded, beside the old
// OVconfig.ovc, which lists the groups as they were. The next update, from the files as the crash
// left them, finds the same groups new again, excluded already, and the satellite known: both
// files agree, each group listed and excluded once.
TEST_F(UpdOVCTest, ACrashBetweenTheRenamesLeavesWhatTheNextUpdateCompletes) {
  const std::string ovc = dir + "/OVconfig.ovc";
  knowEverySatelliteAndZone();
  satParam.item[5] = satParam.item[6];
  satParam.item[6] = satParam.item[7];
  satParam.count--;  // 160 is new
  knowTwoGroupsOfFour();
  ASSERT_TRUE(saveCfg(&p));
  const std::string oldOvc = ovcText(catParam, favParam, bouIParam, natParam);
  writeBytes(ovc, oldOvc);

  std::string cfgAtCrash, ovcAtCrash;
  {
    const RenameHook crash({cfgPath, ovc}, [&](int renames, const std::string &) {
      if (renames == 2) cfgAtCrash = ::readFile(cfgPath), ovcAtCrash = ::readFile(ovc);
      return 0;
    });
    ASSERT_EQ(update(), 0) << status(1);
  }
  EXPECT_EQ(cfgAtCrash, ::readFile(cfgPath)) << "the user configuration new";
  EXPECT_TRUE(ovcAtCrash == oldOvc) << "OVconfig.ovc old";

  // The program started again on the files the crash left.
  writeBytes(cfgPath, cfgAtCrash);
  writeBytes(ovc, ovcAtCrash);
  SavedCfg saved;
  readSavedCfg(saved);
  satParam = saved.sat, dttParam = saved.dtt, favEParam = saved.favE, bouEParam = saved.bouE;
  ASSERT_NO_FATAL_FAILURE(readFile(catParam, favParam, bouIParam, natParam));
  ASSERT_EQ(groupIds(favParam, 0), (std::vector<int>{1, 2}));
  ASSERT_EQ(groupIds(favEParam, 1), (std::vector<int>{3, 5}));

  ASSERT_EQ(update(), 0) << status(1);
  EXPECT_EQ(listedGroups(), (std::vector<int>{2, 1, 3, 5}));
  EXPECT_EQ(excludedGroups(), (std::vector<int>{3, 5}));
  readSavedCfg(saved);
  EXPECT_EQ(std::count_if(&saved.sat.item[1], &saved.sat.item[saved.sat.count + 1],
                          [](const T_satItem &sat) { return sat.satId == 160; }),
            1);
  EXPECT_EQ(saved.sat.count, 7);
}

// OVconfig.ovc and the user configuration kept elsewhere and linked in, one link relative and one
// absolute: a run refused at its last rename, after one of the two files was replaced, and a run
// that succeeds leave both links standing, leading to the old text and then to the new; a link that
// leads to nothing is refused, named, and left as it was.
TEST_F(UpdOVCTest, LinkedFilesStayLinksToTheOldOrTheNewText) {
  const std::string elsewhere = dir + "/elsewhere", ovc = dir + "/OVconfig.ovc";
  const std::string cfgTarget = elsewhere + "/Default.cfg", ovcTarget = elsewhere + "/OVconfig.ovc";
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
  const std::string oldCfg = "the user configuration as it was\r\n", oldOvc = "the lists as they were\r\n";
  writeBytes(cfgTarget, oldCfg);
  writeBytes(ovcTarget, oldOvc);
  ASSERT_EQ(symlink("elsewhere/Default.cfg", cfgPath), 0);
  ASSERT_EQ(symlink(ovcTarget.c_str(), ovc.c_str()), 0);
  const auto linkText = [](const std::string &path) {
    char text[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, static_cast<size_t>(n));
  };
  const auto expectLinks = [&] {
    EXPECT_EQ(linkText(cfgPath), "elsewhere/Default.cfg");
    EXPECT_EQ(linkText(ovc), ovcTarget);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"Default.cfg", "OVconfig.ovc", "elsewhere"}));
    EXPECT_EQ(namesIn(elsewhere), (std::set<std::string>{"Default.cfg", "OVconfig.ovc"}));
  };
  addSat(200, SATTYPE_DTT);
  const UpdateTables tables = UpdateTables::now();

  {
    SCOPED_TRACE("refused at the last rename");
    const RenameHook lastFails({cfgPath, ovc, cfgTarget, ovcTarget},
                               [](int renames, const std::string &) { return renames == 2 ? EIO : 0; });
    EXPECT_EQ(update(), 1);
    expectLinks();
    EXPECT_EQ(::readFile(cfgPath), oldCfg);
    EXPECT_EQ(::readFile(ovc), oldOvc);
    tables.expectUnchanged();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(ovc) + "\r\n" +
                                   formatText(MsgLang.linkNotReplaced, shownPath(ovcTarget).c_str(),
                                              shownPath(elsewhere).c_str(), std::strerror(EIO)));
  }
  {
    SCOPED_TRACE("written");
    ASSERT_EQ(update(), 0) << status(1);
    expectLinks();
    SavedCfg saved;
    readSavedCfg(saved);
    EXPECT_EQ(saved.sat.count, satParam.count);
    EXPECT_GT(saved.sat.count, 1);
    EXPECT_EQ(listedGroups(), (std::vector<int>{2, 1, 3, 5}));
  }
  {
    SCOPED_TRACE("a link that leads to nothing");
    const std::string newCfg = ::readFile(cfgTarget);
    ASSERT_EQ(unlink(ovcTarget.c_str()), 0);
    satParam = T_idxSat{};
    addSat(200, SATTYPE_DTT);
    EXPECT_EQ(update(), 1);
    EXPECT_EQ(linkText(ovc), ovcTarget);
    EXPECT_EQ(linkText(cfgPath), "elsewhere/Default.cfg");
    EXPECT_EQ(namesIn(elsewhere), (std::set<std::string>{"Default.cfg"}));
    EXPECT_EQ(::readFile(cfgTarget), newCfg);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(ovc) + "\r\n" +
                                   formatText(MsgLang.linkToNothing, shownPath(ovcTarget).c_str()));
  }
}

// The last rename fails after the first file of the two was replaced. Another program puts a file
// of its own in that first file's place just before: the run leaves it there and says so. Or the
// old file cannot be put back: the run names the user configuration, which it leaves new, and why.
TEST_F(UpdOVCTest, TheOldUserConfigurationGoesBackOverTheRunsOwnFileOnly) {
  const std::string ovc = dir + "/OVconfig.ovc";
  const std::string oldCfg = "the user configuration as it was\r\n", oldOvc = "the lists as they were\r\n";
  const std::string others = "another program's user configuration\r\n";
  const struct {
    const char *name;
    bool anotherFile;
  } cases[] = {{"another file put in its place", true}, {"the old one cannot be put back", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(cfgPath, oldCfg);
    writeBytes(ovc, oldOvc);
    satParam = T_idxSat{};
    addSat(200, SATTYPE_DTT);
    const UpdateTables tables = UpdateTables::now();
    const std::set<std::string> namesBefore = namesIn(dir);
    std::string first, firstNew;
    {
      const RenameHook hook({cfgPath, ovc}, [&](int renames, const std::string &target) {
        if (renames == 1) first = target;
        if (renames != 2) return renames == 3 && !c.anotherFile ? EIO : 0;
        firstNew = ::readFile(first);
        if (c.anotherFile) {
          writeBytes(first + ".other", others);
          EXPECT_EQ(RenameHook::renameAround(first + ".other", first), 0);
        }
        return EIO;
      });
      EXPECT_EQ(update(), 1);
    }
    EXPECT_EQ(first, cfgPath) << "the user configuration first";
    EXPECT_EQ(::readFile(first), c.anotherFile ? others : firstNew);
    EXPECT_EQ(::readFile(ovc), oldOvc);
    EXPECT_EQ(namesIn(dir), namesBefore);
    tables.expectUnchanged();
    ASSERT_EQ(boxes().size(), 1u);
    const std::string after =
        c.anotherFile ? std::string(MsgLang.cfgTakenMeanwhile) + "\r\n" + shownPath(cfgPath)
                      : std::string(MsgLang.cfgNotPutBack) + "\r\n" + shownPath(cfgPath) + "\r\n" + std::strerror(EIO) + ".";
    EXPECT_EQ(boxes()[0].text, std::string(MsgLang.cfgOpenErr) + "\r\n" + shownPath(ovc) + "\r\n" +
                                   std::strerror(EIO) + ".\r\n\r\n" + after);
  }
}

TEST_F(UpdOVCTest, ServerFailuresLeaveTablesAndFileAlone) {
  addSat(130);
  catParam.count = 1;
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "no_such_database");
  EXPECT_EQ(update(), 1);
  EXPECT_EQ(status(1), DB_CONNECT_FAILED);
  EXPECT_EQ(satParam.count, 1);
  EXPECT_EQ(catParam.count, 1);
  EXPECT_FALSE(exists(dir + "/OVconfig.ovc"));
  EXPECT_FALSE(listReady());

  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", std::getenv("OV_DB_NAME"));
  std::strcpy(cfgParam.appVersion, "2.3");
  EXPECT_EQ(update(), 1);
  EXPECT_EQ(status(1), MsgLang.opCanceled);
  EXPECT_EQ(cfgParam.showForum, 2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, MsgLang.oldVersion);
  EXPECT_EQ(catParam.count, 1);
  EXPECT_FALSE(exists(dir + "/OVconfig.ovc"));
}

// Replies that are not their statements', through a link before the test server, plain and
// compressed: an OK numbered as the reply to the nations' statement, which, taken as a list
// without a result set, would shift each reply after it onto the statement after its own (the
// nations' rows added as satellites, the satellites' as zones); a copy of the nations' header
// before their reply, which shifts the same way, the reply at once or 0.3 s later; an end marker
// just after the header of the last statement's reply (the zones'), its rows then left over, at
// once or 0.5 s later; a copy before that reply; a row of the categories once more; a copy before
// the version statement's reply, with a row or without. Each ends the update with our text and
// nothing is taken: the tables and the files as they were, the configuration's flags too, and no
// box.
TEST_F(UpdOVCTest, RepliesThatAreNotTheirStatementsEndTheUpdateBeforeAnythingIsTaken) {
  using std::chrono::milliseconds;
  const int serverPort = std::atoi(std::getenv("OV_DB_PORT"));
  // The message row, the categories, the favourite groups, the bouquets, the nations, the
  // satellites, the zones.
  constexpr size_t VERSION = 1, CATEGORIES = 2, NATIONS = 5, ZONES = 7;
  const struct {
    const char *name;
    ReplyProxy::Fault fault;
    size_t at;
    milliseconds late;
  } cases[] = {
      {"an OK numbered as the nations' reply", ReplyProxy::OK_AS_REPLY, NATIONS, milliseconds(0)},
      {"a copy before the nations' reply", ReplyProxy::COPY_BEFORE, NATIONS, milliseconds(0)},
      {"a copy before the nations' reply, the reply 0.3 s later", ReplyProxy::COPY_BEFORE, NATIONS, milliseconds(300)},
      {"an end marker after the header of the zones' reply", ReplyProxy::END_AFTER_HEADER, ZONES, milliseconds(0)},
      {"an end marker after the header of the zones' reply, its rows 0.5 s later", ReplyProxy::END_AFTER_HEADER,
       ZONES, milliseconds(500)},
      {"a copy before the zones' reply", ReplyProxy::COPY_BEFORE, ZONES, milliseconds(0)},
      {"a row of the categories once more", ReplyProxy::REPEATED_ROW, CATEGORIES, milliseconds(0)},
      {"a copy before the version statement's reply", ReplyProxy::COPY_BEFORE, VERSION, milliseconds(300)},
      {"a copy with a row before the version statement's reply", ReplyProxy::COPY_WITH_ROW_BEFORE, VERSION,
       milliseconds(0)},
  };
  satParam = T_idxSat{};
  addSat(130);
  setFavourites(favParam, 0, {1, 2, 4});
  setFavourites(favEParam, 1, {4});
  const UpdateTables tables = UpdateTables::now();
  for (bool compressed : {false, true})
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(compressed ? "compressed, " : "plain, ") + c.name);
      cfgParam.showForum = 0;
      std::strcpy(cfgParam.pVer, "");
      ReplyProxy proxy(serverPort, compressed, c.fault, c.at, c.late);
      ScopedEnv port("OV_DB_PORT", std::to_string(proxy.port()));
      EXPECT_EQ(update(), 1);
      EXPECT_EQ(status(0), MsgLang.errTitle);
      EXPECT_TRUE(status(1) == MsgLang.dbStrayAnswer || status(1) == MsgLang.dbOtherColumns) << status(1);
      tables.expectUnchanged();
      EXPECT_EQ(cfgParam.showForum, 0);
      EXPECT_STREQ(cfgParam.pVer, "");
      EXPECT_TRUE(boxes().empty());
      EXPECT_FALSE(exists(cfgPath));
      EXPECT_FALSE(exists(dir + "/OVconfig.ovc"));
      EXPECT_FALSE(listReady());
    }
}
