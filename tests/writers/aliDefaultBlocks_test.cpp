// The models' factory system-data blocks: their bytes as the makers give them, the bytes that
// differ between the two places, and the login fields that come from the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/writers/readField.h"
#include "core/langTexts.h"
#include "writers//ali/aliDefaultBlocks.h"

namespace {

// The login placed into every block except Fergus120's; these texts are what the text rows of the
// byte tables expect.
const AliFtpLogin LOGIN{"anonymous", "40517263"};
// Fergus120's block expects this different password at its password row.
const AliFtpLogin FERGUS_LOGIN{"anonymous", "qolim"};

// One block layout per entry; big picks the 8 MiB layout of ALI_DTT_MODEL.
struct Model {
  const AliModel *model;
  bool big;
  // Bytes in the block. The rows of the matching byte table must add up to exactly this.
  size_t length;
  // Where the 32 favourite name slots begin in the block and how wide each is; slotWidth*32 equals
  // the "slots" row's size, for example 18*32 = 576.
  int slotOffset, slotWidth;
  // The 16-byte lead plus the block, rounded up to 16 bytes; for example 2268+16 = 2284 becomes
  // 2288.
  uint32_t tableSize;
  // The FF bytes after the block in its 65536-byte sector, which equals 65536 minus length; for
  // example 65536-2268 = 63268.
  size_t sectorFill;
};
const Model MODELS[] = {
    {&ALI_MODEL, false, 2268, 326, 18, 2288, 63268},     {&ALI_DTT_MODEL, false, 1856, 390, 18, 1872, 63680},
    {&ALI_DTT_MODEL, true, 3056, 326, 33, 3072, 62480},  {&FERGUS120_MODEL, false, 3684, 1002, 36, 3712, 61852},
    {&GM776_MODEL, false, 2488, 322, 18, 2504, 63048},
};

// Picks the login whose texts the model's byte table expects.
const AliFtpLogin &loginOf(const AliModel *m) { return m == &FERGUS120_MODEL ? FERGUS_LOGIN : LOGIN; }

// The EXPECT only records a failed build and still returns b, possibly empty, so callers assert
// its size before indexing.
SysBlock block(const Model &m, bool forSector) {
  SysBlock b;
  std::string refusal;
  EXPECT_TRUE(defaultSysBlock(*m.model->layout(m.big).defaultBlock, forSector, loginOf(m.model), b, langEnglish, refusal)) << refusal;
  return b;
}

// The factory blocks byte by byte, as the receivers' makers give them. "00" and "FF" are runs of
// that byte; "rep:" a pattern repeated over the row; "hex:" the bytes; "text:" a text with 00
// after it; "slots" the favourite name slots (filled at write time); "ip" an address and
// "sometext" a text (with 00 after it) whose values are the factory settings of our own choice.
struct PartRow {
  // The row covers bytes at to at+size-1 of the block.
  int at, size;
  std::string content;
  // Empty means the sector's bytes match content; only WriteALI_DTT's rows use it.
  std::string inSector = "";  // the bytes of the system-data sector where they differ
};

// Gives n "00 " tokens, each with its trailing space, to drop into a hex pattern.
std::string zeros(int n) {
  std::string out;
  for (int i = 0; i < n; i++) out += "00 ";
  return out;
}

// One unit for a "rep:" row: lead, zerosAfter zero bytes, tail, then zerosAtEnd zero bytes. For
// WriteALI that is 8+6+4+10 = 28 bytes, repeated 224/28 = 8 times.
std::string entry(const std::string &lead, int zerosAfter, const std::string &tail, int zerosAtEnd) {
  return lead + " " + zeros(zerosAfter) + tail + " " + zeros(zerosAtEnd);
}

// The rows cover 0 to 2268 without gaps or overlap, and EachBlockIsTheMakersBytes checks this.
const std::vector<PartRow> ALI_PART = {
    {0, 4, "hex:78 56 34 12"},
    {4, 8, "hex:2D 01 00 28 E1 00 02 20"},
    {12, 32, "00"},
    {44, 38, "hex:04 04 04 04 04 00 00 00 0B 22 01 26 00 00 00 00 01 01 32 32 32 05 32 01 00 05 50 00 FF 00 01 19 00 00 "
             "00 00 01 01"},
    {82, 224, "rep:" + entry("00 00 00 00 D8 07 01 01", 6, "FF FF FF FF", 10)},
    {306, 6, "00"},
    {312, 4, "hex:D8 07 01 01"},
    {316, 10, "00"},
    {326, 576, "slots"},
    {902, 4, "hex:00 01 00 00"},
    {906, 12, "FF"},
    {918, 19, "00"},
    {937, 13, "hex:01 01 01 06 00 FF FF FF FF 81 03 EF 00"},
    {950, 20, "FF"},
    {970, 4, "hex:00 00 EF 00"},
    {974, 360, "FF"},
    {1334, 452, "00"},
    {1786, 15, "hex:01 00 00 00 00 00 01 00 00 00 01 00 01 02 01"},
    {1801, 32, "00"},
    {1833, 11, "hex:01 00 00 01 00 00 00 01 00 00 00"},
    {1844, 4, "ip"},
    {1848, 4, "hex:FF FF FF 00"},
    {1852, 4, "ip"},
    {1856, 4, "ip"},
    {1860, 4, "ip"},
    {1864, 4, "hex:08 01 00 00"},
    {1868, 4, "ip"},
    {1872, 32, "sometext"},
    {1904, 16, "text:anonymous"},
    {1920, 16, "text:40517263"},
    {1936, 65, "00"},
    {2001, 30, "hex:80 0F 11 88 88 BA 04 04 05 78 05 8C 05 EC 05 60 06 90 06 D4 06 48 07 BC 07 F8 07 30 08 10"},
    {2031, 193, "00"},
    {2224, 40, "sometext"},
    {2264, 4, "hex:21 43 65 87"},
};

// The second row differs in the sector at its sixth byte, block byte 9 (72 in the table, 52 in the
// sector), which is what OnlyWriteALIDTTsBlocksDifferBetweenTheTwoPlaces expects.
const std::vector<PartRow> DTT_PART = {
    {0, 4, "hex:78 56 34 12"},
    {4, 6, "hex:25 01 00 64 E2 72", "hex:25 01 00 64 E2 52"},
    {10, 34, "00"},
    {44, 40, "hex:04 04 01 04 04 04 00 00 0B 22 01 26 00 00 00 00 01 00 32 32 32 11 32 01 00 01 05 02 06 00 01 19 01 01 "
             "00 00 01 01 00 00"},
    {84, 288, "rep:" + entry("00 00 05 D9 07 01 01", 10, "FF FF FF FF", 15)},
    {372, 12, "hex:2D D9 00 00 DB 07 02 05 06 0C 26 17"},
    {384, 6, "00"},
    {390, 576, "slots"},
    {966, 2, "hex:00 01"},
    {968, 16, "FF"},
    {984, 4, "hex:01 00 FF FF"},
    {988, 384, "00"},
    {1372, 4, "FF"},
    {1376, 68, "00"},
    {1444, 15, "hex:01 00 00 00 00 10 00 00 00 00 50 00 4C 00 4E"},
    {1459, 127, "00"},
    {1586, 1, "hex:38"},
    {1587, 95, "00"},
    {1682, 1, "hex:22"},
    {1683, 27, "00"},
    {1710, 19, "hex:09 00 00 02 00 04 00 00 00 00 01 CC 20 00 03 88 80 00 07"},
    {1729, 7, "00"},
    {1736, 4, "hex:01 00 00 00"},
    {1740, 4, "ip"},
    {1744, 4, "hex:FF FF FF 00"},
    {1748, 4, "ip"},
    {1752, 4, "ip"},
    {1756, 82, "00"},
    {1838, 2, "hex:23 80"},
    {1840, 6, "00"},
    {1846, 6, "hex:57 80 03 00 5A A5"},
    {1852, 4, "hex:21 43 65 87"},
};

// The row at 2130 differs in the sector at its bytes 10 and 11, which are block bytes 2140 and
// 2141.
const std::vector<PartRow> DTT8_PART = {
    {0, 4, "hex:78 56 34 12"},
    {4, 9, "hex:25 01 00 64 E2 52 10 A8 02"},
    {13, 31, "00"},
    {44, 38, "hex:04 04 00 04 04 04 00 00 0F 22 01 26 00 00 00 00 01 00 32 32 32 11 32 01 00 05 05 00 FF 01 01 19 00 01 "
             "00 00 01 01"},
    {82, 224, "rep:" + entry("00 00 00 05 DB 07 01 01", 6, "FF FF FF FF", 10)},
    {306, 2, "00"},
    {308, 12, "hex:5A DA 00 00 DB 07 0C 03 06 0F 1B 01"},
    {320, 6, "00"},
    {326, 1056, "slots"},
    {1382, 2, "hex:00 01"},
    {1384, 16, "FF"},
    {1400, 37, "00"},
    {1437, 8, "hex:01 01 01 00 00 01 00 01"},
    {1445, 303, "00"},
    {1748, 4, "hex:01 00 01 01"},
    {1752, 16, "text:/mnt/uda1"},
    {1768, 22, "text:/mnt/uda1"},
    {1790, 6, "hex:01 04 FF FF FF FF"},
    {1796, 68, "00"},
    {1864, 6, "hex:01 00 00 00 00 10"},
    {1870, 260, "00"},
    {2130, 30, "hex:02 00 01 02 00 0C 03 00 00 00 11 60 20 00 00 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00",
     "hex:02 00 01 02 00 0C 03 00 00 00 01 38 20 00 00 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00"},
    {2160, 4, "ip"},
    {2164, 4, "hex:FF FF FF 00"},
    {2168, 4, "ip"},
    {2172, 4, "ip"},
    {2176, 12, "hex:00 00 00 00 08 00 00 00 00 00 00 00"},
    {2188, 32, "sometext"},
    {2220, 16, "text:anonymous"},
    {2236, 16, "text:40517263"},
    {2252, 792, "00"},
    {3044, 8, "hex:01 44 43 53 00 00 00 00"},
    {3052, 4, "hex:21 43 65 87"},
};

// The 11 entries of 12 bytes: 01, k, 00 00, v, 50 00 05 00 00 00.
std::string fergusEntries() {
  // Each pair gives the second and fourth fields of one entry; eleven 12-byte entries fill the
  // 132-byte row at 3544.
  const char *const kv[][2] = {{"4D", "04 F4"}, {"4D", "03 F4"}, {"4D", "0B F0"}, {"4D", "0A F0"},
                               {"4C", "0E 04"}, {"4B", "0E 04"}, {"4E", "0E 04"}, {"4F", "01 0C"},
                               {"50", "02 18"}, {"00", "01 80"}, {"05", "01 58"}};
  std::string out;
  // Every entry ends with a space, so the joined text keeps spaces between its bytes.
  for (const auto &e : kv) out += std::string("01 ") + e[0] + " 00 00 " + e[1] + " 50 00 05 00 00 00 ";
  return out;
}

const std::vector<PartRow> FERGUS120_PART = {
    {0, 4, "hex:78 56 34 12"},
    {4, 10, "hex:25 01 00 28 E0 08 02 60 00 02"},
    {14, 30, "00"},
    {44, 42, "hex:03 03 03 03 03 00 00 00 09 21 01 26 00 00 00 00 01 01 00 32 32 32 05 32 01 00 00 00 00 01 50 02 FF 01 "
             "01 19 00 00 00 00 01 01"},
    {86, 896, "rep:" + entry("00 00 00 00 DA 07 0B 01", 6, "FF FF FF FF", 10)},
    {982, 6, "00"},
    {988, 4, "hex:DA 07 0B 01"},
    {992, 10, "00"},
    {1002, 1152, "slots"},
    {2154, 4, "00"},
    {2158, 12, "FF"},
    {2170, 19, "00"},
    {2189, 13, "hex:01 01 01 46 00 FF FF FF FF 00 00 00 00"},
    {2202, 16, "FF"},
    {2218, 4, "00"},
    {2222, 236, "FF"},
    {2458, 4, "hex:00 00 FF FF"},
    {2462, 6, "00"},
    {2468, 54, "hex:FF FF 00 00 01 00 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF "
               "00 00 FF FF 50 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 01 00"},
    {2522, 64, "FF"},
    {2586, 452, "00"},
    {3038, 15, "hex:01 01 00 00 00 00 01 00 00 00 01 03 01 01 01"},
    {3053, 16, "text:/mnt/uda1"},
    {3069, 16, "text:/mnt/uda1"},
    {3085, 11, "hex:01 00 00 01 00 00 00 01 00 00 00"},
    {3096, 4, "ip"},
    {3100, 4, "hex:FF FF FF 00"},
    {3104, 4, "ip"},
    {3108, 4, "ip"},
    {3112, 8, "hex:00 00 00 00 05 11 00 00"},
    {3120, 4, "ip"},
    {3124, 32, "sometext"},
    {3156, 16, "text:anonymous"},
    {3172, 16, "text:qolim"},
    {3188, 65, "00"},
    {3253, 39, "hex:80 0F 91 AD D6 BA 04 04 05 78 05 8C 05 EC 05 60 06 90 06 D4 06 48 07 BC 07 F8 07 30 08 10 00 00 00 08 "
               "00 00 54 00 01"},
    {3292, 12, "00"},
    {3304, 9, "hex:01 00 78 00 C6 01 00 00 01"},
    {3313, 179, "00"},
    {3492, 50, "sometext"},
    {3542, 2, "hex:0B 00"},
    {3544, 132, "hex:" + fergusEntries()},
    {3676, 4, "00"},
    {3680, 4, "hex:21 43 65 87"},
};

// The row at 2108 accepts any printable text in its 48 bytes, as long as it ends with
// /httproot/3329d before the 00 bytes.
const std::vector<PartRow> GM776_PART = {
    {0, 4, "hex:78 56 34 12"},
    {4, 14, "hex:00 00 10 02 00 00 00 00 1E 14 00 00 1E 14"},
    {18, 22, "00"},
    {40, 11, "hex:A0 0F 00 00 D0 07 00 00 FD 04 01"},
    {51, 25, "00"},
    {76, 5, "hex:2D 01 00 08 E2"},
    {81, 35, "00"},
    {116, 28, "hex:03 03 00 03 03 03 11 12 01 26 00 05 05 00 FF FF 00 01 19 00 01 00 00 00 01 01 00 00"},
    {144, 160, "rep:" + entry("00 05 D8 07 01 01", 6, "FF FF FF FF", 4)},
    {304, 12, "hex:17 DA 00 00 DB 07 09 1B 02 17 0A 2D"},
    {316, 6, "00"},
    {322, 576, "slots"},
    {898, 132, "FF"},
    {1030, 32, "hex:0A 00 FF FF 04 00 FF FF 22 00 FF FF 06 00 FF FF 13 00 FF FF 1A 00 FF FF 00 00 FF FF 0F 00 FF FF"},
    {1062, 612, "00"},
    {1674, 12, "hex:01 00 01 00 00 00 01 00 01 01 01 00"},
    {1686, 16, "text:/mnt/uda1"},
    {1702, 282, "text:/mnt/uda1"},
    {1984, 16, "FF"},
    {2000, 11, "hex:00 00 00 00 01 00 00 00 00 00 00"},
    {2011, 4, "ip"},
    {2015, 4, "hex:FF FF FF 00"},
    {2019, 4, "ip"},
    {2023, 4, "ip"},
    {2027, 9, "hex:00 00 00 00 00 08 00 00 00"},
    {2036, 4, "ip"},
    {2040, 32, "sometext"},
    {2072, 16, "text:anonymous"},
    {2088, 16, "text:40517263"},
    {2104, 4, "00"},
    {2108, 48, "sometext:/httproot/3329d"},
    {2156, 20, "text:Client Server"},
    {2176, 255, "sometext"},
    {2431, 2, "hex:41 41"},
    {2433, 18, "00"},
    {2451, 2, "hex:41 41"},
    {2453, 11, "00"},
    {2464, 3, "hex:01 00 06"},
    {2467, 8, "00"},
    {2475, 9, "hex:05 00 00 00 00 01 00 00 00"},
    {2484, 4, "hex:21 43 65 87"},
};

// Reads two-character hex pairs and skips spaces. The i+1 bound ignores a lone final character,
// and std::stoi throws on anything that is not hex.
Bytes hexBytes(const std::string &hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      i++;
      continue;
    }
    out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

// rfind from position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string &s, const std::string &prefix) { return s.rfind(prefix, 0) == 0; }

// What the row says the bytes must be; "" when they are as it says.
std::string mismatch(const PartRow &row, const std::string &content, const Bytes &got) {
  // Returns "" on a match or a short reason otherwise. Any content not recognised below leaves
  // want empty, so it fails the size check unless the row is empty.
  const size_t n = size_t(row.size);
  if (content == "00" || content == "FF") {
    const uint8_t fill = content == "00" ? 0x00 : 0xFF;
    return std::all_of(got.begin(), got.end(), [fill](uint8_t b) { return b == fill; }) ? "" : "not all " + content;
  }
  // Slots are filled at write time and addresses come from settings, so their bytes are not pinned
  // here.
  if (content == "slots" || content == "ip") return "";
  Bytes want;
  if (startsWith(content, "hex:")) want = hexBytes(content.substr(4));
  if (startsWith(content, "rep:")) {
    const Bytes unit = hexBytes(content.substr(4));
    // A unit that does not divide the row, or an empty unit, is reported rather than repeated
    // partially.
    if (unit.empty() || n % unit.size() != 0) return "the pattern does not fill the row";
    for (size_t i = 0; i < n; i += unit.size()) want.insert(want.end(), unit.begin(), unit.end());
  }
  if (startsWith(content, "text:")) {
    const std::string text = content.substr(5);
    want.assign(text.begin(), text.end());
    // The text is padded with 00 to the row's size, so "text:anonymous" in a 16-byte row is the 9
    // letters and 7 zero bytes.
    want.resize(n, 0x00);
  }
  if (startsWith(content, "sometext")) {
    const auto end = std::find(got.begin(), got.end(), 0x00);
    // A text must be non-empty and be followed by at least one 00 inside the row.
    if (end == got.begin() || end == got.end()) return "no text with 00 after it";
    if (!std::all_of(got.begin(), end, [](uint8_t b) { return b >= 0x20 && b < 0x7F; })) return "not a text";
    if (!std::all_of(end, got.end(), [](uint8_t b) { return b == 0x00; })) return "not 00 after the text";
    // Anything after "sometext:" (9 characters) is a required ending; plain "sometext" gives an
    // empty ending that every text meets.
    const std::string text(got.begin(), end), suffix = content.size() > 9 ? content.substr(9) : "";
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0
               ? ""
               : "the text does not end with " + suffix;
  }
  // Guards hex and text rows whose bytes are more or fewer than the row, so a typo in a table
  // fails here instead of comparing unequal lengths.
  if (want.size() != n) return "the row's bytes do not fill it";
  return got == want ? "" : "bytes differ";
}

TEST(AliDefaultBlocks, EachBlockIsTheMakersBytes) {
  // Same order as MODELS, so part[m] is the table for MODELS[m].
  const std::vector<PartRow> *part[] = {&ALI_PART, &DTT_PART, &DTT8_PART, &FERGUS120_PART, &GM776_PART};
  for (size_t m = 0; m < std::size(MODELS); m++) {
    SCOPED_TRACE(testing::Message() << MODELS[m].model->udbVersion << (MODELS[m].big ? " 8 MiB" : ""));
    int at = 0;
    for (const PartRow &row : *part[m]) {
      // Each row must start where the previous one ended, starting from 0, so the table has no
      // gaps or overlaps.
      EXPECT_EQ(row.at, at) << "the rows above run on without a gap";
      at = row.at + row.size;
    }
    // The rows must also end exactly at the block's length.
    EXPECT_EQ(at, int(MODELS[m].length));
    for (bool forSector : {false, true}) {
      const SysBlock b = block(MODELS[m], forSector);
      ASSERT_EQ(b.bytes.size(), MODELS[m].length);
      for (const PartRow &row : *part[m]) {
        if (row.content == "slots") {
          // Also checks that the block reports the slot position and width its "slots" row gives.
          EXPECT_EQ(b.slotOffset, row.at);
          EXPECT_EQ(b.slotWidth * 32, row.size);
        }
        const Bytes got(b.bytes.begin() + row.at, b.bytes.begin() + row.at + row.size);
        // In the sector, a row's inSector bytes replace content where it has them.
        const std::string &content = forSector && !row.inSector.empty() ? row.inSector : row.content;
        EXPECT_EQ(mismatch(row, content, got), "") << "at " << row.at << (forSector ? " in the sector" : "");
      }
    }
  }
}

// The table and sector builds must match byte for byte except in WriteALI_DTT, where the 4 MiB
// block differs at byte 9 only and the 8 MiB block at bytes 2140 and 2141 only.
TEST(AliDefaultBlocks, OnlyWriteALIDTTsBlocksDifferBetweenTheTwoPlaces) {
  for (const Model &m : MODELS) {
    const SysBlock table = block(m, false), sector = block(m, true);
    ASSERT_EQ(table.bytes.size(), m.length);
    ASSERT_EQ(sector.bytes.size(), m.length);
    std::vector<size_t> differ;
    for (size_t i = 0; i < table.bytes.size(); i++)
      if (table.bytes[i] != sector.bytes[i]) differ.push_back(i);
    if (m.model != &ALI_DTT_MODEL) EXPECT_TRUE(differ.empty()) << m.model->udbVersion;
    else if (!m.big) {
      EXPECT_EQ(differ, std::vector<size_t>{9});
      EXPECT_EQ(table.bytes[9], 0x72);
      EXPECT_EQ(sector.bytes[9], 0x52);
    } else {
      EXPECT_EQ(differ, (std::vector<size_t>{2140, 2141}));
      EXPECT_EQ(Bytes(table.bytes.begin() + 2140, table.bytes.begin() + 2142), (Bytes{0x11, 0x60}));
      EXPECT_EQ(Bytes(sector.bytes.begin() + 2140, sector.bytes.begin() + 2142), (Bytes{0x01, 0x38}));
    }
  }
}

TEST(AliDefaultBlocks, PlacesTheLoginFromTheSettings) {
  struct Field {
    const AliModel *model;
    bool big;
    size_t user, password;
  };
  // Offsets of the 16-byte user and password fields, matching the text rows. ALI_DTT_MODEL's 4 MiB
  // block is not listed because its table has no login rows.
  const Field fields[] = {{&ALI_MODEL, false, 1904, 1920},
                          {&ALI_DTT_MODEL, true, 2220, 2236},
                          {&FERGUS120_MODEL, false, 3156, 3172},
                          {&GM776_MODEL, false, 2072, 2088}};
  for (const Field &f : fields) {
    // A user name that differs per model shows the field is written from the settings, not from a
    // fixed text.
    const AliFtpLogin login{"user-" + std::string(f.model->udbVersion), "abcde"};
    SysBlock b;
    std::string refusal;
    ASSERT_TRUE(defaultSysBlock(*f.model->layout(f.big).defaultBlock, false, login, b, langEnglish, refusal)) << refusal;
    // Both fields are 16 bytes, zero-filled after the text.
    std::string user(16, '\0'), password(16, '\0');
    user.replace(0, login.user.size(), login.user);
    password.replace(0, 5, "abcde");
    EXPECT_EQ(std::string(b.bytes.begin() + f.user, b.bytes.begin() + f.user + 16), user) << f.model->udbVersion;
    EXPECT_EQ(std::string(b.bytes.begin() + f.password, b.bytes.begin() + f.password + 16), password);
  }
}

TEST(AliDefaultBlocks, TheSearchingModelsFindTheSlotEndBehindTheirOwnSlots) {
  // The six bytes right after the last slot: 00 01 then four FF, as both WriteALI_DTT tables show
  // at 966 and 1382.
  const uint8_t slotEnd[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
  // MODELS[1] and MODELS[2] are the 4 MiB and 8 MiB layouts of ALI_DTT_MODEL.
  for (const Model &m : {MODELS[1], MODELS[2]}) {
    const SysBlock b = block(m, false);
    ASSERT_EQ(b.bytes.size(), m.length);
    // For example 390 + 32*18 = 966 for the 4 MiB block.
    const size_t at = m.slotOffset + 32 * m.slotWidth;
    EXPECT_TRUE(std::equal(slotEnd, slotEnd + 6, b.bytes.begin() + at)) << at;
  }
}

TEST(AliDefaultBlocks, WrittenIntoBothPlacesWithOnlyTheNameSlotsChangingWithTheGroups) {
  for (const Model &m : MODELS) {
    SysDataPlan plan;
    std::string refusal;
    // The plan is made with no groups; only the names later passed to putSysTable change the
    // slots.
    ASSERT_TRUE(planSystemData(*m.model, m.big, {}, loginOf(m.model), plan, langEnglish, refusal)) << refusal;
    EXPECT_EQ(plan.tableSize, m.tableSize) << m.model->udbVersion;

    ByteImage none, five, sector;
    putSysTable(none, plan, {});
    putSysTable(five, plan, {"One", "Two", "Three", "Four", "A name of 21 chars..."});
    putSysSector(sector, plan, {});
    const Bytes noneBytes = finishedBytes(none), fiveBytes = finishedBytes(five), sectorBytes = finishedBytes(sector);
    ASSERT_EQ(noneBytes.size(), m.tableSize);
    ASSERT_EQ(fiveBytes.size(), m.tableSize);
    // The table starts with its 16-byte lead, and after the block it is zero up to tableSize.
    EXPECT_EQ(noneBytes[0], 0x03);
    EXPECT_TRUE(std::all_of(noneBytes.begin() + 16 + m.length, noneBytes.end(), [](uint8_t b) { return b == 0; }));
    // slots skips the 16-byte lead, so the first slot is at 16+slotOffset in the table.
    const size_t slots = 16 + m.slotOffset, slotsEnd = slots + 32 * m.slotWidth;
    // Everything before and after the slots is the same whether five names are given or none.
    EXPECT_EQ(Bytes(noneBytes.begin(), noneBytes.begin() + slots), Bytes(fiveBytes.begin(), fiveBytes.begin() + slots));
    EXPECT_EQ(Bytes(noneBytes.begin() + slotsEnd, noneBytes.end()), Bytes(fiveBytes.begin() + slotsEnd, fiveBytes.end()));
    // A slot with no name gets a numbered default, so slot 1 of the empty table reads Fav Group
    // 01.
    EXPECT_EQ(std::string(noneBytes.begin() + slots, noneBytes.begin() + slots + 12), "Fav Group 01");
    // The 21-character name keeps its first 17 characters and a 00 in every model, even in slots
    // wider than 18 bytes.
    EXPECT_EQ(std::string(fiveBytes.begin() + slots + 4 * m.slotWidth, fiveBytes.begin() + slots + 4 * m.slotWidth + 18),
              std::string("A name of 21 char\0", 18));
    // The sixth slot has no name among the five given, so it falls back to Fav Group 06.
    EXPECT_EQ(std::string(fiveBytes.begin() + slots + 5 * m.slotWidth, fiveBytes.begin() + slots + 5 * m.slotWidth + 12),
              "Fav Group 06");

    ASSERT_EQ(sectorBytes.size(), 65536u);
    // The sector is 65536 bytes, with the block first and FF bytes in every byte after it.
    EXPECT_EQ(size_t(std::count(sectorBytes.begin() + m.length, sectorBytes.end(), 0xFF)), m.sectorFill);
  }
}

}  // namespace
