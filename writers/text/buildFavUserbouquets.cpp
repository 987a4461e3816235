// The favourite userbouquets: one TV and one radio file per favourite group, with a marker line
// before the entries of each satellite.
#include "core/codes.h"
#include "writers/text/userbouquet.h"

bool buildFavUserbouquets(const T_EnigmaList &list, T_UbCounters &n, EnigmaSink &sink) {
  for (int g = 1; g <= list.favDB->count; g++) {
    const T_dbFavItem &grp = list.favDB->item[g];
    T_Userbouquet tv, radio;
    int prevSatId = 0;
    bool first = true;
    for (int f = 1; f <= list.chFavDB->count; f++) {
      const T_dbChFavItem &e = list.chFavDB->item[f];
      if (e.favId != grp.favId || !favResolved(list, f)) continue;
      const int tp = list.favTp[f];
      const T_dbSatItem &sat = list.satDB->item[list.tpSat[tp]];
      const bool isRadio = e.chType != CH_TV;
      T_Userbouquet &ub = isRadio ? radio : tv;
      openUserbouquet(ub, grp.favName, nullptr);
      if (first || e.satId != prevSatId)
        ub.buf.print("%s1:64:%X:0:0:0:0:0:0:0:\n%s-------- %s %s --------\n", list.form->servicePrefix,
                      ++n.marker, list.form->descPrefix, grp.favName, sat.location);
      first = false;
      prevSatId = e.satId;
      addUserbouquetEntry(ub, list, list.chDB->item[list.favCh[f]], isRadio, e.sid, tp);
    }
    if (!closeUserbouquet(tv, false, n, sink) || !closeUserbouquet(radio, true, n, sink)) return false;
  }
  return true;
}
