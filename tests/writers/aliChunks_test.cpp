// The chunk walk over synthetic backups: where it finds the two database chunks, and every
// malformed chain it refuses before a byte outside the image is read.
#include <gtest/gtest.h>

#include <functional>

#include "tests/writers/aliImageGen.h"
#include "core/langTexts.h"
#include "writers//ali/aliChunks.h"

namespace {

using aliGen::Image;
using aliGen::Shape;

// The view points into b without copying, so b must outlive every use; each test keeps its image
// alive across the walk.
ImageView view(const Bytes &b) { return {b.data(), b.size()}; }

// chunksBefore chunks precede the defaultdb, so it is chunk chunksBefore+1 of the chain.
TEST(AliChunkWalk, FindsTheDefaultdbAfterSixLinksAndUpToTheModelsFurtherLinks) {
  struct Case {
    int chunksBefore;
    const AliModel *model;
    bool found;
  };
  // WriteALI finds the defaultdb as late as the tenth chunk but not the eleventh. WriteALI_DTT
  // finds it up to the twelfth but not the thirteenth. GM776 and Fergus120 still find it at the
  // tenth.
  const Case cases[] = {
      {6, &ALI_MODEL, true},       // the seventh chunk: no further link
      {9, &ALI_MODEL, true},       // the tenth: three further links
      {10, &ALI_MODEL, false},     // the eleventh: only WriteALI_DTT looks that far
      {10, &ALI_DTT_MODEL, true},  //
      {11, &ALI_DTT_MODEL, true},  // the twelfth: five further links
      {12, &ALI_DTT_MODEL, false},
      {9, &GM776_MODEL, true},
      {9, &FERGUS120_MODEL, true},
  };
  for (const Case &c : cases) {
    Shape shape;
    shape.chunksBefore = c.chunksBefore;
    const Image img = aliGen::make(shape);
    AliChunks chunks{};
    std::string refusal;
    // On false, refusal says why, in the language passed.
    const bool ok = locateAliChunks(*c.model, view(img.bytes), chunks, langEnglish, refusal);
    ASSERT_EQ(ok, c.found) << c.model->udbVersion << " with " << c.chunksBefore << " chunks before: " << refusal;
    if (!ok) {
      // Running out of links is reported as a missing defaultdb chunk, not a generic failure.
      EXPECT_NE(refusal.find("no defaultdb chunk"), std::string::npos) << refusal;
      continue;
    }
    EXPECT_EQ(chunks.ddbOffset, img.ddbOffset);
    EXPECT_EQ(chunks.ddbRoom, shape.ddbRoom);
    EXPECT_EQ(chunks.udbOffset, img.udbOffset);
    // The generator's default userdb has 16 sectors and length 16*65536+112, and the walk reports
    // both.
    EXPECT_EQ(chunks.udbOldLength, 16u * 65536 + 112);
    EXPECT_EQ(chunks.udbOldSectors, 16);
    // No chunk follows the userdb in the default shape, so its link is 0.
    EXPECT_EQ(chunks.udbNext, 0u);
  }
}

TEST(AliChunkWalk, ADefaultdbAmongTheFirstSixIsSteppedOverAndALinkOfZeroStaysPut) {
  // Links: chunk1, chunk2, defaultdb, userdb, then the userdb's link of 0 keeps the walk there.
  Shape shape;
  // With three chunks before it, the defaultdb is the fourth link, inside the first six that are
  // stepped over. The walk never takes it and stops on the userdb's link of 0.
  shape.chunksBefore = 3;
  const Image img = aliGen::make(shape);
  AliChunks chunks{};
  std::string refusal;
  EXPECT_FALSE(locateAliChunks(ALI_MODEL, view(img.bytes), chunks, langEnglish, refusal));
  char where[32];
  // The refusal names the offset where the walk stopped, formatted like (0x1A0000).
  snprintf(where, sizeof where, "(0x%zX)", img.udbOffset);
  EXPECT_NE(refusal.find(where), std::string::npos) << refusal;
}

TEST(AliChunkWalk, AChunkBehindTheUserdbKeepsItsLink) {
  Shape shape;
  // The extra bytes put a chunk behind the userdb, so the userdb's link is no longer 0.
  shape.afterBytes = 0x20000;
  shape.udbSectors = 14;
  const Image img = aliGen::make(shape);
  AliChunks chunks{};
  std::string refusal;
  ASSERT_TRUE(locateAliChunks(ALI_MODEL, view(img.bytes), chunks, langEnglish, refusal)) << refusal;
  // With 14 sectors the link is 128 + 14*65536 = 917632.
  EXPECT_EQ(chunks.udbNext, 128u + 14 * 65536);
}

// One case builds an image from a default Shape changed by shape, then overwrites bytes with
// damage. The walk must fail with a refusal containing message.
struct Malformed {
  const char *name;
  const AliModel *model;
  // Runs before aliGen::make, for faults the generator lays out itself, such as a sector count.
  std::function<void(Shape &)> shape;
  // Runs after generation. putBe24 at offset 9 of a chunk rewrites its link, and at offset 5 of
  // the userdb its length, both as 24-bit big-endian.
  std::function<void(Image &)> damage;
  const char *message;
};

TEST(AliChunkWalk, RefusesEveryMalformedChain) {
  const auto none = [](Image &) {};
  // Sector caps: 19 is refused for WriteALI and WriteALI_DTT, and 22 for GM776. A length of
  // 16*65536 without the +112 is refused as not a whole number of sectors. 17*65536+112 runs past
  // the image's end.
  const Malformed cases[] = {
      {"too short for a chunk header", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { i.bytes.resize(100); }, "too short to hold a chunk"},
      {"a link outside the image", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.chunks[2] + 9, 0xFFFFF0); },
       "link 3 of the chunk chain (at 0x"},
      {"a link onto the image's last bytes", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.chunks[5] + 9, uint32_t(i.bytes.size() - 100 - i.chunks[5])); },
       "link 6 of the chunk chain"},
      {"a further link outside the image", &ALI_MODEL, [](Shape &s) { s.chunksBefore = 8; },
       [](Image &i) { aliGen::putBe24(i.bytes, i.chunks[7] + 9, 0xFFFFFF); }, "link 8 of the chunk chain"},
      {"a defaultdb without 03 FC", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { i.bytes[i.ddbOffset + 1] = 0xFD; }, "no defaultdb chunk (03 FC)"},
      {"a userdb header outside the image", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 9, uint32_t(i.bytes.size() - i.ddbOffset - 64)); },
       "lies outside the image"},
      {"a defaultdb room of 0", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.ddbOffset + 9, 0); }, "no userdb chunk (04 FB)"},
      {"a userdb without 04 FB", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { i.bytes[i.udbOffset] = 0x05; }, "no userdb chunk (04 FB)"},
      {"19 userdb sectors for WriteALI", &ALI_MODEL, [](Shape &s) { s.udbSectors = 19; }, none,
       "has 19 sectors; this format holds at most 18"},
      {"19 userdb sectors for WriteALI_DTT", &ALI_DTT_MODEL, [](Shape &s) { s.udbSectors = 19; }, none,
       "has 19 sectors; this format holds at most 18"},
      {"22 userdb sectors for WriteGM776", &GM776_MODEL, [](Shape &s) { s.udbSectors = 22; }, none,
       "has 22 sectors; this format holds at most 21"},
      {"a userdb running past the image", &FERGUS120_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.udbOffset + 5, 17 * 65536 + 112); }, "runs past the end"},
      {"a userdb length of another form", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.udbOffset + 5, 16 * 65536); }, "100000 is not a whole number"},
      {"a userdb linking into itself", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.udbOffset + 9, 0x10000); }, "links into itself"},
      {"a userdb linking outside the image", &ALI_MODEL, [](Shape &) {},
       [](Image &i) { aliGen::putBe24(i.bytes, i.udbOffset + 9, 0x200000); }, "links into itself or outside"},
  };
  for (const Malformed &c : cases) {
    Shape shape;
    c.shape(shape);
    Image img = aliGen::make(shape);
    c.damage(img);
    // A copy taken before the walk shows the walk only reads the image, even when it refuses it.
    const Bytes before = img.bytes;
    AliChunks chunks{};
    std::string refusal;
    EXPECT_FALSE(locateAliChunks(*c.model, view(img.bytes), chunks, langEnglish, refusal)) << c.name;
    EXPECT_NE(refusal.find(c.message), std::string::npos) << c.name << ": " << refusal;
    EXPECT_EQ(img.bytes, before) << c.name;
  }
}

TEST(AliChunkWalk, ASectorCountTheBufferHoldsIsAccepted) {
  // Counts exactly at the cap (18 for WriteALI, 21 for Fergus120) are accepted, so the refusals
  // above fire only one past it.
  for (const auto &[model, sectors] : {std::pair{&ALI_MODEL, 18}, std::pair{&FERGUS120_MODEL, 21}}) {
    Shape shape;
    shape.udbSectors = sectors;
    const Image img = aliGen::make(shape);
    AliChunks chunks{};
    std::string refusal;
    EXPECT_TRUE(locateAliChunks(*model, view(img.bytes), chunks, langEnglish, refusal)) << refusal;
    EXPECT_EQ(chunks.udbOldSectors, sectors);
  }
}

}  // namespace
