/*
 * Defines the tables declared in tables.h; as globals they start zero-filled, counts included.
 */
#include "core/tables.h"

T_cfgStruct cfgParam;
T_idxSat satParam;
T_idxDTT dttParam;
T_idxCat catParam;
T_idxBou bouIParam;
T_idxBou bouEParam;
T_idxFav favParam;
T_idxFav favEParam;
T_idxNat natParam;
T_bouItem tmpBouquet[BOU_SLOTS];
