// What the desktop's chooser (GTK's, where FLTK takes it) needs of the program beyond the keyboard
// (gtkKeyboard.h). GTK shows it on a connection of its own and runs it in a loop of its own, which
// calls nothing of ours but GTK's filter of X events and the program's turn (gtkLoopTurn.h): this
// hears the events there.
#pragma once
#include <X11/Xlib.h>

#include "platform/fltk/gtkCalls.h"

namespace platform::fltk {

// While it lives; nothing where FLTK has not loaded GTK.
// - GTK's start (with FLTK's first chooser) puts GDK's handler of X errors in place for the whole
//   process, one that ends it at any error outside GDK's own trap: the program's own is put back as
//   the chooser's first event comes, and GDK's traps go on working over it.
// - The chooser is modal, and while it is up the main window takes nothing from the user: hidden
//   (minimised by a window manager, which may take the main window with it, or unmapped by another
//   program), it is mapped again under the rule of every dialog of the program (mapAgain.h); a
//   window manager brings back what it hid with it. GTK's own hiding, at the chooser's end, is
//   left alone.
// - Each time it maps it is marked a modal dialog of `owner` (transient for it), as the program's
//   own dialogs are, and only then are the program's calls served in GTK's loop (gtkLoopTurn.h):
//   GTK marks it a dialog, modal for no window, and FLTK makes it transient for its window only
//   once GTK has shown it. Some window managers read no such late marks: where the keyboard goes
//   while the chooser is up is the program's rule (keyboardRule.h). Where no window manager runs
//   nobody reads the modal state.
// - Choosers nested (a job's over the user's) are each kept so, the outer one after the inner's
//   end too.
// - Destroyed by another program, it ends as if closed, so that the main window is the user's again,
//   and GTK's dialog goes with it.
class GtkChooserKeeper {
 public:
  // `owner`: None for a chooser of no window.
  explicit GtkChooserKeeper(::Window owner);
  ~GtkChooserKeeper();
  GtkChooserKeeper(const GtkChooserKeeper &) = delete;
  GtkChooserKeeper &operator=(const GtkChooserKeeper &) = delete;

 private:
  HeldFilter held;
  ::Window outerOwner = None;  // that of a chooser this one came up over
};

}  // namespace platform::fltk
