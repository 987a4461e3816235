#include "platform/fltk/displayOpen.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform::fltk {

namespace {

// Nothing tells when a display that refused a connection takes one again: the tries are spread
// over about a second.
constexpr int OPEN_TRIES = 5;
constexpr std::chrono::milliseconds BETWEEN_TRIES{250};

}  // namespace

Display *openNamedDisplay(std::string &failure) {
  int reason = 0;
  for (int tried = 1;; tried++) {
    errno = 0;
    if (Display *display = XOpenDisplay(nullptr)) return display;
    reason = errno;
    if (tried == OPEN_TRIES) break;
    std::this_thread::sleep_for(BETWEEN_TRIES);
  }
  failure = "the display \"" + std::string(XDisplayName(nullptr)) + "\"";
  if (reason != 0) failure += " (" + std::string(std::strerror(reason)) + ")";
  return nullptr;
}

}  // namespace platform::fltk
