// The record index in a channel node's text, and the favourite positions.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "ui/ListPreviewIndex.h"
#include "ui/TreeEdit.h"

namespace {
constexpr size_t INDEX_DIGITS = 4;
constexpr size_t INDEX_TAIL = INDEX_DIGITS + 1;  // the digits and the closing bracket
}  // namespace

unsigned getChStructIndexFromString(const char *text) {
  size_t len = std::strlen(text);
  if (len < INDEX_TAIL) return 0;
  unsigned idx = 0;
  // Starts four characters before the closing bracket and stops there or at the first non-hex
  // character: "Name [00A3]" gives 0xA3, "Name [0Z12]" gives 0.
  for (const char *p = text + len - INDEX_TAIL; p < text + len - 1 && std::isxdigit((unsigned char)*p); p++)
    idx = idx * 16 + (unsigned)(std::isdigit((unsigned char)*p) ? *p - '0' : std::toupper((unsigned char)*p) - 'A' + 10);
  return idx;
}

void setChStructIndexIntoString(char *text, unsigned idx) {
  size_t len = std::strlen(text);
  if (len < INDEX_TAIL) return;
  char digits[INDEX_DIGITS + 1];
  // Only the low 16 bits are written, so 0x1234A becomes "234A"; memcpy leaves the text's bracket
  // and terminator in place.
  std::snprintf(digits, sizeof digits, "%04X", idx & 0xFFFF);
  std::memcpy(text + len - INDEX_TAIL, digits, INDEX_DIGITS);
}

void renumChPositioninFavCH(T_FnPARAM *fn) {
  ChKeyIndex channels(*fn->chDB);
  T_dbChFav &fav = *fn->chFavDB;
  for (int k = 1; k <= fav.count; k++) {
    T_dbChFavItem &e = fav.item[k];
    // A nonzero result is a 1-based record number, stored zero-based; 0 leaves the entry as it
    // was.
    if (int j = channels.find(e.satKey, e.stpId, e.grpId, e.sid)) e.chIdx = j - 1;
  }
}
