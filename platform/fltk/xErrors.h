// The program's handler of X errors. Xlib has one handler for the whole process, whichever
// connection an error comes on: FLTK's, or GTK's while the desktop's chooser is up.
#pragma once

namespace platform::fltk {

// From now on each X error is told, as FLTK tells it, and the program goes on. GTK's start puts
// GDK's handler in place instead, which ends the process on an error outside GDK's own trap: this
// is called again once GTK has started, outside such a trap (a trap puts back, as it ends, the
// handler it found).
void tellXErrors();

}  // namespace platform::fltk
