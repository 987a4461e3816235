// The default window procedure: window text, font, closing.
#include <algorithm>
#include <cstring>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

// Copies at most size - 1 bytes and always ends the buffer with a NUL. The return is the count
// copied, without the NUL. For example, "hello" into a 4-byte buffer gives "hel" and returns 3. A
// null buffer or a size of 0 writes nothing and returns 0.
int copyText(const std::string &text, char *buffer, size_t size) {
  if (!buffer || size == 0) return 0;
  size_t n = std::min(text.size(), size - 1);
  memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return (int)n;
}

}  // namespace platform

using namespace platform;

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  // A handle with no window in the model gets 0 for every message, including WM_NCCREATE.
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lParam;
      // A name given as a resource number is not a string, so it is not read and the text stays as
      // it was.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_SETTEXT:
      changeTo(hwnd, w->text, lParam ? (const char *)lParam : "");
      return TRUE;
    case WM_GETTEXT:
      // wParam is the buffer size in bytes, counting the NUL.
      return copyText(w->text, (char *)lParam, (size_t)wParam);
    case WM_GETTEXTLENGTH:
      return (LRESULT)w->text.size();
    case WM_SETFONT:
      changeTo(hwnd, w->font, (HFONT)wParam);
      return 0;
    case WM_GETFONT:
      return (LRESULT)w->font;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // TRUE reports the background as erased, so nothing else paints it.
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return 0;
    case WM_NOTIFY:
    case WM_COMMAND:
      return 0;
  }
  return 0;
}
