// The sample list extended with every code value the binary list formats tabulate: dish set-ups
// of every LNB kind, power, switch and motor, positions at the east-west turn, audio tracks of
// every language, CA codes, teletext forms, names at the field widths and favourite groups of
// the server ids the formats know.
#pragma once
#include "core/codes.h"
#include "core/listTables.h"

// Fills the list tables with the sample list (tests/writers/sampleList.h), extended. unicable:
// two satellites with Unicable LNBs too, for the formats that can write them.
void fillBinarySample(bool unicable);

// A satellite's dish set-up, in the fields' order.
struct Dish {
  int lnb, frqLo, frqHi, frqUn, power, khz22, volt12, swMode, sw10, sw11, diseqc, posId;
  int swComb = SWCOMB_UNCOMM_COMMIT;  // the order of a switch combination
};
void setDish(T_dbSatItem &s, const Dish &d);

// A TV channel "Rai 1" with one plain audio track of PID apid, no teletext and no flags.
T_dbChItem plainChannel(const char *apid);

// Records the download would not make: first in tpDB a transponder whose satellite is missing
// from the list, and after the list's channels one on that transponder and one on a transponder
// missing from the list.
void addOrphans();
