// From the test database to an Enigma2 folder: the "bouquets as channels" download fills the
// list, WriteE2 writes it, and the folder holds together (every userbouquet entry names a service
// of lamedb, every indexed userbouquet exists, the XML files pass the strict parser).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/codes.h"
#include "download/download.h"
#include "platform/headlessHost.h"
#include "tests/readFile.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

// Returns "" for an unset variable, so callers can test it with `*env(...)` and pass the result
// straight to snprintf.
const char *env(const char *name) {
  const char *v = getenv(name);
  return v ? v : "";
}

// type is copied into T_satItem::type; 1 marks the DVB-T zone 200.
struct Seed {
  int satId, type;
};
// Every enabled satellite of the seed data and the DVB-T zone 200.
const Seed SEED_SATS[] = {{130, 0}, {192, 0}, {28, 0}, {160, 0}, {70, 0}, {30, 0}, {200, 1}};
const int SEED_CATEGORIES[] = {0, 1, 2, 3, 4, 5, 6, 7};
const int SEED_FAVOURITES[] = {1, 2, 3, 5};

// Creates a 10x10 child window of the given class under the main window. It stands in for a
// control that the download writes to.
HWND child(const char *cls) {
  return CreateWindowEx(0, cls, "", WS_CHILD, 0, 0, 10, 10, Widget.hMainWnd, nullptr, nullptr, nullptr);
}

// A service as lamedb keys it and as the userbouquets name it: sid, namespace, tsid, onid.
using ServiceKey = std::tuple<unsigned, unsigned, unsigned, unsigned>;

// The services of lamedb; entries counts them (a channel carried by two bouquets is listed twice).
std::set<ServiceKey> lamedbServices(const std::string &lamedb, int &entries) {
  // Each service takes three lines: reference, name and data. The loop stops at "end" or when
  // input runs out before a whole triple is read.
  std::set<ServiceKey> keys;
  entries = 0;
  // 10 is the length of "\nservices\n", so the stream starts at the first service reference.
  std::istringstream in(lamedb.substr(lamedb.find("\nservices\n") + 10));
  std::string ref, name, data;
  static const std::regex line("([0-9a-fA-F]{4}):([0-9A-F]{8}):([0-9a-fA-F]{4}):([0-9a-fA-F]{4}):\\d+:\\d+");
  while (std::getline(in, ref) && ref != "end" && std::getline(in, name) && std::getline(in, data)) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(ref, m, line)) << ref;
    entries++;
    // m has 5 entries only after a successful match. A malformed reference is still counted in
    // entries and reported by the EXPECT above, but adds no key.
    if (m.size() == 5)
      keys.insert({std::stoul(m[1], nullptr, 16), std::stoul(m[2], nullptr, 16), std::stoul(m[3], nullptr, 16),
                   std::stoul(m[4], nullptr, 16)});
  }
  return keys;
}

class DownloadThenWrite : public testing::Test {
protected:
  void SetUp() override {
    // Without a database host the whole fixture is skipped before any global state is touched.
    if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
    // Resets the configuration to its defaults, so settings left by earlier tests cannot leak into
    // the download.
    cfgParam = T_cfgStruct{};
    snprintf(cfgParam.appName, sizeof cfgParam.appName, "Ostravell");
    snprintf(cfgParam.appVersion, sizeof cfgParam.appVersion, "2.5");
    snprintf(cfgParam.mySqlIP, sizeof cfgParam.mySqlIP, "%s", env("OV_DB_HOST"));
    snprintf(cfgParam.mySqlUsr, sizeof cfgParam.mySqlUsr, "%s", env("OV_DB_USER"));
    snprintf(cfgParam.mySqlPwd, sizeof cfgParam.mySqlPwd, "%s", env("OV_DB_PASSWORD"));
    snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", env("OV_DB_NAME"));
    cfgParam.gHd = cfgParam.g3d = cfgParam.gRad = cfgParam.tpOf = cfgParam.tpS2 = cfgParam.gPc = 1;
    cfgParam.chFake = 1;
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.e2Type = CONTENT_FAV_BOU;

    catParam = T_idxCat{};
    // catParam and favParam are filled from index 0 with count++. satParam below is filled from
    // index 1 with ++count.
    for (int id : SEED_CATEGORIES) catParam.item[catParam.count++].catId = id;
    favParam = T_idxFav{};
    for (int id : SEED_FAVOURITES) favParam.item[favParam.count++].favId = id;
    favEParam = T_idxFav{};
    bouEParam = T_idxBou{};
    satParam = T_idxSat{};
    for (const Seed &seed : SEED_SATS) {
      T_satItem &s = satParam.item[++satParam.count];
      s.type = seed.type;
      s.satId = seed.satId;
      s.enable = 1;
      s.tpFeed = s.tpS2 = s.pc = 1;
      snprintf(s.rCfg, sizeof s.rCfg, "111");
      snprintf(s.tCfg, sizeof s.tCfg, "11111");
      // catCfg gets one '1' per indexed category, so catParam must be filled before this loop.
      memset(s.catCfg, '1', catParam.count);
    }
    // The download's own controls beside the writer's.
    Widget.hProgDown = child(PROGRESS_CLASS);
    for (HWND *h : {&Widget.hRepSat, &Widget.hRepTp, &Widget.hRepBou, &Widget.hRepTv, &Widget.hRepRadio,
                    &Widget.hRepFavGrp, &Widget.hRepFavCh})
      *h = child(WC_STATIC);
  }
  // The fixture's writer window supplies the download parameters, the temporary folder, runFormat
  // and the folder handed over.
  WriterJobWindow w;
};

TEST_F(DownloadThenWrite, Enigma2FolderFromTheDatabase) {
  platform::headless().answerMessageBox("", IDOK);
  ASSERT_EQ(DownloadDataCh(&w.params), 0u);
  int real = 0;
  // Fake channels get no lamedb service, so only real channels are counted for the comparison
  // below.
  for (int c = 1; c <= chDB.count; c++) real += chDB.item[c].fake ? 0 : 1;
  ASSERT_GT(real, 0);
  ASSERT_GT(favDB.count, 0);

  // Clears the recorded dialogs, so messageBoxes().back() below is the writer's last box and not
  // the download's.
  platform::headless().clear();
  platform::headless().answerFolderDialog(w.tmp);
  platform::headless().answerMessageBox("written correctly", IDOK);
  ASSERT_EQ(w.runFormat(FMT_ENIGMA2), 0u) << w.status(1);
  // A different final text means the writer reported something it left out.
  EXPECT_EQ(platform::headless().messageBoxes().back().text, "The file was written correctly.") << "nothing left out";
  const std::string folder = w.handedOver();
  ASSERT_TRUE(fs::is_directory(folder));

  int entries = 0;
  const std::set<ServiceKey> services = lamedbServices(readFile(folder + "/lamedb"), entries);
  EXPECT_EQ(entries, real) << "one lamedb service per real channel";

  // A userbouquet reference carries sid, tsid, onid and namespace after the service type. Given
  // "1:0:1:d49:1a2b:13e:820000:0:0:0:", the key becomes {0xd49, 0x820000, 0x1a2b, 0x13e}.
  static const std::regex entry("#SERVICE 1:0:[0-9a-f]+:([0-9a-f]+):([0-9a-f]+):([0-9a-f]+):([0-9a-f]+):0:0:0:");
  for (const char *index : {"bouquets.tv", "bouquets.radio"}) {
    std::istringstream in(readFile(folder + "/" + index));
    std::string line;
    int files = 0;
    while (std::getline(in, line)) {
      // Only index lines starting with "#SERVICE: " name a userbouquet. The file name is the text
      // after the last colon.
      if (line.rfind("#SERVICE: ", 0) != 0) continue;
      const std::string name = line.substr(line.rfind(':') + 1);
      ASSERT_TRUE(fs::exists(folder + "/" + name)) << name;
      files++;
      std::istringstream ub(readFile(folder + "/" + name));
      std::string l;
      while (std::getline(ub, l)) {
        std::smatch m;
        // Other lines, such as #NAME or markers, do not match and are skipped.
        if (!std::regex_match(l, m, entry)) continue;
        // Fields are reordered to lamedb's order (sid, namespace, tsid, onid) so the key can be
        // looked up in services.
        ServiceKey key{std::stoul(m[1], nullptr, 16), std::stoul(m[4], nullptr, 16), std::stoul(m[2], nullptr, 16),
                       std::stoul(m[3], nullptr, 16)};
        EXPECT_TRUE(services.count(key)) << name << ": " << l;
      }
    }
    // Each index must name at least one userbouquet file that exists.
    EXPECT_GT(files, 0) << index;
  }

  std::string out;
  for (const char *xml : {"satellites.xml", "terrestrial.xml"}) {
    ASSERT_TRUE(fs::exists(folder + "/" + xml)) << xml;
    // With --noout xmllint prints only errors into out, and a return of 0 means the file parsed.
    EXPECT_EQ(xmllint("--noout", folder + "/" + xml, out), 0) << xml << ": " << out;
  }
}

// The same list as DVBViewer and Spark folders: every file there, the XML files well-formed, the
// Spark folder alone handed to the FTP page.
TEST_F(DownloadThenWrite, SparkAndDvbViewerFoldersFromTheDatabase) {
  platform::headless().answerMessageBox("", IDOK);
  ASSERT_EQ(DownloadDataCh(&w.params), 0u);
  ASSERT_GT(chDB.count, 0);
  ASSERT_GT(favDB.count, 0);

  // Each entry is a format, the name of its chosen folder, the exact files expected and whether
  // the result goes to the FTP page.
  struct Road {
    int format;
    const char *prefix;
    std::set<std::string> files;
    bool handOver;
  };
  const Road roads[] = {
      {FMT_DVBVIEWER, "KVlistDVBViewer", {"channels.csv", "channels.dat", "favourites.xml", "Transponders", "install.bat"}, false},
      {FMT_SPARK, "KelvaroSpark", {"sat.xml", "sat_t.xml", "tv_prog.xml", "radio_prog.xml", "tv_fav.xml", "radio_fav.xml"}, true},
  };
  for (const Road &road : roads) {
    SCOPED_TRACE(road.prefix);
    const std::string chosen = w.tmp + "/" + road.prefix;
    // Each format gets its own chosen folder, so the single-entry check below sees only that
    // format's output.
    fs::create_directory(chosen);
    platform::headless().clear();
    platform::headless().answerFolderDialog(chosen);
    platform::headless().answerMessageBox("written correctly", IDOK);
    ASSERT_EQ(w.runFormat(road.format), 0u) << w.status(1);
    EXPECT_EQ(platform::headless().messageBoxes().back().text, "The file was written correctly.") << "nothing left out";
    // The writer creates exactly one subfolder inside the chosen folder. Its name is read back
    // rather than predicted.
    ASSERT_EQ(namesIn(chosen).size(), 1u);
    const std::string folder = chosen + "/" + *namesIn(chosen).begin();
    EXPECT_EQ(namesIn(folder), road.files);
    std::string out;
    // Only the .xml files of each format are checked with xmllint.
    for (const std::string &name : road.files)
      if (name.ends_with(".xml")) {
        EXPECT_EQ(xmllint("--noout", folder + "/" + name, out), 0) << name << ": " << out;
      }
    // handedOver() is "" for a format that passes nothing to the FTP page.
    EXPECT_EQ(w.handedOver(), road.handOver ? folder : "");
  }
}

}  // namespace
