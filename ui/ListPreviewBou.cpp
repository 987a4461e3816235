// The bouquet and category previews: the real channels under each included bouquet or each
// category; a bouquet or category without channels gets no node.
#include "core/codes.h"
#include "core/lang.h"
#include "ui/ListPreview.h"
#include "ui/ListPreviewIndex.h"
#include "ui/ListPreviewNodes.h"
#include "ui/uiGlobals.h"

namespace {

// Appends a top-level node with the channels of `records` under it, when there are any.
void groupWithChannels(HWND tree, T_FnPARAM *fn, const char *name, int image, int index,
                       const std::vector<int> &records, const FirstIndex &sats, const FirstIndex &tps) {
  if (records.empty()) return;
  HTREEITEM node = addNode(tree, TVI_ROOT, name, image, index);
  char text[NODE_TEXT_LEN];
  for (int j : records) {
    const T_dbChItem &c = fn->chDB->item[j];
    // The location is looked up by satId, and by satId with stpId; favChIdx is 0 because this is
    // not the favourite preview.
    getChInfo(fn, sats.find(c.satId), tps.find(c.satId, c.stpId), 0, j, text);
    addNode(tree, node, text, chImage(c), j);
  }
}

// Collects the chDB indices of real channels by key. Each list comes out in ascending order
// because j counts up, and fake records are left out.
template <typename KeyOf>
RecordsByKey realChannelsBy(const T_dbCh &ch, KeyOf keyOf) {
  RecordsByKey out;
  // chDB records run from 1 to count; index 0 is not visited.
  for (int j = 1; j <= ch.count; j++)
    if (!ch.item[j].fake) out[keyOf(ch.item[j])].push_back(j);
  return out;
}

}  // namespace

int showBouPreview(HWND tree, T_FnPARAM *fn) {
  if (!fn) return 1;
  startPreview(tree, fn, PREVIEW_BOU, fn->MsgLang->bouquetsCap);
  // For any list type but LIST_FAV_AS_SAT, channels are keyed by grpId, otherwise by bouId; either
  // key is then matched against bouIParam's bouId.
  bool byGroup = fn->cfgParam->list != LIST_FAV_AS_SAT;
  RecordsByKey byBouquet =
      realChannelsBy(*fn->chDB, [byGroup](const T_dbChItem &c) { return byGroup ? c.grpId : c.bouId; });
  // Both location indexes are built once and shared by every group node of this preview.
  FirstIndex sats = satBySatId(*fn->satDB), tps = tpBySatId(*fn->tpDB);
  const T_idxBou &bou = *fn->bouIParam;
  // Bouquets are numbered from 1 to count, and the nodes follow that order; b becomes the node's
  // item data.
  for (int b = 1; b <= bou.count; b++) {
    auto it = byBouquet.find(bou.item[b].bouId);
    if (it != byBouquet.end()) groupWithChannels(tree, fn, bou.item[b].bouName, IMG_BOU, b, it->second, sats, tps);
  }
  return 1;
}

int showCatPreview(HWND tree, T_FnPARAM *fn) {
  if (!fn) return 1;
  startPreview(tree, fn, PREVIEW_CAT, fn->MsgLang->categoriesCap);
  RecordsByKey byCategory = realChannelsBy(*fn->chDB, [](const T_dbChItem &c) { return c.catId; });
  FirstIndex sats = satBySatId(*fn->satDB), tps = tpBySatId(*fn->tpDB);
  const T_idxCat &cat = *fn->catParam;
  // Unlike bouquets, categories are numbered from 0 to count-1, so the first category's node
  // carries item data 0.
  for (int c = 0; c < cat.count; c++) {
    auto it = byCategory.find(cat.item[c].catId);
    if (it != byCategory.end()) groupWithChannels(tree, fn, cat.item[c].catName, IMG_CAT, c, it->second, sats, tps);
  }
  return 1;
}
