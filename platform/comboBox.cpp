// COMBOBOX: the drop-down list. Its window text is the selected entry.
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/itemList.h"
#include "platform/model.h"

namespace platform {

namespace {

// dropped tells whether the list is shown; the entries and the selection live in list.
struct ComboData : ControlData {
  ItemList list;
  bool dropped = false;
};

// The combo box's message numbers for each list operation, so the shared list code can answer
// them.
const ListMessages comboMessages{CB_ADDSTRING,    CB_INSERTSTRING,    CB_DELETESTRING, CB_RESETCONTENT,
                                 CB_GETCOUNT,     CB_GETCURSEL,       CB_SETCURSEL,    CB_GETLBTEXT,
                                 CB_GETLBTEXTLEN, CB_FINDSTRING,      CB_FINDSTRINGEXACT,
                                 CB_SELECTSTRING, CB_GETITEMDATA,     CB_SETITEMDATA};

}  // namespace

LRESULT comboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<ComboData>();
  auto *d = dynamic_cast<ComboData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  LRESULT result;
  bool altered;
  // List messages are answered first, and changed(hwnd) runs when one altered the list. CBS_SORT
  // is passed on to the list code as the sorted flag.
  if (answerListMessage(d->list, comboMessages, msg, wParam, lParam, (w->style & CBS_SORT) != 0, &result, &altered)) {
    if (altered) changed(hwnd);
    return result;
  }
  switch (msg) {
    case WM_GETTEXT:
      // When no entry is validly selected, the text is empty.
      return copyText(d->list.valid(d->list.selected) ? d->list.items[d->list.selected].text : "",
                      (char *)lParam, (size_t)wParam);
    case WM_GETTEXTLENGTH:
      return d->list.valid(d->list.selected) ? (LRESULT)d->list.items[d->list.selected].text.size() : 0;
    case WM_SETTEXT:
      // The text follows only the selection, so setting it directly is refused.
      return CB_ERR;
    case CB_SHOWDROPDOWN:
      changeTo(hwnd, d->dropped, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return d->dropped;
    case CB_SETHORIZONTALEXTENT:
    case CB_SETDROPPEDWIDTH:
    case CB_LIMITTEXT:
      return 0;
    case WM_SETFOCUS:
      notifyParentCommand(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      notifyParentCommand(hwnd, CBN_KILLFOCUS);
      return 0;
    case OV_CB_CHOOSE: {
      // SetFocus can run other code first, so the pick is dropped if the window is gone or the
      // entry is out of range.
      SetFocus(hwnd);
      if (!findWindow(hwnd) || !d->list.valid((int)wParam)) return FALSE;
      // A pick plays out a whole drop-down in order: open, selection change, accept, close. The
      // parent sees dropped as true in between.
      d->dropped = true;
      notifyParentCommand(hwnd, CBN_DROPDOWN);
      changeTo(hwnd, d->list.selected, (int)wParam);
      notifyParentCommand(hwnd, CBN_SELCHANGE);
      notifyParentCommand(hwnd, CBN_SELENDOK);
      d->dropped = false;
      notifyParentCommand(hwnd, CBN_CLOSEUP);
      return TRUE;
    }
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
