// msctls_statusbar32: the parts with their right edges and texts.
#include <cstring>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

namespace {

constexpr int MAX_PARTS = 256;

struct StatusData : ControlData {
  // A new bar has one part with right edge -1 and an empty text; `edges` and `texts` stay the same
  // length.
  std::vector<int> edges{-1};
  std::vector<std::string> texts{""};
};

}  // namespace

LRESULT statusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<StatusData>();
  auto *d = dynamic_cast<StatusData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Only the low byte of wParam selects the part; the higher bits are ignored.
  int part = (int)(wParam & 0xFF);
  switch (msg) {
    case SB_SETPARTS: {
      int count = (int)wParam;
      if (count < 1 || count > MAX_PARTS || !lParam) return FALSE;
      const int *edges = (const int *)lParam;
      // Texts are resized only when the edges actually change. More parts add empty texts, and
      // fewer parts drop the texts at the end.
      if (changeTo(hwnd, d->edges, std::vector<int>(edges, edges + count))) d->texts.resize(count);
      return TRUE;
    }
    case SB_GETPARTS: {
      int count = (int)wParam;
      int *edges = (int *)lParam;
      // Copies at most the smaller of wParam and the part count but always returns the part count.
      // A call with wParam 0 therefore just asks how many parts there are.
      for (int i = 0; edges && i < count && i < (int)d->edges.size(); i++) edges[i] = d->edges[i];
      return (LRESULT)d->edges.size();
    }
    case SB_SETTEXTA:
      if (part >= (int)d->texts.size()) return FALSE;
      changeTo(hwnd, d->texts[part], lParam ? (const char *)lParam : "");
      return TRUE;
    case SB_GETTEXTA:
      if (part >= (int)d->texts.size()) return 0;
      if (lParam) {
        const std::string &t = d->texts[part];
        // Copies the whole text with no size limit, so the caller's buffer must hold the length
        // plus 1.
        memcpy((char *)lParam, t.c_str(), t.size() + 1);
      }
      return MAKELRESULT(d->texts[part].size(), 0);
    case SB_GETTEXTLENGTHA:
      return part < (int)d->texts.size() ? MAKELRESULT(d->texts[part].size(), 0) : 0;
    // Window text messages read and write part 0.
    case WM_SETTEXT:
      changeTo(hwnd, d->texts[0], lParam ? (const char *)lParam : "");
      return TRUE;
    case WM_GETTEXT:
      return copyText(d->texts[0], (char *)lParam, (size_t)wParam);
    case WM_GETTEXTLENGTH:
      return (LRESULT)d->texts[0].size();
    case SB_SIMPLE:
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
