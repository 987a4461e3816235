// The favourite preview: each favourite group of the list with its members.
#include <unordered_map>
#include <vector>

#include "core/lang.h"
#include "ui/ListPreview.h"
#include "ui/ListPreviewIndex.h"
#include "ui/ListPreviewNodes.h"
#include "ui/uiGlobals.h"

namespace {

// The lookups of the members, made once for the whole preview.
struct FavLookups {
  // Built once for the whole preview: chDB by full channel key, satellites by satKey, transponders
  // by satKey and stpId. They hold record numbers, so they stay valid only while those tables are
  // unchanged.
  explicit FavLookups(const T_FnPARAM *fn)
      : channels(*fn->chDB), sats(satBySatKey(*fn->satDB)), tps(tpBySatKey(*fn->tpDB)) {}
  ChKeyIndex channels;
  FirstIndex sats;
  FirstIndex tps;
};

}  // namespace

// Members are visited once, in chFavDB order, and appended under every group node of their favId,
// so two favDB records sharing a favId list the same members. A member is skipped when no group
// has its favId or no chDB record matches its key; its item data is k, its chFavDB record number.
void insertFavItemInTreeView(HWND tree, T_FnPARAM *fn, const std::vector<FavGroupNode> &groups) {
  std::unordered_map<int, std::vector<HTREEITEM>> nodesOf;
  for (const FavGroupNode &g : groups) nodesOf[fn->favDB->item[g.favIdx].favId].push_back(g.node);
  FavLookups look(fn);
  const T_dbChFav &fav = *fn->chFavDB;
  char text[NODE_TEXT_LEN];
  for (int k = 1; k <= fav.count; k++) {
    const T_dbChFavItem &e = fav.item[k];
    auto nodes = nodesOf.find(e.favId);
    if (nodes == nodesOf.end()) continue;
    int j = look.channels.find(e.satKey, e.stpId, e.grpId, e.sid);
    if (!j) continue;
    const T_dbChItem &c = fn->chDB->item[j];
    getChInfo(fn, look.sats.find(e.satKey), look.tps.find(c.satKey, c.stpId), j, k, text);
    for (HTREEITEM node : nodes->second) addNode(tree, node, text, chImage(c), k);
  }
}

int showFavPreview(HWND tree, T_FnPARAM *fn) {
  if (!fn) return 1;
  startPreview(tree, fn, PREVIEW_FAV, fn->MsgLang->favoriteCap);
  std::vector<FavGroupNode> groups;
  for (int g = 1; g <= fn->favDB->count; g++)
    groups.push_back(FavGroupNode{addNode(tree, TVI_ROOT, fn->favDB->item[g].favName, IMG_FAV, g), (unsigned)g});
  insertFavItemInTreeView(tree, fn, groups);
  return 1;
}
