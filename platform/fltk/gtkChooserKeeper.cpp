#include "platform/fltk/gtkChooserKeeper.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/fltk/gtkCalls.h"
#include "platform/fltk/gtkLoopTurn.h"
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
// The window the living chooser belongs to.
::Window chooserOwner = None;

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

// GDK's dialog (the chooser, not its pop-ups) of an X window, null for another window.
void *dialogOf(Display *d, ::Window window) {
  void *gdkWindow = gtk->windowOf(gtk->displayOf(d), window);
  if (!gdkWindow || gtk->destroyed(gdkWindow)) return nullptr;
  void *widget = nullptr;
  gtk->widgetOf(gdkWindow, &widget);
  return widget && gtk->isA(widget, gtk->dialogType()) ? widget : nullptr;
}

// Heard before GDK handles the event, while GDK still counts the window as it was.
void answerWhenDestroyed(Display *d, ::Window window) {
  if (void *dialog = dialogOf(d, window))
    gtk->connect(dialog, "destroy-event", (void (*)())closedInstead, nullptr, nullptr, G_CONNECT_DEFAULT);
}

// A window manager reads the owner at once, and takes the state of a mapped window as EWMH's
// request; where none runs nobody hears it. The window manager has both before the server carries
// out a map of a box that the program's calls, served after this, ask for. A dialog that names its
// owner already (GTK's question over the chooser, of the chooser) keeps it. Another program may
// have destroyed the window by now: under GDK's trap.
void markModalDialog(Display *d, ::Window window) {
  constexpr long NET_WM_STATE_ADD = 1, SOURCE_APPLICATION = 1;
  gtk->trapPush();
  ::Window named = None;
  if ((!XGetTransientForHint(d, window, &named) || named == None) && chooserOwner != None)
    XSetTransientForHint(d, window, chooserOwner);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = NET_WM_STATE_ADD;
  request.xclient.data.l[1] = (long)XInternAtom(d, "_NET_WM_STATE_MODAL", False);
  request.xclient.data.l[3] = SOURCE_APPLICATION;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XSync(d, False);
  gtk->trapPop();
}

int filter(void *xevent, void *, void *) {
  // Outside any trap of GDK's, which would put back the handler it found as it ends.
  if (!handlerBack && gtk->trapsPutHandlerBack) tellXErrors();
  handlerBack = true;
  const XEvent &e = *(const XEvent *)xevent;
  if (e.type == MapNotify && e.xmap.event == e.xmap.window && dialogOf(e.xany.display, e.xmap.window)) {
    markModalDialog(e.xany.display, e.xmap.window);
    gtkChooserShown();
  }
  if (e.type == UnmapNotify && e.xunmap.event == e.xunmap.window) mapAgain(e.xany.display, e.xunmap.window);
  if (e.type == DestroyNotify && e.xdestroywindow.event == e.xdestroywindow.window)
    answerWhenDestroyed(e.xany.display, e.xdestroywindow.window);
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkChooserKeeper::GtkChooserKeeper(::Window owner) {
  gtk = gtkCalls();
  if (!gtk) return;
  outerOwner = chooserOwner;
  chooserOwner = owner;
  handlerBack = false;
  gtk->addFilter(nullptr, filter, nullptr);
  listening = true;
}

GtkChooserKeeper::~GtkChooserKeeper() {
  if (!listening) return;
  gtk->removeFilter(nullptr, filter, nullptr);
  chooserOwner = outerOwner;
}

}  // namespace platform::fltk
