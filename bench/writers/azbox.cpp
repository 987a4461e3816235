// The AZbox folders of both generations on the largest list their checks allow: the shared
// list's 19,999 channels (15,000 of them reach the files) and favourites, carried by 199
// satellites (the highest satellite id below the DVB-T zones') and the zone, with as many
// transponders as the generation's node tables take (generation 0A: 3000 in 999 networks,
// generation 09: 2999), every selection table full.
#include <cstdio>

#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "tests/listRecords.h"

namespace {

// 199 satellites of 5 networks and the zone's 4: generation 0A's 999.
constexpr int SATELLITES = 199, ZONE_KEY = 9000, ZONE_TRANSPONDERS = 40, NETWORKS_PER_SATELLITE = 5, ZONE_NETWORKS = 4;

void name(char *dst, size_t n, const char *fmt, int value) { snprintf(dst, n, fmt, value); }

// The shared list moved onto the satellites and transponders the AZbox files can hold.
void reshape(int transponders) {
  satDB.count = tpDB.count = chFavDB.count = 0;
  char text[32], location[16];
  for (int s = 1; s <= SATELLITES; s++) {
    name(text, sizeof text, "Satellite %d", s);
    name(location, sizeof location, "%d.0E", s);
    listRecords::addSat(SATTYPE_SAT, s, s, text, location, s * 17 % 3600).lnb = s % 4;
  }
  listRecords::addSat(SATTYPE_DTT, ZONE_KEY, ZONE_KEY, "DVB-T zone", "", 0);
  const int onSatellites = transponders - ZONE_TRANSPONDERS;
  for (int t = 1; t <= transponders; t++) {
    const bool zone = t > onSatellites;
    const int sat = zone ? ZONE_KEY : 1 + (t - 1) * SATELLITES / onSatellites;
    char nid[8], tid[8];
    name(nid, sizeof nid, "%04X", zone ? 0x22D4 + t % ZONE_NETWORKS : 0x100 + t % NETWORKS_PER_SATELLITE);
    name(tid, sizeof tid, "%04X", t);
    listRecords::addTp(sat, sat, t, zone ? 4740 + t % 40 * 80 : 10700 + t % 200 * 10, t % 4, 27500, t % 10, t % 3,
                       nid, tid, t % 3, t % 4);
  }
  for (int c = 1; c <= chDB.count; c++) {
    T_dbChItem &ch = chDB.item[c];
    const T_dbTpItem &tp = tpDB.item[1 + (c - 1) * (transponders - 1) / (chDB.count - 1)];
    ch.satKey = ch.satId = tp.satKey;
    ch.stpId = tp.stpId;
  }
  for (int c = 1; c < DBCHFAV_SLOTS; c++) listRecords::addFav(1 + c % favDB.count, c);

  bouIParam.count = natParam.count = 0;
  for (int b = 1; b <= BOU_LIMIT; b++) {
    T_bouItem &bou = bouIParam.item[++bouIParam.count];
    bou.bouId = b;
    name(bou.bouName, sizeof bou.bouName, "Bouquet %d", b);
  }
  for (catParam.count = 0; catParam.count < CAT_LIMIT; catParam.count++) {
    catParam.item[catParam.count].catId = catParam.count;
    name(catParam.item[catParam.count].catName, sizeof catParam.item[0].catName, "Category %d", catParam.count);
  }
  for (int n = 1; n <= NAT_LIMIT; n++) {
    T_natItem &nat = natParam.item[++natParam.count];
    nat.natId = n;
    name(nat.natName, sizeof nat.natName, "Nation %d", n);
  }
}

const BenchRegistration azbox{"AZbox", [](BenchContext &ctx) {
                                reshape(3000);
                                benchBuild(ctx, "AZbox 0A", FMT_AZBOX_0A);
                                benchJob(ctx, "AZbox 0A", FMT_AZBOX_0A, {.folder = true, .boxes = 1});
                                reshape(2999);
                                benchBuild(ctx, "AZbox 09", FMT_AZBOX_09);
                                benchJob(ctx, "AZbox 09", FMT_AZBOX_09, {.folder = true, .boxes = 1});
                              }};

}  // namespace
