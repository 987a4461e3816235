// The calls the program makes into the GTK that FLTK loaded for its chooser (GTK 3's or GTK 2's),
// into its GDK and into GObject beneath them; the program links none of them.
#pragma once
#include <X11/Xlib.h>

namespace platform::fltk {

// A filter's answer: GDK goes on with the event.
constexpr int GDK_FILTER_CONTINUE = 0;

struct GtkCalls {
  // GDK's filters of the X events it reads, on one of its windows or (null) on all.
  using Filter = int (*)(void *xevent, void *event, void *data);
  void (*addFilter)(void *window, Filter filter, void *data);
  void (*removeFilter)(void *window, Filter filter, void *data);
  // GDK's trap of X errors: GDK's handler ends the process at an error outside a trap.
  void (*trapPush)();
  int (*trapPop)();
  // GDK 2's traps put back, as they end, the process's handler of X errors they found; GDK 3's
  // keep GDK's own in place for good.
  bool trapsPutHandlerBack;
};

// Null until FLTK has loaded GTK, as it does for its first chooser where it takes the desktop's;
// looked for again until then.
const GtkCalls *gtkCalls();

}  // namespace platform::fltk
