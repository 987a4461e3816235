#include "writers/text/userbouquet.h"

#include <cstdio>

void openUserbouquet(T_Userbouquet &ub, const EnigmaList &list, const char *name, const char *second) {
  if (ub.open) return;
  ub.buf = ByteImage();
  if (second)
    ub.buf.print("#NAME %s %s\n", list.name(name).c_str(), list.name(second).c_str());
  else
    ub.buf.print("#NAME %s\n", list.name(name).c_str());
  ub.open = true;
}

void addUserbouquetEntry(T_Userbouquet &ub, const EnigmaList &list, const T_dbChItem &ch, bool radio, unsigned sid,
                         const TransponderView &tp) {
  const int type = radio ? 2 : (ch.hd == 1 ? 0x19 : 1);
  ub.buf.print("%s1:0:%x:%x:%x:%x:%x:0:0:0:\n", list.gen.servicePrefix, type, sid, tp.tsid, tp.onid, list.ns(tp));
}

bool closeUserbouquet(T_Userbouquet &ub, bool radio, T_UbCounters &n, FileSet &out) {
  if (!ub.open) return true;
  ub.open = false;
  int &number = radio ? n.radio : n.tv;
  if (number >= USERBOUQUET_FILES) {
    n.leftOut++;
    return true;
  }
  char name[40];
  snprintf(name, sizeof name, radio ? RADIO_USERBOUQUET : TV_USERBOUQUET, number++);
  return out.add(name, std::move(ub.buf));
}
