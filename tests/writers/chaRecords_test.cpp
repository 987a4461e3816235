// The records of the six data files of a ".cha" list read back field by field: channels with
// their six words, providers, favourite groups, satellites with their dish set-up, transponders
// with their tuning word; the worked examples of the format; the records left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/chaReader.h"
#include "tests/writers/chaSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/writerTable.h"

namespace {

enum EntryIndex { SETTINGS, CHANNELS, PROVIDERS, FAVOURITES, SATELLITES_FILE, TRANSPONDERS_FILE };
constexpr size_t CHANNEL = 48, SATELLITE = 40, TRANSPONDER = 12, BLOCK = 1028;
constexpr size_t ST_SLOTS = 288004, OPTICUM_SLOTS = 240004;

uint32_t bits(uint64_t word, unsigned pos, unsigned width) { return uint32_t(word >> pos & ((1ull << width) - 1)); }
// A bit template as the format gives it, most significant bit first.
uint32_t templateWord(const char *text) { return uint32_t(std::stoul(text, nullptr, 2)); }

// One built list, its data files at hand.
struct Cha {
  explicit Cha(int format = FMT_ST5HD) : file(chaBytes(buildFiles(format))), entries(chaEntries(file)) {
    EXPECT_EQ(entries.size(), 6u);
  }
  std::span<const uint8_t> data(int index) const {
    return size_t(index) < entries.size() ? entries[size_t(index)].data : std::span<const uint8_t>();
  }
  uint32_t count(int index) const { return uint32_t(readField(data(index), 0, 4, LE)); }
  // Word 1 to 6 of the channel record k (0-based).
  uint32_t channelWord(size_t k, int word) const {
    return uint32_t(readField(data(CHANNELS), 4 + k * CHANNEL + 24 + 4 * size_t(word - 1), 4, LE));
  }
  std::string channelName(size_t k) const { return readText(data(CHANNELS), 4 + k * CHANNEL, 24); }
  uint32_t slot(size_t k, size_t slots = ST_SLOTS) const {
    return uint32_t(readField(data(CHANNELS), slots + 2 * k, 2, LE));
  }
  // Word A to D (0 to 3) of the satellite record k.
  uint32_t satelliteWord(size_t k, int word) const {
    return uint32_t(readField(data(SATELLITES_FILE), 4 + k * SATELLITE + 24 + 4 * size_t(word), 4, LE));
  }
  uint32_t transponderWord(size_t k) const {
    return uint32_t(readField(data(TRANSPONDERS_FILE), 4 + k * TRANSPONDER + 8, 4, LE));
  }
  uint32_t favouriteSlot(size_t block, size_t k) const {
    return uint32_t(readField(data(FAVOURITES), block * BLOCK + 28 + 2 * k, 2, LE));
  }

  std::vector<uint8_t> file;
  std::vector<ChaEntry> entries;
};

// A build that refuses; the texts it refused with.
std::vector<std::string> refusals(int format) {
  static const LangStruct english = langEnglish;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = const_cast<LangStruct *>(&english);
  const ListView view(p, writerFormOf(format)->lookup, sampleStamp(), english);
  FileSet files;
  EXPECT_FALSE(writerFormOf(format)->build(view, files));
  std::vector<std::string> texts;
  for (const Verdict::Message &m : files.messages())
    if (m.refusal) texts.push_back(m.notice.text);
  return texts;
}

// One satellite, one transponder and n TV channels on it, the bouquet key of channel c given by
// key(c); the report to match.
template <class Key>
void fillChannels(int n, Key key) {
  clearList();
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  for (int c = 1; c <= n; c++) {
    const std::string name = "Channel " + std::to_string(c);
    char sid[5];
    snprintf(sid, sizeof sid, "%04X", unsigned(c) & 0xFFFF);
    addCh({130, 130, 1, key(c), "B", CH_TV, 0, name.c_str(), sid, "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  }
  Report.tp = 1;
  Report.tv = n;
}

class ChaRecords : public testing::Test {
protected:
  void SetUp() override {
    fillChaSample();
    cfgParam.list = LIST_BOU_AS_CH;
  }
};

TEST_F(ChaRecords, ChannelRecords) {
  struct Row {
    const char *what;
    size_t k;  // the record, here the chDB record - 1: the sample writes every channel
    const char *name;
    bool zone;
    uint32_t tuning;  // transponder index, or the DVB-T frequency
    uint32_t bandwidth;
    bool scrambled;
    uint32_t favourites;
    bool radio;
    uint32_t pcr, audioType, apid;
    uint32_t hd, vpid, sid;
    bool locked, skip;
    uint32_t provider;
    uint32_t ca;
  };
  const Row rows[] = {
      {"first channel; CA 0, 9 and one outside every table; groups 1 and 4", 0, "Rai 1", false, 0, 0, true, 0x09,
       false, 0x201, 1, 0x280, 0, 0x200, 0xD49, false, false, 0, 0x10C},
      {"HD, locked, skipped, scrambled without CA codes; DTS and AC3", 1, "Rai HD", false, 1, 0, true, 0x01, false, 0x1000, 6, 0x1001, 1, 0x1000,
       0xE4A, true, true, 0, 0},
      {"radio with AC3; CA 1 and 13", 2, "Radio 1", false, 1, 0, true, 0x01, true, 0x300, 6, 0x301, 0, 0, 0xF01, false,
       false, 0, 0x110},
      {"fake channel, first of its provider", 3, "@ Sky @", false, 2, 0, false, 0, false, 0x200, 1, 0, 0, 0x200,
       0xFFF4, false, true, 1, 0},
      {"no audio track; group 5 through an entry of another bouquet", 4, "Sky Uno", false, 2, 0, false, 0x10, false,
       0x401, 0, 0, 0, 0x400, 0x10, false, false, 1, 0},
      {"locked radio with DTS alone", 5, "Sky Radio", false, 3, 0, true, 0x01, true, 0x402, 9, 0x403, 0, 0, 0x11, true,
       false, 1, 0},
      {"CA 2 to 6", 6, "Sky Due", false, 3, 0, true, 0x20, false, 0x411, 6, 0x413, 0, 0x410, 0x12, false, true, 1,
       0x183},
      {"CA 7, 8, 14 and 10", 8, "Sky Cinema HD", false, 5, 0, true, 0x01, false, 0x501, 6, 0x502, 1, 0x500, 0x20,
       false, false, 1, 0x160},
      {"PCR and video PID FFFF: the null PID", 9, "Sky Atlantic", false, 6, 0, false, 0x02, false, 0x1FFF, 1, 0x512, 0,
       0x1FFF, 0x21, false, false, 1, 0},
      {"groups 3 and 4", 11, "Yes \xE9t\xE9 Channel Number", false, 7, 0, false, 0x0C, false, 0x601, 1, 0x602, 0,
       0x600, 0x30, false, false, 2, 0},
      {"CA codes without the scrambled flag", 12, "Yes 2 Fourteen", false, 8, 0, false, 0x08, false, 0x611, 1, 0x612, 0,
       0x610, 0x31, false, false, 2, 0x108},
      {"CA codes above 9 only", 13, "Yes 3 is nineteen c", false, 9, 0, true, 0x40, false, 0x621, 1, 0x622, 0, 0x620,
       0x32, false, false, 2, 0x100},
      {"group 8, the last the file holds", 14, "Yes FM", false, 10, 0, false, 0x80, true, 0x630, 1, 0x631, 0, 0, 0x33,
       false, false, 2, 0},
      {"DVB-T 8 MHz, group 2, unnamed provider", 16, "Rai 1 T", true, 5060, 3, false, 0x02, false, 0x201, 1, 0x280, 0,
       0x200, 0xE41, false, false, 3, 0},
      {"DVB-T 7 MHz; its group is the ninth", 17, "Rai HD T", true, 5140, 2, false, 0, false, 0x211, 1, 0x212, 1, 0x210,
       0xE42, true, false, 3, 0},
      {"DVB-T 6 MHz radio", 18, "Radio T", true, 1770, 1, false, 0, true, 0x220, 1, 0x221, 0, 0, 0xE43, false, false, 3,
       0},
  };
  const Cha cha;
  EXPECT_EQ(cha.count(CHANNELS), 19u);
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(cha.channelName(r.k), r.name);
    EXPECT_TRUE(isFill(cha.data(CHANNELS), 4 + r.k * CHANNEL + std::string(r.name).size(),
                       24 - std::string(r.name).size(), 0x00));
    const uint32_t w1 = cha.channelWord(r.k, 1), w2 = cha.channelWord(r.k, 2), w3 = cha.channelWord(r.k, 3),
                   w4 = cha.channelWord(r.k, 4), w5 = cha.channelWord(r.k, 5), w6 = cha.channelWord(r.k, 6);
    EXPECT_EQ(bits(w1, 0, 1), r.zone);
    EXPECT_EQ(bits(w1, 1, 1), 0u);
    EXPECT_EQ(bits(w1, 2, 14), r.tuning);
    EXPECT_EQ(bits(w1, 16, 16), r.k + 1) << "channel number";
    EXPECT_EQ(bits(w2, 0, 14), 0u);
    EXPECT_EQ(bits(w2, 14, 3), r.bandwidth);
    EXPECT_EQ(bits(w2, 17, 3), 0u);
    EXPECT_EQ(bits(w2, 20, 1), r.scrambled);
    EXPECT_EQ(bits(w2, 21, 8), r.favourites);
    EXPECT_EQ(bits(w2, 29, 3), 1u);
    EXPECT_EQ(bits(w3, 0, 1), r.radio);
    EXPECT_EQ(bits(w3, 1, 13), r.pcr);
    EXPECT_EQ(bits(w3, 14, 4), r.audioType);
    EXPECT_EQ(bits(w3, 18, 13), r.apid);
    EXPECT_EQ(bits(w3, 31, 1), 0u);
    EXPECT_EQ(bits(w4, 0, 3), r.hd);
    EXPECT_EQ(bits(w4, 3, 13), r.vpid);
    EXPECT_EQ(bits(w4, 16, 16), r.sid);
    EXPECT_EQ(bits(w5, 0, 1), r.locked);
    EXPECT_EQ(bits(w5, 1, 1), r.skip);
    EXPECT_EQ(bits(w5, 2, 2), 0u);
    EXPECT_EQ(bits(w5, 4, 14), r.k) << "channel number - 1";
    EXPECT_EQ(bits(w5, 18, 10), r.provider);
    EXPECT_EQ(bits(w5, 28, 4), 0u);
    EXPECT_EQ(w6, r.ca);
    EXPECT_EQ(cha.slot(r.k), r.k);
  }
  // Behind the 19 records: empty records, then slots 19 to 5999 zero.
  EXPECT_TRUE(isFill(cha.data(CHANNELS), 4 + 19 * CHANNEL, (6000 - 19) * CHANNEL, 0x00));
  EXPECT_TRUE(isFill(cha.data(CHANNELS), ST_SLOTS + 19 * 2, (6000 - 19) * 2, 0x00));
}

// Providers in the order the channels first name them, with the included bouquet's name cut to
// 23 characters; a key without an included bouquet has an empty name.
TEST_F(ChaRecords, ProviderRecords) {
  const Cha cha;
  ASSERT_EQ(cha.count(PROVIDERS), 4u);
  const char *const names[] = {"Rai", "Sky Italia", "Yes & No Provider Long ", ""};
  for (size_t p = 0; p < 4; p++) {
    EXPECT_EQ(readText(cha.data(PROVIDERS), 4 + 24 * p, 24), names[p]);
    EXPECT_EQ(readField(cha.data(PROVIDERS), 4 + 24 * p + 23, 1, LE), 0u);
  }
}

// The first eight of the sample's ten groups with their members' channel indexes; with two
// groups, the placeholders "FAV 03" to "FAV 08" follow them.
TEST_F(ChaRecords, FavouriteBlocks) {
  struct Block {
    const char *name;
    std::vector<uint32_t> members;
  };
  const Block blocks[] = {{"Sport", {0, 1, 2, 8, 5}}, {"Cin\xE9ma", {9, 16}}, {"Altro", {11}},
                          {"News", {11, 12, 0}},      {"Kids", {4}},          {"Series", {6}},
                          {"Documentari", {13}},      {"Musica", {14}}};
  const Cha cha;
  const std::span<const uint8_t> fav = cha.data(FAVOURITES);
  ASSERT_EQ(fav.size(), 8 * BLOCK);
  for (size_t b = 0; b < 8; b++) {
    SCOPED_TRACE(blocks[b].name);
    EXPECT_EQ(readField(fav, b * BLOCK, 4, LE), blocks[b].members.size());
    EXPECT_EQ(readText(fav, b * BLOCK + 4, 24), blocks[b].name);
    for (size_t k = 0; k < blocks[b].members.size(); k++) EXPECT_EQ(cha.favouriteSlot(b, k), blocks[b].members[k]);
    EXPECT_TRUE(isFill(fav, b * BLOCK + 28 + 2 * blocks[b].members.size(), 1000 - 2 * blocks[b].members.size(), 0x00));
  }

  favDB.count = 2;
  const Cha two;
  for (size_t block = 2; block < 8; block++) {
    EXPECT_EQ(readField(two.data(FAVOURITES), block * BLOCK, 4, LE), 0u);
    EXPECT_EQ(readText(two.data(FAVOURITES), block * BLOCK + 4, 24), "FAV 0" + std::to_string(block + 1));
    EXPECT_TRUE(isFill(two.data(FAVOURITES), block * BLOCK + 10, 18 + 1000, 0x00));
  }
}

// The sample's satellites: every LNB kind and oscillator, power, switch and motor, the east-west
// turn, names over the field, Unicable user bands.
TEST_F(ChaRecords, SatelliteRecords) {
  struct Row {
    const char *name;
    uint32_t kind, low, high;
    uint32_t switchMhz, power, positioner, sw10, sw11;
    uint32_t slot, west, position;
    uint32_t unicable;
  };
  const uint32_t none = templateWord("00010000000000001011000001110000");
  const Row rows[] = {
      {"Hot Bird", 1, 9750, 10600, 11700, 0, 1, 2, 0, 0, 0, 130, none},
      {"Astra \xE9toil\xE9", 10, 10750, 10600, 0, 2, 3, 0, 0, 5, 0, 192, none},
      {"Amos & Co", 10, 5150, 5750, 11700, 3, 4, 0, 9, 0, 1, 40, none},
      {"Turn 180.0E", 1, 9750, 10750, 11700, 1, 4, 1, 3, 7, 0, 1800, none},  // DiSEqC 1.2 with USALS: USALS
      {"Turn 180.1E", 10, 9750, 10600, 0, 2, 3, 0, 0, 63, 1, 1799, none},
      {"West 0.1W", 10, 10000, 10600, 0, 3, 3, 3, 0, 9, 1, 1, none},
      {"Zero 0.0E", 10, 10050, 10600, 0, 0, 0, 0, 15, 0, 0, 0, none},
      {"Single 10600, name of 2", 10, 10600, 10600, 0, 1, 0, 0, 0, 0, 0, 100, none},
      {"Single 11200 with a lon", 10, 11200, 10600, 0, 1, 0, 0, 0, 0, 0, 200, none},
      {"Single 11475", 10, 11475, 10600, 0, 1, 0, 0, 0, 0, 0, 300, none},
      {"Single 5150", 10, 5150, 10600, 0, 1, 0, 0, 0, 0, 0, 400, none},
      {"Single 5700", 10, 5700, 10600, 0, 1, 0, 0, 0, 0, 0, 500, none},
      {"Single 5750", 10, 5750, 10600, 0, 1, 0, 0, 0, 0, 0, 600, none},
      {"Universal 9750/11475", 10, 9750, 11475, 11700, 0, 0, 0, 0, 0, 0, 700, none},
      {"Unicable band 2", 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 800, 2 << 4 | 1680 << 12},
      {"Unicable band 7", 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 900, 7 << 4 | 2040 << 12},
  };
  const Cha cha;
  ASSERT_EQ(cha.count(SATELLITES_FILE), std::size(rows)) << "the DVB-T zone left out";
  for (size_t k = 0; k < std::size(rows); k++) {
    const Row &r = rows[k];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(readText(cha.data(SATELLITES_FILE), 4 + k * SATELLITE, 24), r.name);
    EXPECT_EQ(cha.satelliteWord(k, 0), r.kind | r.low << 4 | r.high << 18);
    EXPECT_EQ(cha.satelliteWord(k, 1), r.switchMhz | r.power << 14 | r.positioner << 18 | r.sw10 << 21 | r.sw11 << 23);
    EXPECT_EQ(cha.satelliteWord(k, 2), r.slot | r.west << 6 | r.position << 7);
    EXPECT_EQ(cha.satelliteWord(k, 3), r.unicable);
  }
}

// One satellite per case: every LNB kind, oscillator, power, motor and position rule.
TEST_F(ChaRecords, SatelliteWordsByDishSetUp) {
  struct Row {
    const char *what;
    int lnb, frqLo, frqHi, frqUn, power, swMode, diseqc, position;
    uint32_t a, b, c, d;
  };
  const uint32_t noUnicable = templateWord("00010000000000001011000001110000");
  const Row rows[] = {
      {"Universal 10750 (frqLo ignored)", LNB_UNIVERSAL, 9, 7, 0, PWR_OFF, SW_OFF, MOTOR_12, 192,
       templateWord("10100111111110100110000101100001"), 11700 | 1 << 14 | 3 << 18, 192 << 7, noUnicable},
      {"Universal with another high oscillator", LNB_UNIVERSAL, 0, 8, 0, PWR_13V, SW_11, MOTOR_USALS, 1800,
       10u | 5150u << 4 | 11200u << 18, 11700 | 2 << 14 | 4 << 18, 1800 << 7, noUnicable},
      {"Single 11475", LNB_SINGLE, 9, 6, 0, PWR_AUTO, SW_10, MOTOR_OFF, 1801, 10u | 11475u << 4 | 10600u << 18, 1 << 18,
       1 << 6 | 1799 << 7, noUnicable},
      {"Single 11200", LNB_SINGLE, 8, 6, 0, PWR_18V, SW_OFF, MOTOR_OFF, 0, 10u | 11200u << 4 | 10600u << 18, 3 << 14, 0,
       noUnicable},
      {"OCS", LNB_OCS, 4, 5, 0, PWR_AUTO, SW_OFF, MOTOR_12_USALS, 3599, 10u | 10000u << 4 | 10050u << 18,
       11700 | 4 << 18, 1 << 6 | 1 << 7, noUnicable},
      {"Unicable band 0", LNB_UNICABLE, 3, 6, 0, PWR_OFF, SW_10, MOTOR_USALS, 100, 3, 1 << 14, 100 << 7,
       templateWord("00000000010010111010000000000000")},
      {"Unicable band 7", LNB_UNICABLE, 3, 6, 7, PWR_AUTO, SW_OFF, MOTOR_OFF, 100, 3, 0, 100 << 7, 7 << 4 | 2040 << 12},
  };
  clearList();
  for (const Row &r : rows) {
    T_dbSatItem &s = addSat(SATTYPE_SAT, satDB.count + 1, satDB.count + 1, r.what, "", r.position);
    s.lnb = r.lnb;
    s.frqLo = r.frqLo;
    s.frqHi = r.frqHi;
    s.frqUn = r.frqUn;
    s.power = r.power;
    s.swMode = r.swMode;
    s.diseqc = r.diseqc;
  }
  const Cha cha;
  ASSERT_EQ(cha.count(SATELLITES_FILE), std::size(rows));
  for (size_t k = 0; k < std::size(rows); k++) {
    SCOPED_TRACE(rows[k].what);
    EXPECT_EQ(cha.satelliteWord(k, 0), rows[k].a);
    EXPECT_EQ(cha.satelliteWord(k, 1), rows[k].b);
    EXPECT_EQ(cha.satelliteWord(k, 2), rows[k].c);
    EXPECT_EQ(cha.satelliteWord(k, 3), rows[k].d);
  }
  // The worked examples: a Universal LNB of 10600 MHz gives these bytes whatever frqLo holds; a
  // Single LNB of 9750/10600 MHz the same oscillators behind its own kind.
  clearList();
  for (int lo = 0; lo < 10; lo++) {
    T_dbSatItem &s = addSat(SATTYPE_SAT, lo + 1, lo + 1, "U", "", 0);
    s.lnb = LNB_UNIVERSAL;
    s.frqLo = lo;
    s.frqHi = 6;
  }
  T_dbSatItem &single = addSat(SATTYPE_SAT, 11, 11, "S", "", 0);
  single.lnb = LNB_SINGLE;
  single.frqLo = 3;
  single.frqHi = 6;
  const Cha examples;
  for (size_t k = 0; k < 10; k++)
    EXPECT_EQ(readField(examples.data(SATELLITES_FILE), 4 + k * SATELLITE + 24, 4, BE), 0x6161A2A5u);
  EXPECT_EQ(readField(examples.data(SATELLITES_FILE), 4 + 10 * SATELLITE + 24, 4, BE), 0x6A61A2A5u);
}

// Names of every file: 23 characters at most, then zero bytes; a longer text is cut.
TEST_F(ChaRecords, NamesOfTwentyFourBytes) {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "A satellite name of 29 chars.", "", 0);
  addSat(SATTYPE_SAT, 2, 2, "Twenty-three characters", "", 0);
  addTp(1, 1, 1, 10719, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "Exactly 23 characters!!", "0001", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "Twenty-four characters!!", "0002", "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  addFavGroup(3, "A favourite group of 27 ch.");
  addFav(3, 1);
  const Cha cha;
  const auto sats = cha.data(SATELLITES_FILE);
  EXPECT_EQ(readText(sats, 4, 24), "A satellite name of 29 ");
  EXPECT_EQ(readText(sats, 44, 24), "Twenty-three characters");
  EXPECT_EQ(readField(sats, 44 + 23, 1, LE), 0u);
  EXPECT_EQ(cha.channelName(0), "Exactly 23 characters!!");
  EXPECT_EQ(readField(cha.data(CHANNELS), 4 + 23, 1, LE), 0u);
  EXPECT_EQ(cha.channelName(1), "Twenty-four characters!");
  EXPECT_EQ(readText(cha.data(FAVOURITES), 4, 24), "A favourite group of 27");
}

TEST_F(ChaRecords, TransponderRecords) {
  const Cha cha;
  ASSERT_EQ(cha.count(TRANSPONDERS_FILE), 11u);
  const auto tp = cha.data(TRANSPONDERS_FILE);
  // Transponder 2: 11495 H, 22000, DVB-S2 8PSK 2/3, pilot 2 (not 1), ids 013E and 0456.
  EXPECT_EQ(readField(tp, 4 + 12, 2, LE), 11495u);
  EXPECT_EQ(readField(tp, 4 + 12 + 2, 2, LE), 22000u);
  EXPECT_EQ(readField(tp, 4 + 12 + 4, 2, LE), 0x013Eu);
  EXPECT_EQ(readField(tp, 4 + 12 + 6, 2, LE), 0x0456u);
  EXPECT_EQ(cha.transponderWord(1), 1u | 1 << 2 | 1 << 3 | 10 << 7);
  // Transponder 3: R, DVB-S2 QPSK 1/2, pilot 1.
  EXPECT_EQ(cha.transponderWord(2), 1u << 2 | 1 << 7 | 1 << 11);
  // Transponder 4: L counts as horizontal.
  EXPECT_EQ(bits(cha.transponderWord(3), 0, 1), 1u);
  // Transponder 6 on Astra, the second satellite; 8 on Amos, the third, with its network id in
  // lower-case hex.
  EXPECT_EQ(bits(cha.transponderWord(5), 12, 8), 1u);
  EXPECT_EQ(bits(cha.transponderWord(7), 12, 8), 2u);
  EXPECT_EQ(readField(tp, 4 + 7 * 12 + 4, 2, LE), 0xB1u);
  // Transponder 11: a FEC code out of the list's range is written as 0.
  EXPECT_EQ(bits(cha.transponderWord(10), 7, 4), 0u);
}

// The FEC code of every fec value under each modulation.
TEST_F(ChaRecords, FecCodes) {
  // The ST receivers' FEC codes by fec, for QPSK (DVB-S and DVB-S2) and for 8PSK.
  const int qpsk[] = {0, 1, 3, 4, 6, 0, 7, 2, 5, 8};
  const int psk8[] = {0, 0, 10, 11, 12, 0, 13, 9, 0, 14};
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "", 0);
  for (int mod : {MOD_DVBS_QPSK, MOD_DVBS2_QPSK, MOD_DVBS2_8PSK})
    for (int fec = FEC_AUTO; fec <= FEC_9_10; fec++) addTp(1, 1, tpDB.count + 1, 11000, POL_V, 27500, fec, mod, "0001", "0001", 0);
  const Cha cha;
  for (size_t k = 0; k < 30; k++) {
    const int mod = int(k / 10), fec = int(k % 10);
    EXPECT_EQ(bits(cha.transponderWord(k), 7, 4), uint32_t(mod == MOD_DVBS2_8PSK ? psk8[fec] : qpsk[fec]))
        << "modulation " << mod << " fec " << fec;
    EXPECT_EQ(bits(cha.transponderWord(k), 2, 2), mod == MOD_DVBS_QPSK ? 0u : mod == MOD_DVBS2_QPSK ? 1u : 3u);
  }
}

// With favourite groups as satellites, more than eight groups are no refusal: the first eight
// reach the favourite file and the channels' word 2, and the provider is the channel's bouquet.
TEST_F(ChaRecords, FavouritesAsSatellitesWriteTheFirstEightGroups) {
  fillChannels(12, [](int c) { return 100 + c; });  // the key of list type 2's satellites: its group
  cfgParam.list = LIST_FAV_AS_SAT;
  for (int g = 1; g <= 12; g++) {
    addFavGroup(100 + g, ("Group " + std::to_string(g)).c_str());
    addFav(100 + g, g);
    chDB.item[g].bouId = 10;  // "Rai" among the sample's included bouquets
  }
  Report.favGrp = 12;
  const Cha cha;
  for (size_t block = 0; block < 8; block++) {
    EXPECT_EQ(readText(cha.data(FAVOURITES), block * BLOCK + 4, 24), "Group " + std::to_string(block + 1));
    EXPECT_EQ(readField(cha.data(FAVOURITES), block * BLOCK, 4, LE), 1u);
    EXPECT_EQ(cha.favouriteSlot(block, 0), block);
  }
  for (size_t k = 0; k < 12; k++) EXPECT_EQ(bits(cha.channelWord(k, 2), 21, 8), k < 8 ? 1u << k : 0u) << k;
  EXPECT_EQ(cha.count(PROVIDERS), 1u);
  EXPECT_EQ(readText(cha.data(PROVIDERS), 4, 24), "Rai");
}

// 5000 channels fill the Opticum's record area; the slots run 0 to 4999. The ST models take 6000.
TEST_F(ChaRecords, ChannelFilesAtTheirCapacity) {
  fillChannels(5000, [](int) { return 10; });
  const Cha opticum(FMT_OPTICUM9600);
  EXPECT_EQ(opticum.count(CHANNELS), 5000u);
  EXPECT_EQ(opticum.channelName(4999), "Channel 5000");
  EXPECT_EQ(bits(opticum.channelWord(4999, 1), 16, 16), 5000u);
  for (size_t k = 0; k < 5000; k++) ASSERT_EQ(opticum.slot(k, OPTICUM_SLOTS), k);

  fillChannels(6000, [](int) { return 10; });
  const Cha st(FMT_ST4HD);
  EXPECT_EQ(st.count(CHANNELS), 6000u);
  EXPECT_EQ(st.channelName(5999), "Channel 6000");
  EXPECT_EQ(st.slot(5999), 5999u);
  EXPECT_EQ(st.data(CHANNELS).size(), 300004u);
}

// The channel count is the number of records written, whatever the report says.
TEST_F(ChaRecords, ChannelCountIsTheRecordsWritten) {
  Report.tv = 2;
  Report.radio = 0;
  EXPECT_EQ(Cha().count(CHANNELS), 19u);
}

// The first channel of a provider carries its provider's index like every later one.
TEST_F(ChaRecords, FirstChannelOfAProviderCarriesItsIndex) {
  fillChannels(6, [](int c) { return c <= 2 ? 10 : c <= 4 ? 11 : 12; });
  const Cha cha;
  const uint32_t providers[] = {0, 0, 1, 1, 2, 2};
  for (size_t k = 0; k < 6; k++) EXPECT_EQ(bits(cha.channelWord(k, 5), 18, 10), providers[k]) << k;
}

// 499 providers fill the table; one more is refused in the limit form.
TEST_F(ChaRecords, MoreThan499ProvidersAreRefused) {
  fillChannels(499, [](int c) { return 1000 + c; });
  const Cha cha;
  EXPECT_EQ(cha.count(PROVIDERS), 499u);
  EXPECT_EQ(bits(cha.channelWord(498, 5), 18, 10), 498u);

  fillChannels(500, [](int c) { return 1000 + c; });
  for (int format : {FMT_ST5HD, FMT_OPTICUM9600})
    EXPECT_EQ(refusals(format),
              std::vector<std::string>{"Too many bouquets for this format. (499 max)"});
}

// A group keeps its first 500 members; with more, a warning names it.
TEST_F(ChaRecords, GroupOfMoreThan500MembersKeepsTheFirst500) {
  for (int members : {500, 501}) {
    SCOPED_TRACE(members);
    fillChannels(members, [](int) { return 10; });
    addFavGroup(4, "Big");
    for (int c = 1; c <= members; c++) addFav(4, c);
    const FileSet files = buildFiles(FMT_ST5HD);
    std::vector<std::string> warnings;
    for (const Verdict::Message &m : files.messages()) warnings.push_back(m.notice.text);
    if (members == 500) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0],
                "Excessive number of favorite channels per group for this format.\r\nWill be written to the max "
                "number channels of the group Big (max = 500)");
      EXPECT_EQ(files.messages()[0].notice.status, Notice::STATUS_WARNING);
    }
    const std::vector<uint8_t> file = chaBytes(files);
    const std::vector<ChaEntry> entries = chaEntries(file);
    ASSERT_EQ(entries.size(), 6u);
    const auto fav = entries[FAVOURITES].data;
    ASSERT_EQ(fav.size(), 8 * BLOCK);
    EXPECT_EQ(readField(fav, 0, 4, LE), 500u);
    EXPECT_EQ(readField(fav, 28 + 499 * 2, 2, LE), 499u);
    EXPECT_EQ(readText(fav, BLOCK + 4, 24), "FAV 02");
    // Only the members kept carry the group in their word 2.
    const auto channels = entries[CHANNELS].data;
    EXPECT_EQ(bits(readField(channels, 4 + 499 * CHANNEL + 28, 4, LE), 21, 8), 1u);
    if (members == 501) {
      EXPECT_EQ(bits(readField(channels, 4 + 500 * CHANNEL + 28, 4, LE), 21, 8), 0u);
    }
  }
}

// A channel whose transponder is gone is left out: the channels after it move up, their numbers,
// slots and favourite entries with them.
TEST_F(ChaRecords, ChannelWithoutTransponderIsLeftOut) {
  chDB.item[2].stpId = 77;  // Rai HD
  const Cha cha;
  EXPECT_EQ(cha.count(CHANNELS), 18u);
  EXPECT_EQ(cha.channelName(1), "Radio 1");
  EXPECT_EQ(bits(cha.channelWord(1, 1), 16, 16), 2u);
  EXPECT_EQ(bits(cha.channelWord(1, 5), 4, 14), 1u);
  EXPECT_EQ(cha.slot(17), 17u);
  EXPECT_EQ(cha.slot(18), 0u);
  EXPECT_EQ(readField(cha.data(FAVOURITES), 0, 4, LE), 4u);
  const uint32_t sport[] = {0, 1, 7, 4};  // Rai 1, Radio 1, Sky Cinema HD, Sky Radio
  for (size_t k = 0; k < 4; k++) EXPECT_EQ(cha.favouriteSlot(0, k), sport[k]);
  EXPECT_EQ(cha.favouriteSlot(0, 4), 0u);
}

// A transponder whose satellite is gone is left out with its channels, and the closing box says
// so; the transponders after it move up and the channels' word 1 follows them.
TEST_F(ChaRecords, TransponderWithoutSatelliteIsLeftOut) {
  fillListWithMissingLinks();
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "Good 2", "0004", "0200", "0200", "0000", "0280", 0, 0, 0, 0, 0, 0});
  std::swap(tpDB.item[1], tpDB.item[2]);  // the transponder without satellite first
  const Cha cha;
  EXPECT_EQ(cha.count(TRANSPONDERS_FILE), 1u);
  EXPECT_EQ(readField(cha.data(TRANSPONDERS_FILE), 4, 2, LE), 11000u);
  EXPECT_EQ(cha.count(CHANNELS), 2u);
  EXPECT_EQ(cha.channelName(0), "Good");
  EXPECT_EQ(cha.channelName(1), "Good 2");
  EXPECT_EQ(bits(cha.channelWord(0, 1), 2, 14), 0u);
  EXPECT_EQ(bits(cha.channelWord(1, 1), 16, 16), 2u);
  EXPECT_EQ(readField(cha.data(FAVOURITES), 0, 4, LE), 1u);
  EXPECT_EQ(cha.favouriteSlot(0, 0), 0u);
  EXPECT_EQ(buildFiles(FMT_ST5HD).notes(),
            std::vector<std::string>{"1 transponders were left out: their satellite is missing from the list."});
}

}  // namespace
