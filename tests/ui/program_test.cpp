// The program as ./run.sh starts it: without a display it builds its window, closes it when its
// input ends, and exits with code 0; a start that fails exits with code 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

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
