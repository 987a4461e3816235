// The program as it is installed, on a real display: every way out of it, the close box and
// File -> Exit, with the configuration changed or not, ends it with exit status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "xSession.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <X11/keysym.h>

namespace {

// Upper bounds only: a loaded machine (the whole suite in parallel) can take seconds to map a window.
constexpr int START_TIMEOUT_MS = 30000, END_TIMEOUT_MS = 20000, ANSWER_TIMEOUT_MS = 20000;
constexpr int POLL_MS = 20, SETTLE_MS = 500;
// Where the menu bar shows "File" and "Language", in window coordinates.
constexpr int FILE_MENU_X = 15, LANGUAGE_MENU_X = 55, MENU_Y = 10;
// "Exit" and "English" counted from the top of their menus, the way the arrow key goes.
constexpr int EXIT_ITEM = 4, ENGLISH_ITEM = 2;

class ProgramOnDisplay {
 public:
  explicit ProgramOnDisplay(const std::string &display) {
    pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      unsetenv("OV_HEADLESS");
      execl(OV_BINARY_DIR "/ui/ostravell", "ostravell", (char *)nullptr);
      _exit(127);
    }
  }
  ~ProgramOnDisplay() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  // The wait status once the program ended; -1 when it still runs after `timeoutMs`.
  int waitForEnd(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += POLL_MS) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    }
    return -1;
  }

 private:
  pid_t pid = 0;
};

std::string mainTitle() {
  return "Ostravell2.5 - Kelvaro TEAM - " + (std::filesystem::current_path() / "Default.cfg").string();
}

void chooseMenuItem(xsession::RemoteUser &user, unsigned long window, int menuX, int item) {
  user.click(window, menuX, MENU_Y);
  ASSERT_TRUE(user.waitForPopup(true, ANSWER_TIMEOUT_MS)) << "the menu did not open";
  for (int i = 0; i < item; i++) user.pressKey(window, XK_Down);
  user.pressKey(window, XK_Return);
  ASSERT_TRUE(user.waitForPopup(false, ANSWER_TIMEOUT_MS)) << "the menu did not close";
}

enum class Way { CLOSE_BOX, FILE_EXIT };

struct Case {
  const char *name;
  Way way;
  bool changeFirst;  // a language change marks the configuration as changed: the program asks
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

class ProgramExit : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramExit, EndsWithStatusZero) {
  const Case &c = GetParam();
  xsession::PrivateX x;
  ASSERT_TRUE(x.running()) << "no Xvfb could be started";
  xsession::WorkFolder work;
  ProgramOnDisplay program(x.name());
  xsession::RemoteUser user(x.name());
  ASSERT_TRUE(user.connected());
  unsigned long window = user.waitForWindow(mainTitle(), START_TIMEOUT_MS);
  ASSERT_NE(window, 0u) << "the main window did not come up";
  std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
  auto leave = [&] {
    if (c.way == Way::CLOSE_BOX)
      user.close(window);
    else
      chooseMenuItem(user, window, FILE_MENU_X, EXIT_ITEM);
  };
  if (c.changeFirst) {
    chooseMenuItem(user, window, LANGUAGE_MENU_X, ENGLISH_ITEM);
    // "No" keeps the program; asked again, "Yes" (the default button) ends it.
    leave();
    ASSERT_TRUE(xsession::pressKeyInWindow(x.name(), "Warning", XK_n, ANSWER_TIMEOUT_MS)) << "no question came up";
    ASSERT_EQ(program.waitForEnd(SETTLE_MS), -1) << "the program ended though the user said No";
    leave();
    ASSERT_TRUE(xsession::pressKeyInWindow(x.name(), "Warning", XK_Return, ANSWER_TIMEOUT_MS)) << "no question came up";
  } else {
    leave();
  }
  int status = program.waitForEnd(END_TIMEOUT_MS);
  ASSERT_NE(status, -1) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "");
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ProgramExit,
                         ::testing::Values(Case{"CloseBox", Way::CLOSE_BOX, false},
                                           Case{"FileExit", Way::FILE_EXIT, false},
                                           Case{"CloseBoxAfterChange", Way::CLOSE_BOX, true},
                                           Case{"FileExitAfterChange", Way::FILE_EXIT, true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
