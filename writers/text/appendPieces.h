// A text line put together piece by piece: each text as it stands, each number in decimal. For
// the lines written once per channel or track, where parsing a printf format for every line
// would cost more than the rest of the file. The pieces gather in a scratch line that goes into
// the image whole.
#pragma once
#include <charconv>
#include <concepts>
#include <cstring>
#include <string_view>

#include "writers/byteImage.h"

class PieceLine {
public:
  explicit PieceLine(ByteImage &out) : out_(out) {}
  PieceLine(const PieceLine &) = delete;
  PieceLine &operator=(const PieceLine &) = delete;
  ~PieceLine() { out_.add({line_, used_}); }

  void put(std::string_view text) {
    if (used_ + text.size() > sizeof line_) {
      out_.add({line_, used_});
      used_ = 0;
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
  template <class... P>
  void add(const P &...pieces) {
    (put(pieces), ...);
  }

private:
  ByteImage &out_;
  char line_[1024];
  size_t used_ = 0;
};

template <class... P>
void appendPieces(ByteImage &out, const P &...pieces) {
  PieceLine(out).add(pieces...);
}
