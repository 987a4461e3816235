// SysTreeView32: the window procedure over the items of treeModel.
#include <strings.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/icons.h"
#include "platform/treeModel.h"

namespace platform {

namespace {

// Fills only handle, param and state, the fields the notifications carry; a null or unknown handle
// leaves state and param at zero.
TVITEMA describe(HTREEITEM h) {
  TVITEMA item{};
  item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  item.hItem = h;
  if (std::shared_ptr<TreeItem> i = findTreeItem(h)) {
    item.state = i->state;
    item.lParam = i->param;
  }
  return item;
}

// Returns the parent's answer; for TVN_SELCHANGINGA and TVN_ITEMEXPANDINGA a nonzero answer vetoes
// the change.
LRESULT notifyTree(HWND tree, UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem, POINT pt = {}) {
  NMTREEVIEWA nm{};
  nm.action = action;
  nm.itemOld = describe(oldItem);
  nm.itemNew = describe(newItem);
  nm.ptDrag = pt;
  return notifyParent(tree, &nm.hdr, code);
}

// An unknown or null handle is ignored, so callers may pass a caret or drop target that is null.
void setStateBit(HTREEITEM h, UINT bit, bool on) {
  if (std::shared_ptr<TreeItem> i = findTreeItem(h)) i->state = on ? (i->state | bit) : (i->state & ~bit);
}

bool expand(HWND tree, HTREEITEM h, UINT code, bool notify, UINT action);

// Opens every closed ancestor from the item upwards; the item itself keeps its state.
void expandAncestors(HWND tree, HTREEITEM h, bool notify) {
  for (std::shared_ptr<TreeItem> i = findTreeItem(h); i && i->parent; i = findTreeItem(i->parent)) {
    std::shared_ptr<TreeItem> parent = findTreeItem(i->parent);
    if (parent && !(parent->state & TVIS_EXPANDED)) expand(tree, i->parent, TVE_EXPAND, notify, TVC_UNKNOWN);
  }
}

// False for a foreign handle, a veto, or a tree destroyed by the handler; a null h clears the
// selection.
bool selectCaret(HWND tree, TreeData &d, HTREEITEM h, UINT action) {
  if (h && !itemOf(tree, h)) return false;
  if (d.caret == h) return true;
  HTREEITEM old = d.caret;
  if (notifyTree(tree, TVN_SELCHANGINGA, action, old, h)) return false;
  // The parent's handler runs in between and may destroy the tree, so nothing is changed once the
  // window is gone.
  if (!findWindow(tree)) return false;
  setStateBit(old, TVIS_SELECTED, false);
  d.caret = h;
  setStateBit(h, TVIS_SELECTED, true);
  // Selecting an item also opens its ancestors, without expand notifications.
  if (h) expandAncestors(tree, h, false);
  changed(tree);
  notifyTree(tree, TVN_SELCHANGEDA, action, old, h);
  return true;
}

// True as well when item is ancestor itself.
bool within(HTREEITEM item, HTREEITEM ancestor) {
  for (std::shared_ptr<TreeItem> i = findTreeItem(item); i; i = findTreeItem(i->parent))
    if (i->self == ancestor) return true;
  return false;
}

bool expand(HWND tree, HTREEITEM h, UINT code, bool notify, UINT action) {
  std::shared_ptr<TreeItem> i = itemOf(tree, h);
  auto *d = controlData<TreeData>(tree);
  if (!i || !d) return false;
  bool open = code == TVE_TOGGLE ? !(i->state & TVIS_EXPANDED) : code == TVE_EXPAND;
  if (code != TVE_EXPAND && code != TVE_COLLAPSE && code != TVE_TOGGLE) return false;
  // Only notifying callers can be vetoed; TVM_EXPAND passes false, so a message expands without
  // notifications.
  if (notify && notifyTree(tree, TVN_ITEMEXPANDINGA, open ? TVE_EXPAND : TVE_COLLAPSE, nullptr, h)) return false;
  const bool wasOpen = (i->state & TVIS_EXPANDED) != 0;
  setStateBit(h, TVIS_EXPANDED, open);
  // Collapsing over the caret moves the selection up to the collapsed item, so the caret stays on
  // a shown row.
  if (!open && d->caret && d->caret != h && within(d->caret, h)) selectCaret(tree, *d, h, TVC_UNKNOWN);
  // Notifications below are sent even when the item was already in that state; only the change
  // mark depends on a real change.
  if (open != wasOpen) changed(tree);
  if (notify) notifyTree(tree, TVN_ITEMEXPANDEDA, open ? TVE_EXPAND : TVE_COLLAPSE, nullptr, h);
  return true;
}

void ensureVisible(HWND tree, TreeData &d, HTREEITEM h) {
  expandAncestors(tree, h, true);
  std::vector<HTREEITEM> rows = visibleRows(d);
  int row = (int)(std::find(rows.begin(), rows.end(), h) - rows.begin());
  RECT client;
  GetClientRect(tree, &client);
  // At least one row counts as shown: a client 100 high with rows of 16 shows 6, so row 8 with top
  // 0 scrolls top to 8 - 6 + 1 = 3.
  int shown = std::max(1, (int)client.bottom / rowHeightOf(d));
  if (row < d.top) changeTo(tree, d.top, row);
  if (row >= d.top + shown) changeTo(tree, d.top, row - shown + 1);
}

// What an item shows and holds, for telling whether a change changed it.
auto shownOf(const TreeItem &item) {
  // Links and the owning tree are left out, so only shown or held data decides whether
  // TVM_SETITEMA marks a change.
  return std::tie(item.text, item.image, item.selectedImage, item.param, item.state, item.childrenFlag);
}

// Each field changes only under its mask bit. State changes only the bits in stateMask: state 0x22
// with mask 0x02 applied to 0x40 gives 0x42.
void applyItem(TreeItem &item, const TVITEMA &in) {
  // Callback text leaves the stored text as it was.
  if ((in.mask & TVIF_TEXT) && in.pszText && in.pszText != LPSTR_TEXTCALLBACKA) item.text = in.pszText;
  if (in.mask & TVIF_IMAGE) item.image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) item.selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_PARAM) item.param = in.lParam;
  if (in.mask & TVIF_STATE) item.state = (item.state & ~in.stateMask) | (in.state & in.stateMask);
  if (in.mask & TVIF_CHILDREN) item.childrenFlag = in.cChildren;
}

HTREEITEM insert(HWND tree, TreeData &d, const TVINSERTSTRUCTA *is) {
  if (!is) return nullptr;
  HTREEITEM parent = (is->hParent == TVI_ROOT) ? nullptr : is->hParent;
  if (parent && !itemOf(tree, parent)) return nullptr;
  auto item = std::make_shared<TreeItem>();
  item->tree = tree;
  item->parent = parent;
  applyItem(*item, is->item);
  // Selection and drop highlight follow caret and drop, so a new item never carries them.
  item->state &= ~(TVIS_SELECTED | TVIS_DROPHILITED);
  HTREEITEM h = addTreeItem(item);
  // TVI_LAST, and any handle not matched below, appends after the last child.
  HTREEITEM after = lastChildOf(d, parent);
  if (is->hInsertAfter == TVI_FIRST) {
    after = nullptr;
  } else if (is->hInsertAfter == TVI_SORT) {
    after = nullptr;
    for (std::shared_ptr<TreeItem> i = findTreeItem(firstChildOf(d, parent)); i; i = findTreeItem(i->next)) {
      // Case-insensitive; the item goes after every sibling that is not greater, so equal texts
      // land after the existing ones. With "apple" and "Cherry", inserting "banana" goes after
      // "apple".
      if (strcasecmp(i->text.c_str(), item->text.c_str()) > 0) break;
      after = i->self;
    }
  } else if (std::shared_ptr<TreeItem> sibling = itemOf(tree, is->hInsertAfter)) {
    // A sibling under another parent is ignored, so the item is appended instead.
    if (sibling->parent == parent) after = sibling->self;
  }
  linkItem(d, *item, after);
  changed(tree);
  return h;
}

// The parent hears TVN_DELETEITEMA for an item before any of its children.
void removeSubtree(HWND tree, HTREEITEM h) {
  std::shared_ptr<TreeItem> item = findTreeItem(h);
  if (!item) return;
  notifyTree(tree, TVN_DELETEITEMA, TVC_UNKNOWN, h, nullptr);
  for (HTREEITEM child = item->firstChild; child;) {
    // The next sibling is read first, because the recursive call removes the child from the table.
    HTREEITEM next = findTreeItem(child) ? findTreeItem(child)->next : nullptr;
    removeSubtree(tree, child);
    child = next;
  }
  removeTreeItem(h);
}

BOOL deleteItem(HWND tree, TreeData &d, HTREEITEM h) {
  // A null handle or TVI_ROOT clears the whole tree. There is no TVN_SELCHANGINGA, and
  // TVN_SELCHANGEDA is sent only when something was selected.
  if (!h || h == TVI_ROOT) {
    HTREEITEM old = d.caret;
    // Caret, drop and top are cleared first, so deletion handlers never see them pointing into the
    // dying items.
    d.caret = d.drop = nullptr;
    d.top = 0;
    HTREEITEM root = d.firstRoot;
    d.firstRoot = d.lastRoot = nullptr;
    while (root) {
      HTREEITEM next = findTreeItem(root) ? findTreeItem(root)->next : nullptr;
      removeSubtree(tree, root);
      root = next;
    }
    if (old) notifyTree(tree, TVN_SELCHANGEDA, TVC_UNKNOWN, nullptr, nullptr);
    changed(tree);
    return TRUE;
  }
  std::shared_ptr<TreeItem> item = itemOf(tree, h);
  if (!item) return FALSE;
  HTREEITEM next = item->next;
  HTREEITEM previous = item->previous;
  bool caretGoes = d.caret && within(d.caret, h);
  if (d.drop && within(d.drop, h)) d.drop = nullptr;
  // The selection moves to the next sibling, else the previous one, else the parent; at the top
  // level with no siblings it becomes null.
  if (caretGoes) selectCaret(tree, d, next ? next : previous ? previous : item->parent, TVC_UNKNOWN);
  // When the parent vetoed the move, the caret is cleared without notification rather than left on
  // a removed item.
  if (d.caret && within(d.caret, h)) d.caret = nullptr;
  unlinkItem(d, *item);
  removeSubtree(tree, h);
  // Keeps top on a shown row: with 3 rows left and top 5 it becomes 2; with none left, max(0, -1)
  // gives 0.
  d.top = std::max(0, std::min(d.top, (int)visibleRows(d).size() - 1));
  changed(tree);
  return TRUE;
}

// The codes that follow links answer without building the visible rows; the rest need them.
HTREEITEM nextItem(HWND tree, TreeData &d, HTREEITEM h, UINT code) {
  std::shared_ptr<TreeItem> item = itemOf(tree, h);
  switch (code) {
    case TVGN_ROOT:
      return d.firstRoot;
    case TVGN_CARET:
      return d.caret;
    case TVGN_DROPHILITE:
      return d.drop;
    case TVGN_CHILD:
      // A null handle or TVI_ROOT asks for the top level.
      if (!h || h == TVI_ROOT) return d.firstRoot;
      return item ? item->firstChild : nullptr;
    case TVGN_PARENT:
      return item ? item->parent : nullptr;
    case TVGN_NEXT:
      return item ? item->next : nullptr;
    case TVGN_PREVIOUS:
      return item ? item->previous : nullptr;
  }
  std::vector<HTREEITEM> rows = visibleRows(d);
  if (rows.empty()) return nullptr;
  switch (code) {
    case TVGN_FIRSTVISIBLE:
      // top can lie past the shown rows after a collapse, and then there is no first visible item.
      return d.top < (int)rows.size() ? rows[d.top] : nullptr;
    case TVGN_LASTVISIBLE:
      return rows.back();
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      auto at = std::find(rows.begin(), rows.end(), h);
      if (at == rows.end()) return nullptr;
      if (code == TVGN_NEXTVISIBLE) return at + 1 != rows.end() ? *(at + 1) : nullptr;
      return at != rows.begin() ? *(at - 1) : nullptr;
    }
  }
  return nullptr;
}

BOOL getItem(HWND tree, TVITEMA *out) {
  if (!out) return FALSE;
  std::shared_ptr<TreeItem> item = itemOf(tree, out->hItem);
  if (!item) return FALSE;
  if ((out->mask & TVIF_TEXT) && out->pszText && out->cchTextMax > 0)
    copyText(item->text, out->pszText, (size_t)out->cchTextMax);
  if (out->mask & TVIF_IMAGE) out->iImage = item->image;
  if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = item->selectedImage;
  if (out->mask & TVIF_PARAM) out->lParam = item->param;
  if (out->mask & TVIF_STATE) out->state = item->state & out->stateMask;
  // Real children answer 1; otherwise the caller's TVIF_CHILDREN value is returned.
  if (out->mask & TVIF_CHILDREN) out->cChildren = item->firstChild ? 1 : item->childrenFlag;
  return TRUE;
}

// A plain block the size of the item's label, one row high; null when the item is not shown.
HIMAGELIST dragImageOf(HWND tree, TreeData &d, HTREEITEM h) {
  RECT label;
  if (!itemRect(tree, d, h, true, &label)) return nullptr;
  auto icon = std::make_shared<Icon>();
  icon->image.width = std::max(1, (int)(label.right - label.left));
  icon->image.height = rowHeightOf(d);
  icon->image.rgba.assign((size_t)icon->image.width * icon->image.height, 0x80FFFFFF);
  HICON picture = addIcon(icon);
  HIMAGELIST list = ImageList_Create(icon->image.width, icon->image.height, ILC_COLOR32 | ILC_MASK, 1, 1);
  ImageList_ReplaceIcon(list, -1, picture);
  DestroyIcon(picture);
  return list;
}

void keyDown(HWND tree, TreeData &d, int key) {
  NMTVKEYDOWN nm{};
  nm.wVKey = (WORD)key;
  // A nonzero answer from the parent, or a tree destroyed by its handler, skips the default key
  // handling.
  if (notifyParent(tree, &nm.hdr, TVN_KEYDOWN) || !findWindow(tree)) return;
  if (key == VK_DOWN || key == VK_UP) {
    // Down and Up move through the visible rows; with no caret, either selects the first root.
    // Other keys only notify.
    HTREEITEM to = d.caret ? nextItem(tree, d, d.caret, key == VK_DOWN ? TVGN_NEXTVISIBLE : TVGN_PREVIOUSVISIBLE)
                           : nextItem(tree, d, nullptr, TVGN_ROOT);
    if (to) selectCaret(tree, d, to, TVC_BYKEYBOARD);
  }
}

// Only shown items take clicks; NM_CLICK goes out before the selection changes.
void click(HWND tree, TreeData &d, HTREEITEM h) {
  RECT label;
  if (!itemRect(tree, d, h, true, &label)) return;
  NMHDR header{};
  notifyParent(tree, &header, NM_CLICK);
  if (findWindow(tree)) selectCaret(tree, d, h, TVC_BYMOUSE);
}

// Sets one of the colours of the tree and answers the one it replaces.
LRESULT setColour(HWND tree, COLORREF &colour, LPARAM lParam) {
  COLORREF old = colour;
  changeTo(tree, colour, (COLORREF)lParam);
  // The cast through int32_t makes CLR_INVALID come back as -1 in a wider LRESULT.
  return (LRESULT)(int32_t)old;
}

}  // namespace

LRESULT treeViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  // The data is made on WM_NCCREATE; earlier messages, or a window whose data is another type, get
  // the default procedure.
  if (msg == WM_NCCREATE) w->data = std::make_unique<TreeData>();
  auto *d = dynamic_cast<TreeData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Most tree messages name their item in lParam.
  auto h = (HTREEITEM)lParam;
  switch (msg) {
    case TVM_INSERTITEMA:
      return (LRESULT)insert(hwnd, *d, (const TVINSERTSTRUCTA *)lParam);
    case TVM_DELETEITEM:
      return deleteItem(hwnd, *d, h);
    case TVM_EXPAND:
      // Only the low two bits are kept, i.e. collapse, expand or toggle, and no notifications are
      // sent.
      return expand(hwnd, h, (UINT)wParam & 0x3, false, TVC_UNKNOWN);
    case TVM_GETITEMRECT: {
      auto *rect = (RECT *)lParam;
      if (!rect) return FALSE;
      // The caller passes the item handle in the first bytes of the RECT that receives the result.
      HTREEITEM item = *(HTREEITEM *)rect;
      return itemOf(hwnd, item) && itemRect(hwnd, *d, item, wParam != 0, rect);
    }
    case TVM_GETCOUNT: {
      size_t n = 0;
      // Counts every item, shown or not, by an iterative walk over children and next siblings.
      std::vector<HTREEITEM> pending{d->firstRoot};
      while (!pending.empty()) {
        std::shared_ptr<TreeItem> i = findTreeItem(pending.back());
        pending.pop_back();
        if (!i) continue;
        n++;
        pending.push_back(i->next);
        pending.push_back(i->firstChild);
      }
      return (LRESULT)n;
    }
    case TVM_GETINDENT:
      return d->indent;
    case TVM_SETINDENT:
      changeTo(hwnd, d->indent, std::max(1, (int)wParam));
      return 0;
    case TVM_GETIMAGELIST:
      // Any wParam other than TVSIL_STATE means the normal list.
      return (LRESULT)(wParam == TVSIL_STATE ? d->stateImages : d->normalImages);
    case TVM_SETIMAGELIST: {
      HIMAGELIST &slot = wParam == TVSIL_STATE ? d->stateImages : d->normalImages;
      HIMAGELIST old = slot;
      changeTo(hwnd, slot, (HIMAGELIST)lParam);
      return (LRESULT)old;
    }
    case TVM_GETNEXTITEM:
      return (LRESULT)nextItem(hwnd, *d, h, (UINT)wParam);
    case TVM_SELECTITEM:
      switch ((UINT)wParam) {
        case TVGN_CARET:
          return selectCaret(hwnd, *d, h, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
          if (h && !itemOf(hwnd, h)) return FALSE;
          // The drop highlight changes without notifications or vetoes.
          if (h == d->drop) return TRUE;
          setStateBit(d->drop, TVIS_DROPHILITED, false);
          d->drop = h;
          setStateBit(h, TVIS_DROPHILITED, true);
          changed(hwnd);
          return TRUE;
        case TVGN_FIRSTVISIBLE: {
          std::vector<HTREEITEM> rows = visibleRows(*d);
          auto at = std::find(rows.begin(), rows.end(), h);
          if (at == rows.end()) return FALSE;
          // top may land on any shown row, even one near the end.
          changeTo(hwnd, d->top, (int)(at - rows.begin()));
          return TRUE;
        }
      }
      return FALSE;
    case TVM_GETITEMA:
      return getItem(hwnd, (TVITEMA *)lParam);
    case TVM_SETITEMA: {
      const auto *in = (const TVITEMA *)lParam;
      std::shared_ptr<TreeItem> item = in ? itemOf(hwnd, in->hItem) : nullptr;
      if (!item) return FALSE;
      const TreeItem before = *item;
      applyItem(*item, *in);
      // The tree is marked changed only when a shown or held field actually differs.
      if (shownOf(before) != shownOf(*item)) changed(hwnd);
      return TRUE;
    }
    case TVM_GETVISIBLECOUNT: {
      RECT client;
      GetClientRect(hwnd, &client);
      // Counts only whole rows: a client 100 high with rows of 16 gives 6.
      return client.bottom / rowHeightOf(*d);
    }
    case TVM_HITTEST: {
      auto *info = (TVHITTESTINFO *)lParam;
      if (!info) return 0;
      info->hItem = hitTest(hwnd, *d, info->pt, &info->flags);
      return (LRESULT)info->hItem;
    }
    case TVM_CREATEDRAGIMAGE:
      return (LRESULT)(itemOf(hwnd, h) ? dragImageOf(hwnd, *d, h) : nullptr);
    case TVM_ENSUREVISIBLE:
      if (!itemOf(hwnd, h)) return FALSE;
      ensureVisible(hwnd, *d, h);
      return TRUE;
    case TVM_SETITEMHEIGHT: {
      int old = rowHeightOf(*d);
      // -1 returns to the default height; the answer is the height in effect before.
      changeTo(hwnd, d->rowHeight, (int)wParam == -1 ? 0 : std::max(1, (int)wParam));
      return old;
    }
    case TVM_GETITEMHEIGHT:
      return rowHeightOf(*d);
    case TVM_SETBKCOLOR:
      return setColour(hwnd, d->background, lParam);
    case TVM_GETBKCOLOR:
      return (LRESULT)(int32_t)d->background;
    case TVM_SETTEXTCOLOR:
      return setColour(hwnd, d->textColour, lParam);
    case TVM_GETTEXTCOLOR:
      return (LRESULT)(int32_t)d->textColour;
    case WM_KEYDOWN:
      keyDown(hwnd, *d, (int)wParam);
      return 0;
    case OV_TV_CLICK:
      // Focusing runs handlers that may destroy the tree, so its existence is checked before the
      // click.
      SetFocus(hwnd);
      if (findWindow(hwnd)) click(hwnd, *d, h);
      return 0;
    case OV_TV_BEGINDRAG:
      SetFocus(hwnd);
      // The drag only notifies the parent; the point arrives in wParam as two signed 16-bit
      // halves.
      if (!findWindow(hwnd) || !itemOf(hwnd, h) || (w->style & TVS_DISABLEDRAGDROP)) return FALSE;
      notifyTree(hwnd, TVN_BEGINDRAGA, 0, nullptr, h,
                 POINT{(LONG)(short)LOWORD(wParam), (LONG)(short)HIWORD(wParam)});
      return TRUE;
    case WM_DESTROY:
      // Removes every item, sending TVN_DELETEITEMA for each, before the default handling.
      deleteItem(hwnd, *d, nullptr);
      break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform
