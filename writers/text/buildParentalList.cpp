// The parental list: "blacklist" (Enigma2) and "services.locked" (Enigma1).
#include <cstdlib>

#include "writers/text/enigmaFiles.h"

void buildParentalList(OutBuf &out, const T_EnigmaList &list) {
  out.add(list.form->parentalHeader);
  for (int c = 1; c <= list.chDB->count; c++) {
    const T_dbChItem &ch = list.chDB->item[c];
    if (ch.fake || ch.locked != 1 || !channelResolved(list, c)) continue;
    const T_dbTpItem &t = list.tpDB->item[list.chTp[c]];
    out.print("1:0:%X:%X:%X:%X:%X:0:0:0:\n", serviceType(ch), unsigned(strtol(ch.sid, nullptr, 16)),
              unsigned(strtol(t.tid, nullptr, 16)), unsigned(strtol(t.nid, nullptr, 16)),
              list.tpNs[list.chTp[c]]);
  }
}
