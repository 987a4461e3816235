/*
 * Wraps the Xlib calls the FLTK layer makes about windows that may belong to other programs or
 * vanish at any time: reading the first 32-bit item of a property, setting an atom property,
 * sending an EWMH request to the root, and finding a window's parent, frame or top-level ancestor.
 * Each question about the window tree goes through placeOf, which turns a failed XQueryTree into a
 * Place holding None, and callers read None as "the window is gone". Every buffer Xlib hands back
 * here is released with XFree before the function returns.
 */
#include "platform/fltk/xWindows.h"

#include <X11/Xatom.h>

namespace platform::fltk {

namespace {

// Both members stay None when the query fails, which is how a window that is gone shows.
struct Place {
  ::Window root = None, parent = None;
};

Place placeOf(Display *d, ::Window window) {
  Place place;
  ::Window *children = nullptr;
  unsigned count = 0;
  // XQueryTree returns zero for a window that no longer exists; the empty Place is returned
  // instead of whatever partial values it left.
  if (!XQueryTree(d, window, &place.root, &place.parent, &children, &count)) return Place{};
  // Only the parent and root are wanted, but the child list Xlib allocated must still be freed.
  if (children) XFree(children);
  return place;
}

}  // namespace

// Asks for a length of 1, which is one 32-bit item, and accepts the result only when it is 32-bit
// and has exactly one item; Xlib gives 32-bit items as longs, hence the read through a long
// pointer.
long firstItem(Display *d, ::Window window, Atom property, long otherwise, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  long item = otherwise;
  if (XGetWindowProperty(d, window, property, 0, 1, False, type, &actual, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count == 1)
    item = *(long *)data;
  // Freed whatever the outcome, since Xlib may return data of the wrong format or type.
  if (data) XFree(data);
  return item;
}

void setAtom(Display *d, ::Window window, const char *property, const char *value) {
  Atom a = XInternAtom(d, value, False);
  XChangeProperty(d, window, XInternAtom(d, property, False), XA_ATOM, 32, PropModeReplace, (unsigned char *)&a, 1);
}

// EWMH has the client message sent to the root with both substructure masks, so the window
// manager, which selects SubstructureRedirect on the root, is the one that receives it.
void askWindowManager(Display *d, ::Window window, const char *message, long item0, long item1, long item2,
                      long item3, long item4) {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(d, message, False);
  request.xclient.format = 32;
  const long items[] = {item0, item1, item2, item3, item4};
  for (int i = 0; i < 5; i++) request.xclient.data.l[i] = items[i];
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

::Window parentOf(Display *d, ::Window window) { return placeOf(d, window).parent; }

// The child list of `parent` is searched; a parent that is gone gives a false result.
bool childOf(Display *d, ::Window window, ::Window parent) {
  ::Window root = None, itsParent = None, *children = nullptr;
  unsigned count = 0;
  bool found = false;
  if (XQueryTree(d, parent, &root, &itsParent, &children, &count))
    for (unsigned i = 0; i < count && !found; i++) found = children[i] == window;
  if (children) XFree(children);
  return found;
}

// A parent other than the root means a window manager's frame; a parent of None means the window
// is gone.
bool framed(Display *d, ::Window window) {
  const Place place = placeOf(d, window);
  return place.parent != None && place.parent != place.root;
}

::Window topLevelOf(Display *d, ::Window window) {
  // Walks up until the parent is the root; with root R, frame F and client C, the first step moves
  // from C to F and the second returns F.
  for (;;) {
    const Place place = placeOf(d, window);
    if (place.parent == None) return None;
    if (place.parent == place.root) return window;
    window = place.parent;
  }
}

}  // namespace platform::fltk
