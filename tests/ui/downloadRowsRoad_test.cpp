// What the download's closing box tells, on the road through the main window. Rows whose ids no
// list can hold are left out and named, and every folder written from the list holds together:
// the Enigma2 and Enigma1 transponder keys against their service lines, bouquets and
// userbouquets, the three DVBViewer files on a polarity code outside the table; the AZbox writers
// refuse the DVB-T channel number their file cannot hold and name it. A selection that no channel
// matches is told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "core/codes.h"
#include "core/lang.h"
#include "core/tables.h"
#include "roadFixture.h"
#include "tests/download/ownDatabase.h"
#include "tests/writers/readField.h"
#include "ui/jobStart.h"

namespace fs = std::filesystem;

namespace {

constexpr int HOSTILE_SAT = 193, JOB_WAIT_MS = 30000;
constexpr const char *HOSTILE_DB = "ovt_hostile_road";

// A service as the service database keys it and as the bouquets name it: sid, namespace, tsid,
// onid.
using ServiceKey = std::tuple<unsigned, unsigned, unsigned, unsigned>;

unsigned hex(const std::string &s) { return static_cast<unsigned>(std::stoul(s, nullptr, 16)); }

std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The services of a "lamedb" or "services" file, each checked against the transponder keys of
// the file: a service line whose transponder is not among them matches nothing on the receiver.
std::set<ServiceKey> serviceDb(const std::string &text) {
  static const std::regex key("([0-9a-f]{8}):([0-9a-f]{4}):([0-9a-f]{4})");
  static const std::regex reference("([0-9a-fA-F]{1,4}):([0-9A-F]{8}):([0-9a-fA-F]{1,4}):([0-9a-fA-F]{1,4}):\\d+:\\d+");
  const std::vector<std::string> l = lines(text);
  std::set<std::tuple<unsigned, unsigned, unsigned>> transponders;
  std::set<ServiceKey> services;
  size_t i = 0;
  while (i < l.size() && l[i] != "transponders") i++;
  for (i++; i + 2 < l.size() && l[i] != "end"; i += 3) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(l[i], m, key)) << l[i];
    if (m.size() == 4) transponders.insert({hex(m[1]), hex(m[2]), hex(m[3])});
  }
  for (i += 2; i + 2 < l.size() && l[i] != "end"; i += 3) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(l[i], m, reference)) << l[i];
    if (m.size() != 5) continue;
    EXPECT_TRUE(transponders.count({hex(m[2]), hex(m[3]), hex(m[4])})) << "no transponder for " << l[i];
    services.insert({hex(m[1]), hex(m[2]), hex(m[3]), hex(m[4])});
  }
  EXPECT_FALSE(services.empty());
  return services;
}

// Every userbouquet entry of the folder, and every reference of the Enigma1 "bouquets" file,
// names a service of the service database.
void expectBouquetsNameServices(const fs::path &folder, const std::set<ServiceKey> &services) {
  static const std::regex entry("#SERVICE:? 1:0:[0-9a-f]+:([0-9a-f]+):([0-9a-f]+):([0-9a-f]+):([0-9a-f]+):0:0:0:");
  static const std::regex e1Reference("([0-9a-f]{4}):([0-9a-f]{8}):([0-9a-f]{4}):([0-9a-f]{4}):\\d+");
  int references = 0;
  for (const auto &f : fs::directory_iterator(folder)) {
    const std::string name = f.path().filename().string();
    const bool userbouquet = name.rfind("userbouquet.", 0) == 0;
    if (!userbouquet && name != "bouquets") continue;
    for (const std::string &l : lines(readFile(f.path()))) {
      std::smatch m;
      if (userbouquet && std::regex_match(l, m, entry)) {
        EXPECT_TRUE(services.count({hex(m[1]), hex(m[4]), hex(m[2]), hex(m[3])})) << name << ": " << l;
        references++;
      } else if (!userbouquet && std::regex_match(l, m, e1Reference)) {
        EXPECT_TRUE(services.count({hex(m[1]), hex(m[2]), hex(m[3]), hex(m[4])})) << name << ": " << l;
        references++;
      }
    }
  }
  EXPECT_GT(references, 0) << folder;
}

// Whether each satellite frequency (MHz) of a DVBViewer folder is vertical, as each of its three
// files says: "channels.csv", "channels.dat" and the transponder file of satellite 193.
struct Verticals {
  std::map<int, bool> csv, dat, ini;
};

Verticals dvbViewerVerticals(const fs::path &folder) {
  Verticals v;
  for (const std::string &l : lines(readFile(folder / "channels.csv"))) {
    std::vector<std::string> cols;
    std::istringstream in(l);
    for (std::string c; std::getline(in, c, '\t');) cols.push_back(c);
    if (cols.size() >= 9 && cols[3] == "1") v.csv[std::stoi(cols[7])] = cols[8] == "v";
  }
  constexpr size_t HEADER = 7, RECORD = 132;
  const std::string text = readFile(folder / "channels.dat");
  const std::vector<uint8_t> dat(text.begin(), text.end());
  for (size_t at = HEADER; at + RECORD <= dat.size(); at += RECORD)
    if (readField(dat, at, 1, LE) == 1) v.dat[int(readField(dat, at + 4, 4, LE))] = readField(dat, at + 24, 1, LE) == 1;
  static const std::regex tp("\\d+=(\\d+),([HV]),.*");
  for (const std::string &l : lines(readFile(folder / "Transponders" / "0193.ini"))) {
    std::smatch m;
    std::string line = l.substr(0, l.find('\r'));
    if (std::regex_match(line, m, tp)) v.ini[std::stoi(m[1])] = m[2] == "V";
  }
  return v;
}

// "Generate File" of an AZbox format: refused before any dialog, with a box naming the channel.
void expectAzboxRefusal(RoadWindow &w, int format) {
  w.page(PAGE_GENERATE);
  ASSERT_TRUE(w.click(w.app.file[format]));
  const size_t boxesBefore = w.ui.messageBoxes().size(), dialogsBefore = w.ui.folderDialogs().size();
  w.ui.answerMessageBox("", IDOK);
  ASSERT_TRUE(w.click(w.app.generate));
  ASSERT_TRUE(w.ui.pumpUntil([&] { return w.ui.messageBoxes().size() > boxesBefore && !listJobRunning(); },
                             JOB_WAIT_MS, "the refusal"));
  const platform::MessageBoxRequest box = w.ui.messageBoxes().back();
  EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(box.text, "The DVB-T channel 9999 of \"UHF 99\" cannot be written in this format. (0 to 255)");
  EXPECT_EQ(w.ui.folderDialogs().size(), dialogsBefore) << "refused before the folder dialog";
}

}  // namespace

TEST(DownloadRowsRoad, RowsNoListCanHoldAreLeftOutNamedAndEveryFolderAgrees) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  ASSERT_EQ(makeOwnDatabase(HOSTILE_DB, "tests/download/data/hostileIds.sql"), "");
  inFreshProcess([] {
    setenv("OV_DB_NAME", HOSTILE_DB, 1);
    RoadWindow w;
    ASSERT_NE(w.main, nullptr);
    w.tick(HOSTILE_SAT);
    // The DVB-T zone of the server, last in the list.
    int zoneRow = 0;
    for (int i = 1; i <= satParam.count && i < SAT_SLOTS; i++)
      if (satParam.item[i].type == SATTYPE_DTT) zoneRow = i;
    ASSERT_GT(zoneRow, 0);
    ASSERT_TRUE(w.click(w.app.satButton[zoneRow]));
    ASSERT_TRUE(w.ui.choose(w.app.dtt.hwnd, "DVB-T Italia"));
    ASSERT_TRUE(w.click(w.app.satCheck[zoneRow]));

    w.download(MB_ICONWARNING);
    ASSERT_FALSE(testing::Test::HasFailure());
    const std::string box = w.ui.messageBoxes().back().text;
    for (const char *named : {"stp_id 2 (tid NULL)", "stp_id 3 (tid \"\")", "stp_id 4 (nid NULL)", "stp_id 5 (nid \"\")",
                              "stp_id 6 (tid \"FFFFFFFF\")", "(sid \"\")", "(sid \"0x12\")", "(sid \"10000\")",
                              "(sid 0001 apid \"FFFFFFFF\")"})
      EXPECT_NE(box.find(named), std::string::npos) << named << " in " << box;

    TempFolder out;
    for (int format : {FMT_ENIGMA2, FMT_ENIGMA1}) {
      SCOPED_TRACE(format);
      const fs::path folder = w.generate(format, out.path);
      const std::set<ServiceKey> services = serviceDb(readFile(folder / (format == FMT_ENIGMA2 ? "lamedb" : "services")));
      expectBouquetsNameServices(folder, services);
    }

    // The DVBViewer folder stays on the PC: it is the one folder of its name.
    w.generate(FMT_DVBVIEWER, out.path);
    fs::path dvbViewer;
    for (const auto &e : fs::directory_iterator(out.path))
      if (e.path().filename().string().rfind("KVlistDVBViewer", 0) == 0) dvbViewer = e.path();
    ASSERT_FALSE(dvbViewer.empty());
    const Verticals v = dvbViewerVerticals(dvbViewer);
    EXPECT_EQ(v.csv.count(11100), 1u) << "the transponder of polarity code 7 is written";
    EXPECT_EQ(v.csv, v.ini);
    EXPECT_EQ(v.csv, v.dat);

    expectAzboxRefusal(w, FMT_AZBOX_0A);
    expectAzboxRefusal(w, FMT_AZBOX_09);
  });
  runAdminSql(std::string("DROP DATABASE IF EXISTS ") + HOSTILE_DB + ";\n");
}

// Satellite 160 carries radio channels and a feed alone; with neither radio nor feeds wanted the
// download still works, and its box opens with the empty list instead of the invitation to save.
TEST(DownloadRowsRoad, SelectionThatNoChannelMatchesIsToldInTheClosingBox) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([] {
    RoadWindow w(CfgKeys{{"GRAD", "0"}, {"TPOF", "0"}});
    ASSERT_NE(w.main, nullptr);
    w.tick(160);
    w.download(MB_ICONWARNING);
    EXPECT_EQ(chDB.count, 0);
    const std::string box = w.ui.messageBoxes().back().text;
    EXPECT_EQ(box.rfind("No channel matched the selection: the list is empty.\r\n\r\n", 0), 0u) << box;
    EXPECT_EQ(box.find(MsgLang.dbReadOk), std::string::npos) << box;
  });
}
