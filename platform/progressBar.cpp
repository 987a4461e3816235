// msctls_progress32: a position within a range, 0 to 100 unless set otherwise.
#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

namespace {

struct ProgressData : ControlData {
  // Defaults: range 0 to 100, position 0, step 10.
  int low = 0, high = 100, pos = 0, step = 10;
};

// The progress messages; false for another message.
bool answerProgress(ProgressData &d, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *result) {
  const int old = d.pos;
  // Clamps into [low, max(low, high)], so an inverted range pins the position at low. The returned
  // value is the position from before the message; with range 0–100 and position 40, PBM_SETPOS
  // 150 stores 100 and returns 40.
  auto setPos = [&](int pos) {
    d.pos = std::clamp(pos, d.low, std::max(d.low, d.high));
    return (LRESULT)old;
  };
  switch (msg) {
    case PBM_SETPOS:
      *result = setPos((int)wParam);
      return true;
    case PBM_GETPOS:
      *result = d.pos;
      return true;
    case PBM_DELTAPOS:
      *result = setPos(d.pos + (int)wParam);
      return true;
    case PBM_SETSTEP:
      *result = std::exchange(d.step, (int)wParam);
      return true;
    case PBM_STEPIT: {
      int next = d.pos + d.step;
      // Stepping past the top wraps by the overshoot: with range 0–100, position 95 and step 10,
      // next is 105, which becomes 0 + 5 = 5.
      if (next > d.high) next = d.low + (next - d.high);
      *result = setPos(next);
      return true;
    }
    case PBM_SETRANGE:
    case PBM_SETRANGE32:
      *result = MAKELRESULT(d.low, d.high);
      d.low = msg == PBM_SETRANGE ? LOWORD(lParam) : (int)wParam;
      d.high = msg == PBM_SETRANGE ? HIWORD(lParam) : (int)lParam;
      setPos(d.pos);
      return true;
    case PBM_GETRANGE:
      *result = wParam ? d.low : d.high;
      return true;
  }
  return false;
}

}  // namespace

LRESULT progressBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The data exists only from WM_NCCREATE on; messages to a window without it go to
  // DefWindowProcA.
  if (msg == WM_NCCREATE) w->data = std::make_unique<ProgressData>();
  auto *d = dynamic_cast<ProgressData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const int low = d->low, high = d->high, pos = d->pos;
  LRESULT result;
  if (!answerProgress(*d, msg, wParam, lParam, &result)) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // The bar shows its range and position; a message that leaves them changes nothing on it.
  if (d->low != low || d->high != high || d->pos != pos) changed(hwnd);
  return result;
}

}  // namespace platform
