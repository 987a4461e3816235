// What the desktop's chooser (GTK's, where FLTK takes it) needs of the program beyond the keyboard
// (gtkKeyboard.h). GTK shows it on a connection of its own and runs it in a loop of its own, which
// calls nothing of ours but GTK's filter of X events and the program's turn (gtkLoopTurn.h): this
// hears the events there.
#pragma once

namespace platform::fltk {

// While it lives; nothing where FLTK has not loaded GTK.
// - GTK's start (with FLTK's first chooser) puts GDK's handler of X errors in place for the whole
//   process, one that ends it at any error outside GDK's own trap: the program's own is put back as
//   the chooser's first event comes, and GDK's traps go on working over it.
// - The chooser is modal, and while it is up the main window takes nothing from the user: hidden
//   (minimised by a window manager, which may take the main window with it, or unmapped by another
//   program), it is mapped again at once, as the program's own dialogs are (dialogWindow.h); a
//   window manager brings back what it hid with it. GTK's own hiding, at the chooser's end, is
//   left alone.
// - Destroyed by another program, it ends as if closed, so that the main window is the user's again,
//   and GTK's dialog goes with it.
class GtkChooserKeeper {
 public:
  GtkChooserKeeper();
  ~GtkChooserKeeper();
  GtkChooserKeeper(const GtkChooserKeeper &) = delete;
  GtkChooserKeeper &operator=(const GtkChooserKeeper &) = delete;

 private:
  bool listening = false;
};

}  // namespace platform::fltk
