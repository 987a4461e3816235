// The parameter block of the most recent job: the preview and the tree editor reach the list
// tables through it; null until the first job was started.
#pragma once
#include "core/fnParam.h"

extern T_FnPARAM *pFnData;
