#include "xSession.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

// Xlib's own header for the hooks of a connection, after every header its min and max would break.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace fs = std::filesystem;

namespace xsession {

namespace {

constexpr int POLL_MS = 50;
// XTEST's wait before it carries out an event: none.
constexpr unsigned long AT_ONCE = 0;

XEvent buttonEvent(Fl_Window *window, int type, int x, int y) {
  XEvent e{};
  e.xbutton.type = type;
  e.xbutton.display = fl_display;
  e.xbutton.window = fl_xid(window);
  e.xbutton.root = RootWindow(fl_display, fl_screen);
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.x_root = window->x_root() + x;
  e.xbutton.y_root = window->y_root() + y;
  e.xbutton.button = Button1;
  e.xbutton.state = type == ButtonPress ? 0 : Button1Mask;
  e.xbutton.same_screen = True;
  return e;
}

void send(XEvent e, long mask) { XSendEvent(fl_display, e.xany.window, True, mask, &e); }

// A client message about WINDOW of the type named TYPE, with FIRST as its first datum.
XEvent clientMessage(Display *d, unsigned long window, const char *type, long first) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = d;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, type, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = first;
  return e;
}

}  // namespace

bool waitFor(const std::function<bool()> &done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
  }
  return true;
}

// Xvfb chooses a free display number itself and writes it to a pipe, so tests that start at
// the same time never race for one; it must not reset when a client (the display probe) leaves.
PrivateX::PrivateX() {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_t child = fork();
  if (child == 0) {
    // The server goes with the test process, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(devNull, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           (char *)nullptr);
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd in{fds[0], POLLIN, 0};
  char c;
  while (child > 0 && poll(&in, 1, WAIT_LIMIT_MS) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (child <= 0) return;
  if (number.empty()) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return;
  }
  pid = child;
  display = ":" + number;
}

PrivateX::~PrivateX() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

namespace {

// How each window manager is started, by kind; none for NO_WINDOW_MANAGER. The accessibility bus
// that GTK's window managers would start for themselves is left out: nothing here reads it. xfwm4's
// compositor, on where XFCE runs, draws nothing the tests look at, and costs a busy machine much.
struct Start {
  const char *name;
  std::vector<const char *> command;
};
const Start STARTS[] = {
    {"WithoutAWindowManager", {}},
    {"UnderOpenbox", {"openbox", "--sm-disable"}},
    {"UnderXfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=off"}},
    {"UnderIcewm", {"icewm"}},
    {"UnderMetacity", {"dbus-run-session", "--", "metacity", "--sm-disable"}},
};

// A window manager owns the selection WM_S<screen> once it manages the screen, and the root names a
// check window of it; the selection goes with its connection, where the root's name may stay.
bool managed(Display *d) {
  const std::string selection = "WM_S" + std::to_string(DefaultScreen(d));
  if (XGetSelectionOwner(d, XInternAtom(d, selection.c_str(), False)) == None) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                     XA_WINDOW, &type, &format, &count, &after, &data);
  if (data) XFree(data);
  return count == 1;
}

// The manager has its say as it ends, and whatever of the group outlives the first (a manager that
// blocks the signal and ends later, xfwm4 does, or the session bus) ends with it: the first is
// reaped last, so that the group's number names no other's meanwhile.
void stop(int group) {
  kill(-group, SIGTERM);
  siginfo_t ended{};
  waitid(P_PID, group, &ended, WEXITED | WNOWAIT);
  kill(-group, SIGKILL);
  waitpid(group, nullptr, 0);
}

}  // namespace

const WindowManagerKind EVERY_WINDOW_MANAGER[] = {NO_WINDOW_MANAGER, OPENBOX, XFWM4, ICEWM, METACITY};

const char *nameOf(WindowManagerKind kind) { return STARTS[kind].name; }

void PrintTo(WindowManagerKind kind, std::ostream *os) { *os << nameOf(kind); }

// The manager and the session bus it may have run in a process group of their own, which ends whole
// with the object. Should the test process end first, they end with the X server.
WindowManager::WindowManager(const PrivateX &x, WindowManagerKind kind) {
  std::vector<const char *> command = STARTS[kind].command;
  if (command.empty()) return;
  command.push_back(nullptr);
  Display *d = XOpenDisplay(x.name().c_str());
  if (!d) return;
  std::string display = "DISPLAY=" + x.name();
  pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(devNull, 2);
    putenv(display.data());
    putenv((char *)"NO_AT_BRIDGE=1");
    execvp(command[0], (char **)command.data());
    _exit(127);
  }
  if (child > 0) setpgid(child, child);
  bool ended = child <= 0;
  const bool taken = waitFor([&] {
    ended = ended || waitpid(child, nullptr, WNOHANG) != 0;
    return ended || managed(d);
  });
  if (taken && !ended) pid = child;
  else if (!ended) stop(child);
  XCloseDisplay(d);
}

WindowManager::~WindowManager() {
  if (pid > 0) stop(pid);
}

WorkFolder::WorkFolder() {
  char pattern[] = "/tmp/ov-fltk-XXXXXX";
  dir = mkdtemp(pattern);
  const fs::path data = fs::path(OV_SOURCE_DIR) / "tests/ui/data";
  for (const char *name : {"Default.cfg", "OVconfig.ovc", "Settings.ini"}) fs::copy_file(data / name, dir / name);
  fs::copy_file(fs::path(OV_SOURCE_DIR) / "scripts/run-defaults/Ostravell.icl", dir / "Ostravell.icl");
  fs::current_path(dir);
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  fs::current_path("/", ec);
  fs::remove_all(dir, ec);
}

void clickAt(Fl_Window *window, int x, int y) {
  send(buttonEvent(window, ButtonPress, x, y), ButtonPressMask);
  send(buttonEvent(window, ButtonRelease, x, y), ButtonReleaseMask);
  XFlush(fl_display);
}

void pressAt(Fl_Window *window, int x, int y) {
  send(buttonEvent(window, ButtonPress, x, y), ButtonPressMask);
  XFlush(fl_display);
}

void moveTo(Fl_Window *window, int x, int y) {
  XEvent motion = buttonEvent(window, MotionNotify, x, y);
  motion.xmotion.state = Button1Mask;
  motion.xmotion.is_hint = NotifyNormal;
  motion.xmotion.same_screen = True;
  send(motion, PointerMotionMask | Button1MotionMask);
  XFlush(fl_display);
}

void releaseAt(Fl_Window *window, int x, int y) {
  send(buttonEvent(window, ButtonRelease, x, y), ButtonReleaseMask);
  XFlush(fl_display);
}

void pressKey(Fl_Window *window, unsigned long keysym, unsigned modifiers) {
  XEvent e{};
  e.xkey.type = KeyPress;
  e.xkey.display = fl_display;
  e.xkey.window = fl_xid(window);
  e.xkey.root = RootWindow(fl_display, fl_screen);
  e.xkey.x = e.xkey.y = 1;
  e.xkey.state = modifiers;
  e.xkey.keycode = XKeysymToKeycode(fl_display, keysym);
  e.xkey.same_screen = True;
  send(e, KeyPressMask);
  e.xkey.type = KeyRelease;
  send(e, KeyReleaseMask);
  XFlush(fl_display);
}

namespace {

// Another client's windows come and go while the test looks at them or types into them: an error
// about a window that is gone by the time it is asked about (a box closed by the key's press
// before its release arrives) is no fault of the test. Senders sync while it is in place, so their
// errors arrive under it. It holds on the test's own connections, each used by one thread, and not
// through the process's error handler: that one is shared by every thread and connection, and
// FLTK swaps it for a moment on the program's thread as a window manager moves the program's
// windows, so that a handler put in place here could be swapped back to Xlib's, which ends the
// process on the error it was to ignore.
thread_local int ignoringHere = 0;

Bool reportedUnlessIgnored(Display *, XErrorEvent *, xError *) { return ignoringHere == 0; }

// The core protocol's errors of connection `d` pass the test's own rule before any handler.
void ignoreGoneWindowsOn(Display *d) {
  for (int code = BadRequest; code <= BadImplementation; code++) XESetWireToError(d, code, reportedUnlessIgnored);
}

class GoneWindowsIgnored {
 public:
  GoneWindowsIgnored() { ignoringHere++; }
  ~GoneWindowsIgnored() { ignoringHere--; }
};

// A window manager puts each top-level window into a frame of its own: the window is a child of
// the frame, one level below the root's children, or of a container in the frame (icewm's), two.
Window shownWindowTitled(Display *d, Window parentWindow, const std::string &title, int depth) {
  GoneWindowsIgnored ignored;
  Window root = 0, parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  if (!XQueryTree(d, parentWindow, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; i++) {
    char *name = nullptr;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (XFetchName(d, children[i], &name) && name && title == name) found = children[i];
    if (name) XFree(name);
    if (!found && depth > 0) found = shownWindowTitled(d, children[i], title, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

Window shownWindowTitled(Display *d, const std::string &title) {
  constexpr int FRAME_DEPTH = 2;
  return shownWindowTitled(d, DefaultRootWindow(d), title, FRAME_DEPTH);
}

}  // namespace

bool motifAllows(const std::vector<unsigned long> &hints, unsigned long function) {
  constexpr unsigned long FUNCTIONS_GIVEN = 1, ALL = 1;
  if (hints.size() < 2 || !(hints[0] & FUNCTIONS_GIVEN)) return true;
  return (hints[1] & ALL) ? !(hints[1] & function) : (hints[1] & function) != 0;
}

bool motifDecorates(const std::vector<unsigned long> &hints, unsigned long decoration) {
  constexpr unsigned long DECORATIONS_GIVEN = 2, ALL = 1;
  if (hints.size() < 3 || !(hints[0] & DECORATIONS_GIVEN)) return true;
  return (hints[2] & ALL) ? !(hints[2] & decoration) : (hints[2] & decoration) != 0;
}

bool pressKeyInWindow(const std::string &display, const std::string &title, unsigned long keysym,
                      unsigned modifiers) {
  RemoteUser user(display);
  Window target = user.waitForWindow(title);
  if (target) user.pressKey(target, keysym, modifiers);
  return target != 0;
}

RemoteUser::RemoteUser(const std::string &display) : d(XOpenDisplay(display.c_str())) {
  if (!d) return;
  ignoreGoneWindowsOn(d);
  pointAway();
}

RemoteUser::~RemoteUser() {
  if (d) XCloseDisplay(d);
}

unsigned long RemoteUser::waitForWindow(const std::string &title) {
  Window target = 0;
  if (d) waitFor([&] { return (target = shownWindowTitled(d, title)) != 0; });
  return target;
}

bool RemoteUser::shows(const std::string &title) { return d && shownWindowTitled(d, title) != 0; }

bool RemoteUser::waitForNoWindow(const std::string &title) {
  return d && waitFor([&] { return !shows(title); });
}

bool RemoteUser::waitForPopup(bool shown) {
  auto popupShown = [&] {
    GoneWindowsIgnored ignored;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return false;
    for (unsigned i = 0; i < count && !found; i++) {
      XWindowAttributes a{};
      found = XGetWindowAttributes(d, children[i], &a) && a.override_redirect && a.map_state == IsViewable;
    }
    if (children) XFree(children);
    return found;
  };
  return d && waitFor([&] { return popupShown() == shown; });
}

std::string RemoteUser::look(unsigned long window, int left, int top) {
  GoneWindowsIgnored ignored;
  XWindowAttributes a{};
  if (!d || !XGetWindowAttributes(d, window, &a) || a.width <= left || a.height <= top) return "";
  XImage *image = XGetImage(d, window, left, top, a.width - left, a.height - top, AllPlanes, ZPixmap);
  if (!image) return "";
  std::string pixels(image->data, (size_t)image->bytes_per_line * image->height);
  XDestroyImage(image);
  return pixels;
}

std::string RemoteUser::steadyLook(unsigned long window, int left, int top) {
  std::string before = look(window, left, top), now;
  waitFor([&] {
    now = look(window, left, top);
    std::swap(before, now);
    return before == now;
  });
  return before;
}

// Xvfb's screen of depth 24 holds a pixel in 32 bits.
bool RemoteUser::waitForDrawing(unsigned long window) {
  constexpr size_t PIXEL_BYTES = 4;
  return waitFor([&] {
    const std::string now = look(window, 0, 0);
    for (size_t at = PIXEL_BYTES; at + PIXEL_BYTES <= now.size(); at += PIXEL_BYTES)
      if (now.compare(at, PIXEL_BYTES, now, 0, PIXEL_BYTES) != 0) return true;
    return false;
  });
}

bool RemoteUser::waitForLookOtherThan(unsigned long window, int left, int top, const std::string &before) {
  return waitFor([&] {
    const std::string now = look(window, left, top);
    return !now.empty() && now != before;
  });
}

void RemoteUser::click(unsigned long window, int x, int y) {
  GoneWindowsIgnored ignored;
  XEvent e{};
  e.xbutton.display = d;
  e.xbutton.window = window;
  e.xbutton.root = DefaultRootWindow(d);
  e.xbutton.x = x;
  e.xbutton.y = y;
  Window child = 0;
  XTranslateCoordinates(d, window, e.xbutton.root, x, y, &e.xbutton.x_root, &e.xbutton.y_root, &child);
  e.xbutton.button = Button1;
  e.xbutton.same_screen = True;
  e.xbutton.type = ButtonPress;
  XSendEvent(d, window, True, ButtonPressMask, &e);
  e.xbutton.type = ButtonRelease;
  e.xbutton.state = Button1Mask;
  XSendEvent(d, window, True, ButtonReleaseMask, &e);
  XSync(d, False);
}

void RemoteUser::pointAt(unsigned long window, int x, int y) {
  GoneWindowsIgnored ignored;
  XWarpPointer(d, None, window, 0, 0, 0, 0, x, y);
  XSync(d, False);
}

void RemoteUser::pointInto(unsigned long window) {
  const auto [width, height] = size(window);
  pointAt(window, width / 2, height / 2);
}

void RemoteUser::pointAway() {
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, DisplayWidth(d, DefaultScreen(d)) - 1,
               DisplayHeight(d, DefaultScreen(d)) - 1);
  XSync(d, False);
}

// The server carries out an XTEST event as it takes the request: once it has answered the sync the
// event is delivered, ahead of anything it sends later.
void RemoteUser::clickHere() {
  XTestFakeButtonEvent(d, Button1, True, AT_ONCE);
  XTestFakeButtonEvent(d, Button1, False, AT_ONCE);
  XSync(d, False);
}

void RemoteUser::strike(unsigned long keysym) {
  const KeyCode key = XKeysymToKeycode(d, keysym);
  XTestFakeKeyEvent(d, key, True, AT_ONCE);
  XTestFakeKeyEvent(d, key, False, AT_ONCE);
  XSync(d, False);
}

int RemoteUser::keysReached(unsigned long window) {
  XSync(d, False);
  int keys = 0;
  for (XEvent e; XCheckTypedWindowEvent(d, window, KeyPress, &e);) keys++;
  return keys;
}

std::pair<int, int> RemoteUser::size(unsigned long window) {
  GoneWindowsIgnored ignored;
  XWindowAttributes a{};
  if (!d || !XGetWindowAttributes(d, window, &a)) return {0, 0};
  return {a.width, a.height};
}

std::pair<int, int> RemoteUser::origin(unsigned long window) {
  GoneWindowsIgnored ignored;
  int x = 0, y = 0;
  Window child = 0;
  if (d) XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return {x, y};
}

namespace {

// `destination` is a window, or InputFocus for where the keyboard's keys go.
void sendKey(Display *d, Window window, Window destination, unsigned long keysym, unsigned modifiers) {
  GoneWindowsIgnored ignored;
  XEvent e{};
  e.xkey.type = KeyPress;
  e.xkey.display = d;
  e.xkey.window = window;
  e.xkey.root = DefaultRootWindow(d);
  e.xkey.state = modifiers;
  e.xkey.keycode = XKeysymToKeycode(d, keysym);
  e.xkey.same_screen = True;
  XSendEvent(d, destination, True, KeyPressMask, &e);
  e.xkey.type = KeyRelease;
  XSendEvent(d, destination, True, KeyReleaseMask, &e);
  XSync(d, False);
}

}  // namespace

void RemoteUser::pressKey(unsigned long window, unsigned long keysym, unsigned modifiers) {
  sendKey(d, window, window, keysym, modifiers);
}

void RemoteUser::type(unsigned long keysym, unsigned modifiers) {
  Window target = focus();
  if (target == PointerRoot) {
    Window root = 0;
    int rootX, rootY, x, y;
    unsigned mask;
    XQueryPointer(d, DefaultRootWindow(d), &root, &target, &rootX, &rootY, &x, &y, &mask);
    if (!target) target = root;
  }
  sendKey(d, target, InputFocus, keysym, modifiers);
}

unsigned long RemoteUser::focus() {
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(d, &focused, &revert);
  return focused;
}

bool RemoteUser::waitForFocus(unsigned long window) {
  return d && waitFor([&] { return focus() == window; });
}

bool RemoteUser::waitForFocusIn(unsigned long window) {
  auto inside = [&] {
    GoneWindowsIgnored ignored;
    for (Window w = focus(); w != 0 && w != POINTER_ROOT;) {
      if (w == window) return true;
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (!XQueryTree(d, w, &root, &parent, &children, &count)) return false;
      if (children) XFree(children);
      w = parent == root ? 0 : parent;
    }
    return false;
  };
  return d && waitFor(inside);
}

void RemoteUser::focusOn(unsigned long window) {
  XSetInputFocus(d, window, RevertToPointerRoot, CurrentTime);
  XSync(d, False);
}

unsigned long RemoteUser::root() { return DefaultRootWindow(d); }

unsigned long RemoteUser::showOwnWindow() {
  constexpr int SIZE = 100;
  const int right = DisplayWidth(d, DefaultScreen(d)) - SIZE;
  Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), right, 0, SIZE, SIZE, 0, 0, 0);
  XSelectInput(d, window, KeyPressMask);
  XMapWindow(d, window);
  waitFor([&] {
    XWindowAttributes a{};
    return XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable;
  });
  return window;
}

namespace {

// The child of the root that holds `window`: the window itself, or its frame under a window manager.
Window rootChildOf(Display *d, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

}  // namespace

// The root lists its children from the bottom of the stack to its top.
bool RemoteUser::stackedAbove(unsigned long upper, unsigned long lower) {
  GoneWindowsIgnored ignored;
  const Window up = rootChildOf(d, upper), down = rootChildOf(d, lower);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!up || !down || !XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  int upAt = -1, downAt = -1;
  for (unsigned i = 0; i < count; i++) {
    if (children[i] == up) upAt = (int)i;
    if (children[i] == down) downAt = (int)i;
  }
  if (children) XFree(children);
  return upAt > downAt && downAt >= 0;
}

std::vector<unsigned long> RemoteUser::property(unsigned long window, const std::string &name) {
  GoneWindowsIgnored ignored;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(d, window, XInternAtom(d, name.c_str(), False), 0, 64, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data && format == 32)
    for (unsigned long i = 0; i < count; i++) items.push_back(((unsigned long *)data)[i]);
  if (data) XFree(data);
  return items;
}

std::string RemoteUser::atomName(unsigned long atom) {
  char *name = XGetAtomName(d, atom);
  std::string text = name ? name : "";
  if (name) XFree(name);
  return text;
}

void RemoteUser::close(unsigned long window) {
  GoneWindowsIgnored ignored;
  XEvent e = clientMessage(d, window, "WM_PROTOCOLS", (long)XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &e);
  XSync(d, False);
}

void RemoteUser::minimise(unsigned long window) {
  GoneWindowsIgnored ignored;
  XUnmapWindow(d, window);
  XSync(d, False);
}

void RemoteUser::destroy(unsigned long window) {
  GoneWindowsIgnored ignored;
  XDestroyWindow(d, window);
  XSync(d, False);
}

void RemoteUser::hearMaps() {
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
}

namespace {

// The first top-level window titled `title` that the root tells of: mapped as its child, or, where a
// window manager runs, put into the manager's frame (it maps the window there, out of the root's
// sight).
Window titledTopLevel(Display *d, const XEvent &e, const std::string &title) {
  const Window window = e.type == MapNotify ? e.xmap.window : e.type == ReparentNotify ? e.xreparent.window : 0;
  char *name = nullptr;
  const bool titled = window && XFetchName(d, window, &name) && name && title == name;
  if (name) XFree(name);
  return titled ? window : 0;
}

// From now on the window's own maps are heard wherever its parent; true when it is mapped already.
// The server is held meanwhile, so that a map falls either before the look or among the maps heard.
bool hearOwnMaps(Display *d, Window window) {
  XGrabServer(d);
  XSelectInput(d, window, StructureNotifyMask);
  XWindowAttributes a{};
  const bool mapped = XGetWindowAttributes(d, window, &a) && a.map_state != IsUnmapped;
  XUngrabServer(d);
  XSync(d, False);
  return mapped;
}

}  // namespace

RemoteUser::Unmapped RemoteUser::unmapAsItMaps(const std::string &title, int times) {
  GoneWindowsIgnored ignored;
  const Window root = DefaultRootWindow(d);
  Unmapped unmapped;
  auto unmap = [&] {
    XUnmapWindow(d, unmapped.window);
    XFlush(d);
    unmapped.times++;
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
  while (unmapped.times < times) {
    XEvent e;
    if (!unmapped.window && XCheckWindowEvent(d, root, SubstructureNotifyMask, &e)) {
      unmapped.window = titledTopLevel(d, e, title);
      if (unmapped.window && hearOwnMaps(d, unmapped.window)) unmap();
      continue;
    }
    if (unmapped.window && XCheckTypedWindowEvent(d, unmapped.window, MapNotify, &e)) {
      unmap();
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    if (left.count() <= 0 || poll(&fd, 1, (int)left.count()) <= 0) break;
    XEventsQueued(d, QueuedAfterReading);
  }
  XSelectInput(d, root, NoEventMask);
  if (unmapped.window) XSelectInput(d, unmapped.window, NoEventMask);
  XSync(d, False);
  return unmapped;
}

// The window's unmap is seen on this connection, not looked for in a moment that may come too late:
// the program maps it again at once.
bool RemoteUser::askToMinimise(unsigned long window) {
  GoneWindowsIgnored ignored;
  XSelectInput(d, window, StructureNotifyMask);
  XEvent e = clientMessage(d, window, "WM_CHANGE_STATE", IconicState);
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(d, False);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
  for (;;) {
    if (XCheckTypedWindowEvent(d, window, UnmapNotify, &e)) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    if (left.count() <= 0 || poll(&fd, 1, (int)left.count()) <= 0) return false;
    XEventsQueued(d, QueuedAfterReading);
  }
}

void RemoteUser::askToActivate(unsigned long window) {
  constexpr long FROM_A_PAGER = 2;
  GoneWindowsIgnored ignored;
  XEvent e = clientMessage(d, window, "_NET_ACTIVE_WINDOW", FROM_A_PAGER);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(d, False);
}

fs::path screenshot(const PrivateX &x, Fl_Window *window, const std::string &name) {
  fs::path folder = fs::path(OV_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  fs::path file = folder / (name + ".png");
  // Copies of a test run at once save the same name: each writes a file of its own and puts it in
  // place whole, so that none reads another's half written.
  fs::path own = folder / (name + "." + std::to_string(getpid()) + ".png");
  char id[32];
  snprintf(id, sizeof id, "0x%lx", (unsigned long)fl_xid(window));
  std::string command = "import -display " + x.name() + " -window " + id + " '" + own.string() + "'";
  std::error_code error;
  if (std::system(command.c_str()) == 0) fs::rename(own, file, error);
  else error = std::make_error_code(std::errc::io_error);
  if (!error) return file;
  fs::remove(own, error);
  return fs::path();
}

std::pair<int, int> pngSize(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read((char *)header, sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  auto big = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {big(16), big(20)};
}

}  // namespace xsession
