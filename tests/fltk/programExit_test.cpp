// The program as it is installed, on a real display without a window manager: every way out of
// it, the close box and File -> Exit, with the configuration changed or not, ends it with exit
// status 0. The question before leaving is drawn and answered also when an edit has the focus.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/langTexts.h"
#include "xSession.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <X11/keysym.h>

namespace {

constexpr int POLL_MS = 20;
// How long a program that was told No must go on running to count as kept.
constexpr int KEPT_MS = 500;
// Where the menu bar shows "File" and "Language", in window coordinates, and a part of the page
// that the open menu does not cover.
constexpr int FILE_MENU_X = 15, LANGUAGE_MENU_X = 55, MENU_Y = 10, PAGE_PART_X = 320, PAGE_PART_Y = 30;
// "Exit" and "Deutsch" counted from the top of their menus, the way the arrow key goes.
constexpr int EXIT_ITEM = 4, GERMAN_ITEM = 4;
// The middle of the latitude edit of the first page, in window coordinates.
constexpr int LATITUDE_X = 590, LATITUDE_Y = 348;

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
  // The wait status once the program ended; -1 when it still runs after `limitMs`.
  int waitForEnd(int limitMs = xsession::WAIT_LIMIT_MS) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    do {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    } while (std::chrono::steady_clock::now() < end);
    return -1;
  }

 private:
  pid_t pid = 0;
};

std::string mainTitle() {
  return "Ostravell2.5 - Kelvaro TEAM - " + (std::filesystem::current_path() / "Default.cfg").string();
}

// The user's click on a title of the menu bar: the pointer on it, the button pressed and let go
// there. A press and a release sent to the window with the pointer elsewhere reach the program
// apart when the server serves another client between the two, as it does on a busy machine: the
// menu takes the pointer at the press, the program hears where the pointer is and the server's
// time before the release, and FLTK takes that release for the end of a drag, which closes the
// menu as it opens.
void openMenu(xsession::RemoteUser &user, unsigned long window, int menuX) {
  user.pointAt(window, menuX, MENU_Y);
  user.clickHere();
  ASSERT_TRUE(user.waitForPopup(true)) << "the menu did not open";
}

// The pointer back in its corner once the menu has closed; moved while the menu is open, it would
// move the menu's choice.
void closeMenu(xsession::RemoteUser &user) {
  ASSERT_TRUE(user.waitForPopup(false)) << "the menu did not close";
  user.pointAway();
}

void chooseMenuItem(xsession::RemoteUser &user, unsigned long window, int menuX, int item) {
  ASSERT_NO_FATAL_FAILURE(openMenu(user, window, menuX));
  for (int i = 0; i < item; i++) user.pressKey(window, XK_Down);
  user.pressKey(window, XK_Return);
  ASSERT_NO_FATAL_FAILURE(closeMenu(user));
}

// Another language: the page shows other texts, and the program asks before it ends.
void chooseGerman(xsession::RemoteUser &user, unsigned long window) {
  ASSERT_NO_FATAL_FAILURE(openMenu(user, window, LANGUAGE_MENU_X));
  // The page as drawn while the menu waits for its keys.
  const std::string before = user.steadyLook(window, PAGE_PART_X, PAGE_PART_Y);
  ASSERT_FALSE(before.empty());
  for (int i = 0; i < GERMAN_ITEM; i++) user.pressKey(window, XK_Down);
  user.pressKey(window, XK_Return);
  ASSERT_NO_FATAL_FAILURE(closeMenu(user));
  ASSERT_TRUE(user.waitForLookOtherThan(window, PAGE_PART_X, PAGE_PART_Y, before)) << "the page kept its language";
}

// The latitude typed anew; the edit keeps the focus, and leaving stores it first.
void typeLatitude(xsession::RemoteUser &user, unsigned long window) {
  user.click(window, LATITUDE_X, LATITUDE_Y);
  for (unsigned long key : {XK_End, XK_BackSpace, XK_BackSpace, XK_1, XK_3}) user.pressKey(window, key);
}

// Whether the box gets drawn: an X window is all black until its program first draws it.
bool drawn(xsession::RemoteUser &user, const std::string &title) {
  const unsigned long box = user.waitForWindow(title);
  std::string black = box ? user.steadyLook(box, 0, 0) : "";
  std::fill(black.begin(), black.end(), '\0');
  return !black.empty() && user.waitForLookOtherThan(box, 0, 0, black);
}

enum class Way { CLOSE_BOX, FILE_EXIT };
// What changes the configuration first, so that the program asks before it ends.
enum class Change { NONE, LANGUAGE, FOCUSED_EDIT };

struct Case {
  const char *name;
  Way way;
  Change change;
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
  unsigned long window = user.waitForWindow(mainTitle());
  ASSERT_NE(window, 0u) << "the main window did not come up";
  auto leave = [&] {
    if (c.way == Way::CLOSE_BOX)
      user.close(window);
    else
      chooseMenuItem(user, window, FILE_MENU_X, EXIT_ITEM);
  };
  if (c.change != Change::NONE) {
    if (c.change == Change::LANGUAGE)
      ASSERT_NO_FATAL_FAILURE(chooseGerman(user, window));
    else
      typeLatitude(user, window);
    // "No" keeps the program; asked again, "Yes" (the default button) ends it.
    const std::string question = c.change == Change::LANGUAGE ? langGerman.warnTitle : langEnglish.warnTitle;
    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_TRUE(drawn(user, question)) << "no question was drawn";
    ASSERT_TRUE(xsession::pressKeyInWindow(x.name(), question, XK_n)) << "no question came up";
    ASSERT_TRUE(user.waitForNoWindow(question)) << "the question stayed after No";
    ASSERT_EQ(program.waitForEnd(KEPT_MS), -1) << "the program ended though the user said No";
    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_TRUE(drawn(user, question)) << "no question was drawn";
    ASSERT_TRUE(xsession::pressKeyInWindow(x.name(), question, XK_Return)) << "no question came up";
  } else {
    ASSERT_NO_FATAL_FAILURE(leave());
  }
  int status = program.waitForEnd();
  ASSERT_NE(status, -1) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "");
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ProgramExit,
                         ::testing::Values(Case{"CloseBox", Way::CLOSE_BOX, Change::NONE},
                                           Case{"FileExit", Way::FILE_EXIT, Change::NONE},
                                           Case{"CloseBoxAfterChange", Way::CLOSE_BOX, Change::LANGUAGE},
                                           Case{"FileExitAfterChange", Way::FILE_EXIT, Change::LANGUAGE},
                                           Case{"FileExitFromFocusedEdit", Way::FILE_EXIT, Change::FOCUSED_EDIT}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
