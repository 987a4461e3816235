// Modal dialogs: carried to the thread that owns the owner window, with the owner disabled while
// the dialog is up, as Windows does.
#pragma once
#include <functional>
#include <string>

#include "platform/win.h"

namespace platform {

LRESULT runModal(HWND owner, std::function<LRESULT()> dialog);
// Whether a chosen path fits the caller's buffer of `bufferSize` bytes; if not, a box tells the
// user so, and the dialog asks again: a path is refused, never cut.
bool pathFits(HWND owner, const std::string &path, size_t bufferSize, const std::string &caption);

}  // namespace platform
