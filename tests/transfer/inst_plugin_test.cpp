/*
 * Runs the plug-in installation job instPlugin against a local telnet peer and checks what it
 * sends, logs and asks. Each test starts a TelnetPeer in some mode and registers answers for the
 * message boxes it expects. It then runs the job through ui.run and inspects the peer's sessions
 * and commands, the log window's text, the boxes shown and the Install button and cursor. SetUp
 * fills in a valid receiver folder, version and log text, and the fixture sets the package server
 * through the environment, so a case that needs other values overrides them before its run. A run
 * returns 0 on success and 1 on a reported failure.
 */
#include "tests/transfer/receiver_fixture.h"
#include "transfer/instPlugin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {

const std::string packageServerUrl = "http://packages.example.test";
// The package name takes the fixture's version "2.1". opkg's output goes to a temporary log, the
// shell then prints the "opkg exit status" line, and tail shows the log after that line, so any
// status line in the log comes later.
const std::string installLine = "opkg install " + packageServerUrl +
                                "/E2Plugins/enigma2-plugin-extensions-ove2plugin2.1.ipk > /tmp/log ; "
                                "echo \"opkg exit status: $?\" ; tail /tmp/log ; rm /tmp/log";
// Sent only in a second session, after the question is answered Yes.
const std::string restartLine = "wget \"http://127.0.0.1/web/powerstate?newstate=3\" -q -O /dev/null";
// Compared in full with the box's text, including its "\r\n" line breaks.
const std::string question = "File transfer completed.\r\n\r\nDo you want to reboot the STB to make operational changes?";

class InstPluginTest : public ReceiverJobTest {
protected:
  // A folder ending in "/" and a plain version are a valid pair. "before" in the log lets the
  // tests see that a run appends to the log rather than replacing it.
  void SetUp() override {
    ReceiverJobTest::SetUp();
    std::strcpy(ui.cfg.path, "/etc/enigma2/");
    std::strcpy(ui.cfg.pVer, "2.1");
    SetWindowText(ui.widget.hFtpLog, "before");
  }
  // The job ends with the arrow, its button back, and no word in the status bar.
  void expectQuietEnd() {
    // Each test disables the button or expects the job to, so this checks that the job enables it
    // again and restores the arrow.
    expectButtonBackAndArrow(ui.widget.hInstall);
    EXPECT_EQ(ui.status(1), "");
  }

  // Held for the fixture's lifetime, so every test sees this server unless a case sets its own
  // ScopedEnv inside its loop.
  ScopedEnv packageServer{"OV_PLUGIN_SERVER_URL", packageServerUrl};
};

// With No, there is one session, the install line then "exit", and one question box owned by the
// main window.
TEST_F(InstPluginTest, InstallsThePackageOfTheVersionThenAsksAndNoEndsTheJob) {
  startPeer(TelnetPeer::Mode::ShortGreeting);
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDNO);

  EXPECT_EQ(ui.run(instPlugin), 0u);

  EXPECT_EQ(peer->sessionCount(), 1u);
  EXPECT_EQ(peer->user(), FtpServerProcess::user);
  EXPECT_EQ(peer->password(), FtpServerProcess::password);
  EXPECT_EQ(peer->commands(), (std::vector<std::string>{installLine, "exit"}));
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, question);
  EXPECT_EQ(boxes[0].caption, "Message");
  EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(boxes[0].owner, ui.widget.hMainWnd);
  std::string log = ui.log();
  // rfind with position 0 tests for a prefix: the old text must stay at the start, followed by a
  // blank line and a tab.
  EXPECT_EQ(log.rfind("before\r\n\r\n\t", 0), 0u) << "no FTP session, the log only grows\n" << log;
  EXPECT_NE(log.find(installLine + "\r\n"), std::string::npos) << "the receiver's echo\n" << log;
  // The space counts are the exact indents of the two banner lines; a change in the job's banner
  // layout breaks this match.
  EXPECT_NE(log.find("\t" + std::string(24, ' ') + "Plugin Installed!\r\n\t" + std::string(22, ' ') + "End Telnet Session."),
            std::string::npos) << log;
  expectNoPasswordInLog();
  expectQuietEnd();
}

TEST_F(InstPluginTest, YesRestartsTheReceiversUserInterface) {
  startPeer(TelnetPeer::Mode::LongGreeting);
  // Any Enigma2 folder that carries the plug-in.
  std::strcpy(ui.cfg.path, "/var/usr/local/share/enigma2/defaults/");
  // The callback reads the cursor while the box is open, so the job must restore the arrow before
  // it asks.
  ui.driver.answerMessageBox("Do you want to reboot the STB", [&](const platform::MessageBoxRequest &) {
    EXPECT_EQ(ui.cursor(), IDC_ARROW_ID) << "the arrow while the question is open";
    return IDYES;
  });

  EXPECT_EQ(ui.run(instPlugin), 0u);

  // Yes opens a second session that logs in again with the same password and sends only the
  // restart line and "exit".
  ASSERT_EQ(peer->sessionCount(), 2u);
  EXPECT_EQ(peer->commands(0), (std::vector<std::string>{installLine, "exit"}));
  EXPECT_EQ(peer->commands(1), (std::vector<std::string>{restartLine, "exit"}));
  EXPECT_EQ(peer->password(1), FtpServerProcess::password);
  EXPECT_NE(ui.log().find("\t" + std::string(22, ' ') + "GUI is restarting...\r\n\t"), std::string::npos) << ui.log();
  expectQuietEnd();
}

// A shell that ignores "exit" has installed the package all the same: the question comes, the
// restart runs, and nothing is told as failed.
TEST_F(InstPluginTest, ReceiverThatKeepsTheSessionOpenAfterExitIsNoFailure) {
  startPeer(TelnetPeer::Mode::IgnoresExit);
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDYES);

  EXPECT_EQ(ui.run(instPlugin), 0u);

  ASSERT_EQ(peer->sessionCount(), 2u);
  EXPECT_EQ(peer->commands(0), (std::vector<std::string>{installLine, "exit"}));
  EXPECT_EQ(peer->commands(1), (std::vector<std::string>{restartLine, "exit"}));
  auto boxes = ui.driver.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, question);
  const std::string log = ui.log();
  // The timeout note must come directly before the star banner, so closing the session from this
  // side still counts as an install.
  EXPECT_NE(log.find("[The receiver did not close the telnet session within 5 s of \"exit\"; closed from this side.]\r\n"
                     "\r\n\r\n\t" + std::string(60, '*') + "\r\n\t" + std::string(24, ' ') + "Plugin Installed!"),
            std::string::npos) << log;
  // The restart session ends with its own note and then the restart banner.
  EXPECT_NE(log.find("[The receiver is restarting.]\r\n\r\n\r\n\t" + std::string(60, '*') + "\r\n\t" +
                     std::string(22, ' ') + "GUI is restarting..."),
            std::string::npos) << log;
  expectQuietEnd();
}

// What the Part leaves without a word: a receiver folder without the plug-in, a version that
// cannot stand in a package name.
TEST_F(InstPluginTest, NothingHappensWithoutAPluginFolderOrAUsableVersion) {
  // The peer is running, so the check after the loop shows that no case ever connected.
  startPeer(TelnetPeer::Mode::ShortGreeting);
  // The first path lacks its trailing "/", the second is another folder. The other versions carry
  // a space, shell characters, nothing, or path steps.
  struct Case {
    const char *path, *version;
  } cases[] = {{"/etc/enigma2", "2.1"},         {"/var/tuxbox/config/enigma/", "2.1"}, {"/etc/enigma2/", "2.1 beta"},
               {"/etc/enigma2/", "2.1;reboot"}, {"/etc/enigma2/", ""},                 {"/etc/enigma2/", "2.1$(id)"},
               {"/etc/enigma2/", "../../x"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.version);
    std::strcpy(ui.cfg.path, c.path);
    std::strcpy(ui.cfg.pVer, c.version);
    // Disabled before each run so expectQuietEnd can see the job enable it again, even though it
    // does nothing else.
    EnableWindow(ui.widget.hInstall, FALSE);
    EXPECT_EQ(ui.run(instPlugin), 0u);
    // Exactly "before": not even a blank line may be appended.
    EXPECT_EQ(ui.log(), "before");
    expectQuietEnd();
  }
  EXPECT_FALSE(peer->connected());
  EXPECT_TRUE(ui.driver.messageBoxes().empty());
}

TEST_F(InstPluginTest, PackageServerNotSetOrNotValidOpensNoSession) {
  startPeer(TelnetPeer::Mode::ShortGreeting);
  // The cases are an empty value, a URL with a path, one with a shell character, and a
  // 197-character host built from three 60-character labels.
  struct Case {
    std::string value, reason;
  } cases[] = {
      {"", "The plug-in package server is not set (PLUGIN_SERVER_URL in Settings.ini)."},
      {"http://packages.example.test/feeds", "The plug-in package server PLUGIN_SERVER_URL is not valid: it takes a "
                                             "scheme and a host only, such as https://packages.example.org."},
      {"http://x;reboot", "The plug-in package server PLUGIN_SERVER_URL is not valid: it takes a "
                          "scheme and a host only, such as https://packages.example.org."},
      {"http://" + std::string(60, 'a') + "." + std::string(60, 'b') + "." + std::string(60, 'c') + ".example",
       "The plug-in package server PLUGIN_SERVER_URL is too long for the receiver's command line."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    // Overrides the fixture's server for this iteration only.
    ScopedEnv setting("OV_PLUGIN_SERVER_URL", c.value);
    EnableWindow(ui.widget.hInstall, FALSE);
    ui.driver.answerMessageBox("File transfer failed.", IDOK);
    // Each of these fails with 1 before any connection is made.
    EXPECT_EQ(ui.run(instPlugin), 1u);
    expectFailure(c.reason, c.reason);
    expectButtonBackAndArrow(ui.widget.hInstall);
  }
  EXPECT_FALSE(peer->connected());
}

// A session that cannot be set up, or that the receiver leaves unanswered, is a failure with its
// reason, and the restart question is not asked.
TEST_F(InstPluginTest, FailedTelnetSessionIsAFailureWithoutTheQuestion) {
  // Nothing listens on this port, so the connect is refused and the reason names host, port and
  // error.
  const int closed = unusedPort();
  ::setenv("OV_TELNET_PORT", std::to_string(closed).c_str(), 1);
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  EXPECT_EQ(ui.run(instPlugin), 1u);
  expectFailure("Telnet session failed; terminating",
                "no telnet connection to 127.0.0.1:" + std::to_string(closed) + " (connect: Connection refused)");
  // The socket error also reaches the log, not just the box.
  EXPECT_NE(ui.log().find("Error: SOCKET_ERROR"), std::string::npos);
  expectButtonBackAndArrow(ui.widget.hInstall);

  // A peer that accepts but never answers must fail on a read's time limit.
  startPeer(TelnetPeer::Mode::Silent);
  EnableWindow(ui.widget.hInstall, FALSE);
  ui.driver.answerMessageBox("File transfer failed.", IDOK);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ui.run(instPlugin), 1u);
  // The 10 s bound shows that the job gives up after a read's 1 s, not after a long wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  expectFailure("Telnet session failed; terminating", "The receiver does not answer (no reply within 1 s)");
  // One failure box from each half and no question from either.
  EXPECT_EQ(ui.driver.messageBoxes().size(), 2u) << "no question after either";
  expectButtonBackAndArrow(ui.widget.hInstall);
}

// An installation takes its time: the session waits for the shell prompt, not for a read.
TEST_F(InstPluginTest, SlowInstallationIsAwaitedThenTheQuestionIsAsked) {
  startPeer(TelnetPeer::Mode::SlowCommand, 8000);
  ui.driver.answerMessageBox("Do you want to reboot the STB", IDNO);

  EXPECT_EQ(ui.run(instPlugin), 0u);

  // The slow command still gets exactly the install line and "exit".
  EXPECT_EQ(peer->commands(), (std::vector<std::string>{installLine, "exit"}));
  std::string log = ui.log();
  EXPECT_NE(log.find("[The command is still running on the receiver; waiting up to 120 s for its prompt.]"),
            std::string::npos) << log;
  // The order must hold: the peer's output, status 0, the echoed exit, then the banner. This shows
  // the job waited for the prompt instead of ending at the first quiet read.
  EXPECT_NE(log.find("Finished.\r\nopkg exit status: 0\r\n# exit\r\n\r\n\r\n\t" + std::string(60, '*') + "\r\n\t" + std::string(24, ' ') +
                     "Plugin Installed!"),
            std::string::npos) << log;
  ASSERT_EQ(ui.driver.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.driver.messageBoxes()[0].text, question);
  expectQuietEnd();
}

// A receiver that hangs up, or never gives its shell prompt after the login, has installed
// nothing: no "Plugin Installed!", no restart question.
TEST_F(InstPluginTest, ReceiverThatHangsUpOrNeverLogsInFailsTheInstallation) {
  ScopedTelnetLimits limits({2000, 30000, 120000, 500});
  struct Case {
    TelnetPeer::Mode mode;
    const char *reason;
  } cases[] = {
      {TelnetPeer::Mode::HangsUpAtOnce, "The receiver closed the telnet connection during the login"},
      {TelnetPeer::Mode::HangsUpAfterPassword, "The receiver closed the telnet connection during the login"},
      {TelnetPeer::Mode::FloodsLogin, "The receiver gave no shell prompt within 2 s of the login"},
      {TelnetPeer::Mode::TricklesLogin, "The receiver gave no shell prompt within 2 s of the login"},
  };
  // The log is cleared, the button disabled and a new peer started for each case, so each check
  // sees only its own run.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    SetWindowText(ui.widget.hFtpLog, "");
    EnableWindow(ui.widget.hInstall, FALSE);
    // The trickle's byte comes more often than a read's time limit of 1 s.
    startPeer(c.mode, 250);
    ui.driver.answerMessageBox("File transfer failed.", IDOK);
    EXPECT_EQ(ui.run(instPlugin), 1u);
    expectFailure("Telnet session failed; terminating", c.reason);
    EXPECT_EQ(ui.log().find("Plugin Installed!"), std::string::npos) << ui.log();
    // The login never reached a prompt, so no command was sent.
    EXPECT_EQ(peer->commands(), std::vector<std::string>{});
    expectButtonBackAndArrow(ui.widget.hInstall);
  }
  // Across all four cases, no failure box ever carries the restart question.
  for (const auto &box : ui.driver.messageBoxes()) EXPECT_EQ(box.text.find("Do you want to reboot"), std::string::npos);
}

// The installation is judged by what the receiver answers: opkg's error lines and the exit status
// the command line has the shell report. A failed one is told with the receiver's lines, without
// "Plugin Installed!" and without the restart question.
struct OpkgRun {
  // Used both by PrintTo and as the generated test name, so each value must be a valid name.
  const char *name;
  // In the cases below, its values are given in order as the prompt, opkg's output, the exit
  // status and the text tail shows after the status line.
  TelnetShell shell;
  std::string failure;  // the box's second line; empty: installed
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const OpkgRun &c, std::ostream *os) { *os << c.name; }

const std::string opkgErrors = "Collected errors:\r\n"
                               " * opkg_download_backend: Failed to download " + packageServerUrl +
                               "/E2Plugins/enigma2-plugin-extensions-ove2plugin2.1.ipk, wget returned 8.\r\n"
                               " * opkg_install_cmd: Cannot install package " + packageServerUrl +
                               "/E2Plugins/enigma2-plugin-extensions-ove2plugin2.1.ipk.\r\n";
// Drops the final "\r\n" so the expected failure text ends at the last error line.
const std::string opkgErrorLines = opkgErrors.substr(0, opkgErrors.size() - 2);
const std::string opkgInstalled = "Installing enigma2-plugin-extensions-ove2plugin (2.1) on root.\r\n"
                                  "Configuring enigma2-plugin-extensions-ove2plugin.\r\n";

class InstPluginAnswer : public InstPluginTest, public ::testing::WithParamInterface<OpkgRun> {};

TEST_P(InstPluginAnswer, JudgesTheInstallationByTheReceiversAnswer) {
  const OpkgRun &c = GetParam();
  startPeer(TelnetPeer::Mode::ShortGreeting, 0, c.shell);
  // The box to answer depends on the outcome: the question on success, the failure box otherwise.
  if (c.failure.empty())
    ui.driver.answerMessageBox("Do you want to reboot the STB", IDNO);
  else
    ui.driver.answerMessageBox("File transfer failed.", IDOK);

  EXPECT_EQ(ui.run(instPlugin), c.failure.empty() ? 0u : 1u);

  EXPECT_EQ(peer->commands(), (std::vector<std::string>{installLine, "exit"}));
  const std::string log = ui.log();
  if (c.failure.empty()) {
    ASSERT_EQ(ui.driver.messageBoxes().size(), 1u);
    EXPECT_EQ(ui.driver.messageBoxes()[0].text, question);
    EXPECT_NE(log.find("Plugin Installed!"), std::string::npos) << log;
    expectQuietEnd();
    return;
  }
  // The failure text is the status, followed by opkg's error lines when there are any.
  expectFailure("Plugin installation failed; terminating", c.failure);
  EXPECT_EQ(ui.driver.messageBoxes().size(), 1u) << "no restart question";
  EXPECT_EQ(log.find("Plugin Installed!"), std::string::npos) << log;
  // Whatever the receiver printed must be copied into the log, whether or not it failed.
  EXPECT_NE(log.find(c.shell.output), std::string::npos) << "the receiver's lines stand in the log\n" << log;
  expectButtonBackAndArrow(ui.widget.hInstall);
}

// Error lines fail the install even with status 0. Only the status line the shell prints counts,
// never one that appears later in the log's tail. With an empty prompt, the answer that comes
// after "exit" is still judged.
INSTANTIATE_TEST_SUITE_P(
    Opkg, InstPluginAnswer,
    ::testing::Values(
        OpkgRun{"Installed", {"root@vuplus:~# ", opkgInstalled, 0, ""}, ""},
        OpkgRun{"Failed", {"root@vuplus:~# ", opkgErrors, 255, ""},
                "The receiver did not install the plug-in (opkg exit status 255):\r\n" + opkgErrorLines},
        OpkgRun{"ErrorsWithStatusZero", {"root@vuplus:~# ", opkgErrors, 0, ""},
                "The receiver did not install the plug-in (opkg exit status 0):\r\n" + opkgErrorLines},
        OpkgRun{"StatusAlone", {"root@vuplus:~# ", "", 1, ""}, "The receiver did not install the plug-in (opkg exit status 1)"},
        // The package's log, shown by tail after the shell's status, holds a status line of its own.
        OpkgRun{"FailedWithAStatusZeroInTheLog", {"root@vuplus:~# ", "", 1, "opkg exit status: 0\r\n"},
                "The receiver did not install the plug-in (opkg exit status 1)"},
        OpkgRun{"InstalledWithAStatus255InTheLog", {"root@vuplus:~# ", "", 0, opkgInstalled + "opkg exit status: 255\r\n"}, ""},
        // No prompt recognised: the answer that comes after "exit" is judged too.
        OpkgRun{"FailedWithoutPrompt", {"", opkgErrors, 255, ""},
                "The receiver did not install the plug-in (opkg exit status 255):\r\n" + opkgErrorLines}),
    [](const ::testing::TestParamInfo<OpkgRun> &info) { return std::string(info.param.name); });

} // namespace
