// Byte building for the ALi image: an appending buffer with the few number forms the image
// uses (the chunk headers and table leads are big-endian, the records little-endian), and a
// reader of the backup that refuses every position past the bytes it holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

class AliOut {
public:
  explicit AliOut(size_t reserve = 0) { b_.reserve(reserve); }

  void u8(unsigned v) { b_.push_back(uint8_t(v)); }
  void le16(unsigned v) { u8(v), u8(v >> 8); }
  void le24(unsigned v) { le16(v), u8(v >> 16); }
  void le32(uint32_t v) { le16(v), le16(v >> 16); }
  void be16(unsigned v) { u8(v >> 8), u8(v); }
  void be24(unsigned v) { u8(v >> 16), be16(v); }
  void be32(uint32_t v) { be16(v >> 16), be16(v); }
  void fill(size_t n, uint8_t v) { b_.insert(b_.end(), n, v); }
  void bytes(const uint8_t *p, size_t n) { b_.insert(b_.end(), p, p + n); }
  void bytes(const Bytes &v) { bytes(v.data(), v.size()); }
  void chars(std::string_view t) { bytes(reinterpret_cast<const uint8_t *>(t.data()), t.size()); }
  // A text field of width bytes: the text, one 00, then pad up to the width.
  void text(std::string_view t, size_t width, uint8_t pad) {
    chars(t);
    u8(0);
    fill(width - t.size() - 1, pad);
  }

  size_t size() const { return b_.size(); }
  Bytes &data() { return b_; }

private:
  Bytes b_;
};

// The backup as read. Every read names its position and tells whether the bytes are there.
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
