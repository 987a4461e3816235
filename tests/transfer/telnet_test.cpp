#include "tests/transfer/telnet_peer.h"
#include "tests/transfer/transfer_ui.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverFolders.h"
#include "transfer/Telnet.h"
#include "transfer/TelnetLimits.h"
#include "transfer/TelnetLogin.h"
#include "transfer/TelnetPrompt.h"
#include "transfer/urlEncode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {

const std::string stars(60, '*');
const std::string closing = std::string(18, ' ') + "Channel List Reloading...";

std::string banner(const std::string &first, const std::string &second) {
  return "\r\n\r\n\t" + stars + "\r\n\t" + first + "\r\n\t" + second + "\r\n\t" + stars + "\r\n";
}

size_t count(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class TelnetTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetFtpLogWindow(ui.widget.hFtpLog);
    ::setenv("OV_TELNET_TIMEOUT", "1", 1);
    std::strcpy(job.strHostname, "127.0.0.1");
    std::strcpy(job.strUsername, "root");
    std::strcpy(job.strPassword, password);
  }
  int session(TelnetPeer &peer, const std::vector<const char *> &commands, int limitMs = telnetLimits().reloadMs) {
    job.cmdIndex = 0;
    for (const char *c : commands) std::strcpy(job.cmd[job.cmdIndex++], c);
    ::setenv("OV_TELNET_PORT", std::to_string(peer.port).c_str(), 1);
    why.clear();
    return execTelnetCmd(job, closing.c_str(), limitMs, &why);
  }
  // A failed session: its reason in the log, no closing banner.
  void expectFailure(const std::string &reason) {
    EXPECT_EQ(why, reason);
    std::string log = ui.log();
    EXPECT_NE(log.find("\r\n[" + reason + "; telnet session ended.]\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("End Telnet Session."), std::string::npos) << log;
  }

  static constexpr const char *password = "dm$8@x";
  TransferUi ui;
  T_FtpJob job{};
  std::string why;
};

TEST_F(TelnetTest, GreetingIsAnsweredOnlyWhenItStandsAlone) {
  struct Case { TelnetPeer::Mode mode; std::string answer; } cases[] = {
      {TelnetPeer::Mode::ShortGreeting,
       std::string("\xFF\xFC\x01\xFF\xFC\x1F\xFF\xFD\x01\xFF\xFD\x03\xFF\xFB\x03\xFF\xFD\x01", 18)},
      {TelnetPeer::Mode::LongGreeting,
       std::string("\xFF\xFC\x01\xFF\xFC\x1F\xFF\xFC\x21\xFF\xFD\x01\xFF\xFD\x03\xFF\xFB\x03\xFF\xFD\x01", 21)},
      {TelnetPeer::Mode::GreetingWithPrompt, ""},
  };
  for (const Case &c : cases) {
    TelnetPeer peer(c.mode);
    EXPECT_EQ(session(peer, {"echo one", "exit"}), 0);
    EXPECT_EQ(peer.negotiation(), c.answer);
    EXPECT_EQ(peer.user(), "root") << "the login goes on whatever the greeting";
    EXPECT_EQ(peer.password(), password);
    EXPECT_EQ(peer.commands(), (std::vector<std::string>{"echo one", "exit"}));
  }
}

TEST_F(TelnetTest, SessionIsEchoedBetweenTheBanners) {
  TelnetPeer peer(TelnetPeer::Mode::ShortGreeting);
  SetWindowText(ui.widget.hFtpLog, "before");
  EXPECT_EQ(session(peer, {"ls", "exit"}), 0);
  EXPECT_EQ(ui.log(), "before" + banner(std::string(24, ' ') + "Begin Telnet Session.", std::string(29, ' ') + "Please Wait...") +
                          "login: Password: \r\nWelcome\r\n# ls\r\n# exit\r\n" +
                          banner(closing, std::string(22, ' ') + "End Telnet Session."));
}

TEST_F(TelnetTest, UnreachableReceiverLogsSocketErrorAndNoBanner) {
  const std::string port = std::to_string(unusedPort());
  ::setenv("OV_TELNET_PORT", port.c_str(), 1);
  std::strcpy(job.cmd[0], "exit");
  job.cmdIndex = 1;
  EXPECT_EQ(execTelnetCmd(job, closing.c_str(), telnetLimits().reloadMs, &why), 1);
  EXPECT_EQ(ui.log(), "\r\n\r\nError: SOCKET_ERROR\r\n\r\n");
  EXPECT_EQ(why, "no telnet connection to 127.0.0.1:" + port + " (connect: Connection refused)");

  // A name is never looked up: only a dotted IPv4 address is an address.
  TelnetPeer peer(TelnetPeer::Mode::ShortGreeting);
  SetWindowText(ui.widget.hFtpLog, "");
  std::strcpy(job.strHostname, "localhost");
  EXPECT_EQ(session(peer, {"exit"}), 1);
  EXPECT_EQ(ui.log(), "\r\n\r\nError: SOCKET_ERROR\r\n\r\n");
  EXPECT_FALSE(peer.connected());
}

TEST_F(TelnetTest, PasswordEchoedInCommandsIsMaskedEvenWhenSplitAcrossReads) {
  T_FtpJob e1 = job;
  ASSERT_TRUE(fillReloadCommands(receiverReload(findReceiverFolder("/var/tuxbox/config/enigma/")), e1));
  TelnetPeer peer(TelnetPeer::Mode::SplitEcho, urlEncode(password));
  ::setenv("OV_TELNET_PORT", std::to_string(peer.port).c_str(), 1);
  EXPECT_EQ(execTelnetCmd(e1, closing.c_str(), telnetLimits().reloadMs), 0);
  ASSERT_EQ(peer.commands().size(), 6u);
  EXPECT_NE(peer.commands()[0].find("root:" + urlEncode(password) + "@localhost"), std::string::npos);
  std::string log = ui.log();
  EXPECT_EQ(log.find(password), std::string::npos) << log;
  EXPECT_EQ(log.find(urlEncode(password)), std::string::npos) << log;
  EXPECT_EQ(count(log, "root:********@localhost"), 5u) << log;
}

TEST(TelnetLogin, RefusalIsTheWordOrANewRequestAtTheEnd) {
  const std::string incorrect = "The receiver refused the telnet login: \"Login incorrect\"";
  const std::string loginAgain = "The receiver refused the telnet login: it asks for the login again";
  const std::string passwordAgain = "The receiver refused the telnet login: it asks for the password again";
  struct Case { const char *afterPassword; std::string refusal; } cases[] = {
      {"\r\nLogin incorrect\r\n\r\ndm800 login: ", incorrect},
      {"\r\nlogin incorrect", incorrect},
      {"\r\nreceiver login:", loginAgain},
      {"\r\nLOGIN: \r\n", loginAgain},
      {"\r\nPassword: ", passwordAgain},
      {"\r\nWelcome\r\n# ", ""},
      {"\r\nLast login: Mon Jan  1 00:00:00 on pts/0\r\nroot@dm800:~# ", ""},
      {"\r\nYour password: is set\r\n# ", ""},
      {"", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(telnetLoginRefusal(c.afterPassword).logged, c.refusal) << c.afterPassword;
}

// The box tells the refusal in the window's language; the receiver's own words stay as it printed them.
TEST(TelnetLogin, RefusalIsToldInTheWindowsLanguage) {
  const LoggedText again = telnetLoginRefusal("\r\nPassword: ", langGerman);
  EXPECT_EQ(again.shown, "Der Receiver hat die Telnet-Anmeldung abgelehnt: er fragt erneut nach dem Passwort");
  EXPECT_EQ(again.logged, "The receiver refused the telnet login: it asks for the password again");
  EXPECT_EQ(telnetLoginRefusal("\r\nLogin incorrect\r\n", langGerman).shown,
            "Der Receiver hat die Telnet-Anmeldung abgelehnt: \"Login incorrect\"");
}

// A refused login ends the session: no command is typed into the login prompt.
TEST_F(TelnetTest, RefusedLoginSendsNoCommandAndSaysWhy) {
  TelnetPeer peer(TelnetPeer::Mode::RefusesLogin);
  ::setenv("OV_TELNET_PORT", std::to_string(peer.port).c_str(), 1);
  std::strcpy(job.cmd[0], "reboot");
  std::strcpy(job.cmd[1], "exit");
  job.cmdIndex = 2;
  EXPECT_EQ(execTelnetCmd(job, closing.c_str(), telnetLimits().reloadMs, &why), 1);
  EXPECT_EQ(why, "The receiver refused the telnet login: \"Login incorrect\"");
  EXPECT_EQ(peer.password(), password);
  EXPECT_EQ(peer.commands(), std::vector<std::string>{});
  std::string log = ui.log();
  EXPECT_NE(log.find("Login incorrect"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n[The receiver refused the telnet login: \"Login incorrect\"; telnet session ended.]\r\n"),
            std::string::npos) << log;
  EXPECT_EQ(log.find("End Telnet Session."), std::string::npos);
}

// The reason goes to a box in the user's language, while the FTP log, read as it is, keeps the
// English line.
TEST_F(TelnetTest, TheReasonSpeaksTheWindowsLanguageWhileTheLogKeepsEnglish) {
  TelnetPeer peer(TelnetPeer::Mode::RefusesLogin);
  ::setenv("OV_TELNET_PORT", std::to_string(peer.port).c_str(), 1);
  std::strcpy(job.cmd[0], "exit");
  job.cmdIndex = 1;
  EXPECT_EQ(execTelnetCmd(job, closing.c_str(), telnetLimits().reloadMs, &why, langItalian), 1);
  EXPECT_EQ(why, std::string(langItalian.telnetRefused) + ": \"Login incorrect\"");
  const std::string log = ui.log();
  EXPECT_NE(log.find("\r\n[The receiver refused the telnet login: \"Login incorrect\"; telnet session ended.]\r\n"),
            std::string::npos)
      << log;
}

// The longest silence of the login is one read limit (TELNET_TIMEOUT), not one per read.
TEST_F(TelnetTest, SilentReceiverEndsTheSessionWithAnError) {
  ::setenv("OV_TELNET_TIMEOUT", "2", 1);
  TelnetPeer peer(TelnetPeer::Mode::Silent);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(session(peer, {"reboot", "exit"}), 1);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::seconds(2));
  EXPECT_LT(took, std::chrono::seconds(4));
  expectFailure("The receiver does not answer (no reply within 2 s)");
  std::string log = ui.log();
  EXPECT_EQ(log.find("End Telnet Session."), std::string::npos);
  EXPECT_EQ(peer.commands(), std::vector<std::string>{}) << "nothing typed into a silent session";
}

// A first chunk that is no known greeting may have held the login prompt: the user follows one
// silence of the read limit. That silence is the only one the login allows.
TEST_F(TelnetTest, AFirstChunkThatIsNoGreetingAllowsOneSilenceOnly) {
  TelnetPeer peer(TelnetPeer::Mode::PromptThenSilent);
  EXPECT_EQ(session(peer, {"reboot", "exit"}), 1);
  expectFailure("The receiver does not answer (no reply within 1 s)");
  EXPECT_EQ(peer.lines(), std::vector<std::string>{"root"}) << "the user, and no password without its prompt";
}

// The forms real shells print, read as a terminal shows them: colours, titles and mode switches
// are no text.
TEST(TelnetPrompt, IsTheEndOfTheLastLine) {
  struct Case { std::string received; bool prompt; } cases[] = {
      {"root@vuplus:~# ", true},
      {"root@vuplus:~#", true},
      {"~ # ", true},
      {"/ #", true},
      {"user@box:~$ ", true},
      {"user@box:~$", true},
      {"> ", true},
      {"root@vuplus:~#   ", true},
      {"\r\nWelcome\r\nroot@dm800:~# ", true},
      {"ls\r\n$ ", true},
      {"\x1B[01;32mroot@vuplus\x1B[00m:\x1B[01;34m~\x1B[00m# ", true},  // wrapped in colours
      {"\x1B[01;32mroot@vuplus:~# \x1B[00m", true},                     // a colour reset after the blank
      {"\x1B]0;root@vuplus: ~\x07root@vuplus:~# ", true},              // a title, ended by BEL
      {"\x1B]2;root@vuplus\x1B\\root@vuplus:~# ", true},              // a title, ended by ESC backslash
      {"\x1B[?2004hroot@vuplus:~# ", true},                              // bracketed paste switched on
      {"\x1B(Broot@vuplus:~# ", true},                                   // a character set chosen
      {"login: ", false},
      {"Password: ", false},
      {"Login incorrect", false},
      {"\r\nLogin incorrect\r\n", false},
      {"Downloading http://packages.example.test/E2Plugins/x.ipk.", false},
      {"<e2servicelist>", false},                                        // XML output, a bare ">"
      {"opkg install x > /tmp/log\r\n", false},                          // the echo of a command that holds "> "
      {"# \r\nDownloading", false},
      {"root@vuplus:~\x1B[31m#\x1B[0m not done", false},                 // a "#" amid a line's text
      {"\x1B[01;32m", false},
      {"   ", false},
      {"", false},
  };
  for (const Case &c : cases) EXPECT_EQ(endsWithShellPrompt(c.received), c.prompt) << c.received;
}

// A receiver that closes the connection before "exit" has not run the commands: the session fails.
TEST_F(TelnetTest, HangUpBeforeExitFailsTheSession) {
  struct Case { TelnetPeer::Mode mode; std::string reason; std::vector<std::string> commands; } cases[] = {
      {TelnetPeer::Mode::HangsUpAtOnce, "The receiver closed the telnet connection during the login", {}},
      {TelnetPeer::Mode::HangsUpAfterPassword, "The receiver closed the telnet connection during the login", {}},
      {TelnetPeer::Mode::HangsUpAfterCommand, "The receiver closed the telnet connection before \"exit\" was sent",
       {"pzapit -c"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    SetWindowText(ui.widget.hFtpLog, "");
    TelnetPeer peer(c.mode);
    EXPECT_EQ(session(peer, {"pzapit -c", "wget -q -O /dev/null x", "exit"}), 1);
    expectFailure(c.reason);
    EXPECT_EQ(peer.commands(), c.commands);
  }
}

// After a command that restarts the receiver or its user interface, the receiver hanging up, at
// once or after a shutdown line, or giving no prompt within the read limit is the end asked for.
TEST_F(TelnetTest, RestartEndsTheSessionAsAsked) {
  const char *restarts[] = {"reboot", "vfd_display -td210 REBOOT",
                            "wget \"http://127.0.0.1/web/powerstate?newstate=3\" -q -O /dev/null"};
  struct Case { TelnetPeer::Mode mode; int paceMs; } cases[] = {
      {TelnetPeer::Mode::HangsUpAfterCommand, 0},
      {TelnetPeer::Mode::ShutsDownAfterCommand, 0},
      {TelnetPeer::Mode::SlowCommand, 60000},  // silent, the connection open
  };
  for (const char *restart : restarts)
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(restart) + " " + std::to_string(static_cast<int>(c.mode)));
      SetWindowText(ui.widget.hFtpLog, "");
      TelnetPeer peer(c.mode, "", c.paceMs);
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(session(peer, {restart, "exit"}), 0) << why;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the command's 30 s not waited out";
      EXPECT_EQ(peer.commands(), std::vector<std::string>{restart});
      const std::string log = ui.log();
      EXPECT_NE(log.find("\r\n[The receiver is restarting.]\r\n" + banner(closing, std::string(22, ' ') + "End Telnet Session.")),
                std::string::npos) << log;
    }
}

// A command that takes longer than a read's time limit is waited for until the shell prompt
// comes back; the log tells meanwhile that it runs, and only the given lines are sent.
TEST_F(TelnetTest, SlowCommandIsAwaitedUntilItsPrompt) {
  TelnetPeer peer(TelnetPeer::Mode::SlowCommand, "", 8000);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(session(peer, {"opkg install x > /tmp/log ; tail /tmp/log ; rm /tmp/log", "exit"},
                    telnetLimits().installMs), 0) << why;
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  EXPECT_EQ(peer.commands(), (std::vector<std::string>{"opkg install x > /tmp/log ; tail /tmp/log ; rm /tmp/log", "exit"}));
  const std::string log = ui.log();
  const size_t running =
      log.find("\r\n[The command is still running on the receiver; waiting up to 120 s for its prompt.]\r\n");
  EXPECT_NE(running, std::string::npos) << log;
  EXPECT_LT(running, log.find("Finished.\r\n# exit\r\n" + banner(closing, std::string(22, ' ') + "End Telnet Session.")))
      << log;
}

// A receiver that never gives the shell prompt after the login gets no command, and the session
// ends at the login's time limit.
TEST_F(TelnetTest, LoginWithoutShellPromptFailsAtItsLimit) {
  ScopedTelnetLimits limits({2000, 30000, 120000, 500});
  for (TelnetPeer::Mode mode : {TelnetPeer::Mode::FloodsLogin, TelnetPeer::Mode::TricklesLogin}) {
    SCOPED_TRACE(static_cast<int>(mode));
    SetWindowText(ui.widget.hFtpLog, "");
    // A byte every quarter second: more often than a read's time limit of 1 s.
    TelnetPeer peer(mode, "", 250);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session(peer, {"reboot", "exit"}), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    expectFailure("The receiver gave no shell prompt within 2 s of the login");
    EXPECT_EQ(peer.password(), password) << "the login was tried";
    EXPECT_EQ(peer.commands(), std::vector<std::string>{});
  }
}

TEST_F(TelnetTest, CommandWhosePromptNeverComesBackFailsAtItsLimit) {
  TelnetPeer peer(TelnetPeer::Mode::SlowCommand, "", 60000);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(session(peer, {"pzapit -c", "exit"}, 2000), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  expectFailure("The receiver's shell prompt did not come back within 2 s of a command");
  EXPECT_EQ(peer.commands(), std::vector<std::string>{"pzapit -c"}) << "no \"exit\" into a running command";
}

// A shell that ignores "exit" has run every command before it: the session ends as asked, the log
// says that the receiver kept it open, and this side closes it soon after "exit", whatever the
// commands' limit. After a restart command, that is the restart itself.
TEST_F(TelnetTest, SessionThatIgnoresExitIsClosedFromThisSide) {
  const std::string notClosed =
      "\r\n[The receiver did not close the telnet session within 5 s of \"exit\"; closed from this side.]\r\n";
  struct Case { std::vector<const char *> commands; int limitMs; std::string note; } cases[] = {
      {{"pzapit -c", "exit"}, telnetLimits().reloadMs, notClosed},
      {{"opkg install x > /tmp/log ; tail /tmp/log ; rm /tmp/log", "exit"}, telnetLimits().installMs, notClosed},
      {{"reboot", "exit"}, telnetLimits().reloadMs, "\r\n[The receiver is restarting.]\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.commands[0]);
    SetWindowText(ui.widget.hFtpLog, "");
    TelnetPeer peer(TelnetPeer::Mode::IgnoresExit);
    EXPECT_EQ(session(peer, c.commands, c.limitMs), 0) << why;
    EXPECT_EQ(why, "");
    EXPECT_EQ(peer.commands(), std::vector<std::string>(c.commands.begin(), c.commands.end()));
    const std::string log = ui.log();
    EXPECT_NE(log.find("# exit\r\n# " + c.note + banner(closing, std::string(22, ' ') + "End Telnet Session.")),
              std::string::npos) << log;
    EXPECT_EQ(log.find("telnet session ended"), std::string::npos) << log;
    // Far less than the 30 s of a command, or the 120 s of an installation.
    const auto closed = peer.closedAfterExit(0, std::chrono::seconds(60));
    ASSERT_TRUE(closed.has_value()) << "the session was never closed";
    EXPECT_LT(*closed, std::chrono::seconds(15));
  }
}

} // namespace
