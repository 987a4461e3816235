#include "writers/text/userbouquet.h"

#include <cstdio>
#include <cstdlib>

void openUserbouquet(T_Userbouquet &ub, const char *name, const char *second) {
  if (ub.open) return;
  ub.buf.clear();
  if (second)
    ub.buf.print("#NAME %s %s\n", name, second);
  else
    ub.buf.print("#NAME %s\n", name);
  ub.open = true;
}

void addUserbouquetEntry(T_Userbouquet &ub, const T_EnigmaList &list, const T_dbChItem &ch, bool radio,
                         const char *sid, int tp) {
  const T_dbTpItem &t = list.tpDB->item[tp];
  const int type = radio ? 2 : (ch.hd == 1 ? 25 : 1);
  ub.buf.print("%s1:0:%x:%x:%x:%x:%x:0:0:0:\n", list.form->servicePrefix, type,
               unsigned(strtol(sid, nullptr, 16)), unsigned(strtol(t.tid, nullptr, 16)),
               unsigned(strtol(t.nid, nullptr, 16)), list.tpNs[tp]);
}

bool closeUserbouquet(T_Userbouquet &ub, bool radio, T_UbCounters &n, EnigmaSink &sink) {
  if (!ub.open) return true;
  ub.open = false;
  char name[40];
  snprintf(name, sizeof name, radio ? "userbouquet.dbe%02d.radio" : "userbouquet.dbe%02d.tv",
           radio ? n.radio++ : n.tv++);
  return sink.put(name, ub.buf, false);
}
