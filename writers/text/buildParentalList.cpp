// The parental list: "blacklist" (Enigma2) and "services.locked" (Enigma1).
#include "writers/codeTables.h"
#include "writers/text/enigmaFiles.h"

void buildParentalList(ByteImage &out, const EnigmaList &list) {
  out.add(list.gen.parentalHeader);
  for (const ChannelView &c : list.view.channels()) {
    if (c.rec->fake || c.rec->locked != 1 || !c.resolved()) continue;
    out.print("1:0:%X:%X:%X:%X:%X:0:0:0:\n", dvbServiceType(*c.rec), c.sid, c.tp->tsid, c.tp->onid, list.ns(*c.tp));
  }
}
