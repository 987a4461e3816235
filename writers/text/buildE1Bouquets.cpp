// The Enigma1 bouquet database "bouquets": every bouquet run of the list with its channels.
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/text/enigmaFiles.h"

namespace {

bool startsRun(const T_dbChItem *prev, const T_dbChItem &ch) {
  return !prev || ch.grpId != prev->grpId || ch.satId != prev->satId;
}

}  // namespace

void buildE1Bouquets(ByteImage &out, const EnigmaList &list) {
  const ListView &view = list.view;
  // Bouquet ids count down to -1. The download's run count numbers them; a list edited since
  // may hold more runs, and the ids must stay negative and distinct.
  int runs = 0;
  const T_dbChItem *prev = nullptr;
  for (const ChannelView &c : view.channels()) {
    if (c.rec->fake || !c.resolved()) continue;
    if (startsRun(prev, *c.rec)) runs++;
    prev = c.rec;
  }
  const int top = view.report().bou > runs ? view.report().bou : runs;

  out.add("eDVB bouquets /2/\nbouquets\n");
  int k = 0;
  prev = nullptr;
  for (const ChannelView &c : view.channels()) {
    const T_dbChItem &ch = *c.rec;
    if (ch.fake || !c.resolved()) continue;
    if (startsRun(prev, ch)) {
      if (k) out.add("/\n");
      k++;
      out.print("-%d\n%03d %s %s\n", top - k + 1, k, list.name(ch.grpName).c_str(),
                list.name(c.sat->rec->location).c_str());
    }
    prev = &ch;
    appendPieces(out, Hex{c.sid, 4}, ":", Hex{list.ns(*c.tp), 8}, ":", Hex{c.tp->tsid, 4}, ":", Hex{c.tp->onid, 4}, ":",
                 dvbServiceType(ch), "\n");
  }
  out.add("/\nend\n");
  addClosingLine(out, view);
}
