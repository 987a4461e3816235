// The two satellite previews: the list satellites with their channels, with or without the
// bouquet groups that the fake channels head.
#include <cstdio>

#include "core/codes.h"
#include "core/lang.h"
#include "ui/ListPreview.h"
#include "ui/ListPreviewIndex.h"
#include "ui/ListPreviewNodes.h"
#include "ui/uiGlobals.h"

namespace {

// DTT satellites show their name alone with IMG_DTT, whatever withLocation says; the text of the
// others is cut to NODE_TEXT_LEN by snprintf. Item data is i, the satDB record number.
HTREEITEM satNode(HWND tree, const T_dbSatItem &sat, int i, bool withLocation) {
  char text[NODE_TEXT_LEN];
  if (sat.type == SATTYPE_DTT) return addNode(tree, TVI_ROOT, sat.name, IMG_DTT, i);
  if (withLocation)
    std::snprintf(text, sizeof text, "%s %s", sat.location, sat.name);
  else
    std::snprintf(text, sizeof text, "%s", sat.name);
  return addNode(tree, TVI_ROOT, text, IMG_SAT, i);
}

// A fake head shows its chName, a run without one its grpName between @ signs, e.g. "@ News @
// [12]" for grpName News and satKey 12; item data is the head's record j.
HTREEITEM groupNode(HWND tree, HTREEITEM satNode, const T_dbChItem &head, int j) {
  char text[NODE_TEXT_LEN];
  if (head.fake)
    std::snprintf(text, sizeof text, "%s [%d]", head.chName, head.satKey);
  else
    std::snprintf(text, sizeof text, "@ %s @ [%d]", head.grpName, head.satKey);
  return addNode(tree, satNode, text, IMG_GROUP, j);
}

void channelNode(HWND tree, HTREEITEM parent, T_FnPARAM *fn, const FirstIndex &tps, int i, int j) {
  char text[NODE_TEXT_LEN];
  const T_dbChItem &c = fn->chDB->item[j];
  getChInfo(fn, i, tps.find(c.satKey, c.stpId), 0, j, text);
  addNode(tree, parent, text, chImage(c), j);
}

}  // namespace

// bySat lists each satKey's records in table order. lvl2 starts null for every satellite, so its
// first record always opens a group whatever chRunStarts answers; fake records become group nodes
// only, the others channel children of the current group.
int showSatPreviewChFake(HWND tree, T_FnPARAM *fn) {
  if (!fn) return 1;
  startPreview(tree, fn, PREVIEW_SAT_FAKE, fn->MsgLang->satellitesCap);
  const T_dbSat &sat = *fn->satDB;
  const T_dbCh &ch = *fn->chDB;
  FirstIndex tps = tpBySatKey(*fn->tpDB);
  RecordsByKey bySat = chRecordsBy(ch, [](const T_dbChItem &c) { return c.satKey; });
  for (int i = 1; i <= sat.count; i++) {
    HTREEITEM lvl1 = satNode(tree, sat.item[i], i, true);
    HTREEITEM lvl2 = nullptr;
    for (int j : bySat[sat.item[i].satKey]) {
      if (!lvl2 || chRunStarts(ch, j)) lvl2 = groupNode(tree, lvl1, ch.item[j], j);
      if (!ch.item[j].fake) channelNode(tree, lvl2, fn, tps, i, j);
    }
  }
  return 1;
}

// Fake records are listed as ordinary channels directly under their satellite; no group level is
// made.
int showSatPreviewNoChFake(HWND tree, T_FnPARAM *fn) {
  if (!fn) return 1;
  startPreview(tree, fn, PREVIEW_SAT, fn->MsgLang->satellitesCap);
  const T_dbSat &sat = *fn->satDB;
  FirstIndex tps = tpBySatKey(*fn->tpDB);
  RecordsByKey bySat = chRecordsBy(*fn->chDB, [](const T_dbChItem &c) { return c.satKey; });
  bool withLocation = fn->cfgParam->list == LIST_BOU_AS_CH;
  for (int i = 1; i <= sat.count; i++) {
    HTREEITEM lvl1 = satNode(tree, sat.item[i], i, withLocation);
    for (int j : bySat[sat.item[i].satKey]) channelNode(tree, lvl1, fn, tps, i, j);
  }
  return 1;
}
