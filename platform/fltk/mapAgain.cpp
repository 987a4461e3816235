#include "platform/fltk/mapAgain.h"

#include <X11/Xutil.h>

#include "platform/fltk/xWindows.h"

namespace platform::fltk {

namespace {

long itemOf(Display *d, ::Window window, const char *property, long otherwise) {
  return firstItem(d, window, XInternAtom(d, property, False), otherwise);
}

// Whether a window manager keeps the top-level window on a desktop that is not shown (EWMH's
// numbers; all bits set, or none given, for every desktop). Some, openbox among them, keep it there
// in IconicState, as they keep a minimised one.
bool onAnotherDesktop(Display *d, ::Window window) {
  constexpr long EVERY_DESKTOP = 0xFFFFFFFF;
  const long desktop = itemOf(d, window, "_NET_WM_DESKTOP", EVERY_DESKTOP) & EVERY_DESKTOP;
  const long shown = itemOf(d, DefaultRootWindow(d), "_NET_CURRENT_DESKTOP", EVERY_DESKTOP) & EVERY_DESKTOP;
  return desktop != EVERY_DESKTOP && shown != EVERY_DESKTOP && desktop != shown;
}

// A window manager unmaps a window it minimises (ICCCM's IconicState), and a map asks for it back.
// It withdraws one that another program unmapped (WithdrawnState, or no WM_STATE): it takes it out of
// its frame back to the root and clears what it kept on it, the dialog's modality among it, WM_STATE
// last. One that it keeps on another desktop, or off the screen in NormalState, or still in its
// frame, has yet to be withdrawn or is where the user put it. Without a window manager nothing but
// the program maps the dialog, and an unmapped one is withdrawn.
enum Hidden { ON_SCREEN, MINIMISED, WITHDRAWN, ELSEWHERE };
Hidden howHidden(Display *d, ::Window window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, window, &a) || a.map_state == IsViewable) return ON_SCREEN;
  const long state = itemOf(d, window, "WM_STATE", WithdrawnState);
  if (state != WithdrawnState && onAnotherDesktop(d, window)) return ELSEWHERE;
  if (state == IconicState) return MINIMISED;
  const bool withdrawn = a.map_state == IsUnmapped && state == WithdrawnState && !framed(d, window);
  return withdrawn ? WITHDRAWN : ELSEWHERE;
}

}  // namespace

// No other map is asked while the one asked is still to be carried out: a window manager that
// withdrew the dialog meanwhile would take it afresh with its marks cleared.
MapAgain::Answer MapAgain::due(Display *d, ::Window dialog) {
  if (!unanswered) return NOTHING;
  switch (howHidden(d, dialog)) {
    case ON_SCREEN:
      unanswered = false;
      return NOTHING;
    case MINIMISED:
      unanswered = false;
      return MAP;
    case WITHDRAWN:
      unanswered = false;
      return MARK_AND_MAP;
    default:
      return NOTHING;
  }
}

}  // namespace platform::fltk
