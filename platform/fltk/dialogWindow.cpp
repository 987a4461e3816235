#include "platform/fltk/dialogWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/fltk/frameHints.h"
#include "platform/fltk/keyboardRule.h"

namespace platform::fltk {

namespace {

// A Windows message box's frame: a caption and a system menu, no sizing border, no minimise or
// maximise box.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;

Atom atom(const char *name) { return XInternAtom(fl_display, name, False); }

void setAtom(::Window xid, const char *property, const char *value) {
  Atom a = atom(value);
  XChangeProperty(fl_display, xid, atom(property), XA_ATOM, 32, PropModeReplace, (unsigned char *)&a, 1);
}

// What a window manager reads of a dialog. Its state is read once, when the window is mapped.
void mark(Fl_Window &dialog, Fl_Window *owner, bool unmapped) {
  const ::Window xid = fl_xid(&dialog);
  if (owner && owner->shown()) XSetTransientForHint(fl_display, xid, fl_xid(owner));
  else if (unmapped) XDeleteProperty(fl_display, xid, XA_WM_TRANSIENT_FOR);
  setAtom(xid, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
  if (unmapped) setAtom(xid, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
  markFrame(dialog, DIALOG_STYLE);
}

// The first 32-bit item of a window's property (a state, a desktop's number); `otherwise` without it.
long firstItem(::Window xid, const char *name, long otherwise) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  long item = otherwise;
  if (XGetWindowProperty(fl_display, xid, atom(name), 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32 && count == 1)
    item = *(long *)data;
  if (data) XFree(data);
  return item;
}

// Whether a window manager keeps the top-level window on a desktop that is not shown (EWMH's
// numbers; all bits set, or none given, for every desktop). Some, openbox among them, keep it there
// in IconicState, as they keep a minimised one.
bool onAnotherDesktop(::Window xid) {
  constexpr long EVERY_DESKTOP = 0xFFFFFFFF;
  const long desktop = firstItem(xid, "_NET_WM_DESKTOP", EVERY_DESKTOP) & EVERY_DESKTOP;
  const long shown = firstItem(DefaultRootWindow(fl_display), "_NET_CURRENT_DESKTOP", EVERY_DESKTOP) & EVERY_DESKTOP;
  return desktop != EVERY_DESKTOP && shown != EVERY_DESKTOP && desktop != shown;
}

// Whether a window manager holds the top-level window in a frame of its own: it puts it there as it
// takes it, before it maps it, and takes it back to the root as it withdraws it.
bool framed(::Window xid) {
  ::Window root = None, parent = None, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(fl_display, xid, &root, &parent, &children, &count)) return false;
  if (children) XFree(children);
  return parent != root;
}

// A window manager unmaps a window it minimises (ICCCM's IconicState), and a map asks for it back.
// It withdraws one that another program unmapped (WithdrawnState, or no WM_STATE), without asking
// the program, and shows it again only when the program maps it again. As it withdraws it, it takes
// it out of its frame back to the root and clears what it kept on it, the dialog's modality among
// it, WM_STATE last: a map that it carries out after that takes the dialog afresh, its marks read
// anew. One that it keeps on another desktop, or off the screen in NormalState, or still in its
// frame, has yet to be withdrawn or is where the user put it; it is left alone. Without a window
// manager nothing but the program maps the dialog, and an unmapped one is withdrawn.
enum Hidden { ON_SCREEN, MINIMISED, WITHDRAWN, ELSEWHERE };
Hidden howHidden(::Window xid) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(fl_display, xid, &a) || a.map_state == IsViewable) return ON_SCREEN;
  const long state = firstItem(xid, "WM_STATE", WithdrawnState);
  if (state != WithdrawnState && onAnotherDesktop(xid)) return ELSEWHERE;
  if (state == IconicState) return MINIMISED;
  const bool withdrawn = a.map_state == IsUnmapped && state == WithdrawnState && !framed(xid);
  return withdrawn ? WITHDRAWN : ELSEWHERE;
}

}  // namespace

void showDialog(Fl_Window &dialog, Fl_Window *owner) {
  WindowManagerHeld held;
  dialog.show();
  mark(dialog, owner, true);
}

// The keepers alive, a box's over a chooser's: FLTK takes a handler of its events back by the
// function alone.
std::vector<DialogKeeper *> DialogKeeper::keepers;

DialogKeeper::DialogKeeper(Fl_Window *owner) : owner(owner) {
  if (keepers.empty()) Fl::add_system_handler(heard, nullptr);
  keepers.push_back(this);
}

// The keyboard of a gone dialog fell back to the pointer, where keys typed over the owner land
// wherever the toolkit puts them: the owner has it back, unless the pointer left it for another
// program's window. The dialog leaves the screen now, not when the caller, done with its answer,
// next waits for events.
DialogKeeper::~DialogKeeper() {
  keepers.erase(std::find(keepers.begin(), keepers.end(), this));
  if (keepers.empty()) Fl::remove_system_handler(heard);
  auto *window = (Fl_Window *)owner.widget();
  if (window && window->shown() && viewable(fl_display, fl_xid(window))) keyboardBackTo(fl_display, fl_xid(window));
  XFlush(fl_display);
}

// The dialog's own maps and unmaps, as the server tells them, before FLTK handles them: the program
// unmaps a dialog only as it hides it for good, so every unmap heard is another's (a window manager's
// too) and waits for an answer until the dialog maps again.
int DialogKeeper::heard(void *event, void *) {
  const XEvent &e = *(const XEvent *)event;
  const bool unmap = e.type == UnmapNotify && e.xunmap.event == e.xunmap.window;
  const bool map = e.type == MapNotify && e.xmap.event == e.xmap.window;
  if (unmap || map)
    for (DialogKeeper *keeper : keepers)
      if (keeper->watched == e.xany.window) keeper->unanswered = unmap;
  return 0;
}

// The dialog was mapped as it was shown, and FLTK hands on the events of its window only after the
// first turn, however soon another program undoes that map. Each unmap heard is answered by one map,
// however often another program undoes the maps, and no other map is asked while the one asked is
// still to be carried out: a window manager that withdrew the dialog meanwhile would take it
// afresh with its marks cleared. The loop sleeps until the server tells something (the unmap, the
// window manager's withdrawal or its map).
void DialogKeeper::turn(Fl_Window &dialog) {
  const ::Window xid = fl_xid(&dialog);
  if (xid != watched) {
    mapped = false;
    unanswered = false;
  }
  watched = xid;
  const bool now = viewable(fl_display, xid);
  // A window manager gives the keyboard to the windows it maps; without one the program does.
  if (now && !mapped) keyboardToShown(fl_display, xid);
  mapped = now;
  if (now) unanswered = false;
  if (!unanswered) return;
  const Hidden how = howHidden(xid);
  if (how == WITHDRAWN) mark(dialog, (Fl_Window *)owner.widget(), true);
  if (how == WITHDRAWN || how == MINIMISED) {
    XMapWindow(fl_display, xid);
    unanswered = false;
  }
}

ChooserWatch::ChooserWatch(Fl_Window *owner)
    : owner(owner), keeper(owner), gtkKeeper(owner && owner->shown() ? fl_xid(owner) : None) {
  Fl::add_check(check, this);
}

ChooserWatch::~ChooserWatch() { Fl::remove_check(check, this); }

void ChooserWatch::check(void *self) {
  auto *watch = (ChooserWatch *)self;
  Fl_Window *chooser = Fl::modal();
  if (!chooser || chooser == watch->owner || !chooser->shown()) return;
  if (watch->marked != chooser) mark(*chooser, watch->owner, false);
  watch->marked = chooser;
  watch->keeper.turn(*chooser);
}

}  // namespace platform::fltk
