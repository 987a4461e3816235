#include "core/jobButtons.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex heldLock;
std::vector<HWND> held;
}  // namespace

void holdJobButton(HWND button) {
  {
    std::lock_guard<std::mutex> lock(heldLock);
    if (std::find(held.begin(), held.end(), button) == held.end()) held.push_back(button);
  }
  EnableWindow(button, FALSE);
}

void releaseJobButton(HWND button) {
  {
    std::lock_guard<std::mutex> lock(heldLock);
    held.erase(std::remove(held.begin(), held.end(), button), held.end());
  }
  EnableWindow(button, TRUE);
}

bool jobButtonHeld(HWND button) {
  std::lock_guard<std::mutex> lock(heldLock);
  return std::find(held.begin(), held.end(), button) != held.end();
}

void offerJobButton(HWND button, bool enable) {
  if (!enable) {
    EnableWindow(button, FALSE);
    return;
  }
  if (jobButtonHeld(button)) return;
  // The window call runs on the user-interface thread, where a job may have started between the
  // look and the call; the second look takes the button back then.
  EnableWindow(button, TRUE);
  if (jobButtonHeld(button)) EnableWindow(button, FALSE);
}
