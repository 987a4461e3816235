// How the application configuration update adds the satellites and DVB-T zones that the server
// offers to the user's tables, and the order it gives the zones.
#pragma once
#include "core/tables.h"

enum class AddResult { KNOWN, FULL, ADDED };

// A satellite the table does not hold goes in front of the DVB-T record (at the end when there is
// none), disabled, with the defaults of a new satellite; nothing is added to a full page. A name
// (server text) is held as the configuration file writes it (breaksCfgLine, breaksRecordField).
AddResult addServerSatellite(T_idxSat &sat, int satId, const char *name);
// A zone the table does not hold goes at its end while the zone page has room.
AddResult addServerZone(T_idxDTT &dtt, int satId, const char *name);
// Zone 200, the zones 201..299 by name, zone 300, the zones 301..399 by name; any other zone
// follows in its old order, so no zone is lost.
void orderZones(T_idxDTT &dtt);
// Two T_dttItem records by satName, byte by byte as unsigned characters; for an ascending sort.
int compareDttByName(const void *a, const void *b);
