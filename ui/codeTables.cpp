/*
 * Caption arrays of the code tables, each in code order, so that a combo box filled from one
 * stores its selected position as the code.
 */
#include "ui/codeTables.h"

const char *const lnbItems[4] = {"Single", "Universal", "Ocs", "Unicable"};
// The stored code is the position, not the number: "9750" is code 3.
const char *const loFreqItems[10] = {"5150",  "5700",  "5750",  "9750",  "10000",
                                     "10050", "10600", "10750", "11200", "11475"};
const char *const unicableItems[8] = {"UB1(1210Hz)", "UB2(1420Hz)", "UB3(1680Hz)", "UB4(2040Hz)",
                                      "UB5(1210Hz)", "UB6(1420Hz)", "UB7(1680Hz)", "UB8(2040Hz)"};
const char *const powerItems[4] = {"Off", "13V", "18V", "On (Auto)"};
const char *const swModeItems[4] = {"Off", "1.0", "1.1", "Combination"};
const char *const sw10Items[4] = {"1 (A)", "2 (B)", "3 (C)", "4 (D)"};
const char *const sw11Items[16] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                   "9", "10", "11", "12", "13", "14", "15", "16"};
const char *const swCombItems[2] = {"UnComm/Commit", "Commit/UnComm"};
const char *const motorItems[4] = {"Off", "1.2", "Usals", "1.2/Usals"};
const char *const e1TypeItems[3] = {"Favorites + Bouquets", "Only Favorites", "Only Bouquets"};
// These captions end with a space, so they are different strings from the e1TypeItems captions
// with the same words.
const char *const e2TypeItems[3] = {"Favorites + Bouquets ", "Only Favorites ", "Only Bouquets "};
const char *const polarityText[4] = {"V", "H", "R", "L"};
const char *const fecText[10] = {"Auto", "1/2", "2/3", "3/4", "5/6",
                                 "7/8",  "8/9", "3/5", "4/5", "9/10"};
const char *const modulationText[3] = {"DVB-S QPSK", "DVB-S2 QPSK", "DVB-S2 8PSK"};
// Position 0 is the "-- Preset --" caption, so the listed presets take codes 1 to 5.
const char *const presetItems[6] = {"-- Preset --",     "AZBox Opensat",     "Enigma 1",
                                    "Enigma 2 V3/V4",   "Enigma 2 Kathrein", "Neutrino API 3 HD"};
