// The program's turn in GTK's loop, where the desktop's chooser (GTK's, where FLTK takes it) runs.
// FLTK's loop around that chooser only draws FLTK's windows between GTK's turns: FLTK's wake
// (Fl::awake), its timeouts and its checks wait for the chooser's end, and with them the calls that
// jobs queue for the window and the boxes they ask for. GLib's own sources, which any thread may add
// to the loop GTK runs, bring the wake and the widgets' next frame into GTK's loop instead, on the
// user-interface thread that runs it.
#pragma once
#include <functional>

namespace platform::fltk {

// While it lives, on the user-interface thread around a chooser of GTK's (nothing where FLTK has not
// loaded GTK): `serve` runs in GTK's loop at each wake below once the chooser is on the screen, and
// once then, for what was queued before. A box shown earlier would come up beside a chooser not yet
// marked as a dialog of the main window, which a window manager gives the keyboard to and takes it
// from as another program's window. It runs there as FLTK's wake runs in FLTK's loop, with FLTK's
// lock held, and may run a loop of its own, a box's, in which FLTK's wake is served as anywhere;
// GTK's loop, and the chooser with it, go on once the box has closed. A chooser asked for meanwhile
// has a turn of its own, and this one is back after it.
class GtkLoopTurn {
 public:
  explicit GtkLoopTurn(std::function<void()> serve);
  ~GtkLoopTurn();
  GtkLoopTurn(const GtkLoopTurn &) = delete;
  GtkLoopTurn &operator=(const GtkLoopTurn &) = delete;

 private:
  const std::function<void()> serve;
  const std::function<void()> *outer = nullptr;
  bool outerShown = false;
  bool taken = false;
};

// From GTK's loop: the living turn's chooser is on the screen, marked as a dialog of the main window
// (gtkChooserKeeper.h); its serving starts.
void gtkChooserShown();

// From any thread: the living turn's `serve` runs soon in GTK's loop, where one lives; wakes that
// come before it runs make one run.
void wakeGtkLoop();
// From the user-interface thread: the same after `seconds` (the widgets' next frame), once for all
// asked for before it.
void wakeGtkLoopAfter(double seconds);

}  // namespace platform::fltk
