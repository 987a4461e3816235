// What the X server tells of a window, on any of the program's connections (FLTK's, GTK's): its
// properties and its place among the windows.
#pragma once
#include <X11/Xlib.h>

namespace platform::fltk {

// The first 32-bit item of the window's property (a state, a number, a window), of type `type` or
// of any (AnyPropertyType); `otherwise` without it.
long firstItem(Display *d, ::Window window, Atom property, long otherwise, Atom type = AnyPropertyType);

// Sets the window's property to the one atom named `value` (a type, a state).
void setAtom(Display *d, ::Window window, const char *property, const char *value);

// A request about the window to the window manager, as EWMH has an application send it: a client
// message of type `message` to the root with up to five items. Not flushed.
void askWindowManager(Display *d, ::Window window, const char *message, long item0, long item1 = 0, long item2 = 0,
                      long item3 = 0, long item4 = 0);

// The window's parent; None when the window is gone.
::Window parentOf(Display *d, ::Window window);

// Whether `window` is a child of `parent`, asked of the parent: asking a window that may be gone
// would be an X error.
bool childOf(Display *d, ::Window window, ::Window parent);

// Whether a window manager holds the top-level window in a frame of its own: it puts it there as it
// takes it, before it maps it, and takes it back to the root as it withdraws it.
bool framed(Display *d, ::Window window);

// The child of the root that holds `window`: its top-level window where no window manager frames
// it, its frame where one does; None when it is gone.
::Window topLevelOf(Display *d, ::Window window);

}  // namespace platform::fltk
