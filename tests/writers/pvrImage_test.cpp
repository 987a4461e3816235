// The Pvr-ST1 and Pvr-JS1 images whole: the 336,000 bytes of the empty list, the golden images of
// the binary sample read back section by section, the DVB-T zone in either model, and lists the
// download would not make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/writerTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Byte offsets of the image's fixed sections, each of which runs up to the next. The satellite
// section starts at 128, right after the header that expectHeaderAndTail checks (16 + 12 + 7 + 15
// + 12 + 66 bytes). The radio section ends at the model's emptyBlockAt.
constexpr size_t IMAGE = 336000, SATS = 128, TPS = 8320, TV = 73856, RADIO = 270464;

// Each model has its own writer format, output file name, golden name and 16-character magic.
// tpSize is the byte length of one transponder record, 16 or 8. emptyBlockAt is where the block
// with count 80 starts, and tailAt is where the trailing 0xFF fill begins. In both models tailAt -
// emptyBlockAt is 3532, which is 12 header bytes plus 3520 zeros.
struct Model {
  int format;
  const char *file, *golden, *magic;
  size_t tpSize, emptyBlockAt, tailAt;
};
const Model ST1{FMT_PVR_ST1, "KVlistPvr-ST1.bin", "pvr_st1", "WCXT6751CHAN0006", 16, 331904, 335436};
const Model JS1{FMT_PVR_JS1, "KVlistPvr-JS1.bin", "pvr_js1", "WCXT6351CHAN0015", 8, 327676, 331208};
const Model MODELS[] = {ST1, JS1};

// Fails the test unless the build made exactly one file with the model's name. That file's text is
// then taken as raw bytes.
Bytes imageOf(const FileSet &files, const Model &m) {
  EXPECT_EQ(fileNames(files), std::vector<std::string>{m.file});
  const std::string text = fileText(files, m.file);
  return Bytes(text.begin(), text.end());
}

Bytes image(const Model &m) { return imageOf(buildFiles(m.format), m); }

// The section at `at`: its header, then count records of `size` bytes, then 0xFF up to `end`.
void expectSection(const Bytes &b, size_t at, size_t end, uint64_t count, size_t size, uint64_t sizeField) {
  EXPECT_EQ(readField(b, at, 2, BE), 0xDB81u) << "at " << at;
  EXPECT_EQ(readField(b, at + 2, 2, LE), count) << "at " << at;
  EXPECT_EQ(readField(b, at + 4, 4, LE), sizeField) << "at " << at;
  EXPECT_TRUE(isFill(b, at + 8, 4, 0x00)) << "at " << at;
  EXPECT_TRUE(isFill(b, at + 12 + count * size, end - at - 12 - count * size, 0xFF)) << "the fill of " << at;
}

// Checks the 128-byte header field by field, then the 80-count block whose size field 3520 (80 *
// 44) is followed by 3520 zero bytes, then the 0xFF tail from tailAt to the end.
void expectHeaderAndTail(const Bytes &b, const Model &m) {
  ASSERT_EQ(b.size(), IMAGE);
  EXPECT_EQ(readText(b, 0, 16), m.magic);
  EXPECT_EQ(readText(b, 16, 12), "202612140905") << "the sample's stamp";
  EXPECT_EQ(readText(b, 28, 7), "CHANNEL");
  EXPECT_TRUE(isFill(b, 35, 15, 0x00));
  EXPECT_EQ(readText(b, 50, 12), "Kelvaro Team");
  EXPECT_TRUE(isFill(b, 62, 66, 0x00));
  // With size 0, the 0xFF fill checked by expectSection is empty (end is at + 12), so the zeros
  // after this header are checked separately on the next line.
  expectSection(b, m.emptyBlockAt, m.emptyBlockAt + 12, 80, 0, 3520);
  EXPECT_TRUE(isFill(b, m.emptyBlockAt + 12, 3520, 0x00));
  EXPECT_TRUE(isFill(b, m.tailAt, IMAGE - m.tailAt, 0xFF));
}

// With no records, every section has count and size field 0, and 0xFF runs from its header to the
// next section. Each section keeps its offset in both models.
TEST(PvrImage, EmptyList) {
  for (const Model &m : MODELS) {
    SCOPED_TRACE(m.golden);
    clearList();
    const Bytes b = image(m);
    expectHeaderAndTail(b, m);
    expectSection(b, SATS, TPS, 0, 44, 0);
    expectSection(b, TPS, TV, 0, m.tpSize, 0);
    expectSection(b, TV, RADIO, 0, 44, 0);
    expectSection(b, RADIO, m.emptyBlockAt, 0, 44, 0);
  }
}

// The whole image must equal the golden file, and its fixed header and tail are checked as well.
TEST(PvrImage, GoldenImagesOfTheBinarySample) {
  for (const Model &m : MODELS) {
    SCOPED_TRACE(m.golden);
    fillBinarySample(true);
    const FileSet files = buildFiles(m.format);
    expectGoldenFiles(files, m.golden);
    expectHeaderAndTail(imageOf(files, m), m);
  }
}

// Record n of a 44-byte section starts after the 12-byte header, so satAt(16) is 128 + 12 + 704 =
// 844.
size_t satAt(int n) { return SATS + 12 + size_t(n) * 44; }
size_t tvAt(int n) { return TV + 12 + size_t(n) * 44; }
size_t radioAt(int n) { return RADIO + 12 + size_t(n) * 44; }

// The sample in the Pvr-ST1 image: the zone as the terrestrial satellite, its transponders and
// channels with terrestrial numbers.
TEST(PvrImage, ReadBackWithTheZone) {
  // The zone adds a 17th satellite record and its four transponders, three TV channels and one
  // radio channel. The Pvr-JS1 read-back below has 16, 11, 12 and 3.
  fillBinarySample(true);
  const Bytes b = image(ST1);
  ASSERT_EQ(b.size(), IMAGE);
  expectSection(b, SATS, TPS, 17, 44, 17 * 44);
  EXPECT_EQ(readText(b, satAt(0) + 20, 24), "Hot Bird");
  // The same LNB word as the Universal 9750/10600 row of the satellite record tests.
  EXPECT_EQ(readField(b, satAt(0) + 8, 4, LE), 0x00029681u);
  EXPECT_EQ(readText(b, satAt(15) + 20, 24), "Unicable band 7");
  EXPECT_EQ(readText(b, satAt(16) + 20, 24), "TERR.Italy") << "the zone's record last";
  EXPECT_EQ(readText(b, satAt(7) + 20, 24), "Single 10600, name of 24");
  EXPECT_EQ(readText(b, satAt(8) + 20, 24), "Single 11200 with a long") << "cut to 24";

  expectSection(b, TPS, TV, 15, 16, 15 * 16);
  // The long form of the worked transponder in the record tests: satellite index 1, 11362 at bytes
  // 4 to 5, 22000 at bytes 8 to 9.
  const Bytes astra = {0x01, 0, 0, 0, 0x62, 0x2C, 0, 0, 0xF0, 0x55, 0x20, 0x07, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(b.begin() + long(TPS + 12 + 5 * 16), b.begin() + long(TPS + 12 + 6 * 16)), astra);
  // The first byte of transponder 11 is its satellite's index. 16 is the terrestrial record at
  // satAt(16), and its frequency is written unchanged.
  EXPECT_EQ(b[TPS + 12 + 11 * 16], 16) << "the zone's transponders name the terrestrial record";
  EXPECT_EQ(readField(b, TPS + 12 + 11 * 16 + 4, 2, LE), 5060u);

  expectSection(b, TV, RADIO, 15, 44, 15 * 44);
  EXPECT_EQ(readText(b, tvAt(0) + 18, 14), "Rai 1");
  // 0x0008 is the scrambled bit of CaFlags. Codes 0 and 9 set bits 4 and 14 by that test's table.
  EXPECT_EQ(readField(b, tvAt(0) + 36, 2, LE), 0xC018u) << "scrambled with CA codes 0, 9 and 40";
  // The favourite word is 0x0600 plus one bit from the FavouriteFlags table, for example bit 22
  // for group 11.
  EXPECT_EQ(readField(b, tvAt(0) + 40, 4, LE), 0x00400600u) << "group 11, its first";
  EXPECT_EQ(readField(b, tvAt(3) + 40, 4, LE), 0x00001600u) << "Sky Uno: group 15 through another bouquet's entry";
  EXPECT_EQ(readField(b, tvAt(7) + 40, 4, LE), 0x00020600u) << "Sky Atlantic: group 39";
  EXPECT_EQ(readField(b, tvAt(9) + 40, 4, LE), 0x00000600u) << "Yes été: its first group has no bit";
  EXPECT_EQ(readField(b, tvAt(10) + 40, 4, LE), 0x00040600u) << "Yes 2: group 13";
  // Bytes 0 to 1 hold the index of the channel's transponder among the records written, here 5,
  // the Astra record checked above.
  EXPECT_EQ(readField(b, tvAt(6) + 0, 2, LE), 5u) << "Sky Cinema HD on Astra's first transponder";
  // Bytes 32 to 35 are 0x0020 followed by the terrestrial number, and they stay zero for satellite
  // channels.
  for (int n : {0, 11}) EXPECT_TRUE(isFill(b, tvAt(n) + 32, 4, 0x00));
  EXPECT_EQ(readField(b, tvAt(12) + 32, 4, LE), 0x00010020u) << "the zone's fake channel";
  EXPECT_EQ(readField(b, tvAt(13) + 32, 4, LE), 0x00020020u);
  EXPECT_EQ(readField(b, tvAt(14) + 32, 4, LE), 0x00030020u);

  // The radio section's end differs by model, so its fill is checked against the model's
  // emptyBlockAt.
  expectSection(b, RADIO, ST1.emptyBlockAt, 4, 44, 4 * 44);
  EXPECT_EQ(readText(b, radioAt(0) + 18, 14), "Radio 1");
  EXPECT_EQ(readField(b, radioAt(0) + 10, 2, LE), 0x2330u) << "the teletext word of a radio channel";
  EXPECT_EQ(readField(b, radioAt(2) + 40, 4, LE), 0x00010600u) << "Yes FM: group 23";
  EXPECT_EQ(readField(b, radioAt(3) + 32, 4, LE), 0x00010020u) << "radio numbers start again at 1";
}

// The same list in the Pvr-JS1 image: the zone left out of every section.
TEST(PvrImage, ReadBackWithoutTheZone) {
  // Without the zone, the transponder size field still counts 16 bytes for each of the 11 8-byte
  // records.
  fillBinarySample(true);
  const Bytes b = image(JS1);
  ASSERT_EQ(b.size(), IMAGE);
  expectSection(b, SATS, TPS, 16, 44, 16 * 44);
  EXPECT_EQ(readText(b, satAt(15) + 20, 24), "Unicable band 7");
  expectSection(b, TPS, TV, 11, 8, 11 * 16);
  // The same transponder as in the Pvr-ST1 read-back, in the short form of the record tests: 11362
  // << 12 | 1, then the SR, FEC and polarisation word.
  EXPECT_EQ(Bytes(b.begin() + long(TPS + 12 + 5 * 8), b.begin() + long(TPS + 12 + 6 * 8)),
            (Bytes{0x01, 0x20, 0xC6, 0x02, 0xF0, 0x55, 0x20, 0x07}));
  expectSection(b, TV, RADIO, 12, 44, 12 * 44);
  expectSection(b, RADIO, JS1.emptyBlockAt, 3, 44, 3 * 44);
  for (int n = 0; n < 12; n++) EXPECT_TRUE(isFill(b, tvAt(n) + 32, 4, 0x00)) << "no terrestrial numbers";
}

// Five 8-byte records fill 40 bytes, yet the size field reads 80, and the TV section still starts
// at its fixed offset.
TEST(PvrImage, ShortTranspondersStillCountSixteenBytes) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  for (int t = 1; t <= 5; t++) addTp(130, 130, t, 11000 + t, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "0001", 0);
  const Bytes b = image(JS1);
  EXPECT_EQ(readField(b, TPS + 4, 4, LE), 80u);
  expectSection(b, TPS, TV, 5, 8, 80);
  EXPECT_EQ(readField(b, TV, 2, BE), 0xDB81u);
}

// A radio channel takes the favourite entry of its own group only; a TV channel any entry.
TEST(PvrImage, FirstFavouriteEntryOfAChannel) {
  // The TV channel's first entry is group 99, which has no bit, so the later group 13 entry adds
  // nothing. The radio channel skips its group 11 entry once its grpId is set to 12 and takes
  // group 13, which is bit 18.
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "0001", 0);
  addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "TV", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({130, 130, 1, 10, "Rai", CH_RADIO, 0, "Radio", "0002", "0000", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addFavGroup(99, "None");
  addFavGroup(13, "News");
  addFavGroup(11, "Sport");
  addFav(99, 1);
  addFav(13, 1);  // later: the TV channel keeps no bit
  addFav(11, 2);
  // chFavDB is indexed from 1, so item[count] is the entry that addFav just added.
  chFavDB.item[chFavDB.count].grpId = 12;  // another bouquet's entry: not the radio channel's
  addFav(13, 2);
  Report.tv = Report.radio = 1;
  const Bytes b = image(ST1);
  EXPECT_EQ(readField(b, tvAt(0) + 40, 4, LE), 0x0600u);
  EXPECT_EQ(readField(b, radioAt(0) + 40, 4, LE), 0x00040600u) << "group 13";
}

// The counts of the sections come from the records written, whatever the download counted.
TEST(PvrImage, CountsFromTheRecords) {
  // Report counts that disagree with the list are set on purpose, and the section counts still
  // follow the 15 TV and 4 radio records written.
  fillBinarySample(true);
  Report.tv = 10;
  Report.radio = 7;
  const Bytes b = image(ST1);
  expectSection(b, TV, RADIO, 15, 44, 15 * 44);
  expectSection(b, RADIO, ST1.emptyBlockAt, 4, 44, 4 * 44);
}

// Builds the format straight from its WriterForm, expects the build to fail, and returns only the
// texts of messages marked as refusals.
std::vector<std::string> refusals(int format) {
  const WriterForm *form = writerFormOf(format);
  T_FnPARAM p = listRecords::globalParams();
  const ListView view(p, form->lookup, sampleStamp(), langEnglish);
  FileSet files;
  EXPECT_FALSE(form->build(view, files));
  std::vector<std::string> texts;
  for (const auto &m : files.messages())
    if (m.refusal) texts.push_back(m.notice.text);
  return texts;
}

// More records than a section holds, though the download counted fewer: refused with the
// format's limit, never written over the next section.
TEST(PvrImage, SectionsTheListDoesNotFit) {
  // Each row goes one record past a section's limit: 4200 TV channels, 720 radio channels or 65
  // satellites. Both models must refuse with the same text.
  struct Row {
    int tv, radio, sats;
    const char *text;
  };
  const Row rows[] = {{4200, 0, 1, "Excessive number of TV channels for this format. (4199 max)"},
                      {0, 720, 1, "Excessive number of RADIO channels for this format. (719 max)"},
                      {0, 0, 65, "Excessive number of satellites for this format. (64 max)"}};
  for (const Model &m : MODELS)
    for (const Row &row : rows) {
      SCOPED_TRACE(row.text);
      clearList();
      for (int s = 1; s <= row.sats; s++) addSat(SATTYPE_SAT, s, s, "Sat", "", s);
      addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "0001", 0);
      for (int c = 0; c < row.tv + row.radio; c++)
        addCh({1, 1, 1, 10, "B", c < row.tv ? CH_TV : CH_RADIO, 0, "Ch", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
      EXPECT_EQ(refusals(m.format), std::vector<std::string>{row.text}) << m.golden;
    }
}

// The sample has at least one right or left transponder, which raises the note. Once every
// polarity above POL_H is set to POL_V, no note is left.
TEST(PvrImage, CircularPolarisationIsNoted) {
  fillBinarySample(true);
  const std::string note =
      "Circular polarisation was written as linear: right as vertical (13 V), left as horizontal (18 V).";
  EXPECT_EQ(buildFiles(FMT_PVR_JS1).notes(), std::vector<std::string>{note});
  for (int t = 1; t <= tpDB.count; t++)
    if (tpDB.item[t].polarity > POL_H) tpDB.item[t].polarity = POL_V;
  EXPECT_EQ(buildFiles(FMT_PVR_JS1).notes(), std::vector<std::string>{});
}

// A transponder without its satellite and a channel without its transponder are left out; the
// indexes of the others still name their records.
TEST(PvrImage, RecordsWithoutTheirSatelliteOrTransponder) {
  // The orphans leave the counts at the sample's 15 transponders and 15 TV channels. Rai 1 T still
  // points at transponder 11, the zone's first record.
  fillBinarySample(true);
  addOrphans();
  const FileSet files = buildFiles(FMT_PVR_ST1);
  const Bytes b = imageOf(files, ST1);
  expectSection(b, TPS, TV, 15, 16, 15 * 16);
  expectSection(b, TV, RADIO, 15, 44, 15 * 44);
  EXPECT_EQ(readField(b, tvAt(0), 2, LE), 0u) << "Rai 1 on the first transponder written";
  EXPECT_EQ(readField(b, tvAt(13), 2, LE), 11u) << "Rai 1 T";
  ASSERT_FALSE(files.notes().empty());
  EXPECT_EQ(files.notes().back(), "1 transponders were left out: their satellite is missing from the list.");
}

}  // namespace
