#include "tests/platform/rogue_ftp_server.h"
#include "tests/transfer/receiver_fixture.h"
#include "core/shownPath.h"
#include "transfer/AggiornaCfg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string pluginFolder = "/usr/lib/enigma2/python/Plugins/Extensions/OVE2Plugin/";

class AggiornaCfgTest : public ReceiverJobTest {
protected:
  void SetUp() override {
    ReceiverJobTest::SetUp();
    for (const char *sub : {"start", "now", "user"}) fs::create_directory(local + "/" + sub);
    // The folder the program started in, and the one that is current when "Send" is pressed.
    write("start/OVconfig.ovc", "[CAT]\r\n0#Unknown#\r\n[/CAT]\r\n");
    write("now/OVconfig.ovc", "another folder's copy");
    write("user/My.cfg", "LANG=2\r\nPVER=2.1\r\n");
    std::snprintf(cfgFile, sizeof cfgFile, "%s/user/My.cfg", local.c_str());
    ui.param.cfgFile = cfgFile;
    startFolder = local + "/start";
    previous = fs::current_path();
    fs::current_path(local + "/now");
  }
  void TearDown() override {
    fs::current_path(previous);
    ReceiverJobTest::TearDown();
  }

  void write(const std::string &file, const std::string &bytes) { std::ofstream(local + "/" + file, std::ios::binary) << bytes; }
  std::string read(const std::string &file) {
    std::ifstream in(local + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The receiver with the plug-in's old files and a list file beside them.
  void startReceiver() {
    startServer();
    server->write(pluginFolder + "OVconfig.ovc", "old ovc");
    server->write(pluginFolder + "OVE2Plugin.cfg", "old cfg");
    server->write("/etc/enigma2/lamedb", "list");
  }
  // The job as the handler starts it, with the folder the program started in.
  DWORD run() {
    return ui.run([](LPVOID p) { return AggiornaCfg(p, startFolder.c_str()); });
  }

  static std::string startFolder;
  fs::path previous;
  char cfgFile[288];
};

std::string AggiornaCfgTest::startFolder;

TEST_F(AggiornaCfgTest, BothFilesReachThePluginFolderFromTheStartFolder) {
  startReceiver();
  std::strcpy(ui.cfg.path, "/var/tuxbox/config/enigma/"); // not looked at
  ui.driver.answerMessageBox("File transfer completed.", IDOK);

  EXPECT_EQ(run(), 0u) << ui.log();

  EXPECT_EQ(receiverFiles(), (std::map<std::string, std::string>{{pluginFolder + "OVconfig.ovc", read("start/OVconfig.ovc")},
                                                                 {pluginFolder + "OVE2Plugin.cfg", read("user/My.cfg")},
                                                                 {"/etc/enigma2/lamedb", "list"}}));
  std::string log = ui.log();
  EXPECT_EQ(log.rfind("FTP Manager V1.0 by Kelvaro TEAM \r\nConnecting...\r\n==>  220 ", 0), 0u) << log;
  // Each file arrives under its temporary name and takes the old one's place by a rename.
  for (const std::string name : {"OVconfig.ovc", "OVE2Plugin.cfg"}) {
    const std::string temporary = pluginFolder + "." + name + ".part";
    EXPECT_NE(log.find("\r\n<==  STOR " + temporary + " \r\n"), std::string::npos) << name;
    EXPECT_NE(log.find("\r\n<==  RNFR " + temporary + " \r\n==>  350 "), std::string::npos) << name;
    EXPECT_NE(log.find("\r\n<==  RNTO " + pluginFolder + name + " \r\n==>  250 "), std::string::npos) << name;
  }
  EXPECT_EQ(log.find("<==  DELE " + pluginFolder + "O"), std::string::npos) << "only temporary names are deleted\n" << log;
  EXPECT_NE(log.find("\r\nFTP:  " + local + "/start/OVconfig.ovc " + pluginFolder + ".OVconfig.ovc.part\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\r\n<==  QUIT \r\n==>  221 Goodbye. \r\n\r\n  File Transfer completed! "), std::string::npos) << log;
  expectNoPasswordInLog();
  expectCompletion();
  expectButtonBackAndArrow(ui.widget.hSendCfg);
}

// A file that cannot be sent is found before anything on the receiver changes.
TEST_F(AggiornaCfgTest, MissingConfigurationFileFailsAndThePluginKeepsItsFiles) {
  startReceiver();
  struct Case {
    const char *remove;
    const char *named;
  } cases[] = {{"start/OVconfig.ovc", "/start/OVconfig.ovc"}, {"user/My.cfg", "/user/My.cfg"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.remove);
    const std::string keep = read(c.remove);
    fs::remove(local + "/" + c.remove);
    EnableWindow(ui.widget.hSendCfg, FALSE);
    ui.driver.answerMessageBox("File transfer failed.", IDOK);

    EXPECT_EQ(run(), 1u);
    expectFailure("readdir() failure; terminating", shownPath(local + c.named) + ": No such file or directory");
    EXPECT_EQ(ui.log().find("DELE"), std::string::npos) << ui.log();
    EXPECT_EQ(server->read(pluginFolder + "OVconfig.ovc"), "old ovc");
    EXPECT_EQ(server->read(pluginFolder + "OVE2Plugin.cfg"), "old cfg");
    expectButtonBackAndArrow(ui.widget.hSendCfg);
    write(c.remove, keep);
  }
}

// A receiver that goes away in the middle of the second file: neither file was renamed yet, so
// the plug-in keeps its whole old configuration.
TEST_F(AggiornaCfgTest, ServerGoneMidStoreLeavesTheOldConfigurationWhole) {
  ScopedEnv kill("OV_FTP_KILL_IN_STORE", "2");
  startReceiver();
  write("user/My.cfg", std::string(4 << 20, 'n'));
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(run(), 1u);
  EXPECT_EQ(server->read(pluginFolder + "OVconfig.ovc"), "old ovc");
  EXPECT_EQ(server->read(pluginFolder + "OVE2Plugin.cfg"), "old cfg");
  expectButtonBackAndArrow(ui.widget.hSendCfg);
}

// The receiver renames the first file and hangs up without a reply: the box says that the
// configuration may be mixed and names both files.
TEST_F(AggiornaCfgTest, DropAfterTheFirstRenameSaysTheConfigurationMayBeMixed) {
  RogueFtpServer rogue(RogueFtpServer::Mode::Normal, 20000, {.dropAtRename = 1});
  ::setenv("OV_FTP_PORT", std::to_string(rogue.port).c_str(), 1);
  rogue.putFile(pluginFolder + "OVconfig.ovc", "old ovc");
  rogue.putFile(pluginFolder + "OVE2Plugin.cfg", "old cfg");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(run(), 1u);
  expectFailure("Upload failure; terminating",
                "no reply from the server (connection closed)\r\n"
                "Files on the receiver were replaced already: the plug-in's configuration may be mixed.\r\n"
                "Old or new (the connection ended while it was renamed): " + pluginFolder + "OVconfig.ovc\r\n"
                "Still old on the receiver: " + pluginFolder + "OVE2Plugin.cfg");
  EXPECT_EQ(rogue.file(pluginFolder + "OVconfig.ovc"), read("start/OVconfig.ovc"));
  EXPECT_EQ(rogue.file(pluginFolder + "OVE2Plugin.cfg"), "old cfg");
  expectButtonBackAndArrow(ui.widget.hSendCfg);
}

TEST_F(AggiornaCfgTest, RefusedLoginAndMissingPluginFolderFailWithTheirReasons) {
  startServer();
  server->write("/etc/enigma2/lamedb", "list"); // no plug-in folder

  std::strcpy(ui.cfg.pwd, "wrong");
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  EXPECT_EQ(run(), 1u);
  expectFailure("Connection error; terminating", "530 Authentication failed.");
  EXPECT_EQ(ui.log().find("wrong"), std::string::npos);
  expectButtonBackAndArrow(ui.widget.hSendCfg);

  std::strcpy(ui.cfg.pwd, FtpServerProcess::password);
  EnableWindow(ui.widget.hSendCfg, FALSE);
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  EXPECT_EQ(run(), 1u);
  expectFailure("Missing receiver folder; terminating",
                "The receiver has no folder " + pluginFolder + "; nothing was changed on it.");
  EXPECT_EQ(ui.log().find("<==  STOR "), std::string::npos) << ui.log();
  EXPECT_EQ(receiverFiles(), (std::map<std::string, std::string>{{"/etc/enigma2/lamedb", "list"}}));
  expectButtonBackAndArrow(ui.widget.hSendCfg);
}

// Stores that the receiver cuts short, answering "226" all the same: the box gives the reason, as
// the upload's does, says that the receiver keeps its old files, or warns once the first file was
// replaced already and names it; each configuration file is its old copy or the whole new one, or
// the box names it.
struct ShortStore {
  const char *name;
  RogueFtpServer::Quirks quirks;
  std::string reason;
};

void PrintTo(const ShortStore &c, std::ostream *os) { *os << c.name; }

class AggiornaCfgShortStore : public AggiornaCfgTest, public ::testing::WithParamInterface<ShortStore> {};

TEST_P(AggiornaCfgShortStore, FailsWithItsReason) {
  const ShortStore &c = GetParam();
  RogueFtpServer rogue(RogueFtpServer::Mode::Normal, 20000, c.quirks);
  ::setenv("OV_FTP_PORT", std::to_string(rogue.port).c_str(), 1);
  const std::map<std::string, std::string> old = {{pluginFolder + "OVconfig.ovc", "old ovc"},
                                                  {pluginFolder + "OVE2Plugin.cfg", "old cfg"}};
  for (const auto &[remote, bytes] : old) rogue.putFile(remote, bytes);
  write("start/OVconfig.ovc", std::string(5000, 'o'));
  write("user/My.cfg", std::string(5000, 'c'));
  const std::map<std::string, std::string> fresh = {{pluginFolder + "OVconfig.ovc", read("start/OVconfig.ovc")},
                                                    {pluginFolder + "OVE2Plugin.cfg", read("user/My.cfg")}};
  ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(run(), 1u) << ui.log();
  expectFailure("Upload failure; terminating", c.reason);
  expectOldOrWholeNew(rogue.allFiles(), old, fresh);
  expectButtonBackAndArrow(ui.widget.hSendCfg);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, AggiornaCfgShortStore,
    ::testing::Values(
        ShortStore{"EveryStoreCut", {.cutAt = 100},
                   "The receiver holds 100 bytes of " + pluginFolder + ".OVconfig.ovc.part, not the 5000 sent.\r\n"
                   "Nothing was replaced on the receiver: it keeps its old files."},
        // No rename: the temporary copies (stores 1 and 2), then the first file (3), then the
        // second one, cut twice (4 and 5).
        ShortStore{"SecondCutAfterTheFirstWasReplaced", {.cutAt = 100, .cutStores = {4, 5}, .renames = false},
                   "The receiver holds 100 bytes of " + pluginFolder + "OVE2Plugin.cfg, not the 5000 sent.\r\n" + pluginFolder +
                       "OVE2Plugin.cfg on the receiver may be missing or incomplete; the whole new file is " +
                       pluginFolder + ".OVE2Plugin.cfg.part.\r\n"
                       "Files on the receiver were replaced already: the plug-in's configuration may be mixed.\r\n"
                       "New on the receiver: " + pluginFolder + "OVconfig.ovc"}),
    [](const ::testing::TestParamInfo<ShortStore> &info) { return std::string(info.param.name); });

} // namespace
