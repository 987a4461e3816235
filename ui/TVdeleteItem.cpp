// Deleting with the Delete key: a channel, a favourite member, an empty bouquet group of the fake
// preview or an empty favourite group. The record leaves its table, the counters and their labels
// follow, the preview is rebuilt and a neighbouring node selected.
#include <algorithm>
#include <cstring>

#include "core/codes.h"
#include "core/lang.h"
#include "ui/ListPreview.h"
#include "ui/ListPreviewIndex.h"
#include "ui/TreeEdit.h"
#include "ui/TreeEditNodes.h"
#include "ui/TreeEditReport.h"
#include "ui/uiGlobals.h"

namespace {

enum DeleteKind { DEL_NONE, DEL_CHANNEL, DEL_MEMBER, DEL_FAV_GROUP };

template <typename Table>
void removeRecord(Table &table, int r) {
  std::copy(&table.item[r + 1], &table.item[table.count + 1], &table.item[r]);
  table.count--;
}

void lowerChCounters(T_FnPARAM *fn, const T_dbChItem &c) {
  T_Report &rep = *fn->Report;
  if (c.chType == CH_RADIO) {
    rep.radio--;
    (c.scrambled ? rep.radioCod : rep.radioFta)--;
    showRadioLabel(fn);
    return;
  }
  if (c.fake) {
    rep.tvFake--;
  } else {
    rep.tv--;
    (c.scrambled ? rep.tvCod : rep.tvFta)--;
    if (c.d3) rep.tv3d--;
    if (c.hd) rep.tvHd--;
  }
  showTvLabel(fn);
}

bool sameChannel(const T_dbChFavItem &e, const T_dbChItem &c) {
  return e.satKey == c.satKey && e.stpId == c.stpId && e.grpId == c.grpId && std::strcmp(e.sid, c.sid) == 0;
}

// The favourite entries after channel record r (now `gone`) left chDB: the entries of the
// deleted channel go unless another record still carries it, the others point to their
// channel's new place.
void followChDeletion(T_FnPARAM *fn, int r, const T_dbChItem &gone) {
  ChKeyIndex channels(*fn->chDB);
  T_dbChFav &fav = *fn->chFavDB;
  int kept = 0;
  for (int k = 1; k <= fav.count; k++) {
    T_dbChFavItem e = fav.item[k];
    if (int j = channels.find(e.satKey, e.stpId, e.grpId, e.sid)) {
      e.chIdx = j - 1;
    } else if (sameChannel(e, gone)) {
      continue;
    } else if (e.chIdx + 1 > r) {
      e.chIdx--;
    }
    fav.item[++kept] = e;
  }
  if (kept == fav.count) return;
  fn->Report->favCh -= fav.count - kept;
  fav.count = kept;
  showCountLabel(fn->Widget->hRepFavCh, fn->Report->favCh);
}

void deleteChannel(T_FnPARAM *fn, int r) {
  T_dbChItem gone = fn->chDB->item[r];
  lowerChCounters(fn, gone);
  removeRecord(*fn->chDB, r);
  followChDeletion(fn, r, gone);
}

void deleteMember(T_FnPARAM *fn, int r) {
  removeRecord(*fn->chFavDB, r);
  showCountLabel(fn->Widget->hRepFavCh, --fn->Report->favCh);
}

void deleteFavGroup(T_FnPARAM *fn, int r) {
  removeRecord(*fn->favDB, r);
  showCountLabel(fn->Widget->hRepFavGrp, --fn->Report->favGrp);
}

// Where the deleted node stood, to find its neighbours in the rebuilt tree.
struct Place {
  unsigned nextIdx = 0;  // the record of its following sibling (0: none)
  unsigned prevIdx = 0;  // the record of its previous sibling (0: none)
  int parentIndex = -1;  // item data of its parent and grandparent (-1: none)
  int grandIndex = -1;
};

Place placeOf(HWND tree, T_FnPARAM *fn, HTREEITEM node, int r) {
  Place p;
  if (HTREEITEM next = TreeView_GetNextSibling(tree, node)) p.nextIdx = FindRecordIndex(tree, fn, next);
  if (HTREEITEM prev = TreeView_GetPrevSibling(tree, node)) p.prevIdx = FindRecordIndex(tree, fn, prev);
  HTREEITEM parent = TreeView_GetParent(tree, node);
  if (!parent) return p;
  p.parentIndex = nodeIndex(tree, parent);
  if (HTREEITEM grand = TreeView_GetParent(tree, parent)) {
    p.grandIndex = nodeIndex(tree, grand);
    // A group without fake channel whose run started at the deleted record may be gone with it.
    if (p.parentIndex == r) p.parentIndex = -1;
  }
  return p;
}

HTREEITEM parentAgain(HWND tree, const Place &p) {
  if (p.parentIndex < 0) return nullptr;
  return p.grandIndex < 0 ? findNodeByIndex(tree, p.parentIndex) : findNodeByIndex(tree, p.grandIndex, p.parentIndex);
}

HTREEITEM showing(HWND tree, T_FnPARAM *fn, unsigned index) {
  T_ItemInfo info{};
  return index && FindItem(tree, fn, TreeView_GetRoot(tree), index, &info) ? info.item : nullptr;
}

// The node to select after the deletion of record r: the former next sibling (its record moved
// down one place); after the last of a group its former previous sibling, or the group itself;
// after the last record of a table the node of the record before it (in the favourite preview
// the tree's last node).
HTREEITEM neighbour(HWND tree, T_FnPARAM *fn, DeleteKind kind, const Place &p, int r) {
  if (kind == DEL_FAV_GROUP) {
    HTREEITEM next = findNodeByIndex(tree, r);
    return next ? next : findNodeByIndex(tree, r - 1);
  }
  if (p.nextIdx > 0)
    if (HTREEITEM next = showing(tree, fn, p.nextIdx - 1)) return next;
  HTREEITEM n = showing(tree, fn, (unsigned)r);
  if (!n && currPreview == PREVIEW_FAV) {
    HTREEITEM lastTop = TreeView_GetRoot(tree);
    while (HTREEITEM next = lastTop ? TreeView_GetNextSibling(tree, lastTop) : nullptr) lastTop = next;
    return lastTop ? GetLastItemOfTV(tree, lastTop) : nullptr;
  }
  if (!n)
    if (HTREEITEM before = showing(tree, fn, (unsigned)r - 1)) return before;
  if (HTREEITEM prev = showing(tree, fn, p.prevIdx)) return prev;
  if (HTREEITEM group = parentAgain(tree, p)) {
    HTREEITEM last = GetLastItemOfGroup(tree, group);
    return last ? last : group;
  }
  return n;
}

}  // namespace

unsigned FindRecordIndex(HWND tree, T_FnPARAM *fn, HTREEITEM node) {
  int depth = nodeDepth(tree, node);
  if (depth == channelDepth()) return getChStructIndexFromString(readNode(tree, node).text);
  if (currPreview == PREVIEW_SAT_FAKE && depth == 1) {
    int start = nodeIndex(tree, node);
    if (start >= 1 && start <= fn->chDB->count && fn->chDB->item[start].fake) return (unsigned)start;
  }
  return 0;
}

bool FindItem(HWND tree, T_FnPARAM *fn, HTREEITEM first, unsigned index, T_ItemInfo *info) {
  std::vector<HTREEITEM> pending;
  for (HTREEITEM h = first; h; h = TreeView_GetNextSibling(tree, h)) pending.push_back(h);
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    HTREEITEM h = pending.back();
    pending.pop_back();
    if (FindRecordIndex(tree, fn, h) == index) {
      info->index = index;
      info->item = h;
      return true;
    }
    std::vector<HTREEITEM> children;
    for (HTREEITEM c = TreeView_GetChild(tree, h); c; c = TreeView_GetNextSibling(tree, c)) children.push_back(c);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return false;
}

HTREEITEM GetLastItemOfGroup(HWND tree, HTREEITEM node) {
  HTREEITEM last = nullptr;
  for (HTREEITEM c = TreeView_GetChild(tree, node); c; c = TreeView_GetNextSibling(tree, c)) last = c;
  return last;
}

HTREEITEM GetLastItemOfTV(HWND tree, HTREEITEM node) {
  while (HTREEITEM last = GetLastItemOfGroup(tree, node)) node = last;
  return node;
}

void TVdeleteItem(HWND tree, T_FnPARAM *fn) {
  if (!fn || currPreview == PREVIEW_CAT) return;
  SendMessage(fn->Widget->hStatusBar, SB_SETTEXT, 0, (LPARAM) "");
  SendMessage(fn->Widget->hStatusBar, SB_SETTEXT, 1, (LPARAM) "");
  HTREEITEM node = TreeView_GetSelection(tree);
  if (!node || TreeView_GetChild(tree, node)) return;
  int depth = nodeDepth(tree, node);
  DeleteKind kind = DEL_NONE;
  int r = 0;
  if (depth == channelDepth()) {
    kind = currPreview == PREVIEW_FAV ? DEL_MEMBER : DEL_CHANNEL;
    r = (int)getChStructIndexFromString(readNode(tree, node).text);
  } else if (currPreview == PREVIEW_SAT_FAKE && depth == 1) {
    kind = DEL_CHANNEL;
    r = (int)FindRecordIndex(tree, fn, node);
  } else if (currPreview == PREVIEW_FAV && depth == 0) {
    kind = DEL_FAV_GROUP;
    r = nodeIndex(tree, node);
  }
  int count = kind == DEL_MEMBER ? fn->chFavDB->count : kind == DEL_FAV_GROUP ? fn->favDB->count : fn->chDB->count;
  if (kind == DEL_NONE || r < 1 || r > count) return;
  Place place = placeOf(tree, fn, node, r);
  if (kind == DEL_CHANNEL)
    deleteChannel(fn, r);
  else if (kind == DEL_MEMBER)
    deleteMember(fn, r);
  else
    deleteFavGroup(fn, r);
  showPreview(tree, fn, currPreview);
  if (HTREEITEM next = neighbour(tree, fn, kind, place, r)) TreeView_SelectItem(tree, next);
  SendMessage(fn->Widget->hStatusBar, SB_SETTEXT, 0, (LPARAM)fn->MsgLang->msgTitle);
  SendMessage(fn->Widget->hStatusBar, SB_SETTEXT, 1, (LPARAM)fn->MsgLang->chDeleted);
}
