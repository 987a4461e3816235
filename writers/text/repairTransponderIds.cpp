/*
 * Rewrites in place each tpDB item, from index 1 to count, whose tid and nid both read "0000",
 * setting both to "0001".
 */
#include <cstdio>
#include <cstring>

#include "writers/text/writeEnigma.h"

void repairTransponderIds(T_dbTp &tpDB) {
  for (int t = 1; t <= tpDB.count; t++) {
    T_dbTpItem &tp = tpDB.item[t];
    if (strcmp(tp.tid, "0000") == 0 && strcmp(tp.nid, "0000") == 0) {
      snprintf(tp.tid, sizeof tp.tid, "0001");
      snprintf(tp.nid, sizeof tp.nid, "0001");
    }
  }
}
