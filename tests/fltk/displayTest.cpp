#include "displayTest.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "ui/Ostravell.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>

namespace {
constexpr int SETTLE_TURNS = 5;
constexpr int TURN_MS = 10;
}  // namespace

void CountingHost::modelChanged(HWND hwnd) {
  {
    std::lock_guard<std::mutex> lock(mutex);
    counts[hwnd]++;
  }
  FltkHost::modelChanged(hwnd);
}

std::map<HWND, int> CountingHost::changes() const {
  std::lock_guard<std::mutex> lock(mutex);
  return counts;
}

bool saveDialog(HWND owner, char (&path)[MAX_PATH]) {
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  return GetSaveFileNameA(&ofn);
}

bool gtkLoaded() {
  for (const char *gtk : {"libgtk-3.so.0", "libgtk-x11-2.0.so.0"})
    if (void *library = dlopen(gtk, RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(library);
      return true;
    }
  return false;
}

// The process is started anew from the test program, not forked from one whose threads and X
// connections a fork would leave half-copied. It ends at once after the test: what the program's
// window and GTK leave to the process's end is not what is tested.
void inProcessOfItsOwn(const std::function<void()> &test) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        test();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

xsession::PrivateX *DisplayTest::server = nullptr;

void DisplayTest::SetUpTestSuite() { server = new xsession::PrivateX; }

void DisplayTest::TearDownTestSuite() {
  if (fl_display) fl_close_display();
  delete server;
  server = nullptr;
}

void DisplayTest::SetUp() {
  ASSERT_TRUE(x.running()) << "no Xvfb could be started";
  setenv("DISPLAY", x.name().c_str(), 1);
  ASSERT_TRUE(host.open());
  platform::setHost(&host);
}

void DisplayTest::TearDown() { platform::setHost(nullptr); }

bool DisplayTest::loopUntil(const std::function<bool()> &done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(xsession::WAIT_LIMIT_MS);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    ui.pump();
    host.waitEvents(TURN_MS);
  }
  return true;
}

void DisplayTest::settle() {
  for (int i = 0; i < SETTLE_TURNS; i++) {
    ui.pump();
    host.waitEvents(TURN_MS);
  }
  // What the model holds reaches the widgets now, not at the display's next frame.
  host.sync();
  Fl::flush();
  XSync(fl_display, False);
}

void DisplayTest::idleTurn() {
  ui.pump();
  host.waitEvents(TURN_MS);
  host.sync();
}

// The server sends the program what it owes it before it answers its sync, and FLTK handles what it
// has read before it waits.
void DisplayTest::catchUp() {
  XSync(fl_display, False);
  idleTurn();
  XSync(fl_display, False);
}

void DisplayTest::showMainWindow(HWND &main, Fl_Window *&window) {
  // The program makes its window once in a process, from tables and a window object of the
  // process; a second one would wait for what never comes. ctest runs each test alone.
  static bool made = false;
  ASSERT_FALSE(made) << "the program's window was made before in this process: run the display tests "
                        "one a process, as ctest does";
  made = true;
  platform::setCommandLine("ostravell");
  App.SetInstance(GetModuleHandle(nullptr));
  main = App.Create(nullptr);
  ASSERT_NE(main, nullptr);
  host.sync();
  window = dynamic_cast<Fl_Window *>(host.widgetOf(main));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(loopUntil([&] { return window->shown() && window->visible(); }));
}

void DisplayTest::startOpenbox(std::optional<xsession::WindowManager> &openbox, Fl_Window *window) {
  openbox.emplace(x);
  ASSERT_TRUE(openbox->running()) << "openbox could not manage the display";
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(loopUntil([&] { return !observer.property(fl_xid(window), "WM_STATE").empty(); }))
      << "openbox did not take the window";
}
