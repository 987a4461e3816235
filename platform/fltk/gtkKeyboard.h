// The keyboard for the desktop's chooser (GTK's), where FLTK uses it. GTK shows it on a connection
// of its own and runs it in a loop of its own, and neither GTK nor FLTK gives it the keyboard where
// no window manager does: this hears GTK's X events as GTK reads them and applies the program's
// rule (keyboardRule.h) to GTK's windows, as they map and as they are clicked, to the pointer's
// leaving them, FLTK's windows and the bare root while GTK's loop runs, and to its entering FLTK's
// windows then, which gives GTK's dialog the keyboard as it gives a box of FLTK's. Under a window
// manager it hears the keyboard come to the program's windows, which the rule hands on to the
// topmost dialog.
#pragma once
#include "platform/fltk/gtkCalls.h"

namespace platform::fltk {

// While it lives; nothing where FLTK has not loaded GTK. What it listens to on GTK's connection
// ends with the last one, that of the outermost chooser, when choosers are nested.
class GtkKeyboard {
 public:
  GtkKeyboard();
  ~GtkKeyboard();
  GtkKeyboard(const GtkKeyboard &) = delete;
  GtkKeyboard &operator=(const GtkKeyboard &) = delete;

 private:
  HeldFilter held;
};

}  // namespace platform::fltk
