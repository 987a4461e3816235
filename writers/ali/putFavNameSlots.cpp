/*
 * Writes the 32 favourite name slots, each width bytes and zero-ended. A group without a given
 * name gets a numbered default.
 */
#include <cstdio>

#include "writers/ali/aliFavourites.h"

namespace {
constexpr size_t NAME_KEPT = 17;
}

void putFavNameSlots(ByteImage &out, const std::vector<std::string> &favNames, int width) {
  for (int g = 1; g <= FAV_GROUPS; g++) {
    char unnamed[16];
    snprintf(unnamed, sizeof unnamed, "Fav Group %02d", g);
    // Only the first 17 characters of a name are kept.
    const std::string_view name =
        size_t(g) <= favNames.size() ? std::string_view(favNames[g - 1]).substr(0, NAME_KEPT) : unnamed;
    out.text(width, name, TEXT_ZERO_ENDED);
  }
}
