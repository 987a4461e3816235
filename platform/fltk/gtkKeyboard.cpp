#include "platform/fltk/gtkKeyboard.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <vector>

#include "platform/fltk/keyboardRule.h"

namespace platform::fltk {

namespace {

// GDK, beside the GTK that FLTK loaded: GTK 3's or GTK 2's. The program links neither.
const char *const GDK_LIBRARIES[] = {"libgdk-3.so.0", "libgdk-x11-2.0.so.0"};
constexpr int GDK_FILTER_CONTINUE = 0;

// GDK's filter of the X events it reads, and its trap of X errors: GDK's handler ends the process
// on an error outside a trap, and a window may go between an event and our look at it.
using Filter = int (*)(void *xevent, void *event, void *data);
struct Gdk {
  void (*addFilter)(void *window, Filter filter, void *data) = nullptr;
  void (*removeFilter)(void *window, Filter filter, void *data) = nullptr;
  void (*trapPush)() = nullptr;
  int (*trapPop)() = nullptr;
};

Gdk load() {
  Gdk found;
  for (const char *name : GDK_LIBRARIES) {
    void *library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) continue;
    found.addFilter = (decltype(found.addFilter))dlsym(library, "gdk_window_add_filter");
    found.removeFilter = (decltype(found.removeFilter))dlsym(library, "gdk_window_remove_filter");
    found.trapPush = (decltype(found.trapPush))dlsym(library, "gdk_error_trap_push");
    found.trapPop = (decltype(found.trapPop))dlsym(library, "gdk_error_trap_pop");
    // FLTK keeps GTK loaded for the life of the process.
    dlclose(library);
    if (found.addFilter && found.removeFilter && found.trapPush && found.trapPop) return found;
    return Gdk{};
  }
  return Gdk{};
}

// Looked for until found: FLTK loads GTK with its first chooser, if it takes GTK's at all.
Gdk gdk;

// The child of the root that holds `window`: its top-level window where no window manager frames it.
::Window topLevelOf(Display *d, ::Window window) {
  for (;;) {
    ::Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, window, &root, &parent, &children, &count)) return None;
    if (children) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

// While GTK's loop runs FLTK reads nothing of its own connection: the pointer's leaving FLTK's
// windows and the bare root is heard on GTK's, until the chooser's end.
struct Hearing {
  Display *d = nullptr;
  long rootMask = 0;  // what GTK's connection heard of the root before
  std::vector<::Window> fltkWindows;
};
Hearing hearing;

void hearPointer(Display *d) {
  if (hearing.d) return;
  hearing.d = d;
  const ::Window root = DefaultRootWindow(d);
  XWindowAttributes a{};
  if (XGetWindowAttributes(d, root, &a)) hearing.rootMask = a.your_event_mask;
  XSelectInput(d, root, hearing.rootMask | LeaveWindowMask);
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    XSelectInput(d, fl_xid(w), LeaveWindowMask);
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
}

void heard(Display *d, const XEvent &e) {
  switch (e.type) {
    case MapNotify:
      if (e.xmap.event != e.xmap.window || topLevelOf(d, e.xmap.window) != e.xmap.window) return;
      foreignWindowShown(e.xmap.window);
      // GTK's own pop-ups (a list, a menu) take no keyboard from its dialog.
      if (e.xmap.override_redirect) return;
      hearPointer(d);
      keyboardToShown(d, e.xmap.window);
      return;
    case UnmapNotify:
      foreignWindowGone(e.xunmap.window);
      return;
    case DestroyNotify:
      foreignWindowGone(e.xdestroywindow.window);
      return;
    case ButtonPress: {
      const ::Window top = topLevelOf(d, e.xbutton.window);
      XWindowAttributes a{};
      if (top == None || !XGetWindowAttributes(d, top, &a) || a.override_redirect) return;
      keyboardToClicked(d, top, e.xbutton.time);
      return;
    }
    case LeaveNotify:
      pointerLeft(d, e.xcrossing);
      return;
    default:
      return;
  }
}

int filter(void *xevent, void *, void *) {
  const XEvent &e = *(const XEvent *)xevent;
  if (e.type == MapNotify || e.type == UnmapNotify || e.type == DestroyNotify || e.type == ButtonPress ||
      e.type == LeaveNotify) {
    gdk.trapPush();
    heard(e.xany.display, e);
    gdk.trapPop();
  }
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkKeyboard::GtkKeyboard() {
  if (!gdk.addFilter) gdk = load();
  if (!gdk.addFilter) return;
  gdk.addFilter(nullptr, filter, nullptr);
  listening = true;
}

GtkKeyboard::~GtkKeyboard() {
  if (!listening) return;
  gdk.removeFilter(nullptr, filter, nullptr);
  gdk.trapPush();
  stopHearing();
  gdk.trapPop();
}

}  // namespace platform::fltk
