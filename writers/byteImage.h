// The bytes of one output file, built whole before the file is written. The image grows with its
// content, so no list can run past its end; a failed allocation is remembered (failed()) and the
// runner reports it as memAllocErr before anything is written.
//
// Text formats append text (add, print). Binary formats append numbers of a fixed width in either
// byte order, fixed-width text fields and fills, reserve a field whose value is known only later
// and patch it, or lay a whole record out from a table of fields (writers/recordLayout.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class ByteImage {
public:
  ByteImage() = default;
  ByteImage(ByteImage &&other) noexcept;
  ByteImage &operator=(ByteImage &&other) noexcept;
  ByteImage(const ByteImage &) = delete;
  ByteImage &operator=(const ByteImage &) = delete;
  ~ByteImage();

  // Text, as it stands (no line end is added).
  void add(const char *text);
  void add(const char *text, size_t n);
  void print(const char *fmt, ...) __attribute__((format(printf, 2, 3)));

  // Numbers: le least significant byte first, be most significant first; the value is cut to the
  // width.
  void u8(uint32_t v);
  void u16le(uint32_t v);
  void u16be(uint32_t v);
  void u24le(uint32_t v);
  void u24be(uint32_t v);
  void u32le(uint32_t v);
  void u32be(uint32_t v);
  // A text field of width bytes: the text's bytes, cut to width when longer, then pad up to width
  // (a text of exactly width bytes has no terminator).
  void text(const char *s, size_t width, unsigned char pad = 0);
  void fill(unsigned char byte, size_t n);

  // A field written later: n zero bytes now, their offset returned for the patch.
  size_t reserve(size_t n);
  void patchU8(size_t at, uint32_t v);
  void patchU16le(size_t at, uint32_t v);
  void patchU16be(size_t at, uint32_t v);
  void patchU32le(size_t at, uint32_t v);
  void patchU32be(size_t at, uint32_t v);

  std::span<const unsigned char> bytes() const { return {data_, len_}; }
  std::string_view str() const { return {reinterpret_cast<const char *>(data_), len_}; }
  size_t size() const { return len_; }
  bool failed() const { return failed_; }
  void clear();

private:
  // Room for n more bytes (and a terminating zero, so text stays a C string); false once failed.
  bool grow(size_t n);
  void put(uint32_t v, int width, bool bigEndian);
  void patch(size_t at, uint32_t v, int width, bool bigEndian);
  unsigned char *data_ = nullptr;
  size_t len_ = 0, cap_ = 0;
  bool failed_ = false;
};
