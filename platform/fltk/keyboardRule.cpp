#include "platform/fltk/keyboardRule.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <iterator>
#include <set>
#include <string>

namespace platform::fltk {

namespace {

constexpr const char *WM_SELECTION_PREFIX = "WM_S";
constexpr const char *WM_CHECK = "_NET_SUPPORTING_WM_CHECK";

// The names a window manager leaves, asked for once: the server's atoms serve every connection,
// and a click that waits for fewer answers from the server is drawn sooner.
struct ManagerAtoms {
  Atom selection = None, check = None;
};
ManagerAtoms managerAtoms;

const ManagerAtoms &atomsOf(Display *d) {
  if (managerAtoms.check == None) {
    std::string selection = WM_SELECTION_PREFIX + std::to_string(DefaultScreen(d));
    char *names[] = {selection.data(), (char *)WM_CHECK};
    Atom atoms[std::size(names)];
    if (XInternAtoms(d, names, std::size(names), False, atoms)) managerAtoms = {atoms[0], atoms[1]};
  }
  return managerAtoms;
}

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

// A click into one of our windows, before FLTK hands it to its widget. The server sends a click
// only into a window on the screen; one sent by another program, or a box's, is looked at first.
int dispatch(int event, Fl_Window *window) {
  if (event == FL_PUSH && window && !Fl::grab()) {
    Fl_Window *clicked = window->top_window();
    Fl_Window *target = Fl::modal() ? Fl::modal() : clicked;
    // A menu or a tooltip takes no keyboard: the window it belongs to keeps it.
    if (target && target->shown() && !target->override()) {
      const ::Window xid = fl_xid(target);
      const bool onScreen = target == clicked && fl_xevent && !fl_xevent->xany.send_event;
      if (clickTakesKeyboard(fl_display, xid) && (onScreen || viewable(fl_display, xid)))
        giveKeyboard(fl_display, xid, fl_event_time);
    }
  }
  return Fl::handle_(event, window);
}

}  // namespace

bool viewable(Display *d, ::Window window) {
  XWindowAttributes a{};
  return XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable;
}

// A manager that ends without clearing the root's check leaves the name of a window that is gone,
// or, once its number is given out again, of another's: the manager's own names itself. It is a
// child of the root, so it is looked for there before it is read: reading a window that is gone
// would be an X error, and after GTK's start the process's handler ends the process on one.
bool windowManagerRuns(Display *d) {
  const ManagerAtoms &atoms = atomsOf(d);
  if (XGetSelectionOwner(d, atoms.selection) != None) return true;
  const ::Window root = DefaultRootWindow(d);
  const ::Window named = windowProperty(d, root, atoms.check);
  return named != None && childOf(d, named, root) && windowProperty(d, named, atoms.check) == named;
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

void giveKeyboardOnClicks() {
  atomsOf(fl_display);
  Fl::event_dispatch(dispatch);
}

}  // namespace platform::fltk
