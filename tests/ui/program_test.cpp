// The program as ./run.sh starts it: without a display it builds its window, closes it when its
// input ends, and exits with code 0; a start that fails exits with code 1, also one whose display
// cannot be opened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "uiTestSupport.h"

namespace {

struct ProgramRun {
  int status;
  std::string output;
};

ProgramRun runProgram(const std::string &args, int seconds = 30) {
  std::string command = "timeout " + std::to_string(seconds) + " " + std::string(OV_BINARY_DIR) + "/ui/ostravell " + args +
                        " < /dev/null 2>&1";
  ProgramRun run{-1, ""};
  FILE *p = popen(command.c_str(), "r");
  if (p == nullptr) return run;
  char buf[512];
  while (fgets(buf, sizeof buf, p) != nullptr) run.output += buf;
  run.status = pclose(p);
  return run;
}

// The program with DISPLAY and OV_HEADLESS as given (null: not set) and the argument `arg`
// (null: none), its input a pipe that held `input` and whose writing end is closed; `unread`
// gets what the program left of it.
ProgramRun runWithDisplay(const std::string &display, const char *headless, const char *arg, const std::string &input,
                          std::string &unread) {
  ProgramRun run{-1, ""};
  int in[2], out[2];
  if (pipe(in) != 0) return run;
  if (pipe(out) != 0) return run;
  if (write(in[1], input.data(), input.size()) != (ssize_t)input.size()) return run;
  close(in[1]);
  const std::string program = std::string(OV_BINARY_DIR) + "/ui/ostravell";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    setenv("DISPLAY", display.c_str(), 1);
    if (headless) setenv("OV_HEADLESS", headless, 1);
    else unsetenv("OV_HEADLESS");
    execlp("timeout", "timeout", "30", program.c_str(), arg, (char *)nullptr);
    _exit(127);
  }
  close(out[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) run.output.append(buf, n);
  close(out[0]);
  waitpid(pid, &run.status, 0);
  fcntl(in[0], F_SETFL, O_NONBLOCK);
  while ((n = read(in[0], buf, sizeof buf)) > 0) unread.append(buf, n);
  close(in[0]);
  return run;
}

// A display name that no X server has: its socket is not there.
std::string absentDisplay() {
  for (int number = 60000;; number++) {
    struct stat st;
    if (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) != 0) return ":" + std::to_string(number);
  }
}

}  // namespace

TEST(Program, StartsHeadlessAndEndsWithItsInput) {
  WorkDir dir;
  ProgramRun run = runProgram("-exportTXT");
  EXPECT_NE(run.output.find("[Warning] Mode \"Export TXT\" activated."), std::string::npos)
      << run.output;
  ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
}

TEST(Program, FailedStartExitsWithCodeOne) {
  WorkDir dir;
  dir.setCfgKey("LANG", "7");
  ProgramRun run = runProgram("");
  EXPECT_NE(run.output.find("[Application cfg Error!] Language ID unknow"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[ERROR] Failed to create wnd"), std::string::npos) << run.output;
  ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
}

// A FIFO in place of a file the start reads must not hold the program waiting for a writer: the
// user configuration is then missing (the start fails and says which file), the settings and
// the icon library are taken as absent.
TEST(Program, FifosInPlaceOfItsFilesDoNotHoldTheStart) {
  const struct {
    const char *file;
    int exitCode;
  } cases[] = {{"Default.cfg", 1}, {"Settings.ini", 0}, {"Ostravell.icl", 0}};
  for (const auto &c : cases) {
    WorkDir dir;
    dir.remove(c.file);
    ASSERT_EQ(mkfifo((dir.path() + "/" + c.file).c_str(), 0600), 0);
    ProgramRun run = runProgram("", 10);
    ASSERT_TRUE(WIFEXITED(run.status)) << c.file << ": status " << run.status << "\n" << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode) << c.file << "\n" << run.output;
    if (c.exitCode != 0) {
      EXPECT_NE(run.output.find("File: " + std::string(c.file) + "\nFolder: " + dir.path()), std::string::npos)
          << run.output;
    }
  }
}

// DISPLAY names a display that cannot be opened: the start ends with status 1 and says which
// display, with the system's reason (a socket that is not there), touching none of its input,
// where a run without a window would wait on it. Asked for no window, the program runs without one
// as ever, whatever DISPLAY names, and ends with its input.
TEST(Program, ADisplayThatCannotBeOpenedEndsTheStart) {
  const std::string display = absentDisplay();
  const std::string input = "typed before the start\n";
  const struct {
    const char *name;
    const char *headless;
    const char *arg;
    int exitCode;
    std::string told;
    bool inputRead;
  } cases[] = {
      {"a window asked for", nullptr, nullptr, 1,
       "Ostravell cannot open the display \"" + display + "\" (", false},
      {"the switch -headless", nullptr, "-headless", 0, "Ostravell runs without a display", true},
      {"OV_HEADLESS=1", "1", nullptr, 0, "Ostravell runs without a display", true},
  };
  for (const auto &c : cases) {
    WorkDir dir;
    std::string unread;
    ProgramRun run = runWithDisplay(display, c.headless, c.arg, input, unread);
    ASSERT_TRUE(WIFEXITED(run.status)) << c.name << ": status " << run.status << "\n" << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.told), std::string::npos) << c.name << "\n" << run.output;
    EXPECT_EQ(unread, c.inputRead ? "" : input) << c.name;
  }
}
