#include "platform/fltk/xErrors.h"

#include <FL/Fl.H>
#include <X11/Xlib.h>

#include <cstdio>

namespace platform::fltk {

namespace {

// FLTK puts its handler of X errors in place only for a display it opens itself, and Xlib's own
// ends the process at the first error, with the user's unsaved list. Some requests cannot be kept
// from failing: another program may unmap or destroy a window between the program's look at it and
// its request about it (the keyboard given to a box being minimised, GTK's drawing into a chooser
// being destroyed). Xlib calls it: ThreadSanitizer's suppressions hide the order of any lock taken
// here or in what it calls (scripts/sanitize/tsan.supp), so it takes none.
int tellXError(Display *display, XErrorEvent *error) {
  char number[32], request[128], text[128];
  std::snprintf(number, sizeof number, "XRequest.%d", error->request_code);
  XGetErrorDatabaseText(display, "", number, number, request, sizeof request);
  XGetErrorText(display, error->error_code, text, sizeof text);
  Fl::warning("%s: %s 0x%lx", request, text, error->resourceid);
  return 0;
}

}  // namespace

void tellXErrors() { XSetErrorHandler(tellXError); }

}  // namespace platform::fltk
