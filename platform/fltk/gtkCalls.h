// The calls the program makes into the GTK that FLTK loaded for its chooser (GTK 3's or GTK 2's),
// into its GDK and into GObject and GLib beneath them; the program links none of them.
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
  // GDK's window of an X window on one of its displays; null for a window that is not GDK's.
  void *(*displayOf)(Display *display);
  void *(*windowOf)(void *display, ::Window window);
  // Whether GDK has shown the window (and not hidden it since), whether it is gone for GDK, and the
  // widget it belongs to.
  int (*shown)(void *window);
  int (*destroyed)(void *window);
  void (*widgetOf)(void *window, void **widget);
  // GTK's widgets and dialogs, and its signals.
  void (*destroy)(void *widget);
  unsigned long (*dialogType)();
  int (*isA)(void *instance, unsigned long type);
  void (*respond)(void *dialog, int response);
  unsigned long (*connect)(void *instance, const char *signal, void (*handler)(), void *data, void *destroyData,
                           int flags);
  // GLib's loop, which GTK's runs on: a call run in it soon, added from any thread, and one after a
  // wait; the call's answer 0 removes it.
  using Source = int (*)(void *data);
  unsigned (*idleAdd)(int priority, Source call, void *data, void (*notify)(void *));
  unsigned (*timeoutAdd)(int priority, unsigned ms, Source call, void *data, void (*notify)(void *));
  // GDK 2's traps put back, as they end, the process's handler of X errors they found; GDK 3's
  // keep GDK's own in place for good.
  bool trapsPutHandlerBack;
};

// Null until FLTK has loaded GTK, as it does for its first chooser where it takes the desktop's;
// looked for again until then.
const GtkCalls *gtkCalls();

// GDK's `filter` on all its windows while any holder of it lives, for choosers nested in each other:
// GDK counts a filter added twice, but its removal marks the one entry removed, and the outer
// chooser's filter would be skipped after the inner's end. Nothing where FLTK has not loaded GTK.
class HeldFilter {
 public:
  explicit HeldFilter(GtkCalls::Filter filter);
  ~HeldFilter();
  HeldFilter(const HeldFilter &) = delete;
  HeldFilter &operator=(const HeldFilter &) = delete;
  bool held() const { return filter != nullptr; }
  // Whether this is the last holder, which removes the filter as it goes.
  bool last() const;

 private:
  GtkCalls::Filter filter = nullptr;
};

}  // namespace platform::fltk
