// Moving a group node onto a sibling: a favourite group with its favDB record, a list satellite
// with its satDB record and its channel run, or a bouquet group of the fake preview with its run.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/codes.h"
#include "ui/ListPreview.h"
#include "ui/ListPreviewIndex.h"
#include "ui/TreeEdit.h"
#include "ui/TreeEditNodes.h"
#include "ui/TreeEditReport.h"
#include "ui/uiGlobals.h"

namespace {

struct Run {
  int start;
  int end;  // one past the last record; start == end for a satellite without channels
};

// The slots in top-to-bottom order after the move, as positions into `slots` (which lists the
// source first and the destination last): moving down the source goes below the destination,
// moving up above it.
std::vector<size_t> newOrder(size_t n, bool down) {
  std::vector<size_t> order;
  if (down) {
    for (size_t k = 1; k < n; k++) order.push_back(k);
    order.push_back(0);
  } else {
    order.push_back(0);
    for (size_t k = n - 1; k >= 1; k--) order.push_back(k);
  }
  return order;
}

void fakeFromRun(const T_dbChItem &first, T_dbChItem &fake) {
  makeFakeChannel(fake, first.satId, first.stpId, first.grpId, first.grpName, first.natId);
  fake.satKey = first.satKey;
}

// Rebuilds chDB with the runs in their new top-to-bottom order. With fakeRule, the list's first
// run has no fake channel: one the move brings to the top loses it, the former first run gets a
// new one. False, with the tables unchanged, when the work table cannot be had or the channel
// table would overflow.
bool reorderRuns(T_FnPARAM *fn, const std::vector<Run> &runs, bool fakeRule, int *fakeChange) {
  T_dbCh &ch = *fn->chDB;
  std::vector<Run> moved;
  int lo = ch.count + 1, hi = 0;
  for (const Run &r : runs)
    if (r.start < r.end) moved.push_back(r), lo = std::min(lo, r.start), hi = std::max(hi, r.end);
  *fakeChange = 0;
  if (moved.empty()) return true;
  bool headRule = fakeRule && lo == 1 && moved.front().start != 1;
  bool dropFake = headRule && ch.item[moved.front().start].fake;
  bool addFake = headRule && !ch.item[1].fake;
  *fakeChange = (addFake ? 1 : 0) - (dropFake ? 1 : 0);
  int newCount = ch.count + *fakeChange;
  if (newCount >= DBCH_SLOTS) return false;
  std::unique_ptr<T_dbCh> work(new (std::nothrow) T_dbCh);
  if (!work) return false;
  std::vector<char> used((size_t)(hi - lo), 0);
  int out = lo;
  for (size_t k = 0; k < moved.size(); k++) {
    const Run &r = moved[k];
    if (addFake && r.start == 1) fakeFromRun(ch.item[1], work->item[out++]);
    for (int j = (k == 0 && dropFake) ? r.start + 1 : r.start; j < r.end; j++) work->item[out++] = ch.item[j];
    for (int j = r.start; j < r.end; j++) used[(size_t)(j - lo)] = 1;
  }
  // Records of the span that belong to no moved run are kept behind the runs.
  for (int j = lo; j < hi; j++)
    if (!used[(size_t)(j - lo)]) work->item[out++] = ch.item[j];
  for (int j = hi; j <= ch.count; j++) work->item[out++] = ch.item[j];
  std::copy(&work->item[lo], &work->item[out], &ch.item[lo]);
  for (int j = newCount + 1; j <= ch.count; j++) std::memset(&ch.item[j], 0, sizeof ch.item[j]);
  ch.count = newCount;
  return true;
}

// A satellite preview after its channel table changed: rebuilt, the satellite whose groups
// moved opened again, the favourite positions recomputed.
void rebuildSatPreview(HWND tree, T_FnPARAM *fn, int satIndex) {
  showPreview(tree, fn, currPreview);
  if (currPreview == PREVIEW_SAT_FAKE)
    if (HTREEITEM sat = findNodeByIndex(tree, satIndex)) TreeView_Expand(tree, sat, TVE_EXPAND);
  renumChPositioninFavCH(fn);
}

void moveFavGroups(HWND tree, T_FnPARAM *fn, const std::vector<HTREEITEM> &slots) {
  std::vector<int> favIdx;
  for (HTREEITEM h : slots) {
    favIdx.push_back(nodeIndex(tree, h));
    if (favIdx.back() < 1 || favIdx.back() > fn->favDB->count) return;
  }
  rotateSlots(fn->favDB->item, favIdx);
  std::vector<FavGroupNode> groups;
  for (size_t k = 0; k < slots.size(); k++) {
    while (HTREEITEM child = TreeView_GetChild(tree, slots[k])) TreeView_DeleteItem(tree, child);
    writeNode(tree, slots[k], fn->favDB->item[favIdx[k]].favName, IMG_FAV);
    groups.push_back(FavGroupNode{slots[k], (unsigned)favIdx[k]});
  }
  insertFavItemInTreeView(tree, fn, groups);
  TreeView_SelectItem(tree, slots.back());
}

// The channel run of a list satellite: its records, which stand together.
Run satRun(const T_FnPARAM *fn, const FirstIndex &firstOfSat, int satIdx) {
  int start = firstOfSat.find(fn->satDB->item[satIdx].satKey);
  return start ? Run{start, chRunEnd(*fn->chDB, start)} : Run{0, 0};
}

void moveSatellites(HWND tree, T_FnPARAM *fn, const std::vector<HTREEITEM> &slots, bool down) {
  FirstIndex firstOfSat;
  for (int j = 1; j <= fn->chDB->count; j++) firstOfSat.add(fn->chDB->item[j].satKey, 0, j);
  std::vector<int> satIdx;
  std::vector<Run> runs;
  for (HTREEITEM h : slots) {
    satIdx.push_back(nodeIndex(tree, h));
    if (satIdx.back() < 1 || satIdx.back() > fn->satDB->count) return;
    runs.push_back(satRun(fn, firstOfSat, satIdx.back()));
  }
  std::vector<Run> ordered;
  for (size_t k : newOrder(slots.size(), down)) ordered.push_back(runs[k]);
  int fakeChange;
  if (!reorderRuns(fn, ordered, false, &fakeChange)) return;
  rotateSlots(fn->satDB->item, satIdx);
  rebuildSatPreview(tree, fn, 0);
}

void moveBouquetGroups(HWND tree, T_FnPARAM *fn, const std::vector<HTREEITEM> &slots, bool down) {
  const T_dbCh &ch = *fn->chDB;
  std::vector<Run> runs;
  for (HTREEITEM h : slots) {
    int start = nodeIndex(tree, h);
    if (start < 1 || start > ch.count) return;
    runs.push_back(Run{start, chRunEnd(ch, start)});
  }
  std::vector<Run> ordered;
  for (size_t k : newOrder(slots.size(), down)) ordered.push_back(runs[k]);
  int satIndex = nodeIndex(tree, TreeView_GetParent(tree, slots.front()));
  int fakeChange;
  if (!reorderRuns(fn, ordered, true, &fakeChange)) return;
  if (fakeChange) {
    fn->Report->tvFake += fakeChange;
    showTvLabel(fn);
  }
  rebuildSatPreview(tree, fn, satIndex);
}

}  // namespace

void TVmoveGroupItem(HWND tree, T_FnPARAM *fn, HTREEITEM source, HTREEITEM destination) {
  bool down;
  std::vector<HTREEITEM> slots = siblingsBetween(tree, source, destination, &down);
  if (!fn || slots.empty()) return;
  int depth = nodeDepth(tree, source);
  bool satPreview = currPreview == PREVIEW_SAT_FAKE || currPreview == PREVIEW_SAT;
  if (currPreview == PREVIEW_FAV && depth == 0)
    moveFavGroups(tree, fn, slots);
  else if (currPreview == PREVIEW_SAT_FAKE && depth == 1)
    moveBouquetGroups(tree, fn, slots, down);
  else if (satPreview && depth == 0 && fn->cfgParam->list != LIST_BOU_AS_CH)
    moveSatellites(tree, fn, slots, down);
}
