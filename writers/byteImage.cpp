#include "writers/byteImage.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

ByteImage::ByteImage(ByteImage &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      len_(std::exchange(other.len_, 0)),
      cap_(std::exchange(other.cap_, 0)),
      failed_(std::exchange(other.failed_, false)) {}

ByteImage &ByteImage::operator=(ByteImage &&other) noexcept {
  if (this != &other) {
    free(data_);
    data_ = std::exchange(other.data_, nullptr);
    len_ = std::exchange(other.len_, 0);
    cap_ = std::exchange(other.cap_, 0);
    failed_ = std::exchange(other.failed_, false);
  }
  return *this;
}

ByteImage::~ByteImage() { free(data_); }

bool ByteImage::grow(size_t n) {
  if (failed_) return false;
  if (n < cap_ && len_ + n + 1 <= cap_) return true;
  if (n > SIZE_MAX / 2 - len_) {
    failed_ = true;
    return false;
  }
  size_t cap = cap_ ? cap_ : 4096;
  while (cap < len_ + n + 1) cap *= 2;
  auto *grown = static_cast<unsigned char *>(realloc(data_, cap));
  if (!grown) {
    failed_ = true;
    return false;
  }
  data_ = grown;
  cap_ = cap;
  return true;
}

void ByteImage::add(const char *text, size_t n) {
  if (!grow(n)) return;
  memcpy(data_ + len_, text, n);
  len_ += n;
  data_[len_] = 0;
}

void ByteImage::add(const char *text) { add(text, strlen(text)); }

void ByteImage::print(const char *fmt, ...) {
  va_list ap, again;
  va_start(ap, fmt);
  va_copy(again, ap);
  int n = vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  if (n > 0 && grow(size_t(n))) {
    vsnprintf(reinterpret_cast<char *>(data_) + len_, size_t(n) + 1, fmt, again);
    len_ += size_t(n);
  }
  va_end(again);
}

void ByteImage::put(uint32_t v, int width, bool bigEndian) {
  if (!grow(size_t(width))) return;
  len_ += size_t(width);
  data_[len_] = 0;
  patch(len_ - size_t(width), v, width, bigEndian);
}

void ByteImage::patch(size_t at, uint32_t v, int width, bool bigEndian) {
  if (failed_ || at + size_t(width) > len_) return;
  for (int i = 0; i < width; i++) data_[at + size_t(bigEndian ? width - 1 - i : i)] = static_cast<unsigned char>(v >> (8 * i));
}

void ByteImage::u8(uint32_t v) { put(v, 1, false); }
void ByteImage::u16le(uint32_t v) { put(v, 2, false); }
void ByteImage::u16be(uint32_t v) { put(v, 2, true); }
void ByteImage::u24le(uint32_t v) { put(v, 3, false); }
void ByteImage::u24be(uint32_t v) { put(v, 3, true); }
void ByteImage::u32le(uint32_t v) { put(v, 4, false); }
void ByteImage::u32be(uint32_t v) { put(v, 4, true); }

void ByteImage::text(const char *s, size_t width, unsigned char pad) {
  const size_t n = strnlen(s, width);
  const size_t at = len_;
  fill(pad, width);
  if (!failed_) memcpy(data_ + at, s, n);
}

void ByteImage::fill(unsigned char byte, size_t n) {
  if (!grow(n)) return;
  memset(data_ + len_, byte, n);
  len_ += n;
  data_[len_] = 0;
}

size_t ByteImage::reserve(size_t n) {
  const size_t at = len_;
  fill(0, n);
  return at;
}

void ByteImage::patchU8(size_t at, uint32_t v) { patch(at, v, 1, false); }
void ByteImage::patchU16le(size_t at, uint32_t v) { patch(at, v, 2, false); }
void ByteImage::patchU16be(size_t at, uint32_t v) { patch(at, v, 2, true); }
void ByteImage::patchU32le(size_t at, uint32_t v) { patch(at, v, 4, false); }
void ByteImage::patchU32be(size_t at, uint32_t v) { patch(at, v, 4, true); }

void ByteImage::clear() {
  len_ = 0;
  if (data_) data_[0] = 0;
}
