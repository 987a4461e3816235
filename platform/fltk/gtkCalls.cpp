#include "platform/fltk/gtkCalls.h"

#include <dlfcn.h>

#include <map>

namespace platform::fltk {

namespace {

struct Gtk {
  const char *library;
  bool trapsPutHandlerBack;
};
const Gtk GTKS[] = {{"libgtk-3.so.0", false}, {"libgtk-x11-2.0.so.0", true}};

GtkCalls found;

// The holders of each filter, on the user-interface thread, which runs every chooser.
std::map<GtkCalls::Filter, int> holders;

// Each call where the library looks for it: in GTK and in what GTK links, GDK, GObject and GLib.
struct Call {
  const char *name;
  void **slot;
};
const Call CALLS[] = {
    {"gdk_window_add_filter", (void **)&found.addFilter},
    {"gdk_window_remove_filter", (void **)&found.removeFilter},
    {"gdk_error_trap_push", (void **)&found.trapPush},
    {"gdk_error_trap_pop", (void **)&found.trapPop},
    {"gdk_x11_lookup_xdisplay", (void **)&found.displayOf},
    {"gdk_x11_window_lookup_for_display", (void **)&found.windowOf},
    {"gdk_window_is_visible", (void **)&found.shown},
    {"gdk_window_is_destroyed", (void **)&found.destroyed},
    {"gdk_window_get_user_data", (void **)&found.widgetOf},
    {"gtk_widget_destroy", (void **)&found.destroy},
    {"gtk_dialog_get_type", (void **)&found.dialogType},
    {"g_type_check_instance_is_a", (void **)&found.isA},
    {"gtk_dialog_response", (void **)&found.respond},
    {"g_signal_connect_data", (void **)&found.connect},
    {"g_idle_add_full", (void **)&found.idleAdd},
    {"g_timeout_add_full", (void **)&found.timeoutAdd},
};

bool lookUp(void *library) {
  for (const Call &call : CALLS)
    if (!(*call.slot = dlsym(library, call.name))) return false;
  return true;
}

}  // namespace

const GtkCalls *gtkCalls() {
  if (found.addFilter) return &found;
  for (const Gtk &gtk : GTKS) {
    void *library = dlopen(gtk.library, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) continue;
    const bool all = lookUp(library);
    // FLTK keeps GTK loaded for the life of the process.
    dlclose(library);
    found.trapsPutHandlerBack = gtk.trapsPutHandlerBack;
    if (all) return &found;
    found = GtkCalls{};
    return nullptr;
  }
  return nullptr;
}

HeldFilter::HeldFilter(GtkCalls::Filter filter) {
  const GtkCalls *gtk = gtkCalls();
  if (!gtk) return;
  this->filter = filter;
  if (holders[filter]++ == 0) gtk->addFilter(nullptr, filter, nullptr);
}

HeldFilter::~HeldFilter() {
  if (filter && --holders[filter] == 0) found.removeFilter(nullptr, filter, nullptr);
}

bool HeldFilter::last() const { return filter && holders[filter] == 1; }

}  // namespace platform::fltk
