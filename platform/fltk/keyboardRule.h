// Who hands out the keyboard (X's input focus) to the program's windows. A window manager does, and
// then the program leaves X's focus alone. Where none runs, the program does it itself, as a window
// manager would: a box or chooser takes the keyboard as it comes up and gives it back to the main
// window as it goes, but only from no one (X's focus on no window, on the pointer, or on a root
// window, where the focus of a closed window falls back) or from a window of the program; a window
// of another program keeps it until the user clicks one of ours, which then gets it.
#pragma once
#include <X11/Xlib.h>

namespace platform::fltk {

// Whether `window` is on the screen: mapped, and every window above it too.
bool viewable(Display *d, ::Window window);

// Whether a window manager runs on the display's screen: one owns the selection WM_S<screen>, or
// the root names a live check window of one (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns(Display *d);

// Whether the program may give the keyboard to a window of its own that comes up or to the one
// that is left when one goes: no window manager runs, and the keyboard is with no one or with the
// program.
bool keyboardFree(Display *d);

// Whether a click into the program's top-level `clicked` should give it the keyboard: no window
// manager runs, and the keyboard is elsewhere.
bool clickTakesKeyboard(Display *d, ::Window clicked);

// Gives `window`, shown, X's focus; `time` is that of the event that asked for it (CurrentTime
// for none), so that a stale click takes nothing from a newer owner.
void giveKeyboard(Display *d, ::Window window, Time time);

// A top-level window that the program shows through a connection other than FLTK's (GTK's chooser),
// counted among its own while it is on the screen.
void foreignWindowShown(::Window window);
void foreignWindowGone(::Window window);

// From now on a click into one of the program's FLTK windows gives it the keyboard where no window
// manager does; while a modal dialog is up the dialog gets it, as Windows activates the dialog.
void giveKeyboardOnClicks();

}  // namespace platform::fltk
