// The captions of the code tables: a code is the position of its caption, so a combo box filled
// in this order stores its selected position as the code.
#pragma once

extern const char *const lnbItems[4];
extern const char *const loFreqItems[10];
extern const char *const unicableItems[8];
extern const char *const powerItems[4];
extern const char *const swModeItems[4];
extern const char *const sw10Items[4];
extern const char *const sw11Items[16];
extern const char *const swCombItems[2];
extern const char *const motorItems[4];
extern const char *const e1TypeItems[3];
extern const char *const e2TypeItems[3];
extern const char *const polarityText[4];
extern const char *const fecText[10];
extern const char *const modulationText[3];
extern const char *const presetItems[6];
