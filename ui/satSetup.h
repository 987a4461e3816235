// The current satellite record of the satellite pages.
#pragma once
#include "core/tables.h"

// The records the satellite page shows: 1 to this.
int satRows();
// Whether currSatBtn names a shown record.
bool satChosen();
// The record the per-satellite controls write into: currSatBtn when it names a shown record,
// else the scratch record 0.
T_satItem &currentSat();
bool isDttRecord(int n);
