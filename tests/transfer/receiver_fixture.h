// A receiver on loopback for the transfer jobs: a pyftpdlib server with a tree of its own and the
// recording telnet peer, which the jobs reach through the port settings; the job's controls; and
// the checks every job's end shares.
#pragma once
#include "tests/platform/ftp_server.h"
#include "tests/transfer/telnet_peer.h"
#include "tests/transfer/transfer_ui.h"
#include "transfer/urlEncode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class ReceiverJobTest : public ::testing::Test {
protected:
  static constexpr int IDC_ARROW_ID = 32512;

  void SetUp() override {
    char dir[] = "/tmp/ov-job-local-XXXXXX";
    local = ::mkdtemp(dir);
    ::setenv("OV_TELNET_TIMEOUT", "1", 1);
    std::strcpy(ui.cfg.ip, "127.0.0.1");
    std::strcpy(ui.cfg.usr, FtpServerProcess::user);
    std::strcpy(ui.cfg.pwd, FtpServerProcess::password);
  }

  void TearDown() override { std::filesystem::remove_all(local); }

  void startServer(int stopAfterStores = 0) {
    server = std::make_unique<FtpServerProcess>(stopAfterStores);
    ASSERT_GT(server->port, 0);
    ::setenv("OV_FTP_PORT", std::to_string(server->port).c_str(), 1);
  }
  void startPeer(TelnetPeer::Mode mode, int paceMs = 0, const TelnetShell &shell = {}) {
    peer = std::make_unique<TelnetPeer>(mode, "", paceMs, shell);
    ::setenv("OV_TELNET_PORT", std::to_string(peer->port).c_str(), 1);
  }
  // Every regular file of the receiver's tree with its content.
  std::map<std::string, std::string> receiverFiles() {
    std::map<std::string, std::string> files;
    for (const auto &e : std::filesystem::recursive_directory_iterator(server->root))
      if (e.is_regular_file()) {
        std::string remote = e.path().string().substr(server->root.size());
        files[remote] = server->read(remote);
      }
    return files;
  }
  void expectButtonBackAndArrow(HWND button) {
    EXPECT_TRUE(ui.driver.isEnabled(button));
    EXPECT_EQ(ui.cursor(), IDC_ARROW_ID);
  }
  void expectNoPasswordInLog() {
    std::string log = ui.log();
    EXPECT_EQ(log.find(FtpServerProcess::password), std::string::npos) << log;
    EXPECT_EQ(log.find(urlEncode(FtpServerProcess::password)), std::string::npos) << log;
  }
  // The completion report: the status bar and the information box.
  void expectCompletion() {
    EXPECT_EQ(ui.status(0), "Message");
    EXPECT_EQ(ui.status(1), "File transfer completed.");
    auto boxes = ui.driver.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "File transfer completed.");
    EXPECT_EQ(boxes[0].caption, "Message");
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(boxes[0].owner, ui.widget.hMainWnd);
  }
  // The failure report: the log line, the status bar, and the error box with the reason on its
  // second line.
  void expectFailure(const std::string &logLine, const std::string &reason) {
    std::string log = ui.log();
    EXPECT_NE(log.find("\r\n\r\n " + logLine + " "), std::string::npos) << log;
    EXPECT_EQ(log.find("File Transfer completed!"), std::string::npos) << log;
    EXPECT_EQ(ui.status(0), "Warning");
    EXPECT_EQ(ui.status(1), "File transfer failed.");
    auto boxes = ui.driver.messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, reason.empty() ? "File transfer failed." : "File transfer failed.\r\n" + reason);
    EXPECT_EQ(boxes.back().caption, "Warning");
    EXPECT_EQ(boxes.back().type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(boxes.back().owner, ui.widget.hMainWnd);
  }

  // After a failure: each file the job was to replace is, byte for byte, its old copy (or still
  // absent) or the whole new one on the receiver, unless the failure box names it.
  void expectOldOrWholeNew(const std::map<std::string, std::string> &now, const std::map<std::string, std::string> &old,
                           const std::map<std::string, std::string> &fresh) {
    const auto boxes = ui.driver.messageBoxes();
    const std::string box = boxes.empty() ? "" : boxes.back().text;
    for (const auto &[remote, bytes] : fresh) {
      const auto found = now.find(remote);
      const auto before = old.find(remote);
      const bool isOld = before == old.end() ? found == now.end() : found != now.end() && found->second == before->second;
      const bool isNew = found != now.end() && found->second == bytes;
      EXPECT_TRUE(isOld || isNew || box.find(remote + " on the receiver") != std::string::npos)
          << remote << " is neither its old copy nor the whole new one, and the box does not name it: " << box;
    }
  }

  TransferUi ui;
  // A folder of the test's own on the PC side.
  std::string local;
  std::unique_ptr<FtpServerProcess> server;
  std::unique_ptr<TelnetPeer> peer;
};

// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const std::string &value) : name(name) { ::setenv(name, value.c_str(), 1); }
  ~ScopedEnv() { ::unsetenv(name); }

private:
  const char *name;
};
