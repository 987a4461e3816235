// The bouquet userbouquets: one TV and one radio file per run of channels of one bouquet on one
// satellite.
#include "core/codes.h"
#include "writers/text/userbouquet.h"

bool buildBouUserbouquets(const T_EnigmaList &list, T_UbCounters &n, EnigmaSink &sink) {
  const T_dbCh &chDB = *list.chDB;
  T_Userbouquet tv, radio;
  const T_dbChItem *prev = nullptr;
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    if (ch.fake || !channelResolved(list, c)) continue;
    if (prev && (ch.grpId != prev->grpId || ch.satId != prev->satId)) {
      // A run whose last record was followed by a skipped one is still open: finish it first.
      if (!closeUserbouquet(tv, false, n, sink) || !closeUserbouquet(radio, true, n, sink)) return false;
    }
    prev = &ch;
    const int tp = list.chTp[c];
    const bool isRadio = ch.chType == CH_RADIO;
    T_Userbouquet &ub = isRadio ? radio : tv;
    openUserbouquet(ub, ch.grpName, list.satDB->item[list.tpSat[tp]].location);
    addUserbouquetEntry(ub, list, ch, isRadio, ch.sid, tp);
    const T_dbChItem *next = c < chDB.count ? &chDB.item[c + 1] : nullptr;
    if (!next || next->grpId != ch.grpId || next->satId != ch.satId || next->chType != ch.chType)
      if (!closeUserbouquet(ub, isRadio, n, sink)) return false;
  }
  return closeUserbouquet(tv, false, n, sink) && closeUserbouquet(radio, true, n, sink);
}
