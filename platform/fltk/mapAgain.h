// The one rule that keeps a dialog of the program in reach (a box, FLTK's chooser, GTK's chooser),
// on whichever connection shows it (FLTK's, GTK's): each unmap that the program did not ask for
// (another program's, a window manager's that minimises it) is answered by one map, once the dialog
// is minimised or withdrawn. A window manager withdraws a window that another program unmapped,
// without asking the program, and shows it again only when the program maps it again; a map sent
// in the middle of its withdrawal may be lost (icewm drops it), so the map waits until the withdrawal
// is over, and the dialog, whose marks the window manager cleared as it withdrew it, is marked anew
// first. One that a window manager keeps on another desktop is left there.
#pragma once
#include <X11/Xlib.h>

namespace platform::fltk {

class MapAgain {
 public:
  // Heard of the dialog's own window: its unmap (true) or its map.
  void heard(bool unmap) { unanswered = unmap; }
  // Whether an unmap waits for its answer.
  bool waiting() const { return unanswered; }
  // At each event the connection reads after an unmap: what the dialog needs now.
  enum Answer { NOTHING, MAP, MARK_AND_MAP };
  Answer due(Display *d, ::Window dialog);

 private:
  bool unanswered = false;  // unmapped since its last map, and not mapped again yet
};

}  // namespace platform::fltk
