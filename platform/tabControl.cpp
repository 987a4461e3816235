// SysTabControl32: the tabs with their texts and the current selection.
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"

namespace platform {

namespace {

struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
  // The defaulted comparison lets changeTo tell whether a tab really changed.
  bool operator==(const Tab &) const = default;
};

struct TabData : ControlData {
  std::vector<Tab> tabs;
  int selected = -1;
};

Tab applied(Tab tab, const TCITEMA &item) {
  // Only fields named in the mask are taken; TCIF_TEXT with a null pszText keeps the old text.
  if ((item.mask & TCIF_TEXT) && item.pszText) tab.text = item.pszText;
  if (item.mask & TCIF_IMAGE) tab.image = item.iImage;
  if (item.mask & TCIF_PARAM) tab.param = item.lParam;
  return tab;
}

}  // namespace

LRESULT tabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<TabData>();
  auto *d = dynamic_cast<TabData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int index = (int)wParam;
  bool valid = index >= 0 && index < (int)d->tabs.size();
  switch (msg) {
    case TCM_GETITEMCOUNT:
      return (LRESULT)d->tabs.size();
    case TCM_INSERTITEMA: {
      if (!lParam || index < 0) return -1;
      // A negative index fails with -1; an index past the end appends.
      if (index > (int)d->tabs.size()) index = (int)d->tabs.size();
      d->tabs.insert(d->tabs.begin() + index, applied(Tab{}, *(const TCITEMA *)lParam));
      // Keeps the same tab selected: with tab 1 selected, an insert at 0 moves the selection to 2.
      // The first tab inserted into an empty control becomes selected.
      if (d->selected >= index) d->selected++;
      if (d->selected < 0) d->selected = 0;
      changed(hwnd);
      return index;
    }
    case TCM_SETITEMA:
      if (!valid || !lParam) return FALSE;
      changeTo(hwnd, d->tabs[index], applied(d->tabs[index], *(const TCITEMA *)lParam));
      return TRUE;
    case TCM_GETITEMA: {
      if (!valid || !lParam) return FALSE;
      auto *item = (TCITEMA *)lParam;
      const Tab &tab = d->tabs[index];
      if ((item->mask & TCIF_TEXT) && item->pszText) copyText(tab.text, item->pszText, (size_t)item->cchTextMax);
      if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
      if (item->mask & TCIF_PARAM) item->lParam = tab.param;
      return TRUE;
    }
    case TCM_DELETEITEM:
      if (!valid) return FALSE;
      d->tabs.erase(d->tabs.begin() + index);
      // Deleting the selected tab leaves no selection; a later selection moves down by one.
      if (d->selected == index) d->selected = -1;
      else if (d->selected > index) d->selected--;
      changed(hwnd);
      return TRUE;
    case TCM_DELETEALLITEMS:
      if (d->tabs.empty()) return TRUE;
      d->tabs.clear();
      d->selected = -1;
      changed(hwnd);
      return TRUE;
    case TCM_GETCURSEL:
      return d->selected;
    // Unlike OV_TC_CHOOSE, this changes the selection without focus or notifications; an invalid
    // index returns -1 and changes nothing.
    case TCM_SETCURSEL: {
      int old = d->selected;
      if (!valid) return -1;
      changeTo(hwnd, d->selected, index);
      return old;
    }
    // Acts like a user's click: focus first, then TCN_SELCHANGING, where a nonzero answer cancels,
    // then the change and TCN_SELCHANGE. The window is looked up again after SetFocus because
    // focus handling may have destroyed it.
    case OV_TC_CHOOSE: {
      SetFocus(hwnd);
      if (!findWindow(hwnd) || !valid) return FALSE;
      NMHDR header{};
      if (notifyParent(hwnd, &header, TCN_SELCHANGING)) return FALSE;
      changeTo(hwnd, d->selected, index);
      notifyParent(hwnd, &header, TCN_SELCHANGE);
      return TRUE;
    }
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
