// The upload job against a loopback receiver: the test FTP server (pyftpdlib) with the receiver
// families' folders and the recording telnet peer, the list folder of a writer on the PC side,
// and the controls the job reports through.
#pragma once
#include "tests/platform/ftp_server.h"
#include "tests/transfer/telnet_peer.h"
#include "tests/transfer/transfer_ui.h"
#include "transfer/FtpPut.h"
#include "transfer/urlEncode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ftpput {

namespace fs = std::filesystem;

constexpr int IDC_ARROW_ID = 32512;

// The names of every receiver family's list files, and names that no family takes.
const char *const listFiles[] = {
    "all_channel.dat", "antenna_list.dat", "DVBS.dat", "DVBTa.dat",                         // AZbox
    "satellites.xml", "terrestrial.xml", "blacklist", "bouquets.radio", "bouquets.tv",     // Enigma2
    "lamedb", "userbouquet.dbe00.tv", "userbouquet.dbe01.radio",                           // Enigma1 and 2
    "bouquets.xml", "services.xml", "ubouquets.xml",                                        // Neutrino
    "bouquets", "services", "services.locked", "userbouquets.radio.epl", "userbouquets.tv.epl", // Enigma1
    "Ostravell.log", "lamedb.log", "notes.log.txt", "userbouquet.dbe100.tv", "userbouquet.dbe5.tv"};

const char *const receiverTree[] = {"/DISK2",
                                    "/etc/enigma2",
                                    "/etc/tuxbox",
                                    "/var/usr/local/share/enigma2/defaults",
                                    "/var/tuxbox/config/zapit",
                                    "/var/tuxbox/config/enigma",
                                    "/var/etc",
                                    "/tmp"};

const std::string e2Closing = std::string(18, ' ') + "Channel List Reloading...";
const std::string rebootClosing = std::string(25, ' ') + "STB Rebooting...";
const std::vector<std::string> e2Commands = {
    "wget \"http://127.0.0.1/web/message?text=Reload%20Channel%20List.&type=1&timeout=3\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/servicelistreload?mode=0\" -q -O /dev/null",
    "wget \"http://127.0.0.1/web/message?text=Channel%20List%20Reloaded!&type=2&timeout=10\" -q -O /dev/null",
    "exit"};

class FtpPutTest : public ::testing::Test {
protected:
  void SetUp() override {
    char dir[] = "/tmp/ov-put-local-XXXXXX";
    local = ::mkdtemp(dir);
    ::setenv("OV_TELNET_TIMEOUT", "1", 1);
    std::strcpy(ui.cfg.ip, "127.0.0.1");
    std::strcpy(ui.cfg.usr, FtpServerProcess::user);
    std::strcpy(ui.cfg.pwd, FtpServerProcess::password);
    SetWindowText(ui.widget.hSettingsDir, local.c_str());
  }
  void TearDown() override { fs::remove_all(local); }

  void startServer(int stopAfterStores = 0, const std::vector<std::string> &flags = {}) {
    server = std::make_unique<FtpServerProcess>(stopAfterStores, "", flags);
    ASSERT_GT(server->port, 0);
    ::setenv("OV_FTP_PORT", std::to_string(server->port).c_str(), 1);
    for (const char *d : receiverTree) fs::create_directories(server->path(d));
  }
  void startPeer(TelnetPeer::Mode mode) {
    peer = std::make_unique<TelnetPeer>(mode);
    ::setenv("OV_TELNET_PORT", std::to_string(peer->port).c_str(), 1);
  }
  void writeListFolder() { writeListFolder(local, "new "); }
  void writeListFolder(const std::string &folder, const std::string &mark) {
    for (const char *name : listFiles) std::ofstream(folder + "/" + name) << mark << name;
    // A folder named like a list file is no list file.
    fs::create_directory(folder + "/userbouquet.dbe42.tv");
  }
  // Every regular file of the receiver's tree with its content.
  std::map<std::string, std::string> receiverFiles() {
    std::map<std::string, std::string> files;
    for (const auto &e : fs::recursive_directory_iterator(server->root))
      if (e.is_regular_file()) {
        std::string remote = e.path().string().substr(server->root.size());
        files[remote] = server->read(remote);
      }
    return files;
  }
  void expectButtonBackAndArrow() {
    EXPECT_TRUE(ui.driver.isEnabled(ui.widget.hFtpPut));
    EXPECT_EQ(ui.cursor(), IDC_ARROW_ID);
  }
  void expectNoPasswordInLog() {
    std::string log = ui.log();
    EXPECT_EQ(log.find(FtpServerProcess::password), std::string::npos) << log;
    EXPECT_EQ(log.find(urlEncode(FtpServerProcess::password)), std::string::npos) << log;
  }

  TransferUi ui;
  std::string local;
  std::unique_ptr<FtpServerProcess> server;
  std::unique_ptr<TelnetPeer> peer;
};

} // namespace ftpput
