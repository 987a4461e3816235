#include "displayTest.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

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

namespace {

// A question to GTK's chooser in an X window, answered on the thread that runs GTK's loop.
struct ChooserQuestion {
  unsigned long chooser;
  std::promise<bool> namesAFile;
};

void *gtkCall(const char *name) {
  for (const char *gtk : {"libgtk-3.so.0", "libgtk-x11-2.0.so.0"}) {
    void *library = dlopen(gtk, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) continue;
    void *call = dlsym(library, name);
    // FLTK keeps GTK loaded for the life of the process.
    dlclose(library);
    return call;
  }
  return nullptr;
}

// Whether the chooser would answer with a file now, asked as its Save button asks: not while it
// cannot tell the folder of the name in its field. Asked once: GLib drops the source.
int askChooser(void *data) {
  auto *question = (ChooserQuestion *)data;
  auto display = (void *(*)())gtkCall("gdk_display_get_default");
  auto gdkWindow = (void *(*)(void *, unsigned long))gtkCall("gdk_x11_window_lookup_for_display");
  auto widgetOf = (void (*)(void *, void **))gtkCall("gdk_window_get_user_data");
  auto fileName = (char *(*)(void *))gtkCall("gtk_file_chooser_get_filename");
  auto release = (void (*)(void *))gtkCall("g_free");
  bool namesAFile = false;
  if (display && gdkWindow && widgetOf && fileName && release) {
    void *widget = nullptr;
    if (void *window = gdkWindow(display(), question->chooser)) widgetOf(window, &widget);
    if (char *name = widget ? fileName(widget) : nullptr) {
      release(name);
      namesAFile = true;
    }
  }
  question->namesAFile.set_value(namesAFile);
  constexpr int G_SOURCE_REMOVE = 0;
  return G_SOURCE_REMOVE;
}

void forget(void *data) { delete (ChooserQuestion *)data; }

// GTK answers on its own thread only, in its loop, which runs while the chooser is up and serves
// GLib's sources from any thread; a question it never takes up goes with the process.
bool chooserNamesAFile(unsigned long chooser) {
  using Source = int (*)(void *);
  auto addIdle = (unsigned (*)(int, Source, void *, void (*)(void *)))gtkCall("g_idle_add_full");
  if (!addIdle) return false;
  auto *question = new ChooserQuestion{chooser, {}};
  std::future<bool> answer = question->namesAFile.get_future();
  constexpr int G_PRIORITY_DEFAULT_IDLE = 200;
  addIdle(G_PRIORITY_DEFAULT_IDLE, askChooser, question, forget);
  return answer.wait_for(std::chrono::milliseconds(xsession::WAIT_LIMIT_MS)) == std::future_status::ready &&
         answer.get();
}

}  // namespace

bool waitForChooserFolder(unsigned long chooser) {
  return xsession::waitFor([&] { return chooserNamesAFile(chooser); });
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

void DisplayTest::startWindowManager(std::optional<xsession::WindowManager> &manager,
                                     xsession::WindowManagerKind kind, Fl_Window *window) {
  if (kind == xsession::NO_WINDOW_MANAGER) return;
  manager.emplace(x, kind);
  ASSERT_TRUE(manager->running()) << "no window manager could manage the display " << xsession::nameOf(kind);
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(loopUntil([&] { return !observer.property(fl_xid(window), "WM_STATE").empty(); }))
      << "the window manager did not take the window " << xsession::nameOf(kind);
}
