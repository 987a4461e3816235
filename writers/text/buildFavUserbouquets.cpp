// The favourite userbouquets: one TV and one radio file per favourite group, with a marker line
// before the entries of each satellite.
#include "core/codes.h"
#include "writers/appendPieces.h"
#include "writers/text/userbouquet.h"

// Writes favourite userbouquets: each favourite group fills one TV and one radio T_Userbouquet
// from its resolved members, and the channel type picks the buffer. A marker entry with the group
// and satellite names goes before the first member and wherever the satellite id differs from the
// previous member's, numbered by the shared n.marker. Both buffers are closed per group, and the
// first refused close returns false.
bool buildFavUserbouquets(const EnigmaList &list, T_UbCounters &n, FileSet &out) {
  for (const FavouriteGroupView &g : list.view.favouriteGroups()) {
    const T_dbFavItem &grp = *g.rec;
    T_Userbouquet tv, radio;
    int prevSatId = 0;
    bool first = true;
    for (const FavouriteView *f : g.members) {
      if (!f->resolved()) continue;
      const T_dbChFavItem &e = *f->rec;
      const bool isRadio = e.chType != CH_TV;
      T_Userbouquet &ub = isRadio ? radio : tv;
      openUserbouquet(ub, list, grp.favName, nullptr);
      if (first || e.satId != prevSatId)
        appendPieces(ub.buf, list.gen.servicePrefix, "1:64:", Hex{unsigned(++n.marker), 0, true}, ":0:0:0:0:0:0:0:\n",
                     list.gen.descPrefix, "-------- ", list.name(grp.favName), " ", list.name(f->sat->rec->location),
                     " --------\n");
      first = false;
      prevSatId = e.satId;
      addUserbouquetEntry(ub, list, *f->ch->rec, isRadio, hexId(e.sid), *f->tp);
    }
    if (!closeUserbouquet(tv, false, n, out) || !closeUserbouquet(radio, true, n, out)) return false;
  }
  return true;
}
