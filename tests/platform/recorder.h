// A parent window that records the notifications its controls send, as "command <id> <code>"
// and "notify <id> <code>" lines, and lets a test hook in per message.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/win.h"

namespace rec {

extern std::vector<std::string> events;
// Called for every message of the recording window before it is recorded; a true result
// answers the message with `*result`.
extern std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT *)> hook;

// Registers the class (once per reset) and creates a visible top-level recording window.
HWND makeWindow(const char *title = "Recorder");
HWND makeControl(HWND parent, const char *cls, const char *text, DWORD style, int id, int x = 0, int y = 0,
                 int w = 100, int h = 20);
void clear();

}  // namespace rec
