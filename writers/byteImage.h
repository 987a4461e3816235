// The bytes of one output file, built whole in memory before anything is written: a fixed image
// (every byte there from the start, pre-filled with one byte) or a growing one. Numbers, text
// fields, fills and reserved fields go in at the write position or at an offset; text formats
// append their lines with add() and print().
//
// Nothing is ever written outside the image. The first write that would go past its end, a
// value too wide for its field, a fill that would run backwards, a reserved field read or left
// unpatched, or a buffer that cannot grow makes the image failed: every later call is then
// ignored, and finish() refuses to hand out the bytes, so a failed image never reaches a file.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "writers/bitWord.h"

// An unsigned number of 1 to 8 bytes, least (LE) or most (BE) significant byte first.
enum IntKind : uint8_t { U8, U16LE, U16BE, U24LE, U24BE, U32LE, U32BE, U64LE, U64BE };

constexpr unsigned kindBytes(IntKind k) {
  constexpr unsigned BYTES[] = {1, 2, 2, 3, 3, 4, 4, 8, 8};
  return BYTES[k];
}
constexpr bool bigEndian(IntKind k) { return k == U16BE || k == U24BE || k == U32BE || k == U64BE; }

// A text field of a fixed width w, its bytes copied unchanged:
//   TEXT_ZERO        the first w characters, zero bytes behind a shorter text;
//   TEXT_ZERO_ENDED  the first w - 1 characters, then zero bytes: the field always ends with one;
//   TEXT_ENDED_FF    the first w - 1 characters, one zero byte, then 0xFF to the end.
enum TextKind : uint8_t { TEXT_ZERO, TEXT_ZERO_ENDED, TEXT_ENDED_FF };

// A text to place. A char array (a name field of a list table) is read up to its first zero
// byte or its end, never past it.
class FieldText {
public:
  template <class S>
    requires(!std::is_array_v<S> && std::convertible_to<const S &, std::string_view>)
  FieldText(const S &s) : view_(s) {}
  template <size_t N>
  FieldText(const char (&chars)[N]) : view_(chars, strnlen(chars, N)) {}
  std::string_view view() const { return view_; }

private:
  std::string_view view_;
};

enum class ImageFault : uint8_t {
  NONE,
  PAST_END,    // a write, seek or read beyond the end of the image
  TOO_WIDE,    // a value that does not fit its field (negative values: its two's complement)
  BACKWARDS,   // a fill to an offset behind the write position: what came before overran it
  OPEN_FIELD,  // a reserved field read by view() or left unpatched at finish()
  NO_MEMORY,   // the buffer could not be taken or grow
};

// A field reserved for a count, length or checksum known only later; see ByteImage::patch.
struct Reserved {
  size_t at;
  IntKind kind;
  size_t end() const { return at + kindBytes(kind); }
};

class ByteImage {
public:
  ByteImage() = default;  // growing, empty
  static ByteImage fixed(size_t size, uint8_t fill);
  // A fixed image that starts as a copy of bytes (a backup rebuilt in place): copied once, never
  // pre-filled.
  static ByteImage fixedCopy(std::span<const uint8_t> bytes);
  ByteImage(ByteImage &&other) noexcept;
  ByteImage &operator=(ByteImage &&other) noexcept;
  ByteImage(const ByteImage &) = delete;
  ByteImage &operator=(const ByteImage &) = delete;
  ~ByteImage();

  // A number of the given kind: an integer, bool, enum value or BitWord. A negative integer is
  // written as its two's complement and must fit the field as a signed number; a value that
  // does not fit is refused.
  template <class T>
  [[gnu::always_inline]] void put(IntKind kind, const T &value) { putValue(pos_, true, kind, valueOf(value)); }
  template <class T>
  [[gnu::always_inline]] void putAt(size_t at, IntKind kind, const T &value) {
    putValue(at, false, kind, valueOf(value));
  }

  void text(size_t width, FieldText text, TextKind kind = TEXT_ZERO) {
    putText(pos_, true, width, text, kind);
  }
  void textAt(size_t at, size_t width, FieldText text, TextKind kind = TEXT_ZERO) {
    putText(at, false, width, text, kind);
  }
  // A length byte n, then the first n characters, n at most max (255 at most).
  void lengthText(size_t max, FieldText text);

  // Text as it stands, at the write position (no line end is added; a "%" of text means nothing).
  void add(std::string_view text);
  void print(const char *fmt, ...) __attribute__((format(printf, 2, 3)));

  void raw(std::span<const uint8_t> bytes);  // may be a view() of this image
  void fill(size_t count, uint8_t byte);
  void fillTo(size_t offset, uint8_t byte);  // from the write position up to offset
  void seek(size_t offset);                  // within the bytes already there

  // Zero bytes of the kind at the write position, to be patched before the bytes are viewed or
  // the image is finished.
  Reserved reserve(IntKind kind);
  template <class T>
  void patch(const Reserved &field, const T &value) {
    putValue(field.at, false, field.kind, valueOf(value));
    close(field);
  }

  // Bytes from..to for a checksum or CRC; empty when the image failed, or (failing it) when the
  // range leaves the image or holds a reserved field not yet patched. Valid until the next write.
  std::span<const uint8_t> view(size_t from, size_t to);

  // The finished image. False, with the bytes left empty, when the image failed or (failing it)
  // a reserved field was never patched. The bytes stay valid until the next write.
  [[nodiscard]] bool finish(std::span<const uint8_t> &bytes);

  // The bytes so far as text, for text formats and tests; empty when the image failed.
  std::string_view str() const {
    return failed() ? std::string_view() : std::string_view(reinterpret_cast<const char *>(buf_), len_);
  }

  size_t size() const { return len_; }  // a fixed image: its whole size
  size_t pos() const { return pos_; }
  bool failed() const { return fault_ != ImageFault::NONE; }
  ImageFault fault() const { return fault_; }
  size_t faultAt() const { return faultAt_; }  // the offset the first fault was met at

private:
  struct Value {
    uint64_t bits;  // two's complement of a negative value
    bool negative;
    bool valid;
  };
  template <FieldInt T>
  static Value valueOf(T value) {
    const auto v = asInteger(value);
    if constexpr (std::is_signed_v<decltype(v)>) return {uint64_t(int64_t(v)), v < 0, true};
    else return {uint64_t(v), false, true};
  }
  static Value valueOf(const BitWord &w) { return {w.bits_, false, w.fits_}; }

  static ByteImage unfilled(size_t size);
  static bool fitsBytes(uint64_t bits, bool negative, unsigned n) {
    if (n >= 8) return true;
    const unsigned width = 8 * n;
    if (negative) return int64_t(bits) >= -(int64_t(1) << (width - 1));
    return bits >> width == 0;
  }
  // A record's many numbers go through here: the common case (a number that fits, within the
  // bytes already there or at the end of a growing image with room behind it) is inlined where
  // the kind is known, so it folds to a few stores.
  [[gnu::always_inline]] void putValue(size_t at, bool advance, IntKind kind, Value v) {
    const unsigned n = kindBytes(kind);
    const bool within = at <= len_ && n <= len_ - at;
    const bool appends = advance && !fixed_ && at == len_ && n <= cap_ - len_;
    if (fault_ != ImageFault::NONE || !v.valid || !fitsBytes(v.bits, v.negative, n) || !(within || appends))
      return putValueSlowly(at, advance, kind, v);
    uint8_t *p = buf_ + at;
    if (bigEndian(kind))
      for (unsigned i = 0; i < n; ++i) p[n - 1 - i] = uint8_t(v.bits >> 8 * i);
    else
      for (unsigned i = 0; i < n; ++i) p[i] = uint8_t(v.bits >> 8 * i);
    if (appends) len_ = at + n;
    if (advance) pos_ = at + n;
  }
  void putValueSlowly(size_t at, bool advance, IntKind kind, Value v);
  void putText(size_t at, bool advance, size_t width, FieldText text, TextKind kind);
  uint8_t *room(size_t at, size_t n, bool advance);
  bool grow(size_t need);
  void fail(ImageFault fault, size_t at);
  void close(const Reserved &field);

  uint8_t *buf_ = nullptr;
  size_t len_ = 0, cap_ = 0, pos_ = 0;
  bool fixed_ = false;
  ImageFault fault_ = ImageFault::NONE;
  size_t faultAt_ = 0;
  std::vector<Reserved> open_;
};
