#include "platform/fltk/gtkKeyboard.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "platform/fltk/gtkCalls.h"
#include "platform/fltk/keyboardRule.h"
#include "platform/fltk/xWindows.h"

namespace platform::fltk {

namespace {

// Found with the first chooser that FLTK takes from GTK; a window may go between an event and our
// look at it, under GDK's trap.
const GtkCalls *gtk = nullptr;

// While GTK's loop runs FLTK reads nothing of its own connection: the pointer's entering and
// leaving FLTK's windows, and its leaving the bare root, is heard on GTK's, until the chooser's end.
struct Hearing {
  Display *d = nullptr;
  long rootMask = 0;  // what GTK's connection heard of the root before
  std::vector<::Window> fltkWindows;
};
Hearing hearing;

// GTK's windows that take the keyboard (its dialogs, not its pop-ups) while they are on the screen,
// the last shown last: the one the pointer's entering FLTK's windows gives the keyboard to, as it
// gives it to a box of FLTK's. They are among the program's dialogs (keyboardRule.h).
std::vector<::Window> dialogs;

void dialogGone(::Window window) {
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), window), dialogs.end());
  dialogDown(window);
}

// FLTK's connection hears the keyboard come to GTK's dialog too, while a box of FLTK's runs its loop
// over it. The window may be gone by now: the error comes back under GDK's trap.
void dialogShown(::Window window) {
  dialogGone(window);
  dialogs.push_back(window);
  dialogUp(window);
  XSelectInput(fl_display, window, FocusChangeMask);
  XSync(fl_display, False);
}

// GTK's top-level windows: the root's children, or where a window manager frames them, the children of
// a window that is none of GTK's (the frame); GTK's other windows are inside its own.
bool topLevel(Display *d, ::Window window) {
  const ::Window parent = parentOf(d, window);
  return parent != None && (parent == DefaultRootWindow(d) || !gtk->windowOf(gtk->displayOf(d), parent));
}

bool fltks(::Window window) {
  return std::find(hearing.fltkWindows.begin(), hearing.fltkWindows.end(), window) != hearing.fltkWindows.end();
}

void hearPointer(Display *d) {
  if (hearing.d) return;
  hearing.d = d;
  const ::Window root = DefaultRootWindow(d);
  XWindowAttributes a{};
  if (XGetWindowAttributes(d, root, &a)) hearing.rootMask = a.your_event_mask;
  XSelectInput(d, root, hearing.rootMask | LeaveWindowMask);
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    XSelectInput(d, fl_xid(w), EnterWindowMask | LeaveWindowMask | FocusChangeMask);
    hearing.fltkWindows.push_back(fl_xid(w));
  }
}

// A window of FLTK's may be gone by now: under GDK's trap.
void stopHearing() {
  if (!hearing.d) return;
  XSelectInput(hearing.d, DefaultRootWindow(hearing.d), hearing.rootMask);
  for (::Window window : hearing.fltkWindows) XSelectInput(hearing.d, window, NoEventMask);
  XFlush(hearing.d);
  hearing = Hearing{};
  for (::Window window : dialogs) dialogDown(window);
  dialogs.clear();
}

void heard(Display *d, const XEvent &e) {
  switch (e.type) {
    case MapNotify:
      if (e.xmap.event != e.xmap.window || !topLevel(d, e.xmap.window)) return;
      foreignWindowShown(e.xmap.window);
      // GTK's own pop-ups (a list, a menu) take no keyboard from its dialog.
      if (e.xmap.override_redirect) return;
      hearPointer(d);
      dialogShown(e.xmap.window);
      keyboardToShown(d, e.xmap.window);
      return;
    case UnmapNotify:
      foreignWindowGone(e.xunmap.window);
      dialogGone(e.xunmap.window);
      return;
    case DestroyNotify:
      foreignWindowGone(e.xdestroywindow.window);
      dialogGone(e.xdestroywindow.window);
      return;
    case ButtonPress: {
      const ::Window top = topLevelOf(d, e.xbutton.window);
      XWindowAttributes a{};
      if (top == None || !XGetWindowAttributes(d, top, &a) || a.override_redirect) return;
      keyboardToClicked(d, top, e.xbutton.time);
      return;
    }
    case EnterNotify:
      if (!dialogs.empty() && fltks(e.xcrossing.window)) keyboardToEntered(d, e.xcrossing, dialogs.back());
      return;
    case LeaveNotify:
      pointerLeft(d, e.xcrossing);
      return;
    case FocusIn:
      focusCame(d, e.xfocus);
      return;
    default:
      return;
  }
}

int filter(void *xevent, void *, void *) {
  const XEvent &e = *(const XEvent *)xevent;
  if (e.type == MapNotify || e.type == UnmapNotify || e.type == DestroyNotify || e.type == ButtonPress ||
      e.type == EnterNotify || e.type == LeaveNotify || e.type == FocusIn) {
    gtk->trapPush();
    heard(e.xany.display, e);
    gtk->trapPop();
  }
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkKeyboard::GtkKeyboard() : held(filter) { gtk = gtkCalls(); }

// What the program hears on GTK's connection is heard until the last chooser's end.
GtkKeyboard::~GtkKeyboard() {
  if (!held.last()) return;
  gtk->trapPush();
  stopHearing();
  gtk->trapPop();
}

}  // namespace platform::fltk
