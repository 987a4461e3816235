// A word of bit fields, composed field by field and then put into a ByteImage as a number of
// the layout's width. Bit 0 is the least significant: the field "bits 18-17" of a layout is
// {17, 2}.
//
// A value that does not fit its field (negative, or wider than the field, or a field beyond
// bit 63) is refused, never masked: the field keeps its bits and the word is marked, and the
// image that receives it fails. Where a layout wants only some bits of a value ("the low 8
// bits"), the writer masks them itself. The word's value is read only by the image, so a refused
// word cannot reach a file by another road.
#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>

// A number a field takes: an integer, a bool or an enum value.
template <class T>
concept FieldInt = std::integral<T> || std::is_enum_v<T>;

template <FieldInt T>
constexpr auto asInteger(T v) {
  if constexpr (std::is_enum_v<T>) return std::underlying_type_t<T>(v);
  else return v;
}

struct BitField {
  const char *name;
  unsigned pos;
  unsigned width;
};

class BitWord {
public:
  BitWord() = default;
  explicit BitWord(uint64_t start) : bits_(start) {}  // a template of fixed bits

  // Replaces the field's bits with value.
  template <FieldInt T>
  BitWord &set(unsigned pos, unsigned width, T value) {
    const auto v = asInteger(value);
    bool negative = false;
    if constexpr (std::is_signed_v<decltype(v)>) negative = v < 0;
    const bool inWord = width >= 1 && width <= 64 && pos <= 64 - width;
    const uint64_t mask = width >= 64 ? ~uint64_t(0) : (uint64_t(1) << width) - 1;
    if (!inWord || negative || (uint64_t(v) & ~mask) != 0) {
      fits_ = false;
      return *this;
    }
    bits_ = (bits_ & ~(mask << pos)) | uint64_t(v) << pos;
    return *this;
  }
  template <FieldInt T>
  BitWord &set(const BitField &field, T value) { return set(field.pos, field.width, value); }

  bool fits() const { return fits_; }

private:
  friend class ByteImage;
  uint64_t bits_ = 0;
  bool fits_ = true;
};
