// The backup as read: every read names its position and tells whether the bytes are there, so no
// link or length of a damaged image leads a read outside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct ImageView {
  const uint8_t *p;
  size_t n;

  bool has(size_t at, size_t len) const { return at <= n && len <= n - at; }
  bool be24(size_t at, uint32_t &v) const {
    if (!has(at, 3)) return false;
    v = uint32_t(p[at]) << 16 | uint32_t(p[at + 1]) << 8 | p[at + 2];
    return true;
  }
  bool matches(size_t at, const uint8_t *pattern, size_t len) const {
    return has(at, len) && std::memcmp(p + at, pattern, len) == 0;
  }
};
