/*
 * Adds satellites and DVB-T zones offered by the server to fixed tables whose entries start at
 * index 1, and reorders the zone table. used clamps a table's count to its array, and holds scans
 * the used entries for a satId. Both add functions return KNOWN for an id already held and FULL at
 * the limit before writing anything. orderZones sorts the zones into buckets by satId range and
 * writes the buckets back in order.
 */
#include "download/serverSatZones.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/cfgFile.h"
#include "core/cfgFileLines.h"
#include "core/codes.h"

namespace {

constexpr int ZONE_NATIONAL_A = 200, ZONE_LAST_A = 299, ZONE_NATIONAL_B = 300, ZONE_LAST_B = 399;

template <typename Table>
int used(const Table &t) {
  int slots = static_cast<int>(sizeof t.item / sizeof t.item[0]);
  // A negative count reads as empty. A count at or past the array size is cut to the last index,
  // since index 0 is unused: with 10 slots, a count of 12 gives 9.
  return t.count < 0 ? 0 : t.count < slots ? t.count : slots - 1;
}

template <typename Table>
bool holds(const Table &t, int satId) {
  for (int i = 1, n = used(t); i <= n; ++i)
    if (t.item[i].satId == satId) return true;
  return false;
}

bool byName(const T_dttItem &a, const T_dttItem &b) { return compareDttByName(&a, &b) < 0; }

}  // namespace

int compareDttByName(const void *a, const void *b) {
  const unsigned char *x = reinterpret_cast<const unsigned char *>(static_cast<const T_dttItem *>(a)->satName);
  const unsigned char *y = reinterpret_cast<const unsigned char *>(static_cast<const T_dttItem *>(b)->satName);
  for (size_t i = 0; i < sizeof(T_dttItem::satName); ++i) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    if (x[i] == 0) return 0;
  }
  return 0;
}

AddResult addServerSatellite(T_idxSat &sat, int satId, const char *name) {
  if (holds(sat, satId)) return AddResult::KNOWN;
  int n = used(sat);
  if (n >= SAT_LIMIT) return AddResult::FULL;
  // When the last entry is the DVB-T record, it moves one place on and the new satellite takes its
  // old place, so DVB-T stays last. With 4 entries, the fourth becomes the fifth and the new one
  // is fourth.
  bool dttLast = n > 0 && sat.item[n].type == SATTYPE_DTT;
  int place = dttLast ? n : n + 1;
  if (dttLast) sat.item[n + 1] = sat.item[n];
  sat.count = n + 1;
  T_satItem &s = sat.item[place];
  s = T_satItem{};
  satRecordDefaults(s);
  s.satId = satId;
  s.lnb = LNB_UNIVERSAL;
  std::snprintf(s.name, sizeof s.name, "%s", name);
  // Held as the configuration file will give it back.
  blankOut(s.name, breaksCfgLine);
  return AddResult::ADDED;
}

AddResult addServerZone(T_idxDTT &dtt, int satId, const char *name) {
  if (holds(dtt, satId)) return AddResult::KNOWN;
  int n = used(dtt);
  if (n >= DTT_LIMIT) return AddResult::FULL;
  // The pre-increment makes index 1 the first zone of an empty table.
  T_dttItem &z = dtt.item[++n];
  dtt.count = n;
  z = T_dttItem{};
  z.satId = satId;
  std::snprintf(z.satName, sizeof z.satName, "%s", name);
  blankOut(z.satName, breaksRecordField);
  return AddResult::ADDED;
}

void orderZones(T_idxDTT &dtt) {
  std::vector<T_dttItem> nationalA, regionalA, nationalB, regionalB, others;
  for (int i = 1, n = used(dtt); i <= n; ++i) {
    const T_dttItem &z = dtt.item[i];
    if (z.satId == ZONE_NATIONAL_A) nationalA.push_back(z);
    else if (z.satId > ZONE_NATIONAL_A && z.satId <= ZONE_LAST_A) regionalA.push_back(z);
    else if (z.satId == ZONE_NATIONAL_B) nationalB.push_back(z);
    else if (z.satId > ZONE_NATIONAL_B && z.satId <= ZONE_LAST_B) regionalB.push_back(z);
    else others.push_back(z);
  }
  std::stable_sort(regionalA.begin(), regionalA.end(), byName);
  std::stable_sort(regionalB.begin(), regionalB.end(), byName);
  dtt.count = 0;
  // Every zone went into exactly one bucket, so the count written back equals the old used count
  // and no slot is overrun.
  for (const auto *part : {&nationalA, &regionalA, &nationalB, &regionalB, &others})
    for (const T_dttItem &z : *part) dtt.item[++dtt.count] = z;
}
