#include "platform/fltk/dialogWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace platform::fltk {

namespace {

// _MOTIF_WM_HINTS: which fields count, the functions and the decorations the window allows.
constexpr long MWM_HINTS_FUNCTIONS = 1, MWM_HINTS_DECORATIONS = 2;
constexpr long MWM_FUNC_MOVE = 4, MWM_FUNC_CLOSE = 32;
constexpr long MWM_DECOR_BORDER = 2, MWM_DECOR_TITLE = 8, MWM_DECOR_MENU = 16;
constexpr int MOTIF_FIELDS = 5;

Atom atom(const char *name) { return XInternAtom(fl_display, name, False); }

void setAtom(Window xid, const char *property, const char *value) {
  Atom a = atom(value);
  XChangeProperty(fl_display, xid, atom(property), XA_ATOM, 32, PropModeReplace, (unsigned char *)&a, 1);
}

// What a window manager reads of a dialog. Its state is read once, when the window is mapped.
void mark(Window xid, Fl_Window *owner, bool unmapped) {
  if (owner && owner->shown()) XSetTransientForHint(fl_display, xid, fl_xid(owner));
  else if (unmapped) XDeleteProperty(fl_display, xid, XA_WM_TRANSIENT_FOR);
  setAtom(xid, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
  if (unmapped) setAtom(xid, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
  long motif[MOTIF_FIELDS] = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE | MWM_FUNC_CLOSE,
                              MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU, 0, 0};
  Atom hints = atom("_MOTIF_WM_HINTS");
  XChangeProperty(fl_display, xid, hints, hints, 32, PropModeReplace, (unsigned char *)motif, MOTIF_FIELDS);
}

bool viewable(Window xid) {
  XWindowAttributes a{};
  return XGetWindowAttributes(fl_display, xid, &a) && a.map_state == IsViewable;
}

void takeKeyboard(Window xid) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  // A window manager gives the keyboard to the windows it maps; without one it stays with the
  // pointer, over whatever window that is.
  if (focus == PointerRoot || focus == None) XSetInputFocus(fl_display, xid, RevertToPointerRoot, CurrentTime);
}

}  // namespace

void showDialog(Fl_Window &dialog, Fl_Window *owner) {
  // The window manager is held off until the marks are on the window it is asked to map.
  XGrabServer(fl_display);
  dialog.show();
  mark(fl_xid(&dialog), owner, true);
  XUngrabServer(fl_display);
  XFlush(fl_display);
}

void DialogKeeper::turn(Fl_Window &dialog) {
  const Window xid = fl_xid(&dialog);
  const bool now = viewable(xid);
  if (now && !mapped) takeKeyboard(xid);
  // A window manager unmaps a window it minimises, and mapping it again asks for it back; one left
  // mapped in a hidden frame (on another desktop) is left as it is by the map.
  if (!now && mapped) XMapWindow(fl_display, xid);
  mapped = now;
}

ChooserWatch::ChooserWatch(Fl_Window *owner) : owner(owner) { Fl::add_check(check, this); }

ChooserWatch::~ChooserWatch() { Fl::remove_check(check, this); }

void ChooserWatch::check(void *self) {
  auto *watch = (ChooserWatch *)self;
  Fl_Window *chooser = Fl::modal();
  if (!chooser || chooser == watch->owner || !chooser->shown()) return;
  if (watch->marked != chooser) mark(fl_xid(chooser), watch->owner, false);
  watch->marked = chooser;
  watch->keeper.turn(*chooser);
}

}  // namespace platform::fltk
