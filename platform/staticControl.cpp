// STATIC: labels; their text is the window text.
#include "platform/controls.h"
#include "platform/model.h"

namespace platform {

LRESULT staticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
