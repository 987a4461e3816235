#include "platform/fltk/keyboardRule.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <set>
#include <string>

namespace platform::fltk {

namespace {

constexpr const char *WM_SELECTION_PREFIX = "WM_S";
constexpr const char *WM_CHECK = "_NET_SUPPORTING_WM_CHECK";

// GTK's windows on the screen; only the user-interface thread shows and hides them.
std::set<::Window> foreignWindows;

::Window focusOf(Display *d) {
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  return focus;
}

bool isRoot(Display *d, ::Window window) {
  for (int screen = 0; screen < ScreenCount(d); screen++)
    if (RootWindow(d, screen) == window) return true;
  return false;
}

bool ours(::Window window) {
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
    if (fl_xid(w) == window) return true;
  return foreignWindows.count(window) != 0;
}

::Window windowProperty(Display *d, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  ::Window value = None;
  if (XGetWindowProperty(d, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count == 1)
    value = *(::Window *)data;
  if (data) XFree(data);
  return value;
}

bool childOf(Display *d, ::Window window, ::Window parent) {
  ::Window root = None, itsParent = None, *children = nullptr;
  unsigned count = 0;
  bool found = false;
  if (XQueryTree(d, parent, &root, &itsParent, &children, &count))
    for (unsigned i = 0; i < count && !found; i++) found = children[i] == window;
  if (children) XFree(children);
  return found;
}

bool viewable(Display *d, ::Window window) {
  XWindowAttributes a{};
  return XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable;
}

// A click into one of our windows, before FLTK hands it to its widget.
int dispatch(int event, Fl_Window *window) {
  if (event == FL_PUSH && window && !Fl::grab()) {
    Fl_Window *target = Fl::modal() ? Fl::modal() : window->top_window();
    // A menu or a tooltip takes no keyboard: the window it belongs to keeps it.
    if (target && target->shown() && !target->override()) {
      const ::Window xid = fl_xid(target);
      if (clickTakesKeyboard(fl_display, xid) && viewable(fl_display, xid)) giveKeyboard(fl_display, xid, fl_event_time);
    }
  }
  return Fl::handle_(event, window);
}

}  // namespace

// A manager that ends without clearing the root's check leaves the name of a window that is gone,
// or, once its number is given out again, of another's: the manager's own names itself. It is a
// child of the root, so it is looked for there before it is read: reading a window that is gone
// would be an X error, and after GTK's start the process's handler ends the process on one.
bool windowManagerRuns(Display *d) {
  const int screen = DefaultScreen(d);
  const std::string selection = WM_SELECTION_PREFIX + std::to_string(screen);
  if (XGetSelectionOwner(d, XInternAtom(d, selection.c_str(), False)) != None) return true;
  const Atom check = XInternAtom(d, WM_CHECK, False);
  const ::Window root = RootWindow(d, screen);
  const ::Window named = windowProperty(d, root, check);
  return named != None && childOf(d, named, root) && windowProperty(d, named, check) == named;
}

bool keyboardFree(Display *d) {
  const ::Window focus = focusOf(d);
  const bool free = focus == None || focus == PointerRoot || isRoot(d, focus) || ours(focus);
  return free && !windowManagerRuns(d);
}

bool clickTakesKeyboard(Display *d, ::Window clicked) { return focusOf(d) != clicked && !windowManagerRuns(d); }

// When the window goes the keyboard falls back to the pointer, where the user's keys reach
// whatever window is under it, as on a desktop that nobody manages: ours give it out again.
void giveKeyboard(Display *d, ::Window window, Time time) {
  XSetInputFocus(d, window, RevertToPointerRoot, time);
  XFlush(d);
}

void foreignWindowShown(::Window window) { foreignWindows.insert(window); }

void foreignWindowGone(::Window window) { foreignWindows.erase(window); }

void giveKeyboardOnClicks() { Fl::event_dispatch(dispatch); }

}  // namespace platform::fltk
