// LISTBOX: single-selection list boxes; LBS_NOTIFY reports the user's selection changes and
// double clicks, LBS_SORT keeps the entries in order.
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/itemList.h"
#include "platform/model.h"

namespace platform {

namespace {

// `top` is only stored for LB_GETTOPINDEX; nothing else here reads it.
struct ListData : ControlData {
  ItemList list;
  int top = 0;
};

const ListMessages listMessages{LB_ADDSTRING,   LB_INSERTSTRING,   LB_DELETESTRING,    LB_RESETCONTENT,
                                LB_GETCOUNT,    LB_GETCURSEL,      LB_SETCURSEL,       LB_GETTEXT,
                                LB_GETTEXTLEN,  LB_FINDSTRING,     LB_FINDSTRINGEXACT, LB_SELECTSTRING,
                                LB_GETITEMDATA, LB_SETITEMDATA};

}  // namespace

LRESULT listBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The list data is created at WM_NCCREATE; messages that arrive earlier, or for a window whose
  // data is of another kind, go to the default procedure.
  if (msg == WM_NCCREATE) w->data = std::make_unique<ListData>();
  auto *d = dynamic_cast<ListData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  LRESULT result;
  bool altered;
  bool sorted = (w->style & LBS_SORT) != 0;
  if (answerListMessage(d->list, listMessages, msg, wParam, lParam, sorted, &result, &altered)) {
    // The host hears of the change only when the list or its selection actually changed.
    if (altered) changed(hwnd);
    return result;
  }
  bool notify = (w->style & LBS_NOTIFY) != 0;
  switch (msg) {
    case LB_GETSEL:
      // 1 or 0 for a valid index, LB_ERR otherwise.
      return d->list.valid((int)wParam) ? d->list.selected == (int)wParam : LB_ERR;
    case LB_GETTOPINDEX:
      return d->top;
    case LB_SETTOPINDEX:
      if (!d->list.valid((int)wParam)) return LB_ERR;
      d->top = (int)wParam;
      return 0;
    case WM_SETFOCUS:
      notifyParentCommand(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      notifyParentCommand(hwnd, LBN_KILLFOCUS);
      return 0;
    case OV_LB_CLICK:
    case OV_LB_DBLCLK:
      // Taking focus may run other windows' focus handlers, which can destroy this list, so the
      // window is looked up again before it is used.
      SetFocus(hwnd);
      if (!findWindow(hwnd) || !d->list.valid((int)wParam)) return FALSE;
      // The host is told only of a new selection, but the parent still gets LBN_SELCHANGE when the
      // same entry is clicked again.
      changeTo(hwnd, d->list.selected, (int)wParam);
      if (notify) notifyParentCommand(hwnd, LBN_SELCHANGE);
      // A double click reports LBN_SELCHANGE first and then LBN_DBLCLK, checking again in between
      // because the parent's handler may destroy the list.
      if (notify && msg == OV_LB_DBLCLK && findWindow(hwnd)) notifyParentCommand(hwnd, LBN_DBLCLK);
      return TRUE;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
