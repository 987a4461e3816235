#include "platform/fltk/gtkChooserKeeper.h"

#include <X11/Xlib.h>

#include "platform/fltk/gtkCalls.h"
#include "platform/fltk/xErrors.h"

namespace platform::fltk {

namespace {

// GTK's answer when the user closes a dialog's window.
constexpr int GTK_RESPONSE_DELETE_EVENT = -4;
constexpr int G_CONNECT_DEFAULT = 0;
constexpr int GDK_EVENT_HANDLED = 1;

const GtkCalls *gtk = nullptr;
// Whether the program's handler of X errors is back for this chooser.
bool handlerBack = false;

// GDK still counts its window shown as another program hides it; GTK's own hiding withdraws it in
// GDK first. A window being destroyed is unmapped first, and then fails to map, under GDK's trap.
void mapAgain(Display *d, ::Window window) {
  void *shown = gtk->windowOf(gtk->displayOf(d), window);
  if (!shown || !gtk->shown(shown)) return;
  gtk->trapPush();
  XMapWindow(d, window);
  XSync(d, False);
  gtk->trapPop();
}

// GTK would destroy a dialog whose window another program destroyed, unanswered: FLTK's loop
// would then wait for its answer for ever. The dialog is answered as closed first, and then
// destroyed here, as GTK destroys one that the user closed: FLTK forgets a dialog answered so, and
// makes a new one for its next chooser. Gone at once, it makes no windows in the one that is gone
// as the chooser's contents come.
int closedInstead(void *dialog, void *, void *) {
  gtk->respond(dialog, GTK_RESPONSE_DELETE_EVENT);
  gtk->destroy(dialog);
  return GDK_EVENT_HANDLED;
}

// Heard before GDK handles the event, while GDK still counts the window as it was.
void answerWhenDestroyed(Display *d, ::Window window) {
  void *destroyed = gtk->windowOf(gtk->displayOf(d), window);
  if (!destroyed || gtk->destroyed(destroyed)) return;
  void *widget = nullptr;
  gtk->widgetOf(destroyed, &widget);
  if (!widget || !gtk->isA(widget, gtk->dialogType())) return;
  gtk->connect(widget, "destroy-event", (void (*)())closedInstead, nullptr, nullptr, G_CONNECT_DEFAULT);
}

int filter(void *xevent, void *, void *) {
  // Outside any trap of GDK's, which would put back the handler it found as it ends.
  if (!handlerBack && gtk->trapsPutHandlerBack) tellXErrors();
  handlerBack = true;
  const XEvent &e = *(const XEvent *)xevent;
  if (e.type == UnmapNotify && e.xunmap.event == e.xunmap.window) mapAgain(e.xany.display, e.xunmap.window);
  if (e.type == DestroyNotify && e.xdestroywindow.event == e.xdestroywindow.window)
    answerWhenDestroyed(e.xany.display, e.xdestroywindow.window);
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkChooserKeeper::GtkChooserKeeper() {
  gtk = gtkCalls();
  if (!gtk) return;
  handlerBack = false;
  gtk->addFilter(nullptr, filter, nullptr);
  listening = true;
}

GtkChooserKeeper::~GtkChooserKeeper() {
  if (listening) gtk->removeFilter(nullptr, filter, nullptr);
}

}  // namespace platform::fltk
