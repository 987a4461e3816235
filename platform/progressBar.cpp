// msctls_progress32: a position within a range, 0 to 100 unless set otherwise.
#include <algorithm>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

namespace {

struct ProgressData : ControlData {
  int low = 0, high = 100, pos = 0, step = 10;
};

}  // namespace

LRESULT progressBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<ProgressData>();
  auto *d = dynamic_cast<ProgressData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int old = d->pos;
  auto setPos = [&](int pos) {
    d->pos = std::clamp(pos, d->low, std::max(d->low, d->high));
    changed(hwnd);
    return (LRESULT)old;
  };
  switch (msg) {
    case PBM_SETPOS:
      return setPos((int)wParam);
    case PBM_GETPOS:
      return d->pos;
    case PBM_DELTAPOS:
      return setPos(d->pos + (int)wParam);
    case PBM_SETSTEP: {
      int previous = d->step;
      d->step = (int)wParam;
      return previous;
    }
    case PBM_STEPIT: {
      int next = d->pos + d->step;
      if (next > d->high) next = d->low + (next - d->high);
      return setPos(next);
    }
    case PBM_SETRANGE: {
      LRESULT previous = MAKELRESULT(d->low, d->high);
      d->low = LOWORD(lParam);
      d->high = HIWORD(lParam);
      setPos(d->pos);
      return previous;
    }
    case PBM_SETRANGE32: {
      LRESULT previous = MAKELRESULT(d->low, d->high);
      d->low = (int)wParam;
      d->high = (int)lParam;
      setPos(d->pos);
      return previous;
    }
    case PBM_GETRANGE:
      return wParam ? d->low : d->high;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
