// tooltips_class32: the registered tools and their texts.
#include <cstring>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"
#include "platform/platform.h"

namespace platform {

namespace {

struct ToolTipData : ControlData {
  std::vector<ToolTip> tools;
  int maxWidth = -1;
  bool active = true;
};

// A tool is keyed by its owner window and id together; when the same pair was added twice, the
// first one found wins.
ToolTip *findTool(ToolTipData &d, const TTTOOLINFOA &info) {
  for (ToolTip &t : d.tools)
    if (t.owner == info.hwnd && t.id == info.uId) return &t;
  return nullptr;
}

std::string toolText(const TTTOOLINFOA &info) {
  // Callback and resource-id texts are not readable strings, so such tools are stored with empty
  // text.
  if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACKA || IS_INTRESOURCE(info.lpszText)) return "";
  return info.lpszText;
}

}  // namespace

// Collects the tools of every tooltip window, in the order of the window table.
std::vector<ToolTip> toolTips() {
  std::vector<ToolTip> all;
  for (auto &w : allWindows())
    if (auto *d = dynamic_cast<ToolTipData *>(w->data.get()))
      all.insert(all.end(), d->tools.begin(), d->tools.end());
  return all;
}

int toolTipMaxWidth(HWND toolTipWindow) {
  auto *d = controlData<ToolTipData>(toolTipWindow);
  // A handle that is not a tooltip answers 0, unlike the -1 of a tooltip that never set a width.
  return d ? d->maxWidth : 0;
}

LRESULT toolTipsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The data is made on WM_NCCREATE; messages before it find no ToolTipData and go to the default
  // procedure.
  if (msg == WM_NCCREATE) w->data = std::make_unique<ToolTipData>();
  auto *d = dynamic_cast<ToolTipData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const auto *info = (const TTTOOLINFOA *)lParam;
  switch (msg) {
    case TTM_ADDTOOLA:
      if (!info) return FALSE;
      // No check for an existing owner and id, so adding the same pair twice keeps both entries.
      d->tools.push_back(ToolTip{hwnd, info->hwnd, info->uId, info->uFlags, toolText(*info)});
      changed(hwnd);
      return TRUE;
    case TTM_DELTOOLA:
      if (info)
        for (auto it = d->tools.begin(); it != d->tools.end(); ++it)
          if (it->owner == info->hwnd && it->id == info->uId) {
            // Erasing invalidates the iterator, so only the first matching tool is removed.
            d->tools.erase(it);
            changed(hwnd);
            break;
          }
      return 0;
    case TTM_UPDATETIPTEXTA:
      if (info)
        if (ToolTip *t = findTool(*d, *info)) changeTo(hwnd, t->text, toolText(*info));
      return 0;
    case TTM_GETTEXTA:
      if (info && info->lpszText) {
        ToolTip *t = findTool(*d, *info);
        // Newer callers give the buffer size in wParam; older ones a buffer of 80 characters.
        copyText(t ? t->text : "", info->lpszText, wParam ? (size_t)wParam : 80);
      }
      return 0;
    case TTM_GETTOOLCOUNT:
      return (LRESULT)d->tools.size();
    // Answers the previous width, so the first call on a new tooltip returns -1.
    case TTM_SETMAXTIPWIDTH: {
      int old = d->maxWidth;
      d->maxWidth = (int)lParam;
      return old;
    }
    case TTM_GETMAXTIPWIDTH:
      return d->maxWidth;
    case TTM_ACTIVATE:
      d->active = wParam != 0;
      return 0;
    case TTM_SETDELAYTIME:
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
