#include "platform/fltk/gtkChooserKeeper.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <map>

#include "platform/fltk/gtkCalls.h"
#include "platform/fltk/gtkLoopTurn.h"
#include "platform/fltk/mapAgain.h"
#include "platform/fltk/xErrors.h"
#include "platform/fltk/xWindows.h"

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

// A dialog that names its owner already (GTK's question over the chooser, of the chooser) keeps it.
void nameOwner(Display *d, ::Window window) {
  ::Window named = None;
  if ((!XGetTransientForHint(d, window, &named) || named == None) && chooserOwner != None)
    XSetTransientForHint(d, window, chooserOwner);
}

// GDK's dialogs on the screen, or hidden by another program (a window manager too) and to be mapped
// again, each under the rule of every dialog of the program.
std::map<::Window, MapAgain> kept;

// Marks of a dialog that a window manager has withdrawn, for the one that maps it next: a modal
// dialog of the chooser's owner, as the program's own dialogs are marked.
void markWithdrawn(Display *d, ::Window window) {
  nameOwner(d, window);
  setAtom(d, window, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
}

// GDK still counts its window shown as another program hides it; GTK's own hiding withdraws it in
// GDK first, and the program leaves it alone. Another program may destroy the window at any time:
// under GDK's trap.
void keepInReach(Display *d, const XEvent &e) {
  const ::Window window = e.xany.window;
  const auto dialog = kept.find(window);
  if (dialog == kept.end()) return;
  void *shown = gtk->windowOf(gtk->displayOf(d), window);
  if (e.type == DestroyNotify || !shown || !gtk->shown(shown)) {
    kept.erase(dialog);
    return;
  }
  if (e.type == UnmapNotify || e.type == MapNotify) dialog->second.heard(e.type == UnmapNotify);
  if (!dialog->second.waiting()) return;
  gtk->trapPush();
  const MapAgain::Answer answer = dialog->second.due(d, window);
  if (answer == MapAgain::MARK_AND_MAP) markWithdrawn(d, window);
  if (answer != MapAgain::NOTHING) XMapWindow(d, window);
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
// out a map of a box that the program's calls, served after this, ask for. Another program may
// have destroyed the window by now: under GDK's trap.
void markModalDialog(Display *d, ::Window window) {
  constexpr long NET_WM_STATE_ADD = 1, SOURCE_APPLICATION = 1;
  gtk->trapPush();
  nameOwner(d, window);
  askWindowManager(d, window, "_NET_WM_STATE", NET_WM_STATE_ADD, (long)XInternAtom(d, "_NET_WM_STATE_MODAL", False),
                   0, SOURCE_APPLICATION);
  XSync(d, False);
  gtk->trapPop();
}

int filter(void *xevent, void *, void *) {
  // Outside any trap of GDK's, which would put back the handler it found as it ends.
  if (!handlerBack && gtk->trapsPutHandlerBack) tellXErrors();
  handlerBack = true;
  const XEvent &e = *(const XEvent *)xevent;
  // The window's own events, not those its parent hears of its children.
  const bool own = e.type == MapNotify     ? e.xmap.event == e.xmap.window
                   : e.type == UnmapNotify ? e.xunmap.event == e.xunmap.window
                   : e.type == DestroyNotify ? e.xdestroywindow.event == e.xdestroywindow.window
                   : e.type == ReparentNotify ? e.xreparent.event == e.xreparent.window
                                              : e.type == PropertyNotify;
  if (!own) return GDK_FILTER_CONTINUE;
  if (e.type == MapNotify && dialogOf(e.xany.display, e.xmap.window)) {
    kept.emplace(e.xmap.window, MapAgain{});
    markModalDialog(e.xany.display, e.xmap.window);
    gtkChooserShown();
  }
  if (e.type == DestroyNotify) answerWhenDestroyed(e.xany.display, e.xdestroywindow.window);
  keepInReach(e.xany.display, e);
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkChooserKeeper::GtkChooserKeeper(::Window owner) : held(filter) {
  gtk = gtkCalls();
  if (!held.held()) return;
  outerOwner = chooserOwner;
  chooserOwner = owner;
  handlerBack = false;
}

GtkChooserKeeper::~GtkChooserKeeper() {
  if (!held.held()) return;
  chooserOwner = outerOwner;
  if (held.last()) kept.clear();
}

}  // namespace platform::fltk
