// The byte image: every number size and byte order, text fields, fills, reserved fields, and
// the refusal of every call that would leave the image. These tests run under AddressSanitizer,
// so a byte written outside an image fails them even where the image's answer looks right.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/codes.h"
#include "tests/writers/readField.h"
#include "writers/byteImage.h"

// fixed(SIZE_MAX) must meet a failed allocation, not the sanitizer's report of it.
extern "C" const char *__asan_default_options() { return "allocator_may_return_null=1"; }
// ThreadSanitizer builds get the same allocator option, so the fixed(SIZE_MAX) test sees a failed
// allocation there too.
extern "C" const char *__tsan_default_options() { return "allocator_may_return_null=1"; }

namespace {

using Bytes = std::vector<uint8_t>;

// Concatenates the parts in the order given; an empty list gives an empty vector.
Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Copies the characters one byte each, with no terminating zero.
Bytes textBytes(const std::string &s) { return Bytes(s.begin(), s.end()); }

// One number written by kind; order is the byte order readField uses to decode the bytes back to
// value.
struct NumberCase {
  IntKind kind;
  uint64_t value;
  FieldOrder order;
  Bytes bytes;
};

// Each row pairs a kind and value with the exact bytes expected, so each width is checked in both
// orders where it has two.
const NumberCase NUMBERS[] = {
    {U8, 0xA5, LE, {0xA5}},
    {U16LE, 0x1234, LE, {0x34, 0x12}},
    {U16BE, 0x1234, BE, {0x12, 0x34}},
    {U24LE, 0x123456, LE, {0x56, 0x34, 0x12}},
    {U24BE, 0x123456, BE, {0x12, 0x34, 0x56}},
    {U32LE, 0x12345678, LE, {0x78, 0x56, 0x34, 0x12}},
    {U32BE, 0x12345678, BE, {0x12, 0x34, 0x56, 0x78}},
    {U64LE, 0x0102030405060708, LE, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
    {U64BE, 0x0102030405060708, BE, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    // The largest value of each width.
    {U8, 0xFF, LE, {0xFF}},
    {U16BE, 0xFFFF, BE, {0xFF, 0xFF}},
    {U24LE, 0xFFFFFF, LE, {0xFF, 0xFF, 0xFF}},
    {U32BE, 0xFFFFFFFF, BE, {0xFF, 0xFF, 0xFF, 0xFF}},
    {U64LE, UINT64_MAX, LE, Bytes(8, 0xFF)},
    {U16LE, 0, LE, {0x00, 0x00}},
};

// The 0xEE before and the 0xDD after frame the number: it must start at offset 1 and the position
// must advance by exactly its width.
TEST(ByteImage, PutsEverySizeAndByteOrderAtTheWritePosition) {
  for (const NumberCase &c : NUMBERS) {
    ByteImage b;
    b.put(U8, 0xEE);
    b.put(c.kind, c.value);
    b.put(U8, 0xDD);  // lands behind the number: the position moved past it
    EXPECT_EQ(finishedBytes(b), join({{0xEE}, c.bytes, {0xDD}})) << "kind " << int(c.kind);
    // Round trip: decoding the bytes at offset 1 with the case's width and order must give the
    // value back.
    EXPECT_EQ(readField(finishedBytes(b), 1, c.bytes.size(), c.order), c.value)
        << "kind " << int(c.kind);
  }
}

// The number ends where the fixed image ends, so a byte beyond it would meet the sanitizer.
TEST(ByteImage, PutsEverySizeAndByteOrderAtAnOffsetWithoutMovingThePosition) {
  for (const NumberCase &c : NUMBERS) {
    // The image is 3 bytes plus the number's width, so for U32LE it is 7 bytes and the number
    // fills offsets 3 to 6, the last bytes of the image.
    ByteImage b = ByteImage::fixed(3 + c.bytes.size(), 0xEE);
    b.put(U8, 0x11);
    b.putAt(3, c.kind, c.value);
    // putAt leaves the position where the single put left it.
    EXPECT_EQ(b.pos(), 1u);
    b.put(U8, 0x22);
    // Offset 2 is neither put nor putAt, so it keeps the 0xEE prefill.
    EXPECT_EQ(finishedBytes(b), join({{0x11, 0x22, 0xEE}, c.bytes})) << "kind " << int(c.kind);
  }
}

struct SignedCase {
  IntKind kind;
  int64_t value;
  Bytes bytes;
};

TEST(ByteImage, WritesNegativeValuesAsTwosComplement) {
  // 1801 - 3600 is -1799, which is 0xF8F9 in 16 bits and so F9 F8 in little-endian. A field of n
  // bits takes values from -2^(n-1) up to 2^n - 1, which is why 65535 fits a 16-bit field.
  const SignedCase cases[] = {
      {U8, -128, {0x80}},
      {U16LE, -1, {0xFF, 0xFF}},
      {U16LE, 1801 - 3600, {0xF9, 0xF8}},  // a west position as a signed 16-bit number
      {U16BE, 65535, {0xFF, 0xFF}},        // a signed type holding an unsigned value
      {U24BE, -2, {0xFF, 0xFF, 0xFE}},
      {U32LE, -10, {0xF6, 0xFF, 0xFF, 0xFF}},
      {U32BE, INT32_MIN, {0x80, 0x00, 0x00, 0x00}},
      {U64BE, INT64_MIN, {0x80, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const SignedCase &c : cases) {
    ByteImage b;
    b.put(c.kind, c.value);
    EXPECT_EQ(finishedBytes(b), c.bytes) << c.value;
  }
}

// true and false go in as 1 and 0, and the enum value is widened to the 16-bit field.
TEST(ByteImage, TakesBoolsAndEnumValuesAsNumbers) {
  ByteImage b;
  b.put(U8, true);
  b.put(U8, false);
  b.put(U16LE, POL_L);
  EXPECT_EQ(finishedBytes(b), (Bytes{0x01, 0x00, 0x03, 0x00}));
}

TEST(ByteImage, RefusesAValueTooWideForItsFieldAndWritesNothing) {
  // Each value lies one step outside the range its width allows: 2^n at the top, -2^(n-1) - 1 at
  // the bottom.
  const std::function<void(ByteImage &)> cases[] = {
      [](ByteImage &b) { b.put(U8, 256); },
      [](ByteImage &b) { b.put(U8, -129); },
      [](ByteImage &b) { b.put(U16LE, 65536); },
      [](ByteImage &b) { b.put(U16BE, -32769); },
      [](ByteImage &b) { b.put(U24LE, 1 << 24); },
      [](ByteImage &b) { b.put(U24BE, -(1 << 23) - 1); },
      [](ByteImage &b) { b.put(U32LE, uint64_t(1) << 32); },
      [](ByteImage &b) { b.put(U32BE, int64_t(INT32_MIN) - 1); },
      [](ByteImage &b) { b.putAt(2, U16LE, 0x10000); },
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Eight bytes give putAt(2, U16LE) room, so the width of the value is the only thing wrong.
    ByteImage b = ByteImage::fixed(8, 0x5A);
    cases[i](b);
    EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE) << "case " << i;
    // A refused value writes nothing, so the position stays at 0.
    EXPECT_EQ(b.pos(), 0u) << "case " << i;
    // finish fills the span only on success; a failed image leaves it empty.
    std::span<const uint8_t> bytes;
    EXPECT_FALSE(b.finish(bytes)) << "case " << i;
    EXPECT_TRUE(bytes.empty()) << "case " << i;
  }
}

struct TextCase {
  size_t width;
  std::string text;
  TextKind kind;
  Bytes bytes;
};

TEST(ByteImage, CutsAndPadsTextFieldsByTheirKind) {
  // TEXT_ZERO cuts to the width and pads with zeros, so a text of exactly the width has no zero.
  // TEXT_ZERO_ENDED always keeps the last byte for a zero and cuts the text to width - 1.
  // TEXT_ENDED_FF also cuts to width - 1 but writes one zero after the text and 0xFF up to the
  // width: "2.0" in 8 is 3 characters, one zero and four 0xFF.
  const TextCase cases[] = {
      {6, "Astra", TEXT_ZERO, join({textBytes("Astra"), {0}})},
      {5, "Astra", TEXT_ZERO, textBytes("Astra")},  // exactly the width: no zero byte
      {4, "Astra", TEXT_ZERO, textBytes("Astr")},
      {3, "", TEXT_ZERO, {0, 0, 0}},
      {6, "Astra", TEXT_ZERO_ENDED, join({textBytes("Astra"), {0}})},
      {5, "Astra", TEXT_ZERO_ENDED, join({textBytes("Astr"), {0}})},
      {1, "Astra", TEXT_ZERO_ENDED, {0}},
      {8, "2.0", TEXT_ENDED_FF, join({textBytes("2.0"), {0, 0xFF, 0xFF, 0xFF, 0xFF}})},
      {4, "2.0", TEXT_ENDED_FF, join({textBytes("2.0"), {0}})},
      {3, "2.0", TEXT_ENDED_FF, join({textBytes("2."), {0}})},
      {4, "\xE9t\xE9", TEXT_ZERO, {0xE9, 't', 0xE9, 0}},  // 8-bit characters unchanged
  };
  for (const TextCase &c : cases) {
    ByteImage b;
    b.text(c.width, c.text, c.kind);
    EXPECT_EQ(finishedBytes(b), c.bytes) << c.text << " in " << c.width;

    // One byte of 0x77 before the field, so textAt at offset 1 writes up to the last byte of the
    // image.
    ByteImage at = ByteImage::fixed(c.width + 1, 0x77);  // the field ends with the image
    at.textAt(1, c.width, c.text, c.kind);
    // textAt, like putAt, does not move the write position.
    EXPECT_EQ(at.pos(), 0u);
    EXPECT_EQ(finishedBytes(at), join({{0x77}, c.bytes})) << c.text << " in " << c.width;
  }
}

// A text without any characters, as an empty view may be (no address at all): nothing is copied
// from it.
TEST(ByteImage, AnEmptyViewWithoutCharactersWritesOnlyItsPadding) {
  ByteImage b;
  // A width of 3 gives three zero bytes and the empty length text gives its single length byte of
  // 0, four bytes in all.
  b.text(3, std::string_view(), TEXT_ZERO);
  b.lengthText(5, std::string_view());
  EXPECT_EQ(finishedBytes(b), (Bytes{0, 0, 0, 0}));
}

TEST(ByteImage, ReadsACharArrayTextUpToItsZeroOrItsEndOnly) {
  // Four characters and no zero: the array's size alone bounds the read.
  const char unterminated[4] = {'A', 'B', 'C', 'D'};
  const char shorter[6] = "AB";
  ByteImage b;
  // The unterminated array gives its four characters, then two zeros of padding up to 6; "AB" in
  // its six-byte array stops at its zero and pads to 4.
  b.text(6, unterminated);
  b.text(4, shorter);
  EXPECT_EQ(finishedBytes(b), (Bytes{'A', 'B', 'C', 'D', 0, 0, 'A', 'B', 0, 0}));
  // readText stops at the first zero, so the six-byte field reads back as the four characters.
  EXPECT_EQ(readText(finishedBytes(b), 0, 6), "ABCD");
}

TEST(ByteImage, RefusesAnEndedTextFieldWithoutRoomForItsEnd) {
  for (TextKind kind : {TEXT_ZERO_ENDED, TEXT_ENDED_FF}) {
    ByteImage b;
    // A width of 0 leaves no byte for the zero that both ended kinds must write.
    b.text(0, "A", kind);
    EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE);
  }
}

struct LengthTextCase {
  size_t max;
  std::string text;
  Bytes bytes;
};

TEST(ByteImage, WritesLengthTextsCutToTheirMaximum) {
  // One length byte, then at most max characters: the 17 letters are cut to 15 and the 300
  // characters to 255.
  const LengthTextCase cases[] = {
      {15, "Astra 19.2E", join({{11}, textBytes("Astra 19.2E")})},
      {15, "ABCDEFGHIJKLMNOPQ", join({{15}, textBytes("ABCDEFGHIJKLMNO")})},
      {19, "", {0}},
      {255, std::string(300, 'x'), join({{255}, Bytes(255, 'x')})},
  };
  for (const LengthTextCase &c : cases) {
    ByteImage b;
    b.lengthText(c.max, c.text);
    EXPECT_EQ(finishedBytes(b), c.bytes) << c.text;
  }
  ByteImage b;
  // 256 is refused because a single length byte holds at most 255.
  b.lengthText(256, "A");  // a length byte cannot count that far
  EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE);
}

TEST(ByteImage, FillsByCountAndToAnOffset) {
  // After the first byte the position is 1; fill(3) takes it to 4 and fillTo(6) writes two zeros
  // to reach 6.
  ByteImage b;
  b.put(U8, 0x01);
  b.fill(3, 0xFF);
  b.fillTo(6, 0x00);
  // fillTo the current position and fill(0) both write nothing and are not faults.
  b.fillTo(6, 0xAA);  // already there: nothing
  b.fill(0, 0xAA);
  b.put(U8, 0x02);
  EXPECT_EQ(finishedBytes(b), (Bytes{0x01, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x02}));

  ByteImage f = ByteImage::fixed(6, 0x11);
  f.seek(2);
  // fillTo may end exactly at the size of a fixed image; it fills offsets 2 to 5.
  f.fillTo(6, 0x22);  // up to the very end
  EXPECT_EQ(finishedBytes(f), (Bytes{0x11, 0x11, 0x22, 0x22, 0x22, 0x22}));
}

TEST(ByteImage, RefusesAFillBackwardsLikeASectionThatOverranItsEnd) {
  // The position is 4 after the 32-bit write, so fillTo(2) would go backwards.
  ByteImage b;
  b.put(U32LE, 0);
  b.fillTo(2, 0xFF);
  EXPECT_EQ(b.fault(), ImageFault::BACKWARDS);
  // faultAt gives the position where the refused call was made.
  EXPECT_EQ(b.faultAt(), 4u);
}

TEST(ByteImage, StartsAFixedImagePrefilledAndWritesOverIt) {
  // fixed sets the size at once and prefills every byte; writes go over the prefill, starting at
  // offset 0.
  ByteImage b = ByteImage::fixed(6, 0xFF);
  EXPECT_EQ(b.size(), 6u);
  EXPECT_EQ(b.pos(), 0u);
  b.put(U16BE, 0xDB81);
  b.seek(5);
  b.put(U8, 0);
  EXPECT_EQ(finishedBytes(b), (Bytes{0xDB, 0x81, 0xFF, 0xFF, 0xFF, 0x00}));
  // Offsets 2 to 4 are never written and keep 0xFF.
  EXPECT_TRUE(isFill(finishedBytes(b), 2, 3, 0xFF));

  // A fixed image of size 0 is not a fault and finishes with no bytes.
  ByteImage empty = ByteImage::fixed(0, 0xFF);
  EXPECT_TRUE(finishedBytes(empty).empty());
  EXPECT_FALSE(empty.failed());
}

// A backup rebuilt in place: its bytes stay where nothing is written, and it never grows.
TEST(ByteImage, StartsAFixedImageAsACopyAndWritesOverIt) {
  const Bytes backup{1, 2, 3, 4, 5};
  // fixedCopy takes the backup's bytes and size; the backup itself is not written.
  ByteImage b = ByteImage::fixedCopy(backup);
  EXPECT_EQ(b.size(), 5u);
  EXPECT_EQ(b.pos(), 0u);
  b.seek(3);
  b.put(U16LE, 0xBEEF);
  EXPECT_EQ(finishedBytes(b), (Bytes{1, 2, 3, 0xEF, 0xBE}));
  // The position is now 5, the size of the copy, and a fixed image does not grow, so any further
  // byte is PAST_END.
  b.put(U8, 0);
  EXPECT_EQ(b.fault(), ImageFault::PAST_END);
  EXPECT_EQ(backup, (Bytes{1, 2, 3, 4, 5}));

  ByteImage empty = ByteImage::fixedCopy({});
  EXPECT_TRUE(finishedBytes(empty).empty());
  EXPECT_FALSE(empty.failed());
}

TEST(ByteImage, SeeksBackToOverwriteAndGrowsOnFromThere) {
  // Seeking back to 2 and writing 4 bytes overwrites offsets 2 and 3 and appends two more, giving
  // 6 bytes.
  ByteImage b;
  b.put(U32BE, 0x01020304);
  b.seek(2);
  b.put(U32BE, 0x0A0B0C0D);
  EXPECT_EQ(finishedBytes(b), (Bytes{0x01, 0x02, 0x0A, 0x0B, 0x0C, 0x0D}));
}

// Each call reaches past the end of an 8-byte image whose write position is 6.
TEST(ByteImage, RefusesEveryCallPastTheEndAndThenIgnoresTheRest) {
  const uint8_t three[] = {1, 2, 3};
  struct Case {
    const char *call;
    std::function<void(ByteImage &)> run;
  };
  // With the position at 6, each call needs a byte at 8 or beyond: putAt(SIZE_MAX - 1, U32LE)
  // wraps if offset and width are added, and it must still be refused; seek(9) asks for a position
  // past the size; reserve needs 4 bytes where 2 remain; the patch covers offsets 7 and 8; view
  // ends at 9.
  const Case cases[] = {
      {"put", [](ByteImage &b) { b.put(U32LE, 1); }},
      {"put 64", [](ByteImage &b) { b.put(U64BE, 1); }},
      {"putAt across the end", [](ByteImage &b) { b.putAt(6, U32BE, 1); }},
      {"putAt behind the end", [](ByteImage &b) { b.putAt(9, U8, 1); }},
      {"putAt far away", [](ByteImage &b) { b.putAt(SIZE_MAX, U8, 1); }},
      {"putAt wrapping", [](ByteImage &b) { b.putAt(SIZE_MAX - 1, U32LE, 1); }},
      {"text", [](ByteImage &b) { b.text(3, "abc"); }},
      {"textAt", [](ByteImage &b) { b.textAt(7, 2, "ab"); }},
      {"lengthText", [](ByteImage &b) { b.lengthText(5, "abc"); }},
      {"raw", [&](ByteImage &b) { b.raw(three); }},
      {"fill", [](ByteImage &b) { b.fill(3, 0); }},
      {"fill huge", [](ByteImage &b) { b.fill(SIZE_MAX, 0); }},
      {"fillTo", [](ByteImage &b) { b.fillTo(9, 0); }},
      {"seek", [](ByteImage &b) { b.seek(9); }},
      {"reserve", [](ByteImage &b) { b.reserve(U32LE); }},
      {"patch", [](ByteImage &b) { b.patch(Reserved{7, U16LE}, 1); }},
      {"view", [](ByteImage &b) { EXPECT_TRUE(b.view(4, 9).empty()); }},
  };
  for (const Case &c : cases) {
    ByteImage b = ByteImage::fixed(8, 0x5A);
    b.seek(6);
    c.run(b);
    // The refused call changes neither the size nor the position.
    EXPECT_EQ(b.fault(), ImageFault::PAST_END) << c.call;
    EXPECT_EQ(b.size(), 8u) << c.call;
    EXPECT_EQ(b.pos(), 6u) << c.call;
    // Nothing is written any more, not even what would fit.
    b.put(U8, 1);
    b.putAt(0, U8, 1);
    b.seek(0);
    EXPECT_EQ(b.pos(), 6u) << c.call;
    EXPECT_EQ(b.fault(), ImageFault::PAST_END) << c.call;
    // A failed image gives no view, even of a range inside it.
    EXPECT_TRUE(b.view(0, 8).empty()) << c.call;
    std::span<const uint8_t> bytes;
    EXPECT_FALSE(b.finish(bytes)) << c.call;
    EXPECT_TRUE(bytes.empty()) << c.call;
  }
}

TEST(ByteImage, WritesAtAnOffsetOnlyOverBytesAGrowingImageHolds) {
  // A growing image of 4 bytes: each call reaches offset 4 or beyond without appending there, so
  // it is refused, and the size stays 4.
  const std::function<void(ByteImage &)> cases[] = {
      [](ByteImage &b) { b.putAt(4, U8, 1); },
      [](ByteImage &b) { b.putAt(3, U16LE, 1); },
      [](ByteImage &b) { b.textAt(2, 4, "ab"); },
      [](ByteImage &b) { b.seek(5); },
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ByteImage b;
    b.put(U32LE, 0);
    cases[i](b);
    EXPECT_EQ(b.fault(), ImageFault::PAST_END) << "case " << i;
    EXPECT_EQ(b.size(), 4u) << "case " << i;
  }
}

TEST(ByteImage, PatchesReservedCountsAndLengthsAfterTheContent) {
  ByteImage b;
  // Offsets: 0xE1 at 0, the length at 1 to 4, the count at 5 and 6, the three values at 7 to 12,
  // so the position is 13.
  b.put(U8, 0xE1);
  const Reserved length = b.reserve(U32BE);
  const Reserved count = b.reserve(U16BE);
  for (int i = 0; i < 3; ++i) b.put(U16BE, 0x0100 + i);
  b.patch(count, 3);
  // length.end() is 5, the offset after its field, so the patched length is 13 - 5 = 8. Patching
  // does not move the position.
  b.patch(length, b.pos() - length.end());
  EXPECT_EQ(finishedBytes(b), (Bytes{0xE1, 0, 0, 0, 8, 0, 3, 1, 0, 1, 1, 1, 2}));
  EXPECT_EQ(b.pos(), 13u);
}

TEST(ByteImage, RepatchesAFieldWithItsLastValue) {
  ByteImage b;
  const Reserved count = b.reserve(U16LE);
  // A second patch of the same field overwrites the first.
  b.patch(count, 1);
  b.patch(count, 2);
  EXPECT_EQ(finishedBytes(b), (Bytes{2, 0}));
}

TEST(ByteImage, RefusesToViewOrFinishWhileAReservedFieldIsOpen) {
  // The reserved field lies at offsets 2 to 5.
  ByteImage b;
  b.put(U16LE, 7);
  b.reserve(U32LE);
  b.put(U32LE, 9);
  // Offsets 6 to 9 do not touch the open field, so the view is given and the image stays good.
  EXPECT_EQ(b.view(6, 10).size(), 4u);  // the field lies outside this range
  EXPECT_FALSE(b.failed());
  // Offsets 0 to 2 reach the open field at 2, so the view is refused and faultAt reports the
  // field's offset.
  EXPECT_TRUE(b.view(0, 3).empty());  // a checksum over an unpatched length
  EXPECT_EQ(b.fault(), ImageFault::OPEN_FIELD);
  EXPECT_EQ(b.faultAt(), 2u);

  ByteImage unpatched;
  unpatched.reserve(U16BE);
  std::span<const uint8_t> bytes;
  // finish also refuses while any reserved field has not been patched.
  EXPECT_FALSE(unpatched.finish(bytes));
  EXPECT_EQ(unpatched.fault(), ImageFault::OPEN_FIELD);

  ByteImage patched;
  const Reserved field = patched.reserve(U16BE);
  patched.patch(field, 0x1234);
  EXPECT_EQ(patched.view(0, 2).size(), 2u);
  EXPECT_EQ(finishedBytes(patched), (Bytes{0x12, 0x34}));
}

TEST(ByteImage, RefusesAPatchTooWideForItsField) {
  ByteImage b;
  const Reserved count = b.reserve(U8);
  // A patch obeys the same range as put: 256 does not fit one byte.
  b.patch(count, 256);
  EXPECT_EQ(b.fault(), ImageFault::TOO_WIDE);
}

TEST(ByteImage, ViewsBytesForAChecksumTakenAfterTheLength) {
  // The text, the length and 0xFE make 8 bytes, so the length is patched to 9 to count the check
  // byte still to come.
  ByteImage b;
  b.text(3, "NDF");
  const Reserved length = b.reserve(U32LE);
  b.put(U8, 0xFE);
  b.patch(length, b.size() + 1);
  // Allowed because the length is patched; the zero bytes of the length add nothing to the sum.
  const auto all = b.view(0, b.size());
  unsigned sum = 0;
  for (uint8_t byte : all) sum += byte;
  // The sum plus 1 is cut to a byte, the same as the expected check computed from the characters.
  b.put(U8, uint8_t(sum + 1));
  const uint8_t check = uint8_t('N' + 'D' + 'F' + 9 + 0xFE + 1);
  EXPECT_EQ(finishedBytes(b), (Bytes{'N', 'D', 'F', 9, 0, 0, 0, 0xFE, check}));
}

TEST(ByteImage, CopiesAViewOfItselfWhileItGrows) {
  ByteImage b;
  for (int i = 0; i < 4000; ++i) b.put(U8, i % 251);
  // The source of raw lies in the image's own buffer, which may move while raw grows it; under the
  // sanitizer the test passes only if the copy never reads the freed buffer.
  b.raw(b.view(0, 4000));  // the copy outgrows the first buffer
  const Bytes bytes = finishedBytes(b);
  ASSERT_EQ(bytes.size(), 8000u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4000, bytes.begin() + 4000));
}

TEST(ByteImage, WritesRawConstantBytes) {
  constexpr uint8_t MARK[] = {0xDB, 0x81};
  ByteImage b;
  // raw takes a constant array by its size; the empty raw below writes nothing.
  b.raw(MARK);
  b.raw({});
  EXPECT_EQ(finishedBytes(b), (Bytes{0xDB, 0x81}));
}

TEST(ByteImage, GrowsAsFarAsItsContent) {
  ByteImage b;
  // 100000 values of 4 bytes; the last one starts at 4 × 99999 = 399996.
  for (int i = 0; i < 100000; ++i) b.put(U32BE, i);
  const auto bytes = finishedBytes(b);
  ASSERT_EQ(bytes.size(), 400000u);
  EXPECT_EQ(readField(bytes, 4 * 99999, 4, BE), 99999u);
}

TEST(ByteImage, ReportsABufferThatCannotBeTaken) {
  // No buffer of SIZE_MAX bytes can be allocated, so the image starts with NO_MEMORY, ignores the
  // put and does not finish.
  ByteImage b = ByteImage::fixed(SIZE_MAX, 0);
  EXPECT_EQ(b.fault(), ImageFault::NO_MEMORY);
  b.put(U8, 1);
  std::span<const uint8_t> bytes;
  EXPECT_FALSE(b.finish(bytes));
}

TEST(ByteImage, KeepsItsBytesAndItsFaultWhenMoved) {
  // Both the move constructor and move assignment carry the bytes and the fault over.
  ByteImage b;
  b.put(U16BE, 0x0102);
  ByteImage moved = std::move(b);
  EXPECT_EQ(finishedBytes(moved), (Bytes{0x01, 0x02}));

  ByteImage failed = ByteImage::fixed(1, 0);
  failed.put(U16LE, 1);
  ByteImage other;
  other = std::move(failed);
  EXPECT_EQ(other.fault(), ImageFault::PAST_END);
}

}  // namespace
