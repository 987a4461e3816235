// How loading and saving fail: an error box, and nothing of the user's files lost.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cfgFileTestUtil.h"
#include "core/cfgFile.h"
#include "core/lang.h"
#include "core/ovcFile.h"
#include "platform/host.h"

using namespace cfgtest;

namespace {

class BoxRecorder : public platform::Host {
 public:
  std::vector<platform::MessageBoxRequest> boxes;
  int messageBox(const platform::MessageBoxRequest &r) override {
    boxes.push_back(r);
    return IDOK;
  }
  platform::PathAnswer fileDialog(const platform::FileDialogRequest &) override { return {}; }
  platform::PathAnswer folderDialog(const platform::FolderDialogRequest &) override { return {}; }
  void shellOpen(const platform::ShellRequest &) override {}
};

class CfgFileFailure : public ::testing::Test {
 protected:
  TempDir dir;
  BoxRecorder recorder;
  std::unique_ptr<Tables> t = newTables();
  LangStruct lang{};
  T_Widget widget{};
  T_FnPARAM p{};
  std::string cfgPath = dir.file(DEFAULT_CFG_NAME);

  void SetUp() override {
    platform::setHost(&recorder);
    std::strcpy(lang.cfgOpenErr, "Unable to open config file.");
    std::strcpy(lang.appError, "Application Error!");
    t->sat.count = 1;
    t->sat.item[1].satId = 130;
    p.cfgParam = &t->cfg, p.satParam = &t->sat, p.dttParam = &t->dtt;
    p.bouEParam = &t->bouE, p.favEParam = &t->favE, p.MsgLang = &lang, p.Widget = &widget;
  }
  void TearDown() override { platform::setHost(nullptr); }

  bool save(std::string path) {
    p.cfgFile = path.data();
    return saveCfg(&p);
  }
  bool load() {
    return loadCfg(cfgPath.data(), const_cast<char *>(dir.path().c_str()), &t->cfg, &t->sat,
                   &t->dtt, &t->bouI, &t->bouE, &t->cat, &t->fav, &t->favE, &t->nat);
  }
  void expectOneBox(const char *text, const char *caption) {
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, text);
    EXPECT_EQ(recorder.boxes[0].caption, caption);
    EXPECT_EQ(recorder.boxes[0].owner, nullptr);
    EXPECT_EQ(recorder.boxes[0].type & MB_ICONERROR, MB_ICONERROR);
  }
  size_t filesInDir() {
    size_t n = 0;
    for (auto &e : std::filesystem::directory_iterator(dir.path())) n += e.exists();
    return n;
  }
};

}  // namespace

TEST_F(CfgFileFailure, AFailedWriteKeepsTheOldFileAndLeavesNoScratch) {
  // A name that fits, but leaves no room for the name of the scratch file beside it.
  std::string path = dir.file(std::string(250, 'a') + ".cfg");
  writeAll(path, "old content");
  EXPECT_FALSE(save(path));
  EXPECT_EQ(readFile(path), "old content");
  EXPECT_EQ(filesInDir(), 1u);
  expectOneBox("Unable to open config file.", "Application Error!");
}

TEST_F(CfgFileFailure, AWriteCutShortKeepsTheOldFileWhole) {
  writeAll(cfgPath, "old content");
  // Writes past 100 bytes fail, as on a full disk.
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 100;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  bool saved = save(cfgPath);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(readFile(cfgPath), "old content");
  EXPECT_EQ(filesInDir(), 1u);
  expectOneBox("Unable to open config file.", "Application Error!");
}

TEST_F(CfgFileFailure, SavingOverAFolderOrIntoAMissingFolderFails) {
  std::filesystem::create_directory(cfgPath);
  writeAll(cfgPath + "/inside", "x");
  EXPECT_FALSE(save(cfgPath));
  EXPECT_EQ(readFile(cfgPath + "/inside"), "x");
  EXPECT_EQ(filesInDir(), 1u);
  EXPECT_FALSE(save(dir.file("missing/Default.cfg")));
  EXPECT_EQ(recorder.boxes.size(), 2u);
}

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

// A file that holds the receiver's password is the user's alone, whatever it was before.
TEST_F(CfgFileFailure, ASaveWithAPasswordMakesTheFileTheUsersAlone) {
  for (mode_t before : {0644, 0640, 0600}) {
    writeAll(cfgPath, "old content");
    chmod(cfgPath.c_str(), before);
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
  enum Kind { MISSING, REGULAR, FOLDER, FIFO };
  struct Case {
    Kind ovc, cfg;
    const char *named;
  };
  for (Case c : {Case{MISSING, REGULAR, OVC_FILE_NAME}, Case{REGULAR, MISSING, DEFAULT_CFG_NAME},
                 Case{REGULAR, FOLDER, DEFAULT_CFG_NAME}, Case{FIFO, REGULAR, OVC_FILE_NAME},
                 Case{REGULAR, FIFO, DEFAULT_CFG_NAME}}) {
    auto make = [](const std::string &path, Kind kind, const char *content) {
      std::filesystem::remove_all(path);
      if (kind == REGULAR) writeAll(path, content);
      if (kind == FOLDER) std::filesystem::create_directory(path);
      if (kind == FIFO) mkfifo(path.c_str(), 0600);
    };
    make(dir.file(OVC_FILE_NAME), c.ovc, "[CAT]\r\n0#Unknown#\r\n[/CAT]\r\n");
    make(cfgPath, c.cfg, "LANG=2\r\n");
    recorder.boxes.clear();
    t->sat.count = t->cat.count = 5;
    EXPECT_FALSE(load());
    expectOneBox(("Unable to open configuration file.\nFile: " + std::string(c.named) +
                  "\nFolder: " + dir.path())
                     .c_str(),
                 "Application Error");
    EXPECT_EQ(t->sat.count, 0);
    EXPECT_EQ(t->cat.count, 0);
  }
}
