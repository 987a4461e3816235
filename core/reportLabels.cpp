/*
 * Formats report counters into fixed char buffers with snprintf and returns them as strings; a
 * longer text is cut at the buffer's end.
 */
#include "core/reportLabels.h"

#include <cstdio>

std::string tvCountLabel(const T_Report &r) {
  char text[128];
  std::snprintf(text, sizeof text, "%d (Fake=%d, Fta=%d, Cod=%d) (HD=%d)(3D=%d)", r.tv + r.tvFake, r.tvFake, r.tvFta,
                r.tvCod, r.tvHd, r.tv3d);
  return text;
}

std::string radioCountLabel(const T_Report &r) {
  char text[64];
  std::snprintf(text, sizeof text, "%d (Fta=%d, Cod=%d)", r.radio, r.radioFta, r.radioCod);
  return text;
}
