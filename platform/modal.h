// Modal dialogs: carried to the thread that owns the owner window, with the owner disabled while
// the dialog is up, as Windows does.
#pragma once
#include <functional>

#include "platform/win.h"

namespace platform {

LRESULT runModal(HWND owner, std::function<LRESULT()> dialog);

}  // namespace platform
