/*
 * Sets the report labels' text: TV and radio from Report's label strings, any other label from a
 * plain decimal count.
 */
#include "ui/TreeEditReport.h"

#include <cstdio>

#include "core/reportLabels.h"

void showTvLabel(T_FnPARAM *fn) {
  SetWindowText(fn->Widget->hRepTv, tvCountLabel(*fn->Report).c_str());
}

void showRadioLabel(T_FnPARAM *fn) {
  SetWindowText(fn->Widget->hRepRadio, radioCountLabel(*fn->Report).c_str());
}

void showCountLabel(HWND label, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  SetWindowText(label, text);
}
