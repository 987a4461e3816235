// The sample list extended with every code value the binary list formats tabulate: dish set-ups
// of every LNB kind, power, switch and motor, positions at the east-west turn, audio tracks of
// every language, CA codes, teletext forms, names at the field widths and favourite groups of
// the server ids the formats know.
#pragma once

// Fills the list tables with the sample list (tests/writers/sampleList.h), extended. unicable:
// two satellites with Unicable LNBs too, for the formats that can write them.
void fillBinarySample(bool unicable);
