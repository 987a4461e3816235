// Dialog windows as a window manager takes a Windows message box: transient for the window they
// belong to (raised and kept with it), of the dialog type, modal, with no minimise or maximise,
// and with the keyboard where no window manager hands it out. A window manager that minimises a
// dialog all the same (openbox offers it for every dialog, and takes the main window with it)
// gets it back at once: nothing else would bring the program back.
#pragma once
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <vector>

#include "platform/fltk/gtkChooserKeeper.h"
#include "platform/fltk/gtkKeyboard.h"
#include "platform/fltk/mapAgain.h"

namespace platform::fltk {

// Shows our own `dialog` as a dialog of `owner` (null: of none), marked before it is mapped.
void showDialog(Fl_Window &dialog, Fl_Window *owner);

// Keeps a shown dialog of `owner` in reach, at every turn of its loop: it is the program's topmost
// dialog, which has the keyboard once it is on the screen (keyboardRule.h); minimised, or unmapped
// by another program, even before it was ever on the screen, it is mapped again under the rule of
// every dialog (mapAgain.h). When the keeper goes, after the dialog, the owner, or the dialog still up
// over it, gets the keyboard back under the same rule.
class DialogKeeper {
 public:
  explicit DialogKeeper(Fl_Window *owner);
  ~DialogKeeper();
  DialogKeeper(const DialogKeeper &) = delete;
  DialogKeeper &operator=(const DialogKeeper &) = delete;
  void turn(Fl_Window &dialog);

 private:
  static int heard(void *event, void *);
  static std::vector<DialogKeeper *> keepers;
  Fl_Widget_Tracker owner;  // null once the owner is gone while the dialog was up
  unsigned long watched = 0;  // the X window of the dialog turned last
  bool mapped = false;  // on the screen at the last turn
  MapAgain reach;
};

// While FLTK's own file or folder chooser runs: marks its window once FLTK has shown it, as far
// as a window manager still reads the marks of a mapped window, and keeps it in reach as above.
// The desktop's chooser (GTK), where FLTK uses it, runs a loop of its own that calls nothing of
// ours but GTK's filter of X events and the program's turn (gtkLoopTurn.h); its window keeps GTK's
// marks, a dialog, is marked a modal dialog of the owner as it maps (gtkChooserKeeper.h), is kept
// in reach under the same rule (mapAgain.h), and takes the keyboard under the same rule
// (gtkKeyboard.h); what else it needs of the program is in gtkChooserKeeper.h.
class ChooserWatch {
 public:
  explicit ChooserWatch(Fl_Window *owner);
  ~ChooserWatch();
  ChooserWatch(const ChooserWatch &) = delete;
  ChooserWatch &operator=(const ChooserWatch &) = delete;

 private:
  static void check(void *self);
  Fl_Window *owner;
  Fl_Window *marked = nullptr;
  DialogKeeper keeper;
  GtkKeyboard gtk;
  GtkChooserKeeper gtkKeeper;
};

}  // namespace platform::fltk
