/*
 * Builds the favourite plan from the list's groups: each group's name, the node ids of the members
 * the database holds, and a mask for each channel in which bit g marks group g. Groups past
 * FAV_GROUPS are dropped. A group over the layout's maximum draws a warning and only its first
 * entries get mask bits, while its members keep every written entry.
 */
#include <algorithm>
#include <cstring>

#include "core/formatText.h"
#include "writers/ali/aliDatabase.h"
#include "writers/ali/aliFavourites.h"

namespace {

// The group's entries whose channel the database holds, in chFavDB order.
std::vector<const FavouriteView *> written(const FavouriteGroupView &g, const AliDatabase &db) {
  std::vector<const FavouriteView *> entries;
  for (const FavouriteView *f : g.members) {
    // chNode is indexed by chIdx + 1, so a negative chIdx or a zero node means the channel was not
    // written.
    const size_t ch = size_t(f->rec->chIdx) + 1;
    if (f->rec->chIdx >= 0 && ch < db.chNode.size() && db.chNode[ch]) entries.push_back(f);
  }
  return entries;
}

}  // namespace

AliFavourites planFavourites(const AliModel &model, const AliLayout &layout, const ListView &list,
                             const AliDatabase &db, Verdict &v) {
  AliFavourites fav;
  fav.mask.assign(db.chNode.size(), 0);
  const size_t groups = std::min(list.favouriteGroups().size(), size_t(FAV_GROUPS));
  const size_t max = size_t(layout.favGroupMax);
  for (size_t g = 0; g < groups; g++) {
    const FavouriteGroupView &group = list.favouriteGroups()[g];
    fav.names.emplace_back(group.rec->favName, strnlen(group.rec->favName, sizeof group.rec->favName));
    const std::vector<const FavouriteView *> entries = written(group, db);
    // The masks count the satellites' channels only, but take the first entries whatever their satellite.
    size_t c = 0;
    for (const FavouriteView *f : entries) c += !(list.zoneCount() && f->rec->satKey == list.zoneKey());
    if (c > max) {
      v.warn({formatText(model.favNotice, list.lang().tooManyFavChMax, fav.names.back().c_str(), layout.favGroupMax)});
      c = max;
    }
    // g stays below FAV_GROUPS, so the shift fits in 32 bits.
    const uint32_t bit = uint32_t(1) << g;
    // For example, with max 100, 120 satellite entries and 10 zone entries, c becomes 100, so only
    // the first 100 of the 130 entries get bit g, whatever their kind.
    for (size_t k = 0; k < c && k < entries.size(); k++) fav.mask[size_t(entries[k]->rec->chIdx) + 1] |= bit;
    fav.members.emplace_back();
    for (const FavouriteView *f : entries) fav.members.back().push_back(db.chNode[size_t(f->rec->chIdx) + 1]);
  }
  return fav;
}
