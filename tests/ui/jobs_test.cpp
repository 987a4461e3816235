// Starting jobs: the selection check of "Download Data", the parameter block and its thread, the
// refusals (no writer in this build, a value a hand-edited file made up, a list job running), a
// download and a writer against the test database, and an upload to a loopback FTP server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/codes.h"
#include "core/lang.h"
#include "core/langTexts.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widget.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "tests/listRecords.h"
#include "tests/platform/ftp_server.h"
#include "tests/platform/rogue_ftp_server.h"
#include "ui/commandIds.h"
#include "ui/jobStart.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"
#include "writers/writerRun.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

const char *env(const char *name) {
  const char *v = std::getenv(name);
  return v ? v : "";
}

// Every table slot of a job's block; slot 0 only for the jobs that send the configuration.
void expectJobBlock(const T_FnPARAM *p, bool withCfgFile) {
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cfgFile, withCfgFile ? cfgFile : nullptr);
  EXPECT_EQ(p->cfgParam, &cfgParam);
  EXPECT_EQ(p->satParam, &satParam);
  EXPECT_EQ(p->dttParam, &dttParam);
  EXPECT_EQ(p->bouIParam, &bouIParam);
  EXPECT_EQ(p->bouEParam, &bouEParam);
  EXPECT_EQ(p->catParam, &catParam);
  EXPECT_EQ(p->favParam, &favParam);
  EXPECT_EQ(p->favEParam, &favEParam);
  EXPECT_EQ(p->natParam, &natParam);
  EXPECT_EQ(p->MsgLang, &MsgLang);
  EXPECT_EQ(p->satDB, &satDB);
  EXPECT_EQ(p->tpDB, &tpDB);
  EXPECT_EQ(p->chDB, &chDB);
  EXPECT_EQ(p->favDB, &favDB);
  EXPECT_EQ(p->chFavDB, &chFavDB);
  EXPECT_EQ(p->Report, &Report);
  EXPECT_EQ(p->Widget, &Widget);
  EXPECT_EQ(p->AllSatDB, &AllSatDB);
  EXPECT_EQ(p->AllTpDB, &AllTpDB);
}

void send(HWND main, int id, const CppCntrl &c) {
  SendMessage(main, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)c.hwnd);
}

HTREEITEM addTreeItem() {
  TVINSERTSTRUCT is{};
  is.hParent = TVI_ROOT;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = (LPSTR) "kept";
  return TreeView_InsertItem(hTreeView, &is);
}

// The list folder "list" with one lamedb, and the FTP page filled for a receiver on loopback.
fs::path prepareUpload(MainWindow &w, const std::string &user, const std::string &password) {
  fs::path folder = fs::path(w.dir.path()) / "list";
  fs::create_directory(folder);
  std::ofstream(folder / "lamedb") << "the list";
  w.page(PAGE_FTP);
  w.typeInto(w.app.ip, "127.0.0.1");
  w.typeInto(w.app.usr, user);
  w.typeInto(w.app.pwd, password);
  w.typeInto(w.app.settingsDir, folder.string());
  return folder;
}

// A job that calls the window once, and what the window saw of the start at that call.
constexpr UINT WM_JOB_PROBE = WM_APP + 1;
std::atomic<bool> startWaits{false};
std::atomic<int> sentWhileStartWaits{-1}, servedWhileStartWaits{-1};  // -1: not yet
HWND probedWindow = nullptr;

LRESULT CALLBACK probedWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_JOB_PROBE) return DefWindowProc(hwnd, msg, wParam, lParam);
  servedWhileStartWaits = startWaits.load();
  return 1;
}

DWORD WINAPI probingJob(LPVOID) {
  sentWhileStartWaits = startWaits.load();
  SendMessage(probedWindow, WM_JOB_PROBE, 0, 0);
  return 0;
}

}  // namespace

// The start's bounded wait ends at the job's first call to the window (its status, its greying,
// its dialog), before its time is up, and the window's loop serves the call after the start, so
// that what the call changes is drawn at once and a dialog it opens runs in the loop.
TEST(Jobs, TheStartEndsAtTheJobsFirstCallToTheWindowWhichTheLoopServes) {
  inFreshProcess([] {
    uitest::Driver ui;
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = probedWindowProc;
    wc.lpszClassName = "JobProbe";
    ASSERT_NE(RegisterClassEx(&wc), 0);
    probedWindow = CreateWindowEx(0, "JobProbe", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(probedWindow, nullptr);
    // A machine too busy to run the job before the wait is over tells nothing; the next start does.
    bool calledWhileStartWaited = false, endedBeforeItsTime = false;
    for (int start = 0; start < 20 && !(calledWhileStartWaited && endedBeforeItsTime); start++) {
      sentWhileStartWaits = servedWhileStartWaits = -1;
      startWaits = true;
      const auto began = std::chrono::steady_clock::now();
      startJob(probingJob, JOB_LIST, false, nullptr);
      const auto lasted = std::chrono::steady_clock::now() - began;
      startWaits = false;
      ASSERT_TRUE(ui.pumpUntil([] { return servedWhileStartWaits != -1 && !listJobRunning(); }, 20000, "the job's end"));
      if (sentWhileStartWaits != 1) continue;
      calledWhileStartWaited = true;
      EXPECT_EQ(servedWhileStartWaits, 0) << "the job's call was served inside the start";
      endedBeforeItsTime = endedBeforeItsTime || lasted < std::chrono::milliseconds(JOB_START_WAIT_MS);
    }
    ASSERT_TRUE(calledWhileStartWaited) << "no job called the window while its start waited";
    EXPECT_TRUE(endedBeforeItsTime) << "the start waited out its time though the job had called";
  });
}

TEST(Jobs, DownloadWithoutASelectedSatelliteOnlyWarns) {
  inFreshProcess([] {
    MainWindow w(CfgKeys{{"ENABLE", "0"}});
    ASSERT_NE(w.main, nullptr);
    addTreeItem();
    w.page(PAGE_GENERATE);
    w.ui.answerMessageBox(MsgLang.selectOneSat, IDOK);
    ASSERT_TRUE(w.click(w.app.download));
    auto boxes = w.ui.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, MsgLang.warnTitle);
    EXPECT_EQ(boxes[0].owner, w.main);
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
    EXPECT_EQ(pFnData, nullptr) << "no job started";
    EXPECT_EQ(w.ui.treeRows(hTreeView).size(), 1u) << "the tree keeps its items";
  });
}

TEST(Jobs, ValuesOutsideTheirRangeStartNothingAndSaySo) {
  struct Case {
    const char *key, *value;
    int button;
    const char *says;
  } cases[] = {
      {"LIST", "7", ID_DOWNLOAD, "list type 7"},
      {"LIST", "3", ID_DOWNLOAD, "list type 3"},
      {"FILE", "45", ID_GENERATE, "output format 45"},
  };
  for (const Case &c : cases) {
    inFreshProcess([&c] {
      MainWindow w(CfgKeys{{c.key, c.value}});
      ASSERT_NE(w.main, nullptr);
      w.ui.answerMessageBox(c.says, IDOK);
      send(w.main, c.button, c.button == ID_DOWNLOAD ? w.app.download : w.app.generate);
      auto boxes = w.ui.messageBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.says;
      EXPECT_NE(boxes[0].text.find(c.says), std::string::npos) << boxes[0].text;
      EXPECT_EQ(pFnData, nullptr);
      EXPECT_FALSE(listJobRunning());
    });
  }
}

// "Generate File" writes no list without a channel, which would replace the receiver's own list
// with nothing: it says so before any dialog, for a list the editor emptied and for one of fake
// channels alone (the bouquet names of a list of bouquets as satellites).
TEST(Jobs, GenerateRefusesAListWithoutChannels) {
  inMainWindow([](MainWindow &w) {
    satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = 0;
    Report = T_Report{};
    listRecords::addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
    listRecords::addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
    listRecords::addFake(130, 1, 10, "Rai");
    T_dbChItem &ch = chDB.item[++chDB.count];
    ch = chDB.item[1];
    ch.fake = 0;
    listRecords::put(ch.chName, "Rai 1");
    listRecords::put(ch.sid, "0D49");
    listRecords::countChannels();
    // As a download leaves them: the block the previews read, the generate part and the previews
    // usable.
    T_FnPARAM block{};
    fillFnParam(&block, false, true, true);
    pFnData = &block;
    showWidget4Job(&Widget, catParam.count, favParam.count, true, cfgParam.exportTXT);
    w.listReady();

    // The editor deletes the one channel; the bouquet's fake channel stays.
    w.page(PAGE_PREVIEW);
    ASSERT_TRUE(w.click(w.app.previewSat));
    for (int round = 0; round < 3; round++)
      for (const uitest::TreeRow &row : w.ui.treeRows(hTreeView)) TreeView_Expand(hTreeView, row.item, TVE_EXPAND);
    const auto rows = w.ui.treeRows(hTreeView);
    HTREEITEM channel = nullptr;
    for (const uitest::TreeRow &row : rows)
      if (row.text.find("Rai 1") != std::string::npos) channel = row.item;
    ASSERT_TRUE(channel) << w.ui.dump();
    ASSERT_TRUE(w.ui.selectTreeItem(hTreeView, channel));
    ASSERT_TRUE(w.ui.pressDelete(hTreeView));
    ASSERT_EQ(chDB.count, 1);
    ASSERT_TRUE(w.enabled(w.app.generate));

    for (int fakes : {1, 0}) {
      SCOPED_TRACE(fakes ? "a fake channel alone" : "no record at all");
      chDB.count = fakes;
      w.page(PAGE_GENERATE);
      const size_t before = w.ui.messageBoxes().size();
      w.ui.answerMessageBox("no channel", IDOK);
      ASSERT_TRUE(w.click(w.app.generate));
      const auto boxes = w.ui.messageBoxes();
      ASSERT_EQ(boxes.size(), before + 1);
      EXPECT_EQ(boxes.back().text, "The list holds no channel: there is nothing to write.");
      EXPECT_EQ(boxes.back().caption, MsgLang.warnTitle);
      EXPECT_EQ(boxes.back().type & MB_ICONMASK, (UINT)MB_ICONWARNING);
      EXPECT_EQ(pFnData, &block) << "no job started";
      EXPECT_FALSE(listJobRunning());
      EXPECT_TRUE(w.ui.folderDialogs().empty());
      EXPECT_TRUE(w.ui.fileDialogs().empty());
    }
    // The refusal speaks the language the user chose.
    ASSERT_TRUE(w.ui.chooseMenu(w.main, LANG_MENU_FIRST + LANG_GERMAN - 1));
    w.page(PAGE_GENERATE);
    w.ui.answerMessageBox("", IDOK);
    ASSERT_TRUE(w.click(w.app.generate));
    EXPECT_EQ(w.ui.messageBoxes().back().text, langGerman.emptyListRefused);
    EXPECT_EQ(w.ui.messageBoxes().back().caption, langGerman.warnTitle);
  });
}

// "Generate File" finds a writer behind every format the page offers: a writer library left out
// of the program would leave its formats without one.
TEST(Jobs, EveryFormatHasItsWriter) {
  for (int format = 0; format < FMT_COUNT; format++) EXPECT_NE(writerOfFormat(format), nullptr) << format;
}

// A download against the test database runs on a thread of its own with a block of its own; while
// it runs no second download or writer starts; then "Generate File" starts the Enigma2 writer.
TEST(Jobs, DownloadAndWriterRunOnTheirOwnThreadsOneAtATime) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inMainWindow([](MainWindow &w) {
    ASSERT_STREQ(cfgParam.mySqlIP, env("OV_DB_HOST"));
    addTreeItem();
    SendMessage(w.app.hProgGen, PBM_SETPOS, 40, 0);
    w.page(PAGE_GENERATE);
    T_FnPARAM *firstBlock = nullptr;
    bool refused = false;
    // The job's closing box: meanwhile both buttons are pressed once more.
    w.ui.answerMessageBox("", [&](const platform::MessageBoxRequest &) {
      firstBlock = pFnData;
      refused = listJobRunning();
      send(w.main, ID_DOWNLOAD, w.app.download);
      send(w.main, ID_GENERATE, w.app.generate);
      // Nor may another configuration replace the tables the job reads.
      SendMessage(w.main, WM_COMMAND, MAKEWPARAM(ID_OPEN_CFG, 0), 0);
      return IDOK;
    });
    for (int i = 0; i < 3; i++) w.ui.answerMessageBox(std::string(MsgLang.jobRunning), IDOK);
    ASSERT_TRUE(w.click(w.app.download));
    EXPECT_NE(dwThreadId, GetCurrentThreadId());
    EXPECT_TRUE(w.ui.treeRows(hTreeView).empty()) << "the tree is cleared first";
    EXPECT_EQ(w.ui.progress(w.app.hProgGen), 0);
    expectJobBlock(pFnData, false);
    ASSERT_TRUE(w.ui.pumpUntil([] { return !listJobRunning(); }, 20000, "the download's end"));
    EXPECT_TRUE(refused);
    EXPECT_EQ(pFnData, firstBlock) << "the refused clicks made no block";
    auto boxes = w.ui.messageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].text, std::string(MsgLang.jobRunning));
    EXPECT_TRUE(w.ui.fileDialogs().empty());
    EXPECT_GT(satDB.count, 0);
    EXPECT_GT(Report.tv, 0);
    ASSERT_TRUE(w.enabled(w.app.generate)) << w.ui.dump();

    // The Enigma2 writer of the fixture's format asks for its folder; cancelled, it ends.
    w.ui.cancelFolderDialog();
    ASSERT_TRUE(w.click(w.app.generate));
    EXPECT_NE(pFnData, firstBlock);
    expectJobBlock(pFnData, false);
    ASSERT_TRUE(w.ui.pumpUntil([] { return !listJobRunning(); }, 20000, "the writer's end"));
    EXPECT_EQ(w.ui.folderDialogs().size(), 1u);
  });
}

// "Download Data" starts the download of the list type the configuration holds: the list it
// leaves shows which one ran.
TEST(Jobs, DownloadFollowsTheListType) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  // The enabled favourite groups of the seed data; bouquets of the selected satellites have
  // other ids.
  const std::set<int> favIds = {1, 2, 3, 5};
  for (int list : {LIST_BOU_AS_CH, LIST_BOU_AS_SAT, LIST_FAV_AS_SAT}) {
    SCOPED_TRACE(list);
    inFreshProcess([&] {
      MainWindow w(CfgKeys{{"LIST", std::to_string(list)}});
      ASSERT_NE(w.main, nullptr);
      w.page(PAGE_GENERATE);
      w.ui.answerMessageBox("", IDOK);
      ASSERT_TRUE(w.click(w.app.download));
      ASSERT_TRUE(w.ui.pumpUntil([] { return !listJobRunning(); }, 20000, "the download's end"));
      ASSERT_GT(chDB.count, 0) << w.ui.dump();
      const T_dbSatItem &s = satDB.item[1];
      bool groupKeys = s.satKey == s.satId * 1000 + s.grpId;
      bool byBouquet = true, byFavourite = true;
      for (int i = 1; i <= chDB.count; i++) {
        byBouquet &= chDB.item[i].fake || chDB.item[i].bouId == chDB.item[i].grpId;
        byFavourite &= favIds.count(chDB.item[i].grpId) == 1;
      }
      switch (list) {
        case LIST_BOU_AS_CH:
          EXPECT_EQ(s.satKey, s.satId);
          EXPECT_EQ(Report.satFake, 0);
          EXPECT_FALSE(byFavourite);
          break;
        case LIST_BOU_AS_SAT:
          EXPECT_TRUE(groupKeys);
          EXPECT_TRUE(byBouquet);
          EXPECT_FALSE(byFavourite);
          break;
        case LIST_FAV_AS_SAT:
          EXPECT_TRUE(groupKeys);
          EXPECT_TRUE(byFavourite);
          EXPECT_FALSE(byBouquet);
          break;
      }
    });
  }
}

// The DVB-T zone alone is a list: the check passes and the download of the list type starts.
TEST(Jobs, DvbTRecordAloneIsASelection) {
  if (!*env("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
  inFreshProcess([] {
    MainWindow w(CfgKeys{{"ENABLE", "0"}});
    ASSERT_NE(w.main, nullptr);
    w.click(w.app.satCheck[3]);
    w.page(PAGE_GENERATE);
    for (int i = 0; i < 3; i++) w.ui.answerMessageBox("", IDOK);
    ASSERT_TRUE(w.click(w.app.download));
    expectJobBlock(pFnData, false);
    ASSERT_TRUE(w.ui.pumpUntil([] { return !listJobRunning(); }, 20000, "the download's end"));
    EXPECT_EQ(w.ui.messageBoxes().size(), 1u) << "only the job's own closing box";
    EXPECT_NE(w.ui.messageBoxes()[0].text, MsgLang.selectOneSat);
  });
}

TEST(Jobs, UploadRunsOnItsThreadAndGivesItsButtonBack) {
  inFreshProcess([] {
    FtpServerProcess server;
    ASSERT_GT(server.port, 0);
    fs::create_directories(server.path("/etc/enigma2"));
    setenv("OV_FTP_PORT", std::to_string(server.port).c_str(), 1);
    setenv("OV_TELNET_PORT", "1", 1);  // no telnet peer: the reload fails, the upload stands
    setenv("OV_TELNET_TIMEOUT", "1", 1);
    MainWindow w;
    ASSERT_NE(w.main, nullptr);
    prepareUpload(w, FtpServerProcess::user, FtpServerProcess::password);
    ASSERT_TRUE(w.enabled(w.app.ftpPut));
    w.ui.answerMessageBox("", IDNO);
    ASSERT_TRUE(w.click(w.app.ftpPut));
    EXPECT_NE(dwThreadId, GetCurrentThreadId());
    expectJobBlock(pFnData, false);
    EXPECT_FALSE(listJobRunning()) << "a transfer is no list job";
    ASSERT_TRUE(w.ui.pumpUntil([&] { return w.enabled(w.app.ftpPut); },
                               20000, "the upload's end"));
    EXPECT_EQ(server.read("/etc/enigma2/lamedb"), "the list");
  });
}

// The upload's button belongs to the upload until it ends: a writer that hands over its folder
// meanwhile, a folder typed on the page and a click that reaches the handler all the same start
// no second upload of the same files.
TEST(Jobs, UploadButtonStaysWithItsUploadUntilItEnds) {
  inFreshProcess([] {
    RogueFtpServer receiver(RogueFtpServer::Mode::SlowStore);
    setenv("OV_FTP_PORT", std::to_string(receiver.port).c_str(), 1);
    setenv("OV_TELNET_PORT", "1", 1);  // no telnet peer: the reload fails at once
    MainWindow w;
    ASSERT_NE(w.main, nullptr);
    const fs::path folder = prepareUpload(w, "root", "");
    w.ui.answerMessageBox("not reloaded", IDOK);
    ASSERT_TRUE(w.click(w.app.ftpPut));
    auto storing = [&] {
      for (const std::string &c : receiver.commands())
        if (c.rfind("STOR ", 0) == 0) return true;
      return false;
    };
    ASSERT_TRUE(w.ui.pumpUntil(storing, 10000, "the store"));

    const WriterForm form{.destination = Folder{.prefix = "KelvaroE2", .handOver = true}};
    WriterRun writer(form, pFnData);
    writer.folder = folder.string();
    handOverFolder(writer);
    EXPECT_FALSE(w.enabled(w.app.ftpPut)) << "enabled by a writer's hand-over";
    w.typeInto(w.app.settingsDir, folder.string());
    EXPECT_FALSE(w.enabled(w.app.ftpPut)) << "enabled by a folder typed";
    send(w.main, ID_FTP_PUT, w.app.ftpPut);

    ASSERT_TRUE(w.ui.pumpUntil([&] { return !w.ui.messageBoxes().empty(); }, 20000, "the upload's end"));
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
    EXPECT_EQ(receiver.sessions(), 1) << "a second upload ran";
    EXPECT_EQ(receiver.file("/etc/enigma2/lamedb"), "the list");
  });
}

// An upload gives its button back once its files are sent, before the receiver is reloaded or
// the reboot is asked, and a second upload may start then. The first one's end leaves the button
// with the second.
TEST(Jobs, FirstUploadsEndLeavesTheButtonWithTheSecond) {
  inFreshProcess([] {
    RogueFtpServer receiver(RogueFtpServer::Mode::SlowStore);
    setenv("OV_FTP_PORT", std::to_string(receiver.port).c_str(), 1);
    setenv("OV_TELNET_PORT", "1", 1);  // no telnet peer: the second upload's reload fails at once
    MainWindow w;
    ASSERT_NE(w.main, nullptr);
    const fs::path folder = prepareUpload(w, "root", "");
    // Five stores answered late: the second upload outlasts the first one's pause before its
    // question.
    for (const char *name : {"bouquets.tv", "bouquets.radio", "blacklist", "userbouquet.dbe00.tv"})
      std::ofstream(folder / name) << name;
    auto stores = [&] {
      int n = 0;
      for (const std::string &c : receiver.commands()) n += c.rfind("STOR ", 0) == 0;
      return n;
    };
    int firstStores = 0;
    std::atomic<bool> asked{false};
    w.ui.answerMessageBox("Do you want to reboot the STB", [&](const platform::MessageBoxRequest &) {
      asked = true;
      // Once the second upload stores (its busy cursor set before), only the first upload's last
      // step after this answer puts the arrow back: the mark of its end.
      w.ui.pumpUntil([&] { return stores() > firstStores; }, 10000, "the second upload's first store");
      SetClassLongPtr(w.main, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_WAIT)));
      return IDNO;
    });
    w.ui.answerMessageBox("not reloaded", IDOK);

    std::ofstream(folder / "DVBS.dat") << "DVBS.dat";
    w.typeInto(w.app.path, "/DISK2/");  // one file only: the first upload goes to its question soon
    ASSERT_TRUE(w.click(w.app.ftpPut));
    ASSERT_TRUE(w.ui.pumpUntil([&] { return w.enabled(w.app.ftpPut); }, 10000, "the first upload's files"));
    firstStores = stores();
    w.typeInto(w.app.path, "/etc/enigma2/");
    ASSERT_TRUE(w.click(w.app.ftpPut));
    ASSERT_TRUE(w.ui.pumpUntil([&] { return asked.load(); }, 10000, "the first upload's question"));
    const LONG_PTR arrow = reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_ARROW));
    ASSERT_TRUE(w.ui.pumpUntil([&] { return LONG_PTR(GetClassLongPtr(w.main, GCLP_HCURSOR)) == arrow; }, 10000,
                               "the first upload's end"));

    auto quits = [&] {
      int n = 0;
      for (const std::string &c : receiver.commands()) n += c == "QUIT";
      return n;
    };
    ASSERT_EQ(quits(), 1) << "the second upload ended already";
    EXPECT_FALSE(w.enabled(w.app.ftpPut)) << "enabled while the second upload runs";
    send(w.main, ID_FTP_PUT, w.app.ftpPut);
    ASSERT_TRUE(w.ui.pumpUntil([&] { return w.ui.messageBoxes().size() == 2; }, 20000, "the second upload's end"));
    EXPECT_TRUE(w.enabled(w.app.ftpPut));
    EXPECT_EQ(receiver.sessions(), 2) << "a third upload ran";
    EXPECT_EQ(receiver.file("/etc/enigma2/blacklist"), "blacklist");
  });
}
