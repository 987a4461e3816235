// Receivers in the forms users have them, after an upload: the shell prompts real shells print,
// a refused login, a receiver that restarts when asked to, one that hangs up in a reload, one
// that prints output and no prompt. Each row: the lines the receiver got, the boxes the user sees.
#include "core/shownPath.h"
#include "tests/transfer/ftp_put_fixture.h"

#include <chrono>

namespace {

using namespace ftpput;

const std::string rebootQuestion = "Do you want to reboot the STB to make operational changes?";
const std::string question = "File transfer completed.\r\n\r\n" + rebootQuestion;
// An unmanaged folder gets no file; the restart question stays, on its own.
const std::string notManaged = "Path not managed.\r\n" + shownPath("/tmp/") + "\r\nNo file was sent.";
const std::string notReloaded = "The files were sent, but the receiver was not reloaded.\r\n";
const std::string restarting = "\r\n[The receiver is restarting.]\r\n";
const std::string notClosed =
    "\r\n[The receiver did not close the telnet session within 5 s of \"exit\"; closed from this side.]\r\n";
const std::string noPrompt = "\r\n[No shell prompt recognised; each line follows once the receiver has been quiet for 1 s.]\r\n";

struct Receiver {
  const char *name;
  TelnetPeer::Mode mode;
  TelnetShell shell;
  // "/etc/enigma2/" reloads; "/DISK2/" and "/tmp/" ask, and on Yes reboot.
  const char *folder;
  // The lines the receiver got after the user and the password.
  std::vector<std::string> commands;
  std::vector<std::string> boxes;
  // What the log says of the session's end, besides the receiver's own text.
  std::string note;
  int paceMs = 0;
};

void PrintTo(const Receiver &c, std::ostream *os) { *os << c.name; }

class TelnetReceivers : public FtpPutTest, public ::testing::WithParamInterface<Receiver> {};

TEST_P(TelnetReceivers, GetTheirLinesAndTheUserIsToldWhatHappened) {
  const Receiver &c = GetParam();
  startServer();
  startPeer(c.mode, c.paceMs, c.shell);
  writeListFolder();
  std::strcpy(ui.cfg.path, c.folder);
  for (const std::string &box : c.boxes) ui.driver.answerMessageBox(box, box == question || box == rebootQuestion ? IDYES : IDOK);

  const auto start = std::chrono::steady_clock::now();
  // Longer than a command's 30 s, so a restart waited out fails the checks below rather than the run.
  const DWORD result = ui.run(FtpPut, 60000);
  const auto took = std::chrono::steady_clock::now() - start;

  std::vector<std::string> lines = {FtpServerProcess::user, FtpServerProcess::password};
  lines.insert(lines.end(), c.commands.begin(), c.commands.end());
  EXPECT_EQ(peer->lines(), lines);
  std::vector<std::string> shown;
  for (const auto &box : ui.driver.messageBoxes()) shown.push_back(box.text);
  EXPECT_EQ(shown, c.boxes);
  const bool failed = !c.boxes.empty() && c.boxes.back().rfind(notReloaded, 0) == 0;
  const bool sentNothing = !c.boxes.empty() && c.boxes.front() == notManaged;
  EXPECT_EQ(result, failed || sentNothing ? 1u : 0u);
  const std::string log = ui.log();
  if (!c.note.empty()) {
    const size_t at = log.find(c.note);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(c.note, at + 1), std::string::npos) << "said once\n" << log;
  }
  EXPECT_EQ(log.find(restarting) != std::string::npos, c.note == restarting) << log;
  EXPECT_EQ(log.find("End Telnet Session.") != std::string::npos, !failed) << log;
  // A restart is not waited out: the reboot's question comes 3 s after the upload, then 1 s of
  // silence at most; a command's limit is 30 s.
  EXPECT_LT(took, std::chrono::seconds(20));
  expectButtonBackAndArrow();
}

// Enigma2 and its reload, on shells whose prompts are these.
Receiver prompted(const char *name, const std::string &prompt) {
  return {name, TelnetPeer::Mode::ShortGreeting, {prompt, "", 0, ""}, "/etc/enigma2/", e2Commands, {}, ""};
}

// A login that goes no further: no command is sent.
Receiver refused(const char *name, TelnetPeer::Mode mode, const std::string &reason) {
  return {name, mode, {}, "/etc/enigma2/", {}, {notReloaded + "The receiver refused the telnet login: " + reason}, ""};
}

INSTANTIATE_TEST_SUITE_P(
    Telnet, TelnetReceivers,
    ::testing::Values(
        prompted("RootPrompt", "root@vuplus:~# "), prompted("RootPromptWithoutBlank", "root@vuplus:~#"),
        prompted("TildeHash", "~ # "), prompted("SlashHashWithoutBlank", "/ #"), prompted("UserDollar", "user@box:~$ "),
        prompted("Angle", "> "), prompted("InColours", "\x1B[01;32mroot@vuplus\x1B[00m:\x1B[01;34m~\x1B[00m# "),
        prompted("ColourResetAfterTheBlank", "\x1B[01;32mroot@vuplus:~# \x1B[00m"),
        prompted("AfterATitle", "\x1B]0;root@vuplus: ~\x07root@vuplus:~# "),
        prompted("AfterBracketedPaste", "\x1B[?2004hroot@vuplus:~# "),
        Receiver{"OutputAndNoPrompt", TelnetPeer::Mode::ShortGreeting, {"", "Reloading.\r\n", 0, ""}, "/etc/enigma2/",
                 e2Commands, {}, noPrompt},
        refused("LoginIncorrect", TelnetPeer::Mode::RefusesLogin, "\"Login incorrect\""),
        refused("AsksForTheLoginAgain", TelnetPeer::Mode::AsksLoginAgain, "it asks for the login again"),
        refused("AsksForThePasswordAgain", TelnetPeer::Mode::AsksPasswordAgain, "it asks for the password again"),
        Receiver{"HangsUpAfterReboot", TelnetPeer::Mode::HangsUpAfterCommand, {}, "/tmp/", {"reboot"},
                 {notManaged, rebootQuestion}, restarting},
        Receiver{"HangsUpAfterAShutdownLine", TelnetPeer::Mode::ShutsDownAfterCommand, {}, "/DISK2/",
                 {"vfd_display -td210 REBOOT"}, {question}, restarting},
        Receiver{"NoPromptAfterReboot", TelnetPeer::Mode::SlowCommand, {}, "/tmp/", {"reboot"}, {notManaged, rebootQuestion},
                 restarting, 60000},
        // Its shell ignores "exit": the reload ran, and the session is closed from this side.
        Receiver{"IgnoresExitAfterTheReload", TelnetPeer::Mode::IgnoresExit, {}, "/etc/enigma2/", e2Commands, {},
                 notClosed},
        Receiver{"IgnoresExitAfterTheReboot", TelnetPeer::Mode::IgnoresExit, {}, "/DISK2/",
                 {"vfd_display -td210 REBOOT", "exit"}, {question}, restarting},
        Receiver{"HangsUpAfterAReloadCommand", TelnetPeer::Mode::HangsUpAfterCommand, {}, "/etc/enigma2/",
                 {e2Commands[0]},
                 {notReloaded + "The receiver closed the telnet connection before \"exit\" was sent"}, ""}),
    [](const ::testing::TestParamInfo<Receiver> &info) { return std::string(info.param.name); });

} // namespace
