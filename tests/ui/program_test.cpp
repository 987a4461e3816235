// The program as ./run.sh starts it: without a display it builds its window, closes it when its
// input ends, and exits with code 0; a start that fails exits with code 0 too.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "uiTestSupport.h"

namespace {

struct ProgramRun {
  int status;
  std::string output;
};

ProgramRun runProgram(const std::string &args) {
  std::string command = "timeout 30 " + std::string(OV_BINARY_DIR) + "/ui/ostravell " + args +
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

TEST(Program, FailedStartExitsWithCodeZero) {
  WorkDir dir;
  dir.setCfgKey("LANG", "7");
  ProgramRun run = runProgram("");
  EXPECT_NE(run.output.find("[Application cfg Error!] Language ID unknow"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[ERROR] Failed to create wnd"), std::string::npos) << run.output;
  ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
}
