// A channel named by its ids and its sid text, as the binary lists find the channel of a
// favourite entry: one key per (satKey, stpId, a third id, sid text) for a writer's KeyIndex.
#pragma once
#include <cstdint>
#include <cstring>

#include "writers/keyIndex.h"

// The key, or false when the sid text is longer than a channel's four characters: such a text
// names no channel. A text array is read up to its first zero byte or its end.
template <size_t N>
bool channelKey(int satKey, int stpId, int third, const char (&sid)[N], IndexKey &key) {
  const size_t n = strnlen(sid, N);
  if (n > 4) return false;
  uint32_t text = 0;  // the characters, first in the high byte; none of them is zero
  for (size_t k = 0; k < 4; k++) text = text << 8 | (k < n ? uint8_t(sid[k]) : 0u);
  key = {uint64_t(uint32_t(satKey)) << 32 | uint32_t(stpId), uint64_t(uint32_t(third)) << 32 | text};
  return true;
}
