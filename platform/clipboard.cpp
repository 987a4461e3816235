// The text a paste inserts.
#include <mutex>

#include "platform/platform.h"

namespace platform {

namespace {

// Kept for the whole process, so that code running in static destructors still finds it.
std::mutex mutex;
std::string &text() {
  static auto *value = new std::string;
  return *value;
}

}  // namespace

void setClipboardText(const std::string &value) {
  std::lock_guard<std::mutex> lock(mutex);
  text() = value;
}

std::string clipboardText() {
  std::lock_guard<std::mutex> lock(mutex);
  return text();
}

}  // namespace platform
