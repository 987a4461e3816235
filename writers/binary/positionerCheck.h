// The positioner number of the binary lists whose positioner slot is a field of a few bits.
#pragma once
#include "writers/fileSet.h"
#include "writers/listView.h"

// Refuses each satellite driven by DiSEqC 1.2 whose positioner slot lies outside 0 to max,
// "<satParamInvalid> (sat n° <record> - Positioner: <slot>).": the motor would turn to another
// slot. Other motor settings never use the slot, and the main window keeps whatever number was
// typed before the motor was changed; the DVB-T zone and a Unicable LNB carry no slot.
void refusePositioners(const ListView &list, Verdict &v, int max);
// The slot a satellite record carries: its positioner number, or 0 when the number lies outside
// 0 to max (only a satellite whose motor never uses it gets that far).
int positionerSlot(const T_dbSatItem &s, int max);
