#include "platform/fltk/keyboardRule.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fltk/xWindows.h"

namespace platform::fltk {

namespace {

constexpr const char *WM_SELECTION_PREFIX = "WM_S";
constexpr const char *WM_CHECK = "_NET_SUPPORTING_WM_CHECK";

// The names a window manager leaves, asked for once: the server's atoms serve every connection,
// and a click that waits for fewer answers from the server is drawn sooner.
struct ManagerAtoms {
  Atom selection = None, check = None;
};
ManagerAtoms managerAtoms;

const ManagerAtoms &atomsOf(Display *d) {
  if (managerAtoms.check == None) {
    std::string selection = WM_SELECTION_PREFIX + std::to_string(DefaultScreen(d));
    char *names[] = {selection.data(), (char *)WM_CHECK};
    Atom atoms[std::size(names)];
    if (XInternAtoms(d, names, std::size(names), False, atoms)) managerAtoms = {atoms[0], atoms[1]};
  }
  return managerAtoms;
}

// GTK's windows on the screen; only the user-interface thread shows and hides them.
std::set<::Window> foreignWindows;
// The program's dialogs up, FLTK's and GTK's, the last shown last: each comes up over those before.
std::vector<::Window> dialogsUp;

::Window focusOf(Display *d) {
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  return focus;
}

bool isRoot(Display *d, ::Window window) {
  for (int screen = 0; screen < ScreenCount(d); screen++)
    if (RootWindow(d, screen) == window) return true;
  return false;
}

// X's focus modes in which keys go to the window under the pointer.
bool followsPointer(Display *d, ::Window focus) { return focus == PointerRoot || isRoot(d, focus); }

bool ours(::Window window) {
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
    if (fl_xid(w) == window) return true;
  return foreignWindows.count(window) != 0;
}

// Whether keys that follow the pointer are the program's or no one's: the pointer is over one of the
// program's windows (a menu and a tooltip too) or over the bare root.
bool pointerWithUs(Display *d) {
  ::Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &mask)) return false;
  return child == None || ours(child);
}

// Where X's focus was before the program took the keyboard, while the program holds it: a mode in
// which the keys follow the pointer, given back once the pointer enters another program's window, or
// None where nothing is given back (the keyboard was on no window, or on a window). Empty while the
// program holds no keyboard it took. The program's windows give X RevertToPointerRoot, so that keys
// reach a window when one of them goes; X's focus then reads PointerRoot whatever it was before.
std::optional<::Window> takenFrom;

// The focus mode `focus` stands for when the program takes the keyboard from it.
::Window modeOf(Display *d, ::Window focus) {
  if (ours(focus)) return takenFrom.value_or(None);
  return followsPointer(d, focus) ? focus : None;
}

// Whether X's focus `focus`, in the mode `mode`, leaves the keyboard free for the program: with the
// program, or on no window, where nothing else gets the keys; where the keys follow the pointer, only
// while the pointer is with the program.
bool freeFor(Display *d, ::Window focus, ::Window mode) {
  if (ours(focus)) return true;
  if (focus != None && !followsPointer(d, focus)) return false;
  return mode == None || pointerWithUs(d);
}

// When the window goes the keyboard falls back to the pointer, where the user's keys reach whatever
// window is under it, as on a desktop that nobody manages: ours give it out again.
void giveKeyboard(Display *d, ::Window window, Time time, ::Window from) {
  takenFrom = from;
  XSetInputFocus(d, window, RevertToPointerRoot, time);
  XFlush(d);
}

// The keyboard back to the pointer, in the mode `mode` it was in before the program took it.
void keyboardToPointer(Display *d, ::Window mode) {
  XSetInputFocus(d, mode, RevertToPointerRoot, CurrentTime);
  XFlush(d);
  takenFrom.reset();
}

// The topmost of the program's dialogs on the screen; None while none is.
::Window topDialog(Display *d) {
  for (auto up = dialogsUp.rbegin(); up != dialogsUp.rend(); ++up)
    if (viewable(d, *up)) return *up;
  return None;
}

// The program's top-level window that holds `window` (X's focus may be in a window inside it, as GDK
// 2 puts it); None for another program's window, a window manager's, or none.
::Window oursHolding(Display *d, ::Window window) {
  for (; window != None && window != PointerRoot && !isRoot(d, window); window = parentOf(d, window))
    if (ours(window)) return window;
  return None;
}

// Whether `window` is in a window that a window manager manages for a program (it names its state
// on it, WM_STATE): not the root, nor a window of the window manager's own, where one leaves the
// keyboard when it gives it to no program (openbox, on its check window).
bool programsWindow(Display *d, ::Window window) {
  const Atom state = XInternAtom(d, "WM_STATE", False);
  for (; window != None && window != PointerRoot && !isRoot(d, window); window = parentOf(d, window))
    if (firstItem(d, window, state, WithdrawnState) != WithdrawnState) return true;
  return false;
}

// EWMH's request of an application to its window manager: the window activated, and the keyboard
// with it, as far as the window manager lets an application have it.
void askToActivate(Display *d, ::Window window) {
  constexpr long FROM_AN_APPLICATION = 1;
  askWindowManager(d, window, "_NET_ACTIVE_WINDOW", FROM_AN_APPLICATION, CurrentTime);
  XFlush(d);
}

// Under a window manager, while a dialog of the program is up, the keyboard belongs to the topmost
// one, as FLTK keeps it with its own modal window and Windows with the active dialog: a window
// manager that gives it to the main window (as a dialog over it closes, or as the user clicks or
// activates it) or to a dialog under the topmost, or that leaves it with no window, has not read the
// program's dialogs as the program shows them (GTK's chooser, in GTK's group and made modal only
// once GTK has shown it, is no dialog of the main window for some). Taken from the program's own
// window, as ICCCM lets a program that has the keyboard move it among its windows, and the dialog
// raised; from no program's window, asked of the window manager as EWMH lets an application ask.
// Another program's window keeps it.
void keyboardOnToTopDialog(Display *d) {
  const ::Window top = topDialog(d);
  if (top == None) return;
  const ::Window holder = oursHolding(d, focusOf(d));
  if (holder == top) return;
  if (holder != None) {
    XSetInputFocus(d, top, RevertToPointerRoot, CurrentTime);
  } else if (programsWindow(d, focusOf(d))) {
    return;
  }
  // A window manager that did not give the dialog the keyboard may have put it under the one that
  // had it (metacity does): it raises it as it activates it.
  askToActivate(d, top);
}

// A click into one of our windows, before FLTK hands it to its widget. The server sends a click
// only into a window on the screen; one sent by another program, or a box's, is looked at first.
int dispatch(int event, Fl_Window *window) {
  if (event == FL_PUSH && window && !Fl::grab()) {
    Fl_Window *clicked = window->top_window();
    Fl_Window *target = Fl::modal() ? Fl::modal() : clicked;
    // A menu or a tooltip takes no keyboard: the window it belongs to keeps it.
    if (target && target->shown() && !target->override()) {
      const ::Window xid = fl_xid(target);
      const bool onScreen = target == clicked && fl_xevent && !fl_xevent->xany.send_event;
      if (onScreen || viewable(fl_display, xid)) keyboardToClicked(fl_display, xid, fl_event_time);
    }
  }
  return Fl::handle_(event, window);
}

// The pointer entered one of our windows. Where X's keys follow the pointer they reach the window,
// but the server tells it no focus change, and FLTK, which heard the keyboard go as it went back to
// the pointer, drops them: the window takes the keyboard, as a click would, and X's focus coming
// back hands it on to the control the user put it in. A menu or a tooltip takes none; while a
// modal dialog is up the dialog takes it.
void pointerEntered(const XCrossingEvent &crossing) {
  if (Fl::grab()) return;
  Fl_Window *entered = fl_find(crossing.window);
  Fl_Window *target = Fl::modal() ? Fl::modal() : entered ? entered->top_window() : nullptr;
  if (target && target->shown() && !target->override()) keyboardToEntered(fl_display, crossing, fl_xid(target));
}

// The X events FLTK reads, before it handles them: the pointer's leaving our windows and the root,
// and its entering our windows.
int heard(void *event, void *) {
  const XEvent &e = *(const XEvent *)event;
  if (e.type == LeaveNotify) pointerLeft(fl_display, e.xcrossing);
  else if (e.type == EnterNotify) pointerEntered(e.xcrossing);
  else if (e.type == FocusIn) focusCame(fl_display, e.xfocus);
  return 0;
}

}  // namespace

bool viewable(Display *d, ::Window window) {
  XWindowAttributes a{};
  return XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable;
}

// A manager that ends without clearing the root's check leaves the name of a window that is gone,
// or, once its number is given out again, of another's: the manager's own names itself. It is a
// child of the root, so it is looked for there before it is read: reading a window that is gone
// would be an X error, and after GTK's start the process's handler ends the process on one.
bool windowManagerRuns(Display *d) {
  const ManagerAtoms &atoms = atomsOf(d);
  if (XGetSelectionOwner(d, atoms.selection) != None) return true;
  const ::Window root = DefaultRootWindow(d);
  const auto checkOf = [&](::Window window) { return (::Window)firstItem(d, window, atoms.check, None, XA_WINDOW); };
  const ::Window named = checkOf(root);
  return named != None && childOf(d, named, root) && checkOf(named) == named;
}

void keyboardToShown(Display *d, ::Window shown) {
  const ::Window focus = focusOf(d);
  if (windowManagerRuns(d)) return keyboardOnToTopDialog(d);
  const ::Window mode = modeOf(d, focus);
  if (freeFor(d, focus, mode)) giveKeyboard(d, shown, CurrentTime, mode);
  else takenFrom.reset();
}

// X's focus on the pointer may be where the dialog's fell back to as it went: the mode the program
// took the keyboard from stands. GTK's dialog may have gone meanwhile without GTK's loop, which hears
// it go, having run: it is looked at first.
void keyboardBackTo(Display *d, ::Window owner) {
  const ::Window focus = focusOf(d);
  if (windowManagerRuns(d)) return keyboardOnToTopDialog(d);
  const ::Window top = topDialog(d);
  const ::Window back = top != None ? top : owner;
  const ::Window mode = followsPointer(d, focus) ? takenFrom.value_or(focus) : modeOf(d, focus);
  if (freeFor(d, focus, mode)) giveKeyboard(d, back, CurrentTime, mode);
  else if (followsPointer(d, mode) && focus != mode) keyboardToPointer(d, mode);
  else takenFrom.reset();
}

void keyboardToClicked(Display *d, ::Window clicked, Time time) {
  const ::Window focus = focusOf(d);
  if (focus != clicked && !windowManagerRuns(d)) giveKeyboard(d, clicked, time, modeOf(d, focus));
}

// `crossing.focus` tells whether the keys reach the window entered at all: on no window or on
// another program's they do not, and nothing is asked of the server.
void keyboardToEntered(Display *d, const XCrossingEvent &crossing, ::Window taker) {
  if (!crossing.focus || crossing.detail == NotifyInferior) return;
  const ::Window focus = focusOf(d);
  if (!followsPointer(d, focus) || windowManagerRuns(d)) return;
  // The crossing's time: one read late, after a newer owner took the keyboard, takes nothing.
  if (pointerWithUs(d)) giveKeyboard(d, taker, crossing.time, focus);
}

// Into a window of its own or onto the bare root the pointer takes nothing from the program: keys
// that follow it reach the program or no one there. The keyboard goes back at once, not with the
// crossing's time: a box that took it since, from the program, holds nothing the user gave it.
void pointerLeft(Display *d, const XCrossingEvent &crossing) {
  if (!takenFrom || *takenFrom == None) return;
  if (crossing.detail == NotifyInferior && !isRoot(d, crossing.window)) return;
  if (ours(focusOf(d)) && !pointerWithUs(d) && !windowManagerRuns(d)) keyboardToPointer(d, *takenFrom);
}

void foreignWindowShown(::Window window) { foreignWindows.insert(window); }

void foreignWindowGone(::Window window) { foreignWindows.erase(window); }

void dialogUp(::Window dialog) { dialogsUp.push_back(dialog); }

void dialogDown(::Window dialog) {
  dialogsUp.erase(std::remove(dialogsUp.begin(), dialogsUp.end(), dialog), dialogsUp.end());
}

// X tells where the keyboard came from in the details: from a window inside, or to the pointer, is
// no news, nor is a grab's taking it for a moment (a menu's).
void focusCame(Display *d, const XFocusChangeEvent &e) {
  if (e.type != FocusIn || e.mode == NotifyGrab || e.mode == NotifyUngrab) return;
  if (e.detail == NotifyInferior || e.detail == NotifyPointer || e.detail == NotifyPointerRoot ||
      e.detail == NotifyDetailNone)
    return;
  if (ours(e.window) && windowManagerRuns(d)) keyboardOnToTopDialog(d);
}

// The root tells when the pointer leaves it for one of its children; our windows, FLTK's, tell FLTK
// when the pointer enters and leaves them. Once a connection, however often a host opens on it.
void handOutKeyboard() {
  atomsOf(fl_display);
  const ::Window root = DefaultRootWindow(fl_display);
  XWindowAttributes a{};
  if (XGetWindowAttributes(fl_display, root, &a)) XSelectInput(fl_display, root, a.your_event_mask | LeaveWindowMask);
  Fl::remove_system_handler(heard);
  Fl::add_system_handler(heard, nullptr);
  Fl::event_dispatch(dispatch);
}

}  // namespace platform::fltk
