#include "platform/fltk/dialogWindow.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/fltk/frameHints.h"
#include "platform/fltk/keyboardRule.h"
#include "platform/fltk/xWindows.h"

namespace platform::fltk {

namespace {

// A Windows message box's frame: a caption and a system menu, no sizing border, no minimise or
// maximise box.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// What a window manager reads of a dialog. Its state is read once, when the window is mapped.
void mark(Fl_Window &dialog, Fl_Window *owner, bool unmapped) {
  const ::Window xid = fl_xid(&dialog);
  if (owner && owner->shown()) XSetTransientForHint(fl_display, xid, fl_xid(owner));
  else if (unmapped) XDeleteProperty(fl_display, xid, XA_WM_TRANSIENT_FOR);
  setAtom(fl_display, xid, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
  if (unmapped) setAtom(fl_display, xid, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
  markFrame(dialog, DIALOG_STYLE);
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
  if (watched != None) dialogDown(watched);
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
      if (keeper->watched == e.xany.window) keeper->reach.heard(unmap);
  return 0;
}

// The dialog was mapped as it was shown, and FLTK hands on the events of its window only after the
// first turn, however soon another program undoes that map. The loop sleeps until the server tells
// something (the unmap, the window manager's withdrawal or its map).
void DialogKeeper::turn(Fl_Window &dialog) {
  const ::Window xid = fl_xid(&dialog);
  if (xid != watched) {
    if (watched != None) dialogDown(watched);
    dialogUp(xid);
    mapped = false;
    reach = MapAgain{};
  }
  watched = xid;
  const bool now = viewable(fl_display, xid);
  if (now && !mapped) keyboardToShown(fl_display, xid);
  mapped = now;
  if (now) reach.heard(false);
  switch (reach.due(fl_display, xid)) {
    case MapAgain::MARK_AND_MAP:
      mark(dialog, (Fl_Window *)owner.widget(), true);
      XMapWindow(fl_display, xid);
      break;
    case MapAgain::MAP:
      XMapWindow(fl_display, xid);
      break;
    case MapAgain::NOTHING:
      break;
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
