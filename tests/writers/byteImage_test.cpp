// The byte builder and record layouts the binary writers share.
#include <gtest/gtest.h>

#include "writers/byteImage.h"
#include "writers/recordLayout.h"

namespace {

// Copies the bytes as unsigned so a failure prints them as numbers.
std::vector<unsigned> bytesOf(const ByteImage &b) { return std::vector<unsigned>(b.bytes().begin(), b.bytes().end()); }

TEST(ByteImage, NumbersInBothByteOrdersTextFieldsFillsAndPatches) {
  ByteImage b;
  // This builder keeps the low byte of 0x1FF, giving 0xFF, without failing.
  b.u8(0x1FF);
  b.u16le(0x1234);
  b.u16be(0x1234);
  b.u24le(0xABCDEF);
  b.u24be(0xABCDEF);
  b.u32le(0x01020304);
  b.u32be(0x01020304);
  EXPECT_EQ(bytesOf(b), (std::vector<unsigned>{0xFF, 0x34, 0x12, 0x12, 0x34, 0xEF, 0xCD, 0xAB, 0xAB, 0xCD, 0xEF, 4, 3, 2,
                                               1, 1, 2, 3, 4}));
  ByteImage t;
  // Three letters padded with zeros to 5; "Channel" cut to 4 with no terminator; "ab" padded with
  // blanks to 4.
  t.text("Rai", 5);
  t.text("Channel", 4);        // cut, no terminator
  t.text("ab", 4, ' ');        // padded with blanks
  // reserve returns the field's offset, 13 here; fill takes the byte first and the count second.
  const size_t count = t.reserve(2);
  t.fill(0xFF, 2);
  t.patchU16le(count, 0x0102);
  // t.size() is the offset just past the end, so this patch writes nothing and does not fail the
  // builder.
  t.patchU16be(t.size(), 7);  // past the end: ignored
  EXPECT_EQ(t.str(), std::string("Rai\0\0Chanab  \x02\x01\xFF\xFF", 17));
  EXPECT_FALSE(t.failed());
}

TEST(ByteImage, TextAndPrint) {
  ByteImage b;
  b.add("#NAME ");
  // print formats like printf and appends the result.
  b.print("%s %d\n", "Rai", 1);
  EXPECT_EQ(b.str(), "#NAME Rai 1\n");
  ByteImage moved = std::move(b);
  EXPECT_EQ(moved.str(), "#NAME Rai 1\n");
  EXPECT_EQ(b.size(), 0u);
}

TEST(ByteImage, ASizeThatCannotBeHeldIsRemembered) {
  ByteImage b;
  b.add("x");
  // The value 0 times SIZE_MAX / 4 bytes cannot be held, so the builder fails and keeps its single
  // byte.
  b.fill(0, SIZE_MAX / 4);
  EXPECT_TRUE(b.failed());
  b.add("more");
  EXPECT_EQ(b.size(), 1u) << "nothing more is added once failed";
}

// The fields leave offset 10 unused; recordSize still counts it and gives 15.
constexpr Field SAT[] = {{"name", 0, 8, TEXT}, {"position", 8, 2, U16LE}, {"flags", 11, 1, U8}, {"freq", 12, 3, U24BE}};
static_assert(recordSize(SAT) == 15);

TEST(RecordLayout, RecordsFromTheTableWithGapsZero) {
  ByteImage b;
  b.u8(0xAA);
  // Expected: "Hot Bird 13" cut to 8 bytes; 130 as 0x82 0x00; the gap byte 0; bitField(1, 7, 1) |
  // bitField(5, 0, 3) is 0x80 | 0x05 = 0x85; 11495000 is 0xAF6658 big-endian.
  putRecord(b, SAT, "Hot Bird 13", 130, bitField(1, 7, 1) | bitField(5, 0, 3), 11495000);
  EXPECT_EQ(b.str(), std::string("\xAAHot Bird\x82\x00\x00\x85\xAF\x66\x58", 16));
  // bitField(value, shift, width): 0x1FF is cut to 8 bits, 0xFF, then shifted by 4 to 0xFF0.
  EXPECT_EQ(bitField(0x1FF, 4, 8), 0xFF0u) << "cut to its width";
}

}  // namespace
