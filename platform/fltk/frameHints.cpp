/*
 * Writes a window's `_MOTIF_WM_HINTS` property from its Windows style bits. The property is
 * written on the window already shown, under a `WindowManagerHeld`, which grabs the X server for
 * its lifetime, so that no window manager maps the window before the hints are there.
 */
#include "platform/fltk/frameHints.h"

#include <FL/x.H>

namespace platform::fltk {

namespace {

// _MOTIF_WM_HINTS: which fields count, the functions and the decorations the window allows.
constexpr long MWM_HINTS_FUNCTIONS = 1, MWM_HINTS_DECORATIONS = 2;
constexpr long MWM_FUNC_RESIZE = 2, MWM_FUNC_MOVE = 4, MWM_FUNC_MINIMIZE = 8, MWM_FUNC_MAXIMIZE = 16,
               MWM_FUNC_CLOSE = 32;
constexpr long MWM_DECOR_BORDER = 2, MWM_DECOR_RESIZEH = 4, MWM_DECOR_TITLE = 8, MWM_DECOR_MENU = 16,
               MWM_DECOR_MINIMIZE = 32, MWM_DECOR_MAXIMIZE = 64;
constexpr int MOTIF_FIELDS = 5;

struct StyleFrame {
  DWORD style;
  long functions, decorations;
};
// A row adds its functions and decorations only when the style holds every bit of the row's style.
const StyleFrame styleFrames[] = {
    {WS_CAPTION, MWM_FUNC_MOVE, MWM_DECOR_BORDER | MWM_DECOR_TITLE},
    {WS_SYSMENU, MWM_FUNC_CLOSE, MWM_DECOR_MENU},
    {WS_MINIMIZEBOX, MWM_FUNC_MINIMIZE, MWM_DECOR_MINIMIZE},
    {WS_MAXIMIZEBOX, MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE},
    {WS_THICKFRAME, MWM_FUNC_RESIZE, MWM_DECOR_RESIZEH},
};

}  // namespace

// No other client is served until the destructor ungrabs; the flush sends the ungrab at once.
WindowManagerHeld::WindowManagerHeld() { XGrabServer(fl_display); }

WindowManagerHeld::~WindowManagerHeld() {
  XUngrabServer(fl_display);
  XFlush(fl_display);
}

void markFrame(Fl_Window &window, DWORD style) {
  // Field 0 makes the functions and decorations fields count, so a style matching no row offers
  // nothing.
  long motif[MOTIF_FIELDS] = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, 0, 0, 0, 0};
  for (const StyleFrame &frame : styleFrames)
    if ((style & frame.style) == frame.style) {
      motif[1] |= frame.functions;
      motif[2] |= frame.decorations;
    }
  Atom hints = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  // Format 32 takes an array of longs, as Xlib passes 32-bit property data.
  XChangeProperty(fl_display, fl_xid(&window), hints, hints, 32, PropModeReplace, (unsigned char *)motif,
                  MOTIF_FIELDS);
}

}  // namespace platform::fltk
