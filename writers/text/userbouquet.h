// One userbouquet file being filled: opened on its first entry, written out as the next file of
// its kind when closed.
#pragma once
#include "writers/text/enigmaFiles.h"

struct T_Userbouquet {
  OutBuf buf;
  bool open = false;
};

// Opens ub (writing its "#NAME" line from the two texts; second may be null) unless it is open.
void openUserbouquet(T_Userbouquet &ub, const char *name, const char *second);
// Adds the entry of a channel on transponder tp; radio entries carry type 2.
void addUserbouquetEntry(T_Userbouquet &ub, const T_EnigmaList &list, const T_dbChItem &ch, bool radio,
                         const char *sid, int tp);
// Writes an open userbouquet as "userbouquet.dbeNN.tv" / ".radio" and closes it.
bool closeUserbouquet(T_Userbouquet &ub, bool radio, T_UbCounters &n, EnigmaSink &sink);
