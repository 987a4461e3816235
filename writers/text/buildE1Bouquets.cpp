// The Enigma1 bouquet database "bouquets": every bouquet run of the list with its channels.
#include <cstdlib>

#include "writers/text/enigmaFiles.h"

namespace {

bool startsRun(const T_dbChItem *prev, const T_dbChItem &ch) {
  return !prev || ch.grpId != prev->grpId || ch.satId != prev->satId;
}

}  // namespace

void buildE1Bouquets(OutBuf &out, const T_EnigmaList &list) {
  const T_dbCh &chDB = *list.chDB;
  // Bouquet ids count down to -1. The download's run count numbers them; a list edited since
  // may hold more runs, and the ids must stay negative and distinct.
  int runs = 0;
  const T_dbChItem *prev = nullptr;
  for (int c = 1; c <= chDB.count; c++) {
    if (chDB.item[c].fake || !channelResolved(list, c)) continue;
    if (startsRun(prev, chDB.item[c])) runs++;
    prev = &chDB.item[c];
  }
  const int top = list.Report->bou > runs ? list.Report->bou : runs;

  out.add("eDVB bouquets /2/\nbouquets\n");
  int k = 0;
  prev = nullptr;
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    if (ch.fake || !channelResolved(list, c)) continue;
    const int tp = list.chTp[c];
    if (startsRun(prev, ch)) {
      if (k) out.add("/\n");
      k++;
      out.print("-%d\n%03d %s %s\n", top - k + 1, k, ch.grpName, list.satDB->item[list.tpSat[tp]].location);
    }
    prev = &ch;
    const T_dbTpItem &t = list.tpDB->item[tp];
    out.print("%04x:%08x:%04x:%04x:%d\n", unsigned(strtol(ch.sid, nullptr, 16)), list.tpNs[tp],
              unsigned(strtol(t.tid, nullptr, 16)), unsigned(strtol(t.nid, nullptr, 16)), serviceType(ch));
  }
  out.add("/\nend\n");
  addClosingLine(out, list);
}
