// What the display tests share: an X server of their own, the user's mouse and keys as the X
// server delivers them, screenshots and a working folder with the fixture configuration.
#pragma once
#include <FL/Fl_Window.H>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace xsession {

// The one limit of every wait for the display, a window, a box or a process's end: a loaded
// machine makes them slower, and only a hang takes this long.
constexpr int WAIT_LIMIT_MS = 2 * 60 * 1000;

// Looks at `done` again and again until it holds; false after the limit.
bool waitFor(const std::function<bool()> &done);

// Xvfb on a display number nobody uses, stopped with the object.
class PrivateX {
 public:
  PrivateX();
  ~PrivateX();
  bool running() const { return pid > 0; }
  const std::string &name() const { return display; }

 private:
  int pid = 0;
  std::string display;
};

// The window managers the display tests run the window under: none, and those of the desktops users
// run, each as its package installs it (xfwm4, XFCE's, and metacity, of GNOME's lineage, on a
// session bus of their own, as a desktop session gives them one; xfwm4 without its compositor).
enum WindowManagerKind { NO_WINDOW_MANAGER, OPENBOX, XFWM4, ICEWM, METACITY };
// Every kind, for a table of rows, and each one's name in a row's name.
extern const WindowManagerKind EVERY_WINDOW_MANAGER[5];
const char *nameOf(WindowManagerKind kind);
void PrintTo(WindowManagerKind kind, std::ostream *os);

// A window manager of `kind` managing the windows of the display `x` until the object goes;
// running() is false when it could not be started or did not take the display, and for
// NO_WINDOW_MANAGER.
class WindowManager {
 public:
  WindowManager(const PrivateX &x, WindowManagerKind kind);
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;
  bool running() const { return pid > 0; }

 private:
  int pid = 0;  // also the number of its process group: a session bus and what it starts go with it
};

// A working folder with the fixture configuration and the icon library, made current.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();

 private:
  std::filesystem::path dir;
};

// A press and release of the left button at a point of the window.
void clickAt(Fl_Window *window, int x, int y);
// The steps of a drag; the loop must run between them, as it does while a user drags (FLTK
// takes the pointer's moves together when it handles its events).
void pressAt(Fl_Window *window, int x, int y);
void moveTo(Fl_Window *window, int x, int y);
void releaseAt(Fl_Window *window, int x, int y);
// A key (an X keysym) pressed and released, with modifier bits (ControlMask, ...).
void pressKey(Fl_Window *window, unsigned long keysym, unsigned modifiers = 0);
const unsigned SHIFT = 1 << 0;
const unsigned CONTROL = 1 << 2;
const unsigned ALT = 1 << 3;
// From any thread, on a connection of its own: waits for a shown window titled `title` and
// presses `keysym` in it; false when no such window came up.
bool pressKeyInWindow(const std::string &display, const std::string &title, unsigned long keysym,
                      unsigned modifiers = 0);
// The X server's "no window has the keyboard: it goes where the pointer is".
const unsigned long POINTER_ROOT = 1;
// Functions of _MOTIF_WM_HINTS, and whether hints (the property's items) allow one: without the
// functions field every function is allowed; with "all" set, those named are the ones not.
constexpr unsigned long MOTIF_RESIZE = 2, MOTIF_MOVE = 4, MOTIF_MINIMISE = 8, MOTIF_MAXIMISE = 16, MOTIF_CLOSE = 32;
bool motifAllows(const std::vector<unsigned long> &hints, unsigned long function);
// Decorations of _MOTIF_WM_HINTS, and whether hints ask for one, read in the same way.
constexpr unsigned long MOTIF_DECOR_MAXIMISE = 64;
bool motifDecorates(const std::vector<unsigned long> &hints, unsigned long decoration);

// The user at the display of another process (the program run as it is installed), on a
// connection of the test's own. The pointer stays in a corner of the screen, away from the
// windows, so that no tooltip comes up where a menu is looked for.
class RemoteUser {
 public:
  explicit RemoteUser(const std::string &display);
  ~RemoteUser();
  bool connected() const { return d != nullptr; }
  // Whether a top-level window titled `title` is shown now.
  bool shows(const std::string &title);
  // The shown top-level window titled `title`, waited for; 0 when none came.
  unsigned long waitForWindow(const std::string &title);
  // Waits until no window titled `title` is shown.
  bool waitForNoWindow(const std::string &title);
  // Waits until a pop-up window (a menu) is shown, or until none is.
  bool waitForPopup(bool shown);
  // The pixels of the window right of `left` and below `top`, as the user sees them, once they
  // hold still (the window is drawn); "" when there are none.
  std::string steadyLook(unsigned long window, int left, int top);
  // Waits until the window shows something that its program drew: more than the one colour of a
  // window not drawn yet. False when it did not.
  bool waitForDrawing(unsigned long window);
  // Waits until the window right of `left` and below `top` looks other than `before`.
  bool waitForLookOtherThan(unsigned long window, int left, int top, const std::string &before);
  // A press and release of the left button sent to a point of the window, the pointer left where it
  // is. On a busy machine the two may reach the program apart, and a menu the press opens hears the
  // pointer between them and closes at the release: a menu is opened with pointAt and clickHere.
  void click(unsigned long window, int x, int y);
  // The pointer moved to a point of the window, to its middle, or to the screen's corner away from
  // the windows, as the user moves it: X tells the windows it leaves and enters.
  void pointAt(unsigned long window, int x, int y);
  void pointInto(unsigned long window);
  void pointAway();
  // The user's own left button and keys, through the X server's input (XTEST): the click goes to
  // the window under the pointer, the key where X sends the keyboard's keys (the window that has the
  // keyboard, or under PointerRoot or a root that has it the window under the pointer).
  void clickHere();
  void strike(unsigned long keysym);
  // How many keys reached `window`, a window of this connection's own, since the last look.
  int keysReached(unsigned long window);
  // The window's width and height; zero when it is gone.
  std::pair<int, int> size(unsigned long window);
  // Where the window's top left corner is on the screen.
  std::pair<int, int> origin(unsigned long window);
  void pressKey(unsigned long window, unsigned long keysym, unsigned modifiers = 0);
  // A key typed at the keyboard: it reaches the window that has the keyboard (the X input focus),
  // or, while none has it, the window under the pointer.
  void type(unsigned long keysym, unsigned modifiers = 0);
  // The window that has the keyboard, POINTER_ROOT while it follows the pointer.
  unsigned long focus();
  // Waits until `window` has the keyboard; false when it did not get it.
  bool waitForFocus(unsigned long window);
  // Waits until `window` or a window inside it has the keyboard: a toolkit may hand it on to a
  // window of its own there (GDK 2 to a top-level's focus window, as a window manager gives it the
  // top-level).
  bool waitForFocusIn(unsigned long window);
  // Puts the keyboard on `window`: a window, 0 for none, POINTER_ROOT, or root(), where it falls
  // when the window that had it closes.
  void focusOn(unsigned long window);
  unsigned long root();
  // A window of the user's connection, shown at the screen's top right, clear of the program's
  // windows, which come up at the left or in the middle: another program's window to the program's,
  // which hears the keys that reach it.
  unsigned long showOwnWindow();
  // Whether the top-level window `upper` is stacked above `lower` (their frames', under a window
  // manager).
  bool stackedAbove(unsigned long upper, unsigned long lower);
  // A property of the window made of 32-bit items (atoms, windows, numbers); empty without it.
  std::vector<unsigned long> property(unsigned long window, const std::string &name);
  std::string atomName(unsigned long atom);
  // The window manager's close box.
  void close(unsigned long window);
  // What a window manager does when it minimises a window: it unmaps it.
  void minimise(unsigned long window);
  // What any program may do to another's window: it destroys it.
  void destroy(unsigned long window);
  // Another program that unmaps a top-level window titled `title` as soon as the server tells it the
  // window mapped, before its own program may have looked at it, and again at each of its maps, until
  // it has unmapped it `times` times, and then leaves it alone: hears the maps from hearMaps on, and
  // unmapAsItMaps waits for the window and its maps. Where a window manager runs, each map is the
  // manager's, into its frame, which the manager takes back as the window unmaps (it withdraws it). It tells the window (0 when none came) and how
  // often it unmapped it: fewer times than asked where the window did not map again.
  struct Unmapped {
    unsigned long window = 0;
    int times = 0;
  };
  void hearMaps();
  Unmapped unmapAsItMaps(const std::string &title, int times = 1);
  // Asks the window manager to minimise the window, as its frame's button does; true once the
  // window manager has unmapped it.
  bool askToMinimise(unsigned long window);
  // Asks the window manager to activate the window, as a click on its taskbar button does (EWMH's
  // request from a pager).
  void askToActivate(unsigned long window);

 private:
  std::string look(unsigned long window, int left, int top);

  _XDisplay *d = nullptr;  // Xlib's Display, without its macros here
};

// Saves the window as OV_BINARY_DIR/screenshots/NAME.png; returns the file.
std::filesystem::path screenshot(const PrivateX &x, Fl_Window *window, const std::string &name);
// Width and height from a PNG file's header; zero when it is none.
std::pair<int, int> pngSize(const std::filesystem::path &file);

}  // namespace xsession
