#include "platform/fltk/fltkHost.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/fltk/dialogs.h"
#include "platform/fltk/displayOpen.h"
#include "platform/fltk/gtkLoopTurn.h"
#include "platform/fltk/keyboardRule.h"
#include "platform/fltk/mirror.h"
#include "platform/fltk/xErrors.h"
#include "platform/threadCalls.h"

extern char **environ;

namespace platform::fltk {

namespace {

// The widgets follow the model at most once a frame: a job that reports a hundred times a second
// costs the screen no more than sixty passes.
constexpr double FRAME_SECONDS = 1.0 / 60;
const Fl_Color TOOLTIP_COLOUR = fl_rgb_color(255, 255, 225);
// The desktop's opener of web addresses; the language table names it where it is missing.
constexpr const char *WEB_OPENER = "xdg-open";

bool isWebAddress(const std::string &file) {
  return file.rfind("http://", 0) == 0 || file.rfind("https://", 0) == 0;
}

bool onPath(const char *program) {
  const char *path = getenv("PATH");
  if (!path) return false;
  std::string list = path;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    struct stat st;
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111)) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool displayWanted(int argc, char **argv) {
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-headless") == 0) return false;
  const char *headless = getenv("OV_HEADLESS");
  if (headless && strcmp(headless, "1") == 0) return false;
  const char *display = getenv("DISPLAY");
  return display && *display;
}

FltkHost::FltkHost() = default;

FltkHost::~FltkHost() {
  if (!opened) return;
  Fl::remove_timeout(frameDue, this);
  mirror.reset();
  Fl::flush();
}

bool FltkHost::open() {
  if (opened) return true;
  // FLTK ends the process when it cannot open the display: open it here and hand it over.
  Display *display = openNamedDisplay(failure);
  if (!display) return false;
  tellXErrors();
  fl_open_display(display);
  Fl::lock();  // lets other threads wake the loop with Fl::awake
  Fl::scheme("gtk+");
  Fl::visible_focus(0);
  handOutKeyboard();
  Fl::set_font(ARIAL, " Arial");
  Fl::set_font(ARIAL_BOLD, "BArial");
  Fl::set_font(ARIAL_NARROW, " Arial Narrow");
  Fl::set_font(ARIAL_NARROW_BOLD, "BArial Narrow");
  Fl_Tooltip::color(TOOLTIP_COLOUR);
  Fl_Tooltip::textcolor(FL_BLACK);
  Fl_Tooltip::font(ARIAL);
  Fl_Tooltip::size(12);
  uiThread = currentThread();
  mirror = std::make_unique<Mirror>();
  opened = true;
  sync();
  return true;
}

template <class F>
auto FltkHost::onUiThread(F call) -> decltype(call()) {
  using Result = decltype(call());
  if (currentThread() == uiThread) return call();
  Result result{};
  runOnThread(uiThread, [&]() -> LRESULT {
    result = call();
    return 0;
  });
  return result;
}

void FltkHost::awoken(void *self) {
  auto *host = (FltkHost *)self;
  host->awakePending = false;
  host->serveWake();
}

// A pop-up keeps the calls waiting until it closes, as a box they may ask for cannot come up over an
// open menu; the program's loop serves them then.
void FltkHost::serveWake() {
  if (popupDepth > 0) return;
  serveSentCalls();
  syncDue();
}

void FltkHost::sync() {
  if (!opened) return;
  lastSync = std::chrono::steady_clock::now();
  mirror->sync();
}

void FltkHost::syncDue() {
  if (!opened || !mirror->dirty()) return;
  double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastSync).count();
  if (since >= FRAME_SECONDS) {
    Fl::remove_timeout(frameDue, this);
    sync();
  } else {
    if (!Fl::has_timeout(frameDue, this)) Fl::add_timeout(FRAME_SECONDS - since, frameDue, this);
    // FLTK's timeouts wait while GTK's chooser runs its loop; the frame comes there too.
    wakeGtkLoopAfter(FRAME_SECONDS - since);
  }
}

// A pop-up's own loop runs timeouts too; its widgets stay as they are until it closes, and the
// program's loop takes the pass up then.
void FltkHost::frameDue(void *self) {
  if (popupDepth == 0) ((FltkHost *)self)->syncDue();
}

Fl_Widget *FltkHost::widgetOf(HWND hwnd) const { return mirror ? mirror->widgetOf(hwnd) : nullptr; }

Fl_Window *FltkHost::dialogOwner(HWND owner) const {
  if (Fl_Widget *widget = owner ? widgetOf(owner) : nullptr) return widget->top_window();
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
    if (dynamic_cast<MainWindow *>(w)) return w;
  return nullptr;
}

void FltkHost::modalStep() {
  serveSentCalls();
  // A modal loop on Windows hands the thread's posted messages on; the quit message ends the
  // program's own loop, so it stays for it.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, WM_QUIT - 1, PM_REMOVE) ||
         PeekMessageA(&msg, nullptr, WM_QUIT + 1, 0xFFFFFFFF, PM_REMOVE))
    DispatchMessageA(&msg);
  syncDue();
  // Whatever the loop must do comes as an event: the X server's (the box mapped, minimised,
  // answered), a wake from a thread that queued a call or a message, the frame's timeout.
  Fl::wait();
}

template <class F>
auto FltkHost::inDialog(F show) -> decltype(show()) {
  return onUiThread([&] {
    enterModalLoop();
    sync();
    auto answer = show();
    // The dialog had the keyboard on screen; the model's focus takes it back at the next pass.
    mirror->markDirty(GetFocus());
    return answer;
  });
}

int FltkHost::messageBox(const MessageBoxRequest &request) {
  return inDialog([&] { return showMessageBox(request, dialogOwner(request.owner), [this] { modalStep(); }); });
}

PathAnswer FltkHost::fileDialog(const FileDialogRequest &request) {
  return inDialog([&] { return showFileDialog(request, dialogOwner(request.owner), [this] { serveWake(); }); });
}

PathAnswer FltkHost::folderDialog(const FolderDialogRequest &request) {
  return inDialog([&] { return showFolderDialog(request, dialogOwner(request.owner), [this] { serveWake(); }); });
}

// Only web addresses are opened, by the desktop's own opener, without a shell between.
int FltkHost::shellOpen(const ShellRequest &request) {
  if (!(request.operation.empty() || request.operation == "open") || !isWebAddress(request.file))
    return ERROR_FILE_NOT_FOUND;
  if (!onPath(WEB_OPENER)) return SE_ERR_NOASSOC;
  std::string file = request.file;
  char *args[] = {(char *)WEB_OPENER, file.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, WEB_OPENER, nullptr, nullptr, args, environ) != 0) return SE_ERR_NOASSOC;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return 0;
}

bool FltkHost::waitEvents(int ms) {
  if (!opened || currentThread() != uiThread) return false;
  syncDue();
  if (ms < 0) Fl::wait();
  else Fl::wait(ms / 1000.0);
  syncDue();
  return true;
}

// One wake of FLTK's loop at a time: it serves all that came meanwhile at once. The desktop's
// chooser runs GTK's loop instead, around which FLTK's loop only draws: FLTK's wake is served once
// the chooser has closed, and GTK's loop is woken to serve the calls meanwhile.
void FltkHost::wake() {
  if (!opened) return;
  if (!awakePending.exchange(true)) Fl::awake(awoken, this);
  wakeGtkLoop();
}

void FltkHost::modelChanged(HWND hwnd) {
  if (!opened) return;
  mirror->markDirty(hwnd);
  if (currentThread() != uiThread) wake();
}

}  // namespace platform::fltk
