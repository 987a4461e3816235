// How loading and saving fail: an error box, and nothing of the user's files lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <filesystem>
#include <string>
#include <vector>

#include "cfgFileTestUtil.h"
#include "core/cfgFile.h"
#include "core/lang.h"
#include "core/ovcFile.h"
#include "core/shownPath.h"
#include "platform/host.h"
#include "tests/fileSizeLimit.h"

using namespace cfgtest;

namespace {

// Stands in for the platform host. Each message box request is kept in the order it was shown and
// answered with IDOK, so a test can count the boxes and check each one's text, caption, owner and
// icon. The dialogs return empty answers and shellOpen returns 0.
class BoxRecorder : public platform::Host {
 public:
  // Every box request in the order it was made. A test that loads twice clears this between the
  // runs so that only the second run's boxes are checked.
  std::vector<platform::MessageBoxRequest> boxes;
  int messageBox(const platform::MessageBoxRequest &r) override {
    boxes.push_back(r);
    return IDOK;
  }
  platform::PathAnswer fileDialog(const platform::FileDialogRequest &) override { return {}; }
  platform::PathAnswer folderDialog(const platform::FolderDialogRequest &) override { return {}; }
  int shellOpen(const platform::ShellRequest &) override { return 0; }
};

// Each test gets a scratch folder, this recorder installed as the host and one zeroed table set.
// SetUp gives the tables one satellite with id 130, so a successful save writes SATID=130 into the
// file.
class CfgFileFailure : public ::testing::Test {
 protected:
  TempDir dir;
  BoxRecorder recorder;
  std::unique_ptr<Tables> t = newTables();
  LangStruct lang{};
  T_Widget widget{};
  T_FnPARAM p{};
  // This relies on dir being declared above it. Members are built in declaration order, so the
  // folder exists before its path is taken here.
  std::string cfgPath = dir.file(DEFAULT_CFG_NAME);

  void SetUp() override {
    // The recorder stays installed for the whole test. TearDown sets the host back to nullptr so
    // that no box shown later reaches a fixture that has been destroyed.
    platform::setHost(&recorder);
    // The save box takes its first line from cfgOpenErr and its caption from appError, which is
    // why saveFailure and expectOneBox hold these exact texts.
    std::strcpy(lang.cfgOpenErr, "Unable to open config file.");
    std::strcpy(lang.appError, "Application Error!");
    // Satellite records are used from index 1, so a count of 1 means that item[1] is the only
    // record written.
    t->sat.count = 1;
    t->sat.item[1].satId = 130;
    // These pointers are what saveCfg reads. load does not use p: it passes the same tables to
    // loadCfg directly.
    p.cfgParam = &t->cfg, p.satParam = &t->sat, p.dttParam = &t->dtt;
    p.bouEParam = &t->bouE, p.favEParam = &t->favE, p.MsgLang = &lang, p.Widget = &widget;
  }
  void TearDown() override { platform::setHost(nullptr); }

  bool save(std::string path) {
    p.cfgFile = path.data();
    return saveCfg(&p);
  }
  bool load() {
    // The second argument is dir, the folder where the tests write the ovc file beside the
    // configuration. The const_cast is needed because loadCfg takes a non-const char pointer.
    return loadCfg(cfgPath.data(), const_cast<char *>(dir.path().c_str()), &t->cfg, &t->sat,
                   &t->dtt, &t->bouI, &t->bouE, &t->cat, &t->fav, &t->favE, &t->nat);
  }
  // The box of a save that failed: the fixed first line, the file, why.
  static std::string saveFailure(const std::string &path, const std::string &why) {
    // The lines are joined with CRLF. For a missing folder the text is the fixed line, then the
    // shown path, then the strerror text for ENOENT followed by a full stop.
    return "Unable to open config file.\r\n" + shownPath(path) + "\r\n" + why;
  }
  // Turns an errno value into its strerror text and adds the full stop that the save box puts
  // after the reason.
  static std::string saveFailure(const std::string &path, int error) {
    return saveFailure(path, std::string(std::strerror(error)) + ".");
  }
  // If the count is wrong, the ASSERT returns from this helper only. The calling test keeps
  // running, and the failure is still recorded.
  void expectOneBox(const std::string &text, const char *caption) {
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, text);
    EXPECT_EQ(recorder.boxes[0].caption, caption);
    EXPECT_EQ(recorder.boxes[0].owner, nullptr);
    // Masking checks only that the error icon bits are set, whatever other type flags the box
    // carries.
    EXPECT_EQ(recorder.boxes[0].type & MB_ICONERROR, MB_ICONERROR);
  }
  // Counts entries of any kind, folders included. exists() follows links, so a link whose target
  // is gone is not counted.
  size_t filesInDir() {
    size_t n = 0;
    for (auto &e : std::filesystem::directory_iterator(dir.path())) n += e.exists();
    return n;
  }
};

}  // namespace

// The name is 254 characters long, so the file itself can be created. The test expects the save to
// fail with ENAMETOOLONG, before anything touches the old content.
TEST_F(CfgFileFailure, AFailedWriteKeepsTheOldFileAndLeavesNoScratch) {
  // A name that fits, but leaves no room for the name of the scratch file beside it.
  std::string path = dir.file(std::string(250, 'a') + ".cfg");
  writeAll(path, "old content");
  EXPECT_FALSE(save(path));
  EXPECT_EQ(readFile(path), "old content");
  // A count of one means that no scratch file is left behind next to the kept file.
  EXPECT_EQ(filesInDir(), 1u);
  expectOneBox(saveFailure(path, ENAMETOOLONG), "Application Error!");
}

// The size limit is scoped in braces, so it is lifted before readFile and the box check run. Only
// the save writes under it, and the expected reason is EFBIG.
TEST_F(CfgFileFailure, AWriteCutShortKeepsTheOldFileWhole) {
  writeAll(cfgPath, "old content");
  bool saved;
  {
    const FileSizeLimit fullDisk(100);
    saved = save(cfgPath);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(readFile(cfgPath), "old content");
  EXPECT_EQ(filesInDir(), 1u);
  expectOneBox(saveFailure(cfgPath, EFBIG), "Application Error!");
}

// There are two separate failures, each with its own box in order. Saving onto a folder gives
// EISDIR and leaves the folder and its file alone. Saving into a folder that does not exist gives
// ENOENT.
TEST_F(CfgFileFailure, SavingOverAFolderOrIntoAMissingFolderFails) {
  std::filesystem::create_directory(cfgPath);
  writeAll(cfgPath + "/inside", "x");
  EXPECT_FALSE(save(cfgPath));
  EXPECT_EQ(readFile(cfgPath + "/inside"), "x");
  // The one entry counted here is the folder itself.
  EXPECT_EQ(filesInDir(), 1u);
  EXPECT_FALSE(save(dir.file("missing/Default.cfg")));
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].text, saveFailure(cfgPath, EISDIR));
  EXPECT_EQ(recorder.boxes[1].text, saveFailure(dir.file("missing/Default.cfg"), ENOENT));
}

// A configuration kept elsewhere and linked in stays a link: the file it leads to is replaced, in
// its own folder. A link that leads to nothing is refused, named, and left as it is.
TEST_F(CfgFileFailure, ASaveThroughALinkReplacesTheFileItLeadsTo) {
  // The save fills %s with the shown path of the link's target, as the box text expected at the
  // end of the test spells out.
  std::strcpy(lang.linkToNothing, "It is a link to %s, which does not exist.");
  TempDir elsewhere;
  const std::string target = elsewhere.file("kept.cfg");
  writeAll(target, "old content");
  // The target starts at 0640. After the save the target must still have that mode, while the link
  // itself stays a link to the same place.
  chmod(target.c_str(), 0640);
  ASSERT_EQ(symlink(target.c_str(), cfgPath.c_str()), 0);
  ASSERT_TRUE(save(cfgPath));
  EXPECT_TRUE(std::filesystem::is_symlink(cfgPath));
  EXPECT_EQ(std::filesystem::read_symlink(cfgPath), target);
  EXPECT_NE(readFile(target).find("SATID=130\r\n"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Neither folder may hold a scratch file after the replacement, and the link's own folder holds
  // only the link.
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{DEFAULT_CFG_NAME});
  EXPECT_EQ(namesIn(elsewhere.path()), std::set<std::string>{"kept.cfg"});
  EXPECT_TRUE(recorder.boxes.empty());

  // Once the target is removed, the save must fail. The link is kept as it was, and nothing is
  // created at the place it leads to.
  ASSERT_EQ(unlink(target.c_str()), 0);
  EXPECT_FALSE(save(cfgPath));
  EXPECT_EQ(std::filesystem::read_symlink(cfgPath), target);
  EXPECT_TRUE(namesIn(elsewhere.path()).empty());
  expectOneBox(saveFailure(cfgPath, "It is a link to " + shownPath(target) + ", which does not exist."),
               "Application Error!");
}

// Replacing the file keeps its 0640 mode and its name, and leaves no extra entry in the folder.
TEST_F(CfgFileFailure, ASaveReplacesTheFileAndKeepsItsPermissions) {
  writeAll(cfgPath, "old content");
  chmod(cfgPath.c_str(), 0640);
  ASSERT_TRUE(save(cfgPath));
  struct stat st;
  ASSERT_EQ(stat(cfgPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_NE(readFile(cfgPath).find("SATID=130\r\n"), std::string::npos);
  EXPECT_EQ(filesInDir(), 1u);
  EXPECT_TRUE(recorder.boxes.empty());
}

// A wait outside its range is refused, and the load names it with its range and the default
// that stands, in the same box.
TEST_F(CfgFileFailure, WaitsOutsideTheirRangeAreToldAtLoad) {
  // Settings.ini is written by relative name, so the working folder must be dir for the load to
  // find it. The matching OV_ variables are cleared so that the waits come only from the file.
  InDir in(dir.path());
  ClearedEnv env{"OV_DB_CONNECT_TIMEOUT", "OV_DB_READ_TIMEOUT", "OV_DB_DOWNLOAD_TIMEOUT", "OV_TELNET_TIMEOUT",
                 "OV_FTP_FILE_TIMEOUT"};
  // Three values are out of range: -1 and 0 are below the lowest allowed value of 1, and 2147484
  // is above 120. FTP_FILE_TIMEOUT=60 does not appear in the box, so 60 is taken as in range.
  writeAll("Settings.ini", "DB_CONNECT_TIMEOUT=-1\nDB_READ_TIMEOUT=0\nTELNET_TIMEOUT=2147484\nFTP_FILE_TIMEOUT=60\n");
  writeAll(dir.file(OVC_FILE_NAME), "[NAT]\r\n[/NAT]\r\n");
  writeAll(cfgPath, "LANG=2\r\n");
  ASSERT_TRUE(load());
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text,
            "These waits are outside their range and were not used:\n"
            "DB_CONNECT_TIMEOUT=-1 (1 to 120 s; the default 5 s is used)\n"
            "DB_READ_TIMEOUT=0 (1 to 600 s; the default 10 s is used)\n"
            "TELNET_TIMEOUT=2147484 (1 to 120 s; the default 3 s is used)");
  // Range notices use a warning caption and icon, unlike the error boxes of a failed save or load.
  EXPECT_EQ(recorder.boxes[0].caption, "Application Warning");
  EXPECT_EQ(recorder.boxes[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

// An over-long setting is refused, not cut, and records past a table's capacity are dropped:
// one box at the load says which keys and which blocks, and to what capacity. A load with
// nothing of the kind shows none.
TEST_F(CfgFileFailure, RefusedValuesAndCutBlocksAreToldInOneBoxAtLoad) {
  // The password comes from the environment with 60 characters, more than its limit of 49.
  // FORUM_URL1 is over 2000 characters, against a limit of 149. PWD has 40 characters, against 31.
  // The blocks also overflow: 61 satellites where 60 fit, 48 FAVI lines where 47 fit and 45 CAT
  // lines where 40 fit.
  InDir in(dir.path());
  ClearedEnv env{"OV_DB_HOST", "OV_DB_USER", "OV_DB_PASSWORD", "OV_DB_NAME", "OV_FORUM_URL1", "OV_FORUM_URL2"};
  setenv("OV_DB_PASSWORD", std::string(60, 'p').c_str(), 1);
  writeAll("Settings.ini", "DB_USER=ov\nFORUM_URL1=http://" + std::string(2000, 'x') + "\n");
  std::string ovc = "[CAT]\r\n";
  for (int i = 0; i < 45; i++) ovc += std::to_string(i) + "#c#\r\n";
  ovc += "[/CAT]\r\n[NAT]\r\n[/NAT]\r\n";
  writeAll(dir.file(OVC_FILE_NAME), ovc);
  std::string cfg = "LANG=2\r\nPWD=" + std::string(40, 'w') + "\r\n<SATS>\r\n";
  for (int i = 1; i <= 61; i++) cfg += "[SAT]\r\nSATID=" + std::to_string(i) + "\r\n[/SAT]\r\n";
  cfg += "</SATS>\r\n[FAVI]\r\n";
  for (int i = 1; i <= 48; i++) cfg += std::to_string(i) + "#g#\r\n";
  cfg += "[/FAVI]\r\n[BOUI]\r\n[/BOUI]\r\n";
  writeAll(cfgPath, cfg);
  // Starting from "old" shows that a refused value leaves the field empty rather than keeping what
  // it held before.
  std::strcpy(t->cfg.mySqlPwd, "old");

  ASSERT_TRUE(load());
  EXPECT_STREQ(t->cfg.mySqlPwd, "");
  EXPECT_STREQ(t->cfg.mySqlUsr, "ov");
  EXPECT_STREQ(t->cfg.forumUrl1, "");
  EXPECT_STREQ(t->cfg.pwd, "");
  EXPECT_EQ(t->sat.count, SAT_LIMIT);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  // The long values are listed first, then a blank line, then the blocks. Blocks from the
  // configuration are named with the shown path of the file, while the ovc block carries only its
  // bare file name.
  EXPECT_EQ(recorder.boxes[0].text,
            "These settings are longer than the program can hold and were not used:\n"
            "DB_PASSWORD (at most 49 characters)\n"
            "FORUM_URL1 (at most 149 characters)\n"
            "PWD (at most 31 characters)\n\n"
            "These blocks hold more records than the program can hold; only the first were read, "
            "and saving the configuration drops the others:\n"
            "<SATS> of " + shownPath("Default.cfg") + " (60 records)\n"
            "[FAVI] of " + shownPath("Default.cfg") + " (47 records)\n"
            "[CAT] of OVconfig.ovc (40 records)");
  EXPECT_EQ(recorder.boxes[0].caption, "Application Warning");
  EXPECT_EQ(recorder.boxes[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);

  // Within every limit: a value of full length, and full blocks.
  setenv("OV_DB_PASSWORD", std::string(49, 'p').c_str(), 1);
  writeAll("Settings.ini", "");
  writeAll(dir.file(OVC_FILE_NAME), "[NAT]\r\n[/NAT]\r\n");
  cfg = "PWD=" + std::string(31, 'w') + "\r\n<SATS>\r\n";
  for (int i = 1; i <= 60; i++) cfg += "[SAT]\r\nSATID=" + std::to_string(i) + "\r\n[/SAT]\r\n";
  writeAll(cfgPath, cfg + "</SATS>\r\n");
  // The boxes from the first load are cleared so that the empty check below sees only the second
  // load.
  recorder.boxes.clear();
  ASSERT_TRUE(load());
  EXPECT_EQ(std::string(t->cfg.mySqlPwd), std::string(49, 'p'));
  EXPECT_EQ(std::string(t->cfg.pwd), std::string(31, 'w'));
  EXPECT_TRUE(recorder.boxes.empty());
}

// A file that holds the receiver's password is the user's alone, whatever it was before.
TEST_F(CfgFileFailure, ASaveWithAPasswordMakesTheFileTheUsersAlone) {
  // Each starting mode must end at 0600. std::oct prints the starting mode in octal when the check
  // fails.
  for (mode_t before : {0644, 0640, 0600}) {
    writeAll(cfgPath, "old content");
    chmod(cfgPath.c_str(), before);
    // A non-empty receiver password is what makes the save narrow the file's mode to 0600.
    std::strcpy(t->cfg.pwd, "quiltfen");
    ASSERT_TRUE(save(cfgPath));
    struct stat st;
    ASSERT_EQ(stat(cfgPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << before;
    EXPECT_NE(readFile(cfgPath).find("PWD=quiltfen\r\n"), std::string::npos);
  }
  EXPECT_TRUE(recorder.boxes.empty());
}

// The box names the file that could not be read and its folder. A FIFO counts as unreadable and
// never holds the load waiting for a writer.
TEST_F(CfgFileFailure, LoadFailsWithTheEnglishBoxNamingTheFile) {
  // Kind says how each of the two files is made, and named says which file the box must name.
  // Across the five cases one file is missing, a folder or a FIFO while the other is regular.
  enum Kind { MISSING, REGULAR, FOLDER, FIFO };
  struct Case {
    Kind ovc, cfg;
    const char *named;
  };
  for (Case c : {Case{MISSING, REGULAR, OVC_FILE_NAME}, Case{REGULAR, MISSING, DEFAULT_CFG_NAME},
                 Case{REGULAR, FOLDER, DEFAULT_CFG_NAME}, Case{FIFO, REGULAR, OVC_FILE_NAME},
                 Case{REGULAR, FIFO, DEFAULT_CFG_NAME}}) {
    // The same paths are reused in every case, so anything left by the previous case is removed
    // before the new kind is made.
    auto make = [](const std::string &path, Kind kind, const char *content) {
      std::filesystem::remove_all(path);
      if (kind == REGULAR) writeAll(path, content);
      if (kind == FOLDER) std::filesystem::create_directory(path);
      // The FIFO is given no writer. The load must still return, and it must fail.
      if (kind == FIFO) mkfifo(path.c_str(), 0600);
    };
    make(dir.file(OVC_FILE_NAME), c.ovc, "[CAT]\r\n0#Unknown#\r\n[/CAT]\r\n");
    make(cfgPath, c.cfg, "LANG=2\r\n");
    recorder.boxes.clear();
    // Both counts are set to 5 so that the test can see a failed load reset them to 0.
    t->sat.count = t->cat.count = 5;
    EXPECT_FALSE(load());
    // loadCfg is given no language table, so this text is fixed English. Its lines are split by LF
    // only, and its caption has no exclamation mark, unlike the save box.
    expectOneBox(("Unable to open configuration file.\nFile: " + shownPath(c.named) +
                  "\nFolder: " + shownPath(dir.path()))
                     .c_str(),
                 "Application Error");
    EXPECT_EQ(t->sat.count, 0);
    EXPECT_EQ(t->cat.count, 0);
  }
}
