// The bouquet userbouquets: one TV and one radio file per run of channels of one bouquet on one
// satellite.
#include "core/codes.h"
#include "writers/text/userbouquet.h"

bool buildBouUserbouquets(const EnigmaList &list, T_UbCounters &n, FileSet &out) {
  const std::vector<ChannelView> &channels = list.view.channels();
  T_Userbouquet tv, radio;
  const T_dbChItem *prev = nullptr;
  for (size_t i = 0; i < channels.size(); i++) {
    const ChannelView &c = channels[i];
    const T_dbChItem &ch = *c.rec;
    if (ch.fake || !c.resolved()) continue;
    if (prev && (ch.grpId != prev->grpId || ch.satId != prev->satId)) {
      // A run whose last record was followed by a skipped one is still open: finish it first.
      if (!closeUserbouquet(tv, false, n, out) || !closeUserbouquet(radio, true, n, out)) return false;
    }
    prev = &ch;
    const bool isRadio = ch.chType == CH_RADIO;
    T_Userbouquet &ub = isRadio ? radio : tv;
    openUserbouquet(ub, list, ch.grpName, c.sat->rec->location);
    addUserbouquetEntry(ub, list, ch, isRadio, c.sid, *c.tp);
    const T_dbChItem *next = i + 1 < channels.size() ? channels[i + 1].rec : nullptr;
    if (!next || next->grpId != ch.grpId || next->satId != ch.satId || next->chType != ch.chType)
      if (!closeUserbouquet(ub, isRadio, n, out)) return false;
  }
  return closeUserbouquet(tv, false, n, out) && closeUserbouquet(radio, true, n, out);
}
