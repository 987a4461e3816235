// The window at rest does no work: once the display shows the model, turns of the loop without
// input change nothing in the model, so the display has nothing to bring up to date; what it put
// off while a pop-up was open it still brings, without the passes that used to come anyway.
#include <FL/Fl_Choice.H>

#include <atomic>
#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/widgets.h"
#include "platform/platform.h"
#include "platform/testing/threadRest.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <X11/keysym.h>

namespace {

constexpr int PAGE_COUNT = 6;
constexpr int IDLE_TURNS = 20;

// What changed between two counts, by window class, as a readable line.
std::string changedSince(const std::map<HWND, int> &before, const std::map<HWND, int> &after) {
  std::ostringstream out;
  for (const auto &[hwnd, count] : after) {
    auto was = before.find(hwnd);
    int more = count - (was == before.end() ? 0 : was->second);
    if (more == 0) continue;
    char cls[64] = "menu";
    if (hwnd) GetClassNameA(hwnd, cls, sizeof cls);
    out << cls << " " << GetDlgCtrlID(hwnd) << ": " << more << "; ";
  }
  return out.str();
}

// Every page is shown once, so that the display has read every control; then the loop turns
// without input, each turn with a pass of the display that reads what it shows.
TEST_F(DisplayTest, TheWindowAtRestChangesNothing) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  for (int page = PAGE_COUNT - 1; page >= 0; page--) {
    ui.chooseTab(Widget.hTabCtrl, page);
    settle();
  }
  // The first pass after the last input may still bring what that input changed.
  idleTurn();
  const std::map<HWND, int> before = host.changes();
  for (int turn = 0; turn < IDLE_TURNS; turn++) idleTurn();
  EXPECT_EQ(changedSince(before, host.changes()), "");
}

// At rest nothing wakes the loop: its wait for events lasts as long as it may, where a timer would
// end it early. A stray event of the X server may end one wait; not all of them.
TEST_F(DisplayTest, TheWindowAtRestRunsNoTimer) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  settle();
  idleTurn();
  constexpr int REST_MS = 300, WAITS = 5;
  bool waitedOut = false;
  for (int wait = 0; wait < WAITS && !waitedOut; wait++) {
    const auto began = std::chrono::steady_clock::now();
    host.waitEvents(REST_MS);
    // FLTK counts the time of its wait from a clock of its own, in microseconds.
    waitedOut = std::chrono::steady_clock::now() - began >= std::chrono::milliseconds(REST_MS - 1);
  }
  EXPECT_TRUE(waitedOut) << "every wait at rest ended early";
}

// A box left open may wait for the user for hours: neither its loop nor the job's thread that
// waits for its answer wakes until something happens, with or without a window manager.
TEST_F(DisplayTest, ABoxLeftOpenRunsNoTimer) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const struct {
    const char *name;
    xsession::WindowManagerKind windowManager;
  } displays[] = {{"without a window manager", xsession::NO_WINDOW_MANAGER}, {"under openbox", xsession::OPENBOX}};
  for (const auto &display : displays) {
    SCOPED_TRACE(display.name);
    std::optional<xsession::WindowManager> manager;
    ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, display.windowManager, window));
    const long loopThread = uitest::kernelThreadId();
    std::atomic<long> jobThread{0};
    std::atomic<int> answer{0};
    std::thread job([&] {
      jobThread = uitest::kernelThreadId();
      answer = MessageBoxA(nullptr, "Done.", "Job", MB_OK);
    });
    std::atomic<bool> shown{false}, rested{false};
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      const unsigned long box = u.waitForWindow("Job");
      shown = box != 0;
      if (!shown) return;
      rested = uitest::threadsRest({loopThread, jobThread});
      u.pressKey(box, XK_Return);
    });
    EXPECT_TRUE(loopUntil([&] { return answer != 0; }));
    job.join();
    user.join();
    EXPECT_TRUE(shown) << "no box came up";
    EXPECT_TRUE(rested) << "the box's loop or the job's thread woke while the box waited";
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// A combo box keeps its items while a pop-up is open; what changed meanwhile (a configuration
// opened from a menu refills the lists) shows once the pop-up is closed, with no further change.
TEST_F(DisplayTest, AComboBoxChangedWhileAPopUpIsOpenShowsTheChangeAfterIt) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  HWND combo = CreateWindowExA(0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 40, 120, 100, main,
                               nullptr, nullptr, nullptr);
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "before");
  settle();
  auto *shown = dynamic_cast<Fl_Choice *>(host.widgetOf(combo));
  ASSERT_NE(shown, nullptr);

  platform::fltk::popupDepth++;
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "during");
  host.sync();
  platform::fltk::popupDepth--;
  for (int turn = 0; turn < IDLE_TURNS; turn++) idleTurn();
  ASSERT_EQ(shown->size(), 3) << "the item added during the pop-up is not shown";  // with the menu's end mark
  EXPECT_STREQ(shown->text(1), "during");
}

}  // namespace
