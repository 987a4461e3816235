// The counter labels of the download page that the editor keeps in step with Report.
#pragma once
#include "core/fnParam.h"

void showTvLabel(T_FnPARAM *fn);
void showRadioLabel(T_FnPARAM *fn);
void showCountLabel(HWND label, int count);
