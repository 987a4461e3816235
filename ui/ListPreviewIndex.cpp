/*
 * Builds the lookups declared in ListPreviewIndex.h, each in one forward pass from record 1 to
 * count. Because emplace keeps the first entry of a key, a later record with the same key never
 * replaces it, and a miss answers 0, which no record number can be.
 */
#include "ui/ListPreviewIndex.h"

#include <cstring>

FirstIndex tpBySatKey(const T_dbTp &tp) {
  FirstIndex index;
  for (int i = 1; i <= tp.count; i++) index.add(tp.item[i].satKey, tp.item[i].stpId, i);
  return index;
}

FirstIndex tpBySatId(const T_dbTp &tp) {
  FirstIndex index;
  for (int i = 1; i <= tp.count; i++) index.add(tp.item[i].satId, tp.item[i].stpId, i);
  return index;
}

FirstIndex satBySatKey(const T_dbSat &sat) {
  FirstIndex index;
  for (int i = 1; i <= sat.count; i++) index.add(sat.item[i].satKey, 0, i);
  return index;
}

FirstIndex satBySatId(const T_dbSat &sat) {
  FirstIndex index;
  for (int i = 1; i <= sat.count; i++) index.add(sat.item[i].satId, 0, i);
  return index;
}

namespace {
// The key is the raw bytes of the three integers at fixed width, then the sid text up to its
// terminator; the string's explicit length keeps any zero bytes inside the integers.
std::string chKey(int satKey, int stpId, int grpId, const char *sid) {
  std::string key(3 * sizeof(int), '\0');
  std::memcpy(&key[0], &satKey, sizeof(int));
  std::memcpy(&key[sizeof(int)], &stpId, sizeof(int));
  std::memcpy(&key[2 * sizeof(int)], &grpId, sizeof(int));
  return key + sid;
}
}  // namespace

ChKeyIndex::ChKeyIndex(const T_dbCh &ch) {
  first.reserve((size_t)ch.count);
  for (int j = 1; j <= ch.count; j++) {
    const T_dbChItem &c = ch.item[j];
    first.emplace(chKey(c.satKey, c.stpId, c.grpId, c.sid), j);
  }
}

int ChKeyIndex::find(int satKey, int stpId, int grpId, const char *sid) const {
  auto it = first.find(chKey(satKey, stpId, grpId, sid));
  return it == first.end() ? 0 : it->second;
}
