// The keyboard for the desktop's chooser (GTK's), where FLTK uses it. GTK shows it on a connection
// of its own and runs it in a loop of its own, and neither GTK nor FLTK gives it the keyboard where
// no window manager does: this hears GTK's X events as GTK reads them and applies the program's
// rule (keyboardRule.h) to GTK's windows, as they map and as they are clicked, to the pointer's
// leaving them, FLTK's windows and the bare root while GTK's loop runs, and to its entering FLTK's
// windows then, which gives GTK's dialog the keyboard as it gives a box of FLTK's.
#pragma once

namespace platform::fltk {

// While it lives; nothing where FLTK has not loaded GTK. What it listens to on GTK's connection
// ends with it.
class GtkKeyboard {
 public:
  GtkKeyboard();
  ~GtkKeyboard();
  GtkKeyboard(const GtkKeyboard &) = delete;
  GtkKeyboard &operator=(const GtkKeyboard &) = delete;

 private:
  bool listening = false;
};

}  // namespace platform::fltk
