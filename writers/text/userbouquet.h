// One userbouquet file being filled: opened on its first entry, added to the folder as the next
// file of its kind when closed.
#pragma once
#include "writers/text/enigmaFiles.h"

struct T_Userbouquet {
  ByteImage buf;
  bool open = false;
};

// Opens ub (writing its "#NAME" line from the two texts; second may be null) unless it is open.
void openUserbouquet(T_Userbouquet &ub, const EnigmaList &list, const char *name, const char *second);
// Adds the entry of a channel on transponder tp; radio entries carry type 2.
void addUserbouquetEntry(T_Userbouquet &ub, const EnigmaList &list, const T_dbChItem &ch, bool radio, unsigned sid,
                         const TransponderView &tp);
// Adds an open userbouquet as "userbouquet.dbeNN.tv" / ".radio" and closes it; past the last
// number of its kind it is left out and counted.
bool closeUserbouquet(T_Userbouquet &ub, bool radio, T_UbCounters &n, FileSet &out);
