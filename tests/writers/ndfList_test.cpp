// The .ndf lists whole: the empty list, the golden lists of the binary sample read back section
// by section, the DVB-T zone left out or written as the terrestrial satellite, the favourite cap,
// and lists the download would not make.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/ndfReader.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/writerTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One row per .ndf variant: the writer's format id, the single file it must produce, the golden
// set name, the byte expected at offset 8, and whether the list carries the terrestrial part.
struct Format {
  int format;
  const char *file, *golden;
  uint8_t formatByte;
  bool terrestrial;
};
const Format SD{FMT_NDF_SD, "KVlistNDF_SD.ndf", "ndf_sd", 1, false};
const Format HD{FMT_NDF_HD, "KVlistNDF_HD.ndf", "ndf_hd", 2, false};
const Format HD_DTT{FMT_NDF_HD_DTT, "KVlistNDF_HD_DTT.ndf", "ndf_hd_dtt", 2, true};
const Format FORMATS[] = {SD, HD, HD_DTT};

// Checks that the build produced exactly the one expected file name, then returns that file's text
// as raw bytes; a wrong file set is a non-fatal failure.
Bytes listBytes(const FileSet &files, const Format &f) {
  EXPECT_EQ(fileNames(files), std::vector<std::string>{f.file});
  const std::string text = fileText(files, f.file);
  return Bytes(text.begin(), text.end());
}

Bytes build(const Format &f) { return listBytes(buildFiles(f.format), f); }

// 06 "FAV nn", no entries, 00 00.
Bytes fillerGroup(int g) {
  char block[16];
  // The escape is split as "\x06" "FAV" because a hex escape takes every hex digit that follows,
  // so "\x06FAV" would read the F and A into the escape.
  snprintf(block, sizeof block, "\x06" "FAV %02d", g);
  // The string built from block stops at the NUL that snprintf wrote, so 7 characters plus four
  // zero bytes (the u16 entry count 0 and the 00 00 closing bytes) make the 11-byte group; g = 3
  // gives 06 'F' 'A' 'V' ' ' '0' '3' 00 00 00 00.
  const std::string s = block + std::string(4, '\0');
  return Bytes(s.begin(), s.end());
}

TEST(NdfList, EmptyList) {
  for (const Format &f : FORMATS) {
    SCOPED_TRACE(f.golden);
    clearList();
    const Bytes b = build(f);
    // The number of settings slots, also stored at header offset 16 and as the name table's count
    // byte: 0x40 without the terrestrial part, 0x41 with it.
    const size_t settings = f.terrestrial ? 65 : 64;
    // The sizes follow from the sections: 17 header + 64×8 settings + 1 count + 64×5 filler names
    // + 4 for two zero counts + 1 group count + 16×11 groups + 3 "END" + 1 checksum = 1035; the
    // terrestrial list adds one 8-byte slot and the 16-byte Terrestrial name entry, giving 1059.
    ASSERT_EQ(b.size(), f.terrestrial ? 1059u : 1035u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{'N', 'D', 'F', 0}));
    // Bytes 4 to 7 hold the length of the whole file, checksum included, little-endian.
    EXPECT_EQ(readField(b, 4, 4, LE), b.size());
    EXPECT_EQ(b[8], f.formatByte);
    // Byte 9 is the year less 1872, as YearOfTheHeader checks, and two more stamp bytes follow it.
    EXPECT_EQ(Bytes(b.begin() + 9, b.begin() + 12), (Bytes{2026 - 1872, 12, 14})) << "the sample's stamp";
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 17),
              f.terrestrial ? (Bytes{0x1C, 0, 0, 1, 0x41}) : (Bytes{0x0C, 0, 0, 0, 0x40}));
    // at walks the file section by section from the end of the 17-byte header.
    size_t at = 17;
    // Every settings slot of an empty list is the filler 00 03 00 41 00 00 00 00, the bytes
    // putNdfSettingsFiller writes.
    for (size_t s = 0; s < settings; s++, at += 8)
      EXPECT_EQ(Bytes(b.begin() + long(at), b.begin() + long(at + 8)), (Bytes{0, 3, 0, 0x41, 0, 0, 0, 0})) << s;
    EXPECT_EQ(b[at++], settings);
    // A filler name entry is a zero-length name, position 0, posId 0 and its own slot index k: 5
    // bytes.
    for (uint8_t k = 0; k < 64; k++, at += 5) EXPECT_EQ(Bytes(b.begin() + long(at), b.begin() + long(at + 5)), (Bytes{0, 0, 0, 0, k}));
    // The terrestrial entry follows the 64 fillers: length byte 11, "Terrestrial", two position
    // bytes, posId and index, 16 bytes in all.
    if (f.terrestrial) {
      EXPECT_EQ(readText(b, at + 1, 11), "Terrestrial");
      at += 16;
    }
    // The little-endian u16 transponder count and channel count, both 0.
    EXPECT_TRUE(isFill(b, at, 4, 0x00)) << "no transponders, no channels";
    at += 4;
    // Sixteen groups are written even with no favourites, here all fillers FAV 01 to FAV 16.
    EXPECT_EQ(b[at++], 0x10);
    for (int g = 1; g <= 16; g++, at += 11) EXPECT_EQ(Bytes(b.begin() + long(at), b.begin() + long(at + 11)), fillerGroup(g));
    EXPECT_EQ(readText(b, at, 3), "END");
    // The checksum is the low byte of the sum of every byte before it, plus 1; the sum is kept in
    // unsigned and cut only at the end, which gives the same low byte as adding mod 256.
    EXPECT_EQ(b[at + 3], uint8_t(std::accumulate(b.begin(), b.end() - 1, 0u) + 1));
    // The reader's own walk must agree with the offsets checked above.
    EXPECT_TRUE(readNdf(b, f.terrestrial).read);
  }
}

TEST(NdfList, YearOfTheHeader) {
  clearList();
  struct tm stamp = sampleStamp();
  // tm_year counts from 1900; 2012 − 1872 = 140 = 0x8C is the value expected at byte 9.
  stamp.tm_year = 2012 - 1900;
  const WriterForm *form = writerFormOf(FMT_NDF_SD);
  ASSERT_NE(form, nullptr);
  // The writer is driven through its form so the view can carry this stamp instead of the
  // sample's.
  T_FnPARAM p = listRecords::globalParams();
  const ListView view(p, form->lookup, stamp, langEnglish);
  FileSet files;
  ASSERT_TRUE(form->build(view, files));
  EXPECT_EQ(listBytes(files, SD)[9], 0x8C);
}

TEST(NdfList, GoldenListsOfTheBinarySample) {
  for (const Format &f : FORMATS) {
    SCOPED_TRACE(f.golden);
    fillBinarySample(false);
    const FileSet files = buildFiles(f.format);
    // The same bytes get both the golden comparison and a structural read.
    expectGoldenFiles(files, f.golden);
    EXPECT_TRUE(readNdf(listBytes(files, f), f.terrestrial).read);
  }
}

TEST(NdfList, SdAndHdDifferInTheFormatByteOnly) {
  fillBinarySample(false);
  Bytes sd = build(SD), hd = build(HD);
  ASSERT_GT(sd.size(), 8u);
  ASSERT_EQ(sd.size(), hd.size());
  EXPECT_EQ(sd[8], 1);
  EXPECT_EQ(hd[8], 2);
  // With byte 8 copied across, the checksum byte must be copied too: it covers byte 8, so format
  // bytes 1 and 2 make the checksums differ by 1. After that every byte must match.
  sd[8] = hd[8];
  sd.back() = hd.back();
  EXPECT_EQ(sd, hd);
}

// The sample read back: the zone left out of the SD and HD lists.
TEST(NdfList, ReadBackWithoutTheZone) {
  fillBinarySample(false);
  // Without the terrestrial part each channel record has one byte after its flags.
  const NdfFile f = readNdf(build(HD), false);
  ASSERT_TRUE(f.read);

  // The settings table keeps 64 slots whatever the satellite count; slots after the written
  // satellites are fillers.
  ASSERT_EQ(f.settings.size(), 64u);
  // Bytes 4 to 7 are two little-endian frequencies: 0x2616 = 9750 and 0x2968 = 10600.
  EXPECT_EQ(f.settings[0], (Bytes{0x01, 0x03, 0x02, 0x41, 0x16, 0x26, 0x68, 0x29})) << "Hot Bird";
  EXPECT_EQ(f.settings[1], (Bytes{0x04, 0x0D, 0x00, 0x06, 0xFE, 0x29, 0x68, 0x29})) << "Astra";
  EXPECT_EQ(f.settings[2], (Bytes{0x0B, 0x02, 0x90, 0x80, 0x1E, 0x14, 0x76, 0x16})) << "Amos";
  EXPECT_EQ(f.settings[13], (Bytes{0x00, 0x03, 0x00, 0x40, 0x16, 0x26, 0xD3, 0x2C})) << "Universal 9750/11475";
  EXPECT_EQ(f.settings[14], (Bytes{0x00, 0x03, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00})) << "the first filler";

  ASSERT_EQ(f.names.size(), 64u);
  EXPECT_EQ(f.names[0].name, "Hot Bird");
  EXPECT_EQ(f.names[2].position, 3560u);
  EXPECT_EQ(f.names[1].posId, 5u);
  EXPECT_EQ(f.names[8].name, "Single 11200 wi") << "cut to 15";
  // Every name entry carries its own slot index, filler or not.
  for (unsigned k = 0; k < 64; k++) EXPECT_EQ(f.names[k].index, k);
  EXPECT_EQ(f.names[14].name, "") << "the zone has no name entry";

  ASSERT_EQ(f.transponders.size(), 11u) << "the zone's four left out";
  EXPECT_EQ(f.transponders[0], (Bytes{0xDF, 0x29, 0x6C, 0x6B, 0x00, 0x00, 0x00, 0x3E, 0x01, 0x2B, 0x1A, 0x3E, 0x01, 0x01,
                                      0x00, 0x00, 0x00, 0x00, 0x80}));
  // 0x2D = 2 << 4 | 3 << 2 | 1: FEC code, modulation code and polarity, laid out as in
  // NdfTransponder.RecordAndTuningByte.
  EXPECT_EQ(f.transponders[1][4], 0x2D) << "FEC 2/3, 8PSK, H";
  EXPECT_EQ(f.transponders[1][14], 0x00) << "pilot 2";
  EXPECT_EQ(f.transponders[2][14], 0x01) << "pilot 1";
  EXPECT_EQ(f.transponders[2][4], 0x16) << "FEC 1/2, DVB-S2 QPSK, R";
  EXPECT_EQ(f.transponders[3][4], 0x33) << "FEC 3/4, L";
  EXPECT_EQ(f.transponders[7][6], 2) << "Amos";
  // The field is written from lower-case hex text and reads back as 0x00B1.
  EXPECT_EQ(readField(f.transponders[7], 7, 2, LE), 0x00B1u) << "lower-case hex";
  EXPECT_EQ(f.transponders[10][4], 0x00) << "a FEC outside the table";

  ASSERT_EQ(f.channels.size(), 15u) << "the zone's four left out";
  const NdfChannel &rai = f.channels[0];
  EXPECT_EQ(rai.name, "Rai 1");
  EXPECT_EQ(rai.languages, (std::vector<unsigned>{9, 0}));
  // Codec bits sit in the word's high byte: 0x4281 is PID 0x0281 with the AC3 bit 0x40.
  EXPECT_EQ(rai.audio, (std::vector<unsigned>{0x0280, 0x4281}));
  EXPECT_EQ(rai.teletext, (Bytes{0x01, 0xFF, 0x02, 0x42}));
  // Each CA code n from 0 to 31 sets bit n: codes 0 and 9 give 0x201.
  EXPECT_EQ(rai.ca, 0x201u) << "CA codes 0 and 9; 40 sets no bit";
  EXPECT_EQ(rai.flags, 0x01);
  const NdfChannel &raiHd = f.channels[1];
  EXPECT_EQ(raiHd.audio, (std::vector<unsigned>{0x7001, 0x1002, 0x5003})) << "every track";
  // 0xE7 = 0x80 | 0x40 | 0x20 | 0x04 | 0x02 | 0x01, the bits listed in NdfChannel.CaMaskAndFlags;
  // the radio bit 0x10 is clear.
  EXPECT_EQ(raiHd.flags, 0xE7) << "dupdSid, dupdName, dupdPid, skip, locked, scrambled";
  EXPECT_EQ(f.channels[2].teletext, Bytes{0x00}) << "radio";
  EXPECT_EQ(f.channels[2].flags, 0x11) << "scrambled radio";
  EXPECT_EQ(f.channels[3].name, "@ Sky @") << "fake channels are channels";
  EXPECT_EQ(f.channels[4].audio, std::vector<unsigned>{}) << "Sky Uno has no track";
  EXPECT_EQ(f.channels[8].tpIndex, 5u) << "Sky Cinema HD on Astra's first transponder";
  EXPECT_EQ(f.channels[9].pmtPid, 0u);
  EXPECT_EQ(f.channels[9].vpid, 0xFFFFu);
  EXPECT_EQ(f.channels[11].name, "Yes \xE9t\xE9 Channel Num") << "cut to 19";
  EXPECT_EQ(f.channels[11].teletext, (Bytes{0x01, 0xFF, 0x20, 0x40}));
  EXPECT_EQ(f.channels[12].ca, 0x21u) << "the mask does not look at the scrambled flag";

  ASSERT_EQ(f.groups.size(), 16u);
  EXPECT_EQ(f.groups[0].name, "Sport");
  // Group entries are indexes into the written channel table, in the group's own order.
  EXPECT_EQ(f.groups[0].entries, (std::vector<unsigned>{0, 1, 2, 8, 5}));
  EXPECT_EQ(f.groups[1].name, "Cin\xE9ma");
  EXPECT_EQ(f.groups[1].entries, std::vector<unsigned>{9}) << "its zone member left out";
  EXPECT_EQ(f.groups[3].entries, (std::vector<unsigned>{11, 12, 0}));
  // A group whose members are all left out is still written, with no entries.
  EXPECT_EQ(f.groups[8].entries, std::vector<unsigned>{}) << "a group of zone channels only";
  EXPECT_EQ(f.groups[10].name, "FAV 11");
  EXPECT_EQ(f.groups[15].name, "FAV 16");
}

TEST(NdfList, ReadBackWithTheTerrestrialPart) {
  fillBinarySample(false);
  const NdfFile f = readNdf(build(HD_DTT), true);
  ASSERT_TRUE(f.read);
  // The terrestrial satellite adds one settings slot and one name entry, the latter with index 64.
  ASSERT_EQ(f.settings.size(), 65u);
  EXPECT_EQ(f.settings[14], (Bytes{0x00, 0x03, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00})) << "the zone has no settings";
  ASSERT_EQ(f.names.size(), 65u);
  EXPECT_EQ(f.names[14].name, "");
  EXPECT_EQ(f.names[64].name, "Terrestrial");
  EXPECT_EQ(f.names[64].index, 64u);

  // Eleven satellite transponders come first, then one DVB-T transponder per bandwidth at index 11
  // + bw; the comparison skips the first two bytes, the frequency.
  ASSERT_EQ(f.transponders.size(), 15u);
  const Bytes dvbt = {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
  for (int bw = BW_8MHZ; bw <= BW_5MHZ; bw++) {
    Bytes expected = {uint8_t(bw)};
    expected.insert(expected.end(), dvbt.begin(), dvbt.end());
    EXPECT_EQ(Bytes(f.transponders[size_t(11 + bw)].begin() + 2, f.transponders[size_t(11 + bw)].end()), expected);
  }
  // 5060 = 0x13C4, stored as C4 13.
  EXPECT_EQ(readField(f.transponders[11], 0, 2, LE), 5060u);

  ASSERT_EQ(f.channels.size(), 19u);
  // With the terrestrial part every channel, satellite or DVB-T, has 00 FF FF after its flags.
  for (const NdfChannel &ch : f.channels) EXPECT_EQ(ch.afterFlags, (Bytes{0x00, 0xFF, 0xFF}));
  EXPECT_EQ(f.channels[16].name, "Rai 1 T");
  EXPECT_EQ(f.channels[16].tpIndex, 11u);
  EXPECT_EQ(f.channels[18].tpIndex, 13u);
  EXPECT_EQ(f.groups[1].entries, (std::vector<unsigned>{9, 16})) << "the zone's members too";
  EXPECT_EQ(f.groups[9].entries, std::vector<unsigned>{18});
}

// A group of more than 120 entries: one notice, the first 120 written.
TEST(NdfList, FavouriteGroupCappedAt120) {
  fillBinarySample(false);
  // The 121 entries go into favourite group 11, written first as Sport, on top of the entries it
  // already has, so it passes 120; the channels used cycle over 1 to 14.
  for (int n = 0; n < 121; n++) addFav(11, 1 + n % 14);
  const FileSet files = buildFiles(FMT_NDF_HD);
  const NdfFile f = readNdf(listBytes(files, HD), false);
  EXPECT_EQ(f.groups[0].entries.size(), 120u);
  // The cap gives one information notice naming the group, not a refusal, and the list is still
  // written.
  ASSERT_EQ(files.messages().size(), 1u);
  EXPECT_FALSE(files.messages()[0].refusal);
  EXPECT_EQ(files.messages()[0].notice.text, std::string(langEnglish.tooManyFavCh120) + " Sport");
  EXPECT_EQ(files.messages()[0].notice.icon, UINT(MB_ICONINFORMATION));
  EXPECT_EQ(f.groups[1].entries, std::vector<unsigned>{9}) << "the next group is untouched";
}

TEST(NdfList, SeventeenGroupsWriteTheFirstSixteen) {
  fillBinarySample(false);
  // The sample has ten groups (groups 10 to 15 read back above are the fillers FAV 11 to FAV 16),
  // so seven more make 17; only the first 16 are written, and the sixth one added comes last.
  for (int g = 0; g < 7; g++) {
    addFavGroup(40 + g, "More");
    addFav(40 + g, 1);
  }
  ASSERT_EQ(favDB.count, 17);
  const NdfFile f = readNdf(build(SD), false);
  ASSERT_EQ(f.groups.size(), 16u);
  EXPECT_EQ(f.groups[15].name, "More");
}

// Records the download would not make are left out, and every index still names the record it
// should.
TEST(NdfList, RecordsWithoutTheirSatelliteOrTransponder) {
  fillBinarySample(false);
  // The counts below equal those of the plain HD_DTT read-back, so no record added here is
  // written.
  addOrphans();
  const FileSet files = buildFiles(FMT_NDF_HD_DTT);
  const NdfFile f = readNdf(listBytes(files, HD_DTT), true);
  ASSERT_TRUE(f.read);
  EXPECT_EQ(f.transponders.size(), 15u);
  EXPECT_EQ(f.channels.size(), 19u);
  // Indexes are counted over the written records, so Rai 1 still names transponder 0.
  EXPECT_EQ(f.channels[0].tpIndex, 0u) << "Rai 1 on the first transponder written";
  EXPECT_EQ(f.channels[16].tpIndex, 11u);
  EXPECT_EQ(files.notes(), std::vector<std::string>{"1 transponders were left out: their satellite is missing from the list."});
}

// The list is as long as it needs: an HD list has no channel limit.
TEST(NdfList, HdListBeyondTwoMebibytes) {
  fillBinarySample(false);
  // Channels and favourites are cleared while satellites and transponders stay; each channel slot
  // from 1 is then filled, with AUDIO_SLOTS − 1 tracks each, to push the file past 0x200000 bytes.
  chDB.count = 0;
  chFavDB.count = 0;
  for (int c = 1; c < DBCH_SLOTS; c++) {
    addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "Nineteen characters", "0d49", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
    chDB.item[c].audioCount = AUDIO_SLOTS - 1;
  }
  const Bytes b = build(HD);
  // The length at offset 4 is 32-bit, so a list over 2 MiB still reads back with a matching
  // length.
  EXPECT_GT(b.size(), size_t(0x200000));
  const NdfFile f = readNdf(b, false);
  EXPECT_TRUE(f.read);
  EXPECT_EQ(f.channels.size(), size_t(DBCH_SLOTS - 1));
}

}  // namespace
