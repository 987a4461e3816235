// The FTP page's jobs through the main window, against a loopback receiver: a list folder sent
// with "PC => STB" comes back whole with "PC <= STB", and "Send" and "Install" reach the
// receiver plug-in's folder and the receiver's shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/tables.h"
#include "roadFixture.h"
#include "ui/uiGlobals.h"

namespace fs = std::filesystem;

namespace {

constexpr int JOB_WAIT_MS = 30000;
const std::string PLUGIN_FOLDER = "/usr/lib/enigma2/python/Plugins/Extensions/OVE2Plugin/";

std::map<std::string, std::string> filesOf(const fs::path &folder) {
  std::map<std::string, std::string> files;
  for (const auto &e : fs::directory_iterator(folder)) files[e.path().filename().string()] = readFile(e.path());
  return files;
}

// The job's first line in the FTP log, the job surely running then: whether its button was greyed.
HWND heldButton = nullptr;
WNDPROC logProc = nullptr;
int greyedAtFirstLogLine = -1;  // -1: no line yet

LRESULT CALLBACK firstLogLineProbe(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT && greyedAtFirstLogLine == -1) greyedAtFirstLogLine = !IsWindowEnabled(heldButton);
  return CallWindowProc(logProc, hwnd, msg, wParam, lParam);
}

// Presses the button of a job that ends with an information box, and waits for both.
void runToItsBox(MainWindow &w, const CppCntrl &button) {
  size_t boxesBefore = w.ui.messageBoxes().size();
  w.ui.answerMessageBox("File transfer completed.", IDOK);
  heldButton = button.hwnd;
  greyedAtFirstLogLine = -1;
  logProc = (WNDPROC)SetWindowLongPtr(w.app.ftpLog.hwnd, GWLP_WNDPROC, (LONG_PTR)firstLogLineProbe);
  ASSERT_TRUE(w.click(button)) << w.ui.dump();
  ASSERT_TRUE(w.ui.pumpUntil([&] { return w.enabled(button) && w.ui.messageBoxes().size() > boxesBefore; }, JOB_WAIT_MS,
                             "the job's end"));
  SetWindowLongPtr(w.app.ftpLog.hwnd, GWLP_WNDPROC, (LONG_PTR)logProc);
  EXPECT_EQ(greyedAtFirstLogLine, 1) << "greyed while the job runs";
  EXPECT_EQ(w.ui.messageBoxes().back().type, (UINT)(MB_OK | MB_ICONINFORMATION)) << w.text(w.app.ftpLog);
}

}  // namespace

TEST(TransferRoad, ListSentAndFetchedBackIsTheSame) {
  inMainWindow([](MainWindow &w) {
    Receiver receiver;
    ASSERT_GT(receiver.ftp.port, 0);
    TempFolder sent, fetched;
    // A list as the Enigma2 writer writes it.
    for (const auto &e : fs::directory_iterator(fs::path(OV_SOURCE_DIR) / "tests/writers/data/e2"))
      fs::copy_file(e.path(), fs::path(sent.path) / e.path().filename());
    w.page(PAGE_FTP);
    w.typeInto(w.app.settingsDir, sent.path);
    uploadTo(w, receiver, "/etc/enigma2/");
    ASSERT_FALSE(testing::Test::HasFailure());

    // A receiver file the list does not have stays on the receiver and comes back too.
    receiver.ftp.write("/etc/enigma2/userbouquet.dbe150.tv", "#NAME Kept\n");
    ASSERT_TRUE(w.click(w.app.direction[1]));
    w.typeInto(w.app.backupDir, fetched.path);
    ASSERT_TRUE(w.enabled(w.app.ftpGet));
    runToItsBox(w, w.app.ftpGet);

    std::map<std::string, std::string> expected = filesOf(sent.path);
    expected["userbouquet.dbe150.tv"] = "#NAME Kept\n";
    EXPECT_EQ(filesOf(fetched.path), expected);
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd).size(), expected.size()) << "the file list shows the backup folder";
    EXPECT_NE(w.text(w.app.ftpLog).find("<==  RETR /etc/tuxbox/satellites.xml "), std::string::npos);
  });
}

// The file list never shows one folder while "PC => STB" sends another: the backup folder stays
// shown after the download, and pressing "PC => STB" or changing the Settings Folder lists the
// folder the upload sends.
TEST(TransferRoad, FileListShowsTheFolderTheUploadSends) {
  inMainWindow([](MainWindow &w) {
    Receiver receiver;
    ASSERT_GT(receiver.ftp.port, 0);
    receiver.ftp.write("/etc/enigma2/lamedb", "the receiver's\n");
    TempFolder sent, fetched, other;
    std::ofstream(sent.path + "/bouquets.tv") << "sent\n";
    std::ofstream(other.path + "/userbouquet.dbe00.tv") << "another list\n";
    using Names = std::vector<std::string>;
    w.page(PAGE_FTP);
    w.typeInto(w.app.settingsDir, sent.path);
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd), Names{"bouquets.tv"});

    w.typeInto(w.app.ip, "127.0.0.1");
    w.typeInto(w.app.usr, FtpServerProcess::user);
    w.typeInto(w.app.pwd, FtpServerProcess::password);
    w.typeInto(w.app.path, "/etc/enigma2/");
    ASSERT_TRUE(w.click(w.app.direction[1]));
    w.typeInto(w.app.backupDir, fetched.path);
    runToItsBox(w, w.app.ftpGet);
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd), Names{"lamedb"}) << "the backup folder after the download";

    ASSERT_TRUE(w.click(w.app.direction[0]));
    uploadTo(w, receiver, "/etc/enigma2/");
    EXPECT_EQ(receiver.ftp.read("/etc/enigma2/bouquets.tv"), "sent\n");
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd), Names{"bouquets.tv"}) << "the folder the upload sent";

    // Typed, the folder is listed at once, before the focus leaves the field.
    ASSERT_TRUE(w.ui.clearAndType(w.app.settingsDir.hwnd, other.path));
    EXPECT_EQ(w.ui.items(w.app.fileList.hwnd), Names{"userbouquet.dbe00.tv"});
    EXPECT_STREQ(Widget.settingsDir, other.path.c_str());
    w.leave();
  });
}

TEST(TransferRoad, SendAndInstallForEnigma2WithItsFolder) {
  inMainWindow([](MainWindow &w) {  // the fixture: Enigma2 and /etc/enigma2/, plug-in 1.0
    Receiver receiver;
    ASSERT_GT(receiver.ftp.port, 0);
    receiver.ftp.write(PLUGIN_FOLDER + "OVconfig.ovc", "old");
    setenv("OV_PLUGIN_SERVER_URL", "https://packages.example.test", 1);
    const std::string startFolder = fs::current_path().string();
    const std::string savedCfg = readFile(cfgFile);
    w.page(PAGE_FTP);
    w.typeInto(w.app.ip, "127.0.0.1");
    w.typeInto(w.app.usr, FtpServerProcess::user);
    w.typeInto(w.app.pwd, FtpServerProcess::password);
    ASSERT_TRUE(Widget.cfgModified) << "the changes are not saved";
    // The current folder moves; the application configuration is still the start folder's.
    TempFolder elsewhere;
    std::ofstream(elsewhere.path + "/OVconfig.ovc") << "another folder's copy";
    fs::current_path(elsewhere.path);

    ASSERT_TRUE(w.enabled(w.app.sendCfg));
    runToItsBox(w, w.app.sendCfg);
    EXPECT_EQ(receiver.ftp.read(PLUGIN_FOLDER + "OVconfig.ovc"), readFile(startFolder + "/OVconfig.ovc"));
    EXPECT_EQ(receiver.ftp.read(PLUGIN_FOLDER + "OVE2Plugin.cfg"), savedCfg) << "the configuration as last saved";

    ASSERT_TRUE(w.enabled(w.app.install));
    w.ui.answerMessageBox("Do you want to reboot the STB", IDNO);
    ASSERT_TRUE(w.click(w.app.install));
    ASSERT_TRUE(w.ui.pumpUntil([&] { return w.enabled(w.app.install); }, JOB_WAIT_MS, "the installation's end"));
    EXPECT_EQ(receiver.telnet.commands(),
              (std::vector<std::string>{"opkg install https://packages.example.test/E2Plugins/"
                                        "enigma2-plugin-extensions-ove2plugin1.0.ipk > /tmp/log ; "
                                        "echo \"opkg exit status: $?\" ; tail /tmp/log ; rm /tmp/log",
                                        "exit"}));

    // Another folder, or another format: neither button is offered.
    w.typeInto(w.app.path, "/etc/enigma2");
    EXPECT_FALSE(w.enabled(w.app.sendCfg));
    EXPECT_FALSE(w.enabled(w.app.install));
    w.typeInto(w.app.path, "/etc/enigma2/");
    EXPECT_TRUE(w.enabled(w.app.install));
    w.page(PAGE_GENERATE);
    ASSERT_TRUE(w.click(w.app.file[FMT_ENIGMA1]));
    EXPECT_FALSE(w.enabled(w.app.sendCfg));
    EXPECT_FALSE(w.enabled(w.app.install));
    fs::current_path(startFolder);
  });
}
