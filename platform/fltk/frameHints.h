// What a window manager offers on the frame of our top-level windows, as Windows offers it for
// the window's style: the caption moves it, the system menu closes it, and only the boxes and the
// border the style names minimise, maximise or size it. A window manager reads this when it maps
// the window.
#pragma once
#include <FL/Fl_Window.H>

#include "platform/win.h"

namespace platform::fltk {

// Holds every window manager off while a window is shown and marked, so that the one asked to map
// it finds the marks already on it.
class WindowManagerHeld {
 public:
  WindowManagerHeld();
  ~WindowManagerHeld();
  WindowManagerHeld(const WindowManagerHeld &) = delete;
  WindowManagerHeld &operator=(const WindowManagerHeld &) = delete;
};

// Writes the frame of a window of Windows style `style` onto the shown `window`.
void markFrame(Fl_Window &window, DWORD style);

}  // namespace platform::fltk
