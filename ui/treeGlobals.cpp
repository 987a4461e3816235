/*
 * Defines the parameter-block pointer declared in treeGlobals.h.
 */
#include "ui/treeGlobals.h"

T_FnPARAM *pFnData;
