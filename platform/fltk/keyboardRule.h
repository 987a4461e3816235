// Who hands out the keyboard (X's input focus) to the program's windows. A window manager does, and
// then the program leaves X's focus alone. Where none runs, the program does it itself, as a window
// manager would, but the keyboard stays where the user gave it. With X's focus on no window nothing
// else gets the keys, and the program's windows take it. With X's focus on the pointer (PointerRoot),
// or on a root window, where keys go the same way, the keys belong to whichever window the pointer is
// over: the program's windows take the keyboard only while the pointer is over one of them or over
// no window, the pointer's entering one of them takes it, and once the pointer enters another
// program's window the keyboard follows it there again, as it did before the program took it. A
// window of another program that has X's focus keeps it until the user clicks one of ours, which
// then gets it.
#pragma once
#include <X11/Xlib.h>

namespace platform::fltk {

// Whether `window` is on the screen: mapped, and every window above it too.
bool viewable(Display *d, ::Window window);

// Whether a window manager runs on the display's screen: one owns the selection WM_S<screen>, or
// the root names a live check window of one (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns(Display *d);

// A window of the program that has just come up (a box, a chooser) takes the keyboard where it is
// free for it; under a window manager, the topmost dialog takes it where the window manager left it
// with the program or with no window.
void keyboardToShown(Display *d, ::Window shown);

// After a dialog of the program went: `owner`, shown, has the keyboard back where it is free for
// it, or the program's topmost dialog over it while one is up (dialogUp); where X's focus fell back
// to the pointer as the dialog went, the rule is the one that held before the program first took
// the keyboard. Under a window manager only the topmost dialog has it back, as above.
void keyboardBackTo(Display *d, ::Window owner);

// A click into the program's top-level `clicked`, shown, gives it the keyboard from wherever it is;
// `time` is that of the click, so that a stale click takes nothing from a newer owner.
void keyboardToClicked(Display *d, ::Window clicked, Time time);

// The pointer entered one of the program's windows, as `crossing`, heard on connection `d`, tells:
// where X's keys follow the pointer, `taker` (the window entered, or the dialog that is up) takes the
// keyboard while the pointer is with the program.
void keyboardToEntered(Display *d, const XCrossingEvent &crossing, ::Window taker);

// The pointer left one of the program's windows, or the bare root for one of the root's children:
// where it went into another program's window, a keyboard the program took from the pointer goes
// back to it.
void pointerLeft(Display *d, const XCrossingEvent &crossing);

// A top-level window that the program shows through a connection other than FLTK's (GTK's chooser
// and its pop-ups), counted among its own while it is on the screen.
void foreignWindowShown(::Window window);
void foreignWindowGone(::Window window);
// A dialog of the program (a box, FLTK's chooser, GTK's chooser or its question) came up, over
// those before it, or went: while one is on the screen the topmost one has the keyboard where the
// program has it, a box of the program over GTK's chooser, which a job shows while the chooser runs,
// included. Under a window manager the program keeps it there as the window manager hands it on:
// where it gives the keyboard to one of the program's other windows, or leaves it with none, as a
// dialog comes up or goes or at any time, it goes on to the topmost dialog.
void dialogUp(::Window dialog);
void dialogDown(::Window dialog);

// X's focus came to one of the program's windows, as `focus`, heard on connection `d`, tells.
void focusCame(Display *d, const XFocusChangeEvent &focus);

// From now on the program hands out the keyboard to its FLTK windows where no window manager does:
// a click into one gives it the keyboard (while a modal dialog is up the dialog gets it, as Windows
// activates the dialog), and so does the pointer's entering one where keys follow the pointer; the
// pointer's leaving them is heard.
void handOutKeyboard();

}  // namespace platform::fltk
