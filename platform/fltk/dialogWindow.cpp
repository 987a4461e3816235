#include "platform/fltk/dialogWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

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

}  // namespace

void showDialog(Fl_Window &dialog, Fl_Window *owner) {
  WindowManagerHeld held;
  dialog.show();
  mark(dialog, owner, true);
}

DialogKeeper::DialogKeeper(Fl_Window *owner) : owner(owner) {}

// The keyboard of a gone dialog fell back to the pointer, where keys typed over the owner land
// wherever the toolkit puts them: the owner has it back, unless the pointer left it for another
// program's window. The dialog leaves the screen now, not when the caller, done with its answer,
// next waits for events.
DialogKeeper::~DialogKeeper() {
  auto *window = (Fl_Window *)owner.widget();
  if (window && window->shown() && viewable(fl_display, fl_xid(window))) keyboardBackTo(fl_display, fl_xid(window));
  XFlush(fl_display);
}

void DialogKeeper::turn(Fl_Window &dialog) {
  const ::Window xid = fl_xid(&dialog);
  const bool first = xid != watched;
  if (first) mapped = false;
  watched = xid;
  const bool now = viewable(fl_display, xid);
  // A window manager gives the keyboard to the windows it maps; without one the program does.
  if (now && !mapped) keyboardToShown(fl_display, xid);
  // A window manager unmaps a window it minimises, and mapping it again asks for it back; one left
  // mapped in a hidden frame (on another desktop) is left as it is by the map. The dialog was
  // mapped as it was shown, and may be hidden before its first turn: a window manager that has yet
  // to map it takes the map as asked already. Without one, nothing but the program maps it, and
  // another program may undo each map before the next turn: it is mapped again whenever it is
  // found unmapped, as each unmap wakes the loop.
  if (!now && (mapped || first || !windowManagerRuns(fl_display))) XMapWindow(fl_display, xid);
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
