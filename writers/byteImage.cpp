/*
 * Implements ByteImage as an owned malloc buffer with a length, capacity, write position, fixed
 * flag, first fault and the list of open reserved fields. Every write gets its bytes from room(),
 * which checks bounds and grows a growing image. Each call returns early once the image has
 * failed, so the first fault and its offset are kept. reserve adds a field to the open list and
 * patch removes it, and view() and finish() fail while an open field is still in their way.
 */
#include "writers/byteImage.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The first growth takes at least this much, then capacity doubles. A need of 5000 bytes gives
// 8192.
constexpr size_t FIRST_CAPACITY = 4096;

}  // namespace

// The bytes of a fixed image, not yet written: a failed image when they cannot be had.
ByteImage ByteImage::unfilled(size_t size) {
  ByteImage b;
  b.fixed_ = true;
  // Asks for at least one byte, because malloc(0) may return null and a zero-size image would then
  // look like a memory failure.
  b.buf_ = static_cast<uint8_t *>(malloc(size ? size : 1));
  if (!b.buf_) {
    b.fail(ImageFault::NO_MEMORY, 0);
    return b;
  }
  b.len_ = b.cap_ = size;
  return b;
}

ByteImage ByteImage::fixed(size_t size, uint8_t fill) {
  ByteImage b = unfilled(size);
  if (!b.failed()) memset(b.buf_, fill, size);
  return b;
}

ByteImage ByteImage::fixedCopy(std::span<const uint8_t> bytes) {
  ByteImage b = unfilled(bytes.size());
  // An empty span is skipped, since its data pointer may be null.
  if (!b.failed() && !bytes.empty()) memcpy(b.buf_, bytes.data(), bytes.size());
  return b;
}

// The source keeps a null buffer, so its destructor's free does nothing.
ByteImage::ByteImage(ByteImage &&other) noexcept
    : buf_(std::exchange(other.buf_, nullptr)), len_(std::exchange(other.len_, 0)),
      cap_(std::exchange(other.cap_, 0)), pos_(std::exchange(other.pos_, 0)),
      fixed_(other.fixed_), fault_(other.fault_), faultAt_(other.faultAt_),
      open_(std::move(other.open_)) {}

ByteImage &ByteImage::operator=(ByteImage &&other) noexcept {
  // The self-check keeps the image from freeing the very buffer it is about to take.
  if (this != &other) {
    free(buf_);
    buf_ = std::exchange(other.buf_, nullptr);
    len_ = std::exchange(other.len_, 0);
    cap_ = std::exchange(other.cap_, 0);
    pos_ = std::exchange(other.pos_, 0);
    fixed_ = other.fixed_;
    fault_ = other.fault_;
    faultAt_ = other.faultAt_;
    open_ = std::move(other.open_);
  }
  return *this;
}

ByteImage::~ByteImage() { free(buf_); }

void ByteImage::fail(ImageFault fault, size_t at) {
  // Only the first fault is recorded, so faultAt always points at where things first went wrong.
  if (failed()) return;
  fault_ = fault;
  faultAt_ = at;
}

bool ByteImage::grow(size_t need) {
  if (need <= cap_) return true;
  size_t cap = std::max(cap_, FIRST_CAPACITY);
  while (cap < need) cap = cap > SIZE_MAX / 2 ? need : cap * 2;
  uint8_t *grown = static_cast<uint8_t *>(realloc(buf_, cap));
  if (!grown) {
    fail(ImageFault::NO_MEMORY, len_);
    return false;
  }
  buf_ = grown;
  cap_ = cap;
  return true;
}

// Every write asks here first for its n bytes, whole or not at all. A write at an offset only
// overwrites bytes already there; a write at the write position extends a growing image.
uint8_t *ByteImage::room(size_t at, size_t n, bool advance) {
  if (failed()) return nullptr;
  const bool extends = advance && !fixed_;
  // A write that starts past the end, or that runs past it on a fixed image or at an offset, fails
  // the image rather than growing it.
  if (at > len_ || (n > len_ - at && !extends)) {
    fail(ImageFault::PAST_END, at);
    return nullptr;
  }
  if (n > len_ - at) {
    // Guards against at + n wrapping around size_t.
    if (n > SIZE_MAX - at) {
      fail(ImageFault::NO_MEMORY, at);
      return nullptr;
    }
    if (!grow(at + n)) return nullptr;
    len_ = at + n;
  }
  if (advance) pos_ = at + n;
  return buf_ + at;
}

// Handles every case the inlined putValue does not, including growing the buffer and recording
// faults. Byte i of the value goes to p[i] or p[n-1-i], so U16BE 0x1234 is written as 12 34.
void ByteImage::putValueSlowly(size_t at, bool advance, IntKind kind, Value v) {
  if (failed()) return;
  const unsigned n = kindBytes(kind);
  if (!v.valid || !fitsBytes(v.bits, v.negative, n)) {
    fail(ImageFault::TOO_WIDE, at);
    return;
  }
  uint8_t *p = room(at, n, advance);
  if (!p) return;
  for (unsigned i = 0; i < n; ++i) p[bigEndian(kind) ? n - 1 - i : i] = uint8_t(v.bits >> 8 * i);
}

void ByteImage::putText(size_t at, bool advance, size_t width, FieldText text, TextKind kind) {
  if (failed()) return;
  // Only TEXT_ZERO may have width 0, where nothing is written; for the other kinds, width - 1
  // would wrap around.
  if (kind != TEXT_ZERO && width == 0) {
    fail(ImageFault::TOO_WIDE, at);
    return;
  }
  uint8_t *p = room(at, width, advance);
  if (!p) return;
  const size_t n = std::min(text.view().size(), kind == TEXT_ZERO ? width : width - 1);
  // An empty text may have no characters at all: copy_n takes a null source with nothing to copy.
  std::copy_n(text.view().data(), n, p);
  memset(p + n, 0, width - n);
  // Keeps the zero at p + n and overwrites the rest, so "ab" in width 5 becomes 'a' 'b' 0 FF FF.
  if (kind == TEXT_ENDED_FF) memset(p + n + 1, 0xFF, width - n - 1);
}

void ByteImage::lengthText(size_t max, FieldText text) {
  // The length goes into a single byte, so max cannot exceed 255.
  if (max > 255) {
    fail(ImageFault::TOO_WIDE, pos_);
    return;
  }
  const size_t n = std::min(text.view().size(), max);
  uint8_t *p = room(pos_, n + 1, true);
  if (!p) return;
  p[0] = uint8_t(n);
  std::copy_n(text.view().data(), n, p + 1);
}

void ByteImage::add(std::string_view text) {
  raw({reinterpret_cast<const uint8_t *>(text.data()), text.size()});
}

void ByteImage::print(const char *fmt, ...) {
  // Most lines fit the scratch; a longer one is printed again into its room in the image.
  char scratch[512];
  va_list ap, again;
  va_start(ap, fmt);
  va_copy(again, ap);
  // vsnprintf returns the full length without the terminator, so a line of exactly 512 characters
  // takes the second path. The va_copy is needed because the first call uses up ap. Errors and
  // empty output add nothing.
  const int n = vsnprintf(scratch, sizeof scratch, fmt, ap);
  va_end(ap);
  if (n > 0 && size_t(n) < sizeof scratch) {
    add({scratch, size_t(n)});
  } else if (n > 0) {
    std::vector<char> line(size_t(n) + 1);
    vsnprintf(line.data(), line.size(), fmt, again);
    add({line.data(), size_t(n)});
  }
  va_end(again);
}

void ByteImage::raw(std::span<const uint8_t> bytes) {
  // A view of this image must follow its buffer when room() moves it.
  const auto first = reinterpret_cast<uintptr_t>(bytes.data());
  const auto base = reinterpret_cast<uintptr_t>(buf_);
  // The source's offset is taken before room() can realloc the buffer and is read again from the
  // new buffer afterwards. memmove is used because the source and destination may overlap.
  const bool own = buf_ && first >= base && first < base + cap_;
  const size_t from = own ? first - base : 0;
  uint8_t *p = room(pos_, bytes.size(), true);
  if (!p || bytes.empty()) return;
  memmove(p, own ? buf_ + from : bytes.data(), bytes.size());
}

void ByteImage::fill(size_t count, uint8_t byte) {
  uint8_t *p = room(pos_, count, true);
  if (p) memset(p, byte, count);
}

void ByteImage::fillTo(size_t offset, uint8_t byte) {
  if (failed()) return;
  // A position already past the offset means the previous section overran its space.
  if (offset < pos_) {
    fail(ImageFault::BACKWARDS, pos_);
    return;
  }
  fill(offset - pos_, byte);
}

void ByteImage::seek(size_t offset) {
  if (failed()) return;
  if (offset > len_) {
    fail(ImageFault::PAST_END, offset);
    return;
  }
  pos_ = offset;
}

Reserved ByteImage::reserve(IntKind kind) {
  const Reserved field{pos_, kind};
  putValue(pos_, true, kind, {0, false, true});
  // The field is only registered when its zeros were actually written.
  if (!failed()) open_.push_back(field);
  return field;
}

void ByteImage::close(const Reserved &field) {
  // Removes every open field at that offset.
  std::erase_if(open_, [&](const Reserved &r) { return r.at == field.at; });
}

std::span<const uint8_t> ByteImage::view(size_t from, size_t to) {
  if (failed()) return {};
  if (from > to || to > len_) {
    fail(ImageFault::PAST_END, to);
    return {};
  }
  for (const Reserved &r : open_) {
    // Fails when the range [from, to) overlaps any unpatched field [at, end).
    if (r.at < to && from < r.end()) {
      fail(ImageFault::OPEN_FIELD, r.at);
      return {};
    }
  }
  return {buf_ + from, to - from};
}

bool ByteImage::finish(std::span<const uint8_t> &bytes) {
  // The bytes are cleared first so a refused image hands out nothing. An open field is reported at
  // the offset of the first one.
  bytes = {};
  if (!open_.empty()) fail(ImageFault::OPEN_FIELD, open_.front().at);
  if (failed()) return false;
  bytes = {buf_, len_};
  return true;
}
