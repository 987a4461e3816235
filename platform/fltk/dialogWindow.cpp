#include "platform/fltk/dialogWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include "platform/fltk/frameHints.h"

namespace platform::fltk {

namespace {

// A Windows message box's frame: a caption and a system menu, no sizing border, no minimise or
// maximise box.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The window to which the program itself last gave the keyboard, a dialog or the window it went
// back to: where no window manager hands the keyboard out, the program is the one that does.
::Window keyboardGivenTo = 0;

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

bool viewable(::Window xid) {
  XWindowAttributes a{};
  return XGetWindowAttributes(fl_display, xid, &a) && a.map_state == IsViewable;
}

::Window keyboardFocus() {
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  return focus;
}

void giveKeyboard(::Window xid) {
  XSetInputFocus(fl_display, xid, RevertToPointerRoot, CurrentTime);
  keyboardGivenTo = xid;
}

}  // namespace

void showDialog(Fl_Window &dialog, Fl_Window *owner) {
  WindowManagerHeld held;
  dialog.show();
  mark(dialog, owner, true);
}

DialogKeeper::DialogKeeper(Fl_Window *owner) : owner(owner) {}

// The keyboard of a gone dialog went back to the pointer, where keys typed away from the window
// are lost and keys typed over it land wherever the toolkit puts them: the owner has it back. The
// dialog leaves the screen now, not when the caller, done with its answer, next waits for events.
DialogKeeper::~DialogKeeper() {
  auto *window = (Fl_Window *)owner.widget();
  if (tookKeyboard && window && window->shown() && viewable(fl_xid(window))) {
    const ::Window focus = keyboardFocus();
    if (focus == PointerRoot || focus == None) giveKeyboard(fl_xid(window));
  }
  XFlush(fl_display);
}

void DialogKeeper::turn(Fl_Window &dialog) {
  const ::Window xid = fl_xid(&dialog);
  if (xid != watched) mapped = false;
  watched = xid;
  const bool now = viewable(xid);
  // A window manager gives the keyboard to the windows it maps; without one it stays with the
  // pointer, over whatever window that is, or with the window the program gave it to.
  if (now && !mapped) {
    const ::Window focus = keyboardFocus();
    if (focus == PointerRoot || focus == None || focus == keyboardGivenTo) {
      giveKeyboard(xid);
      tookKeyboard = true;
    }
  }
  // A window manager unmaps a window it minimises, and mapping it again asks for it back; one left
  // mapped in a hidden frame (on another desktop) is left as it is by the map.
  if (!now && mapped) XMapWindow(fl_display, xid);
  mapped = now;
}

ChooserWatch::ChooserWatch(Fl_Window *owner) : owner(owner), keeper(owner) { Fl::add_check(check, this); }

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
