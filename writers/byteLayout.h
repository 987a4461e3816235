// The byte-layout kit of the binary writers: a writer includes this header and describes its
// records as tables, so that its file reads like the layout it writes.
//
// ByteImage (byteImage.h), the file's bytes:
//   ByteImage b;                              growing, empty
//   auto b = ByteImage::fixed(4096, 0xFF);    every byte there from the start, pre-filled
//   b.put(U16LE, n);                          a number at the write position, which moves on:
//                                             U8, U16LE/BE, U24LE/BE, U32LE/BE, U64LE/BE
//   b.putAt(12, U32BE, n);                    the same at an offset, over bytes already there
//   b.text(24, ch.chName, TEXT_ZERO_ENDED);   a text field (or textAt(offset, width, ...)):
//                                             TEXT_ZERO: cut to 24, zero bytes behind;
//                                             TEXT_ZERO_ENDED: cut to 23, at least one zero;
//                                             TEXT_ENDED_FF: cut to 23, one zero, 0xFF behind
//   b.lengthText(15, sat.name);               a length byte n, then n characters (n <= 15)
//   b.raw(MAGIC);                             constant bytes: constexpr uint8_t MAGIC[] = {...}
//   b.fill(3520, 0x00);  b.fillTo(SECTION_2, 0xFF);  b.seek(offset);
//   const Reserved count = b.reserve(U16LE);  ... records ...  b.patch(count, written);
//   const auto body = b.view(32, b.size());   bytes for a checksum or CRC from core/:
//   b.patch(crc, crcFast32(body.data(), int32_t(body.size())));
//   std::span<const uint8_t> bytes;  if (!b.finish(bytes)) -> refuse, b.fault() tells why
//
// Nothing is written outside the image. A write past its end, a value that does not fit its
// field, a fill to an offset behind the write position (a section that overran), a reserved
// field that a view() covers or that is never patched, or a buffer that cannot grow fails the
// image: later calls are ignored and finish() hands out no bytes. Values are never masked or
// cut: where a layout keeps only some bits ("the low 8 bits", a sum modulo 256) the writer says
// so itself, e.g. b.put(U8, uint8_t(checksum8(p, n) + 1)). A negative value is written as its
// two's complement and must fit the field as a signed number (put(U32LE, position - 3600)).
// A text from a char array stops at the array's end even without a zero byte.
//
// BitWord (bitWord.h), a word of bit fields (bit 0 the least significant):
//   constexpr BitField POLARITY{"polarity", 0, 2}, FEC{"fec", 4, 4};
//   b.put(U8, BitWord().set(FEC, fec).set(POLARITY, pol));
// BitWord(start) starts from a template of fixed bits; set() replaces a field's bits. A value
// that does not fit its field, or a word wider than the kind it is put as, fails the image.
//
// Layout tables: one Field per run of bytes, in offset order, from offset 0 without gap or
// overlap, so recordSize() can check the table against the layout's size at compile time:
//   {name, offset, width, U16LE}          a number, one value of the record
//   {name, offset, width, U8, 0x80}       a constant number, no value
//   {name, offset, width, TEXT_ZERO}      a text, one value of the record
//   {name, offset, width, FILL, 0x00}     width bytes of one value, no value
// putRecord<TABLE>(b, values...) writes one record at the write position, taking one value per
// number or text field in table order; a wrong count or a text for a number does not compile.
//
//   // The "KV" list of the XY-100: a 24-byte satellite record.
//   constexpr BitField SAT_LNB{"lnb", 0, 4}, SAT_LO{"lo", 4, 14};
//   constexpr Field SAT[] = {
//       {"marker", 0, 1, U8, 0x01},
//       {"position", 1, 2, U16BE},
//       {"zero", 3, 1, FILL, 0x00},
//       {"lnb word", 4, 4, U32LE},
//       {"name", 8, 16, TEXT_ZERO_ENDED},
//   };
//   static_assert(recordSize(SAT) == 24);
//
//   ByteImage b;
//   const Reserved count = b.reserve(U16LE);
//   for (const auto &s : sats)
//     putRecord<SAT>(b, s.position, BitWord().set(SAT_LNB, s.lnb).set(SAT_LO, s.loMHz), s.name);
//   b.patch(count, sats.size());
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>

#include "writers/bitWord.h"
#include "writers/byteImage.h"

enum FillKind : uint8_t { FILL };

struct Field {
  enum Form : uint8_t { NUMBER, CONSTANT, TEXT, BYTES };

  constexpr Field(const char *name, size_t offset, size_t width, IntKind kind)
      : name(name), offset(offset), width(width), form(NUMBER), kind(kind), value(0) {}
  constexpr Field(const char *name, size_t offset, size_t width, IntKind kind, uint64_t constant)
      : name(name), offset(offset), width(width), form(CONSTANT), kind(kind), value(constant) {}
  constexpr Field(const char *name, size_t offset, size_t width, TextKind kind)
      : name(name), offset(offset), width(width), form(TEXT), kind(kind), value(0) {}
  constexpr Field(const char *name, size_t offset, size_t width, FillKind, uint8_t byte)
      : name(name), offset(offset), width(width), form(BYTES), kind(0), value(byte) {}

  constexpr bool takesValue() const { return form == NUMBER || form == TEXT; }

  const char *name;
  size_t offset;
  size_t width;
  Form form;
  uint8_t kind;    // IntKind of a NUMBER or CONSTANT, TextKind of a TEXT
  uint64_t value;  // the CONSTANT, or the byte of BYTES
};

// The record's size; 0 when the table is not one run of fields from offset 0 without gap or
// overlap, a number is not as wide as its kind, or a constant does not fit its field.
template <size_t N>
constexpr size_t recordSize(const Field (&fields)[N]) {
  size_t end = 0;
  for (const Field &f : fields) {
    if (f.offset != end || f.width == 0) return 0;
    const bool number = f.form == Field::NUMBER || f.form == Field::CONSTANT;
    if (number && f.width != kindBytes(IntKind(f.kind))) return 0;
    if (f.form == Field::CONSTANT && f.width < 8 && f.value >> 8 * f.width != 0) return 0;
    end += f.width;
  }
  return end;
}

template <size_t N>
constexpr size_t valueCount(const Field (&fields)[N]) {
  size_t n = 0;
  for (const Field &f : fields) n += f.takesValue();
  return n;
}

namespace layoutDetail {

template <const auto &FIELDS, size_t F>
constexpr size_t valueIndex() {
  size_t n = 0;
  for (size_t k = 0; k < F; ++k) n += FIELDS[k].takesValue();
  return n;
}

template <const auto &FIELDS, size_t F, class Values>
void putField(ByteImage &b, const Values &values) {
  constexpr Field f = FIELDS[F];
  if constexpr (f.form == Field::CONSTANT) {
    b.put(IntKind(f.kind), f.value);
  } else if constexpr (f.form == Field::BYTES) {
    b.fill(f.width, uint8_t(f.value));
  } else {
    const auto &v = std::get<valueIndex<FIELDS, F>()>(values);
    using V = std::remove_cvref_t<decltype(v)>;
    if constexpr (f.form == Field::TEXT) {
      static_assert(std::is_constructible_v<FieldText, const V &>, "a text field takes a text");
      b.text(f.width, v, TextKind(f.kind));
    } else {
      static_assert(FieldInt<V> || std::is_same_v<V, BitWord>,
                    "a number field takes a number or a BitWord");
      b.put(IntKind(f.kind), v);
    }
  }
}

}  // namespace layoutDetail

template <const auto &FIELDS, class... V>
void putRecord(ByteImage &b, const V &...values) {
  static_assert(recordSize(FIELDS) > 0,
                "fields run from offset 0 without gap or overlap, each as wide as its kind");
  static_assert(sizeof...(V) == valueCount(FIELDS),
                "one value per number or text field, in table order");
  const std::tuple<const V &...> tuple(values...);
  [&]<size_t... F>(std::index_sequence<F...>) {
    (layoutDetail::putField<FIELDS, F>(b, tuple), ...);
  }(std::make_index_sequence<std::size(FIELDS)>());
}
