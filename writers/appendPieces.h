// A text line put together piece by piece: each text as it stands, each number in decimal, or
// as Hex or ZeroPadded says. For the lines written once per channel or track, where parsing a
// printf format for every line would cost more than the rest of the file. The pieces gather in a
// scratch line that goes into the image whole.
#pragma once
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "writers/byteImage.h"

// A number in hexadecimal with at least `width` digits, zeros in front: what "%0<width>x" prints,
// "%0<width>X" with upper set.
struct Hex {
  uint64_t value;
  int width = 0;
  bool upper = false;
};

// A number in decimal at least `width` characters wide, zeros between a minus sign and the
// digits: what "%0<width>d" prints.
struct ZeroPadded {
  int64_t value;
  int width;
};

// The text of a char field up to its first zero byte, at most `max` characters: what "%.<max>s"
// prints.
template <size_t N>
std::string_view leading(const char (&field)[N], size_t max) {
  return {field, strnlen(field, max < N ? max : N)};
}

class PieceLine {
public:
  explicit PieceLine(ByteImage &out) : out_(out) {}
  PieceLine(const PieceLine &) = delete;
  PieceLine &operator=(const PieceLine &) = delete;
  ~PieceLine() { out_.add({line_, used_}); }

  [[gnu::always_inline]] void put(std::string_view text) {
    if (used_ + text.size() > sizeof line_) {
      flush();
      if (text.size() > sizeof line_) return out_.add(text);
    }
    memcpy(line_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) void put(T number) {
    char digits[24];
    put({digits, size_t(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)});
  }
  void put(Hex h) {
    static constexpr char LOWER[] = "0123456789abcdef", UPPER[] = "0123456789ABCDEF";
    const char *digit = h.upper ? UPPER : LOWER;
    size_t n = 1;
    while (n < 16 && h.value >> 4 * n) n++;
    zeros(h.width, n);
    if (used_ + n > sizeof line_) flush();
    for (size_t i = n; i-- > 0; h.value >>= 4) line_[used_ + i] = digit[h.value & 15];
    used_ += n;
  }
  void put(ZeroPadded d) {
    char digits[24];
    const uint64_t magnitude = d.value < 0 ? 0 - uint64_t(d.value) : uint64_t(d.value);
    const size_t n = size_t(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    if (d.value < 0) put("-");
    zeros(d.width - (d.value < 0), n);
    put({digits, n});
  }
  // Inlined where the pieces are written, so the length of a literal piece is known there.
  template <class... P>
  [[gnu::always_inline]] void add(const P &...pieces) {
    (put(pieces), ...);
  }

private:
  void flush() {
    out_.add({line_, used_});
    used_ = 0;
  }
  void zeros(int width, size_t digits) {
    for (size_t k = digits; k < size_t(std::max(width, 0)); k++) {
      if (used_ == sizeof line_) flush();
      line_[used_++] = '0';
    }
  }

  ByteImage &out_;
  char line_[1024];
  size_t used_ = 0;
};

template <class... P>
[[gnu::always_inline]] inline void appendPieces(ByteImage &out, const P &...pieces) {
  PieceLine(out).add(pieces...);
}
