// The parental list: "blacklist" (Enigma2) and "services.locked" (Enigma1).
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/text/enigmaFiles.h"

// Writes the generation's parental header, then one hex service reference per real, resolved
// channel whose locked field is exactly 1, giving its service type, sid, tsid, onid and namespace.
void buildParentalList(ByteImage &out, const EnigmaList &list) {
  out.add(list.gen.parentalHeader);
  for (const ChannelView &c : list.view.channels()) {
    if (c.rec->fake || c.rec->locked != 1 || !c.resolved()) continue;
    appendPieces(out, "1:0:", Hex{unsigned(dvbServiceType(*c.rec)), 0, true}, ":", Hex{c.sid, 0, true}, ":",
                 Hex{c.tp->tsid, 0, true}, ":", Hex{c.tp->onid, 0, true}, ":", Hex{list.ns(*c.tp), 0, true}, ":0:0:0:\n");
  }
}
