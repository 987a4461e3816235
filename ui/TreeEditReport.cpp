#include "ui/TreeEditReport.h"

#include <cstdio>

void showTvLabel(T_FnPARAM *fn) {
  const T_Report &r = *fn->Report;
  char text[128];
  std::snprintf(text, sizeof text, "%d (Fake=%d, Fta=%d, Cod=%d) (HD=%d)(3D=%d)", r.tv + r.tvFake, r.tvFake, r.tvFta,
                r.tvCod, r.tvHd, r.tv3d);
  SetWindowText(fn->Widget->hRepTv, text);
}

void showRadioLabel(T_FnPARAM *fn) {
  const T_Report &r = *fn->Report;
  char text[64];
  std::snprintf(text, sizeof text, "%d (Fta=%d, Cod=%d)", r.radio, r.radioFta, r.radioCod);
  SetWindowText(fn->Widget->hRepRadio, text);
}

void showCountLabel(HWND label, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  SetWindowText(label, text);
}
