#include <cstdio>

#include "writers/ali/aliFavourites.h"

namespace {
constexpr size_t NAME_KEPT = 17;
}

void putFavNameSlots(AliOut &out, const std::vector<std::string> &favNames, int width) {
  for (int g = 1; g <= FAV_GROUPS; g++) {
    if (size_t(g) <= favNames.size()) {
      const std::string &name = favNames[g - 1];
      out.text(std::string_view(name).substr(0, NAME_KEPT), width, 0x00);
    } else {
      char unnamed[16];
      snprintf(unnamed, sizeof unnamed, "Fav Group %02d", g);
      out.chars(unnamed);
      out.fill(width - 12, 0x00);
    }
  }
}
