/*
 * Fills one userbouquet buffer. Opening writes the #NAME line once, each entry appends a service
 * reference line, and closing hands the buffer to the file set under the next free number of its
 * kind.
 */
#include "writers/text/userbouquet.h"

#include <cstdio>

#include "writers/appendPieces.h"

void openUserbouquet(T_Userbouquet &ub, const EnigmaList &list, const char *name, const char *second) {
  if (ub.open) return;
  ub.buf = ByteImage();
  PieceLine line(ub.buf);
  line.add("#NAME ", list.name(name));
  if (second) line.add(" ", list.name(second));
  line.add("\n");
  ub.open = true;
}

void addUserbouquetEntry(T_Userbouquet &ub, const EnigmaList &list, const T_dbChItem &ch, bool radio, unsigned sid,
                         const TransponderView &tp) {
  // HD TV (hd == 1) gets 0x19, other TV gets 1 and radio gets 2, all printed in hex.
  const int type = radio ? 2 : (ch.hd == 1 ? 0x19 : 1);
  appendPieces(ub.buf, list.gen.servicePrefix, "1:0:", Hex{unsigned(type)}, ":", Hex{sid}, ":", Hex{tp.tsid}, ":",
               Hex{tp.onid}, ":", Hex{list.ns(tp)}, ":0:0:0:\n");
}

bool closeUserbouquet(T_Userbouquet &ub, bool radio, T_UbCounters &n, FileSet &out) {
  if (!ub.open) return true;
  // The buffer is marked closed first, so a dropped one is not left open.
  ub.open = false;
  int &number = radio ? n.radio : n.tv;
  // Past the last number, the buffer is dropped and only counted in leftOut, and the close still
  // reports success.
  if (number >= USERBOUQUET_FILES) {
    n.leftOut++;
    return true;
  }
  char name[40];
  snprintf(name, sizeof name, radio ? RADIO_USERBOUQUET : TV_USERBOUQUET, number++);
  return out.add(name, std::move(ub.buf));
}
