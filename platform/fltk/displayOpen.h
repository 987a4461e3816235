// The X display that DISPLAY names, opened for the program's window.
#pragma once
#include <string>

#include <X11/Xlib.h>

namespace platform::fltk {

// The display that DISPLAY names, or null once it could not be opened for about a second: a
// display that is there refuses a connection now and then on a busy machine. Then `failure` names
// the display, with the system's reason where it gave one (Xlib gives none of its own).
Display *openNamedDisplay(std::string &failure);

}  // namespace platform::fltk
