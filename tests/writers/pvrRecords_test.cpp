// The Pvr-ST1 and Pvr-JS1 records one at a time: the worked examples byte for byte and every row
// of the code tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/readField.h"
#include "writers/binary/pvrImage.h"

namespace {

using Bytes = std::vector<uint8_t>;
using listRecords::put;

// These two differ only in their fourth field, which chooses the 8-byte transponder record over
// the 16-byte one. WorkedExampleInBothSizes shows both forms.
constexpr PvrModel LONG_TP{"", "", true, false, 0}, SHORT_TP{"", "", true, true, 0};


// Builds a zeroed satellite item with a position, a name and a dish. 130 is the position that the
// sample pairs with "13.0E".
T_dbSatItem satellite(const Dish &d, int position = 130, const char *name = "Sat") {
  T_dbSatItem s{};
  s.position = position;
  put(s.name, name);
  setDish(s, d);
  return s;
}

// Each satellite record must finish at exactly 44 bytes.
Bytes satelliteRecord(const T_dbSatItem &s) {
  ByteImage b;
  putPvrSatellite(b, s);
  Bytes bytes = finishedBytes(b);
  EXPECT_EQ(bytes.size(), 44u);
  return bytes;
}

// A single LNB with power off, no switch and no motor. The tests below change one field at a time
// from this dish.
constexpr Dish PLAIN{LNB_SINGLE, 3, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0};

// Bytes 0 to 3 hold the position as is. Bytes 4 to 5 hold a signed 16-bit form, where positions
// above 1800 become position - 3600. For example 1801 gives -1799, 0xF8F9, and 3599 gives -1,
// 0xFFFF.
TEST(PvrSatellite, PositionsEastAndWest) {
  struct Row {
    int position;
    Bytes signedBytes;
  };
  const Row rows[] = {{0, {0x00, 0x00}}, {130, {0x82, 0x00}}, {1800, {0x08, 0x07}}, {1801, {0xF9, 0xF8}}, {3599, {0xFF, 0xFF}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.position);
    const Bytes r = satelliteRecord(satellite(PLAIN, row.position));
    EXPECT_EQ(readField(r, 0, 4, LE), uint64_t(row.position));
    EXPECT_EQ(bytesAt(r, 4, 2), row.signedBytes);
    EXPECT_TRUE(isFill(r, 6, 2, 0x00));
  }
}

// Bytes 8 to 19: the LNB, oscillator and DiSEqC words.
TEST(PvrSatellite, DishSetUpWords) {
  // The LNB word is the high oscillator << 4 with a type in the low bits, for example 10600 << 4 |
  // 1 = 0x00029681 for Universal. The oscillator word carries the low frequency, 9750 = 0x2616,
  // with the power code in its top four bits. The positioner sits at bit 10 of the DiSEqC word, so
  // 5 gives 0x1400 and 63 gives 0xFC00, while 64 is dropped.
  struct Row {
    const char *what;
    Dish dish;
    uint32_t lnb, oscillator, diseqc;
  };
  const Row rows[] = {
      {"Universal 9750/10600, On, DiSEqC 1.0 port C", {LNB_UNIVERSAL, 3, 6, 0, PWR_AUTO, 0, 0, SW_10, 2, 0, MOTOR_OFF, 0},
       0x00029681, 0x30002616, 0x00040018},
      {"Single 10750/10600, 13 V, 22 kHz, 12 V, motor 1.2 at 5", {LNB_SINGLE, 7, 6, 0, PWR_13V, 1, 1, SW_OFF, 0, 0, MOTOR_12, 5},
       0x00029680, 0x100029FE, 0x04021400},
      {"Unicable band 2 at 18 V: no positioner, port or 1.1 bit", {LNB_UNICABLE, 3, 6, 2, PWR_18V, 0, 0, SW_11, 1, 7, MOTOR_12, 5},
       0x00006909, 0x20000690, 0x00000000},
      {"Unicable band 6", {LNB_UNICABLE, 3, 6, 6, PWR_18V, 0, 0, SW_10, 1, 0, MOTOR_OFF, 0}, 0x00006909, 0x20000690, 0},
      {"Ocs 5150/5750, Off, DiSEqC 1.1 port 16", {LNB_OCS, 0, 2, 0, PWR_OFF, 1, 0, SW_11, 0, 15, MOTOR_OFF, 0},
       0x00016762, 0x0000141E, 0x00020084},
      {"positioner 63 is written", {LNB_SINGLE, 3, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_12, 63}, 0x00029680, 0x00002616,
       0x0000FC00},
      {"positioner 64 is not", {LNB_SINGLE, 3, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_12, 64}, 0x00029680, 0x00002616, 0},
      {"nor one with a switch", {LNB_SINGLE, 3, 6, 0, PWR_OFF, 0, 0, SW_COMB, 1, 1, MOTOR_12, 5}, 0x00029680, 0x00002616, 0},
      {"nor one with USALS", {LNB_SINGLE, 3, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_12_USALS, 5}, 0x00029680, 0x00002616, 0},
      {"Universal always 10 in the tone bits", {LNB_UNIVERSAL, 3, 7, 0, PWR_13V, 1, 1, SW_OFF, 0, 0, MOTOR_OFF, 0},
       0x00029FE1, 0x10002616, 0x04040000},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    const Bytes r = satelliteRecord(satellite(row.dish));
    EXPECT_EQ(readField(r, 8, 4, LE), row.lnb);
    EXPECT_EQ(readField(r, 12, 4, LE), row.oscillator);
    EXPECT_EQ(readField(r, 16, 4, LE), row.diseqc);
  }
  // The worked examples as bytes.
  EXPECT_EQ(bytesAt(satelliteRecord(satellite(rows[0].dish)), 8, 12),
            (Bytes{0x81, 0x96, 0x02, 0x00, 0x16, 0x26, 0x00, 0x30, 0x18, 0x00, 0x04, 0x00}));
  EXPECT_EQ(bytesAt(satelliteRecord(satellite(rows[1].dish)), 8, 12),
            (Bytes{0x80, 0x96, 0x02, 0x00, 0xFE, 0x29, 0x00, 0x10, 0x00, 0x14, 0x02, 0x04}));
}

// Bands 4 to 7 repeat the frequencies of bands 0 to 3. Each band's frequency goes into the LNB
// word as frequency << 4 | 9 and into the oscillator word below the power code 3 (PWR_AUTO).
TEST(PvrSatellite, UnicableUserBandsAndPowerCodes) {
  // The Unicable user-band frequencies by frqUn.
  const int bandMHz[] = {1210, 1420, 1680, 2040, 1210, 1420, 1680, 2040};
  for (int band = 0; band < 8; band++) {
    const Bytes r = satelliteRecord(satellite({LNB_UNICABLE, 3, 6, band, PWR_AUTO, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0}));
    EXPECT_EQ(readField(r, 8, 4, LE), uint64_t(bandMHz[band]) << 4 | 9) << band;
    EXPECT_EQ(readField(r, 12, 4, LE), 0x30000000u | uint64_t(bandMHz[band])) << band;
  }
  for (int power = PWR_OFF; power <= PWR_AUTO; power++) {
    Dish d = PLAIN;
    d.power = power;
    EXPECT_EQ(readField(satelliteRecord(satellite(d)), 12, 4, LE) >> 28, uint64_t(power));
  }
}

// The name field is bytes 20 to 43. A 25th character is dropped, and a 5-character name leaves
// bytes 25 to 43 zero.
TEST(PvrSatellite, NameCutAtItsField) {
  Bytes r = satelliteRecord(satellite(PLAIN, 130, "Twenty-four characters!!"));
  EXPECT_EQ(readText(r, 20, 24), "Twenty-four characters!!");
  r = satelliteRecord(satellite(PLAIN, 130, "Twenty-five characters!!!"));
  EXPECT_EQ(readText(r, 20, 24), "Twenty-five characters!!");
  r = satelliteRecord(satellite(PLAIN, 130, "Short"));
  EXPECT_TRUE(isFill(r, 25, 19, 0x00));
}

// Compared whole. Its name matches the record that ReadBackWithTheZone finds last in the Pvr-ST1
// image.
TEST(PvrSatellite, TerrestrialRecordIsFixed) {
  ByteImage b;
  putPvrTerrestrialSatellite(b);
  const Bytes expected = {0xA5, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x1A, 0x02, 0x00, 0xB4, 0x05, 0x00,
                          0x30, 0x00, 0x00, 0x04, 0x10, 'T',  'E',  'R',  'R',  '.',  'I',  't',  'a',  'l',  'y',
                          0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
  EXPECT_EQ(finishedBytes(b), expected);
}

T_dbTpItem transponder(int frequency, int polarity, int sr, int fec) {
  T_dbTpItem t{};
  t.frequency = frequency;
  t.polarity = polarity;
  t.sr = sr;
  t.fec = fec;
  return t;
}

// satIndex is written as it is given, at byte 0 of the long form and in the low 12 bits of the
// short form's first word.
Bytes transponderRecord(const PvrModel &model, const T_dbTpItem &tp, int satIndex) {
  ByteImage b;
  putPvrTransponder(b, model, tp, satIndex);
  return finishedBytes(b);
}

// Long form: 11362 = 0x2C62 at bytes 4 to 5, 22000 = 0x55F0 at 8 to 9, then 0x0720, which is FEC
// code 7 in the high byte and horizontal code 2 << 4 in the low byte. Short form: 11362 << 12 | 1
// = 0x02C62001 in bytes 0 to 3, then the same four bytes.
TEST(PvrTransponder, WorkedExampleInBothSizes) {
  const T_dbTpItem tp = transponder(11362, POL_H, 22000, FEC_7_8);
  EXPECT_EQ(transponderRecord(LONG_TP, tp, 1),
            (Bytes{0x01, 0, 0, 0, 0x62, 0x2C, 0, 0, 0xF0, 0x55, 0x20, 0x07, 0, 0, 0, 0}));
  EXPECT_EQ(transponderRecord(SHORT_TP, tp, 1), (Bytes{0x01, 0x20, 0xC6, 0x02, 0xF0, 0x55, 0x20, 0x07}));
  // A DVB-T transponder's frequency in units of 100 kHz, unchanged.
  EXPECT_EQ(readField(transponderRecord(LONG_TP, transponder(8580, POL_V, 0, 0), 63), 4, 2, LE), 8580u);
  EXPECT_EQ(readField(transponderRecord(SHORT_TP, transponder(12750, POL_V, 0, 0), 63), 0, 4, LE), 12750u << 12 | 63);
}

// The word is the FEC code << 8 | the polarisation code << 4. A FEC value outside the table gives
// code 3, the same code as FEC_3_4.
TEST(PvrTransponder, FecAndPolarisationCodes) {
  const int fecCodes[] = {0, 1, 2, 3, 5, 7, 3, 3, 4, 3};  // the Pvr FEC codes, FEC_AUTO to FEC_9_10
  for (int fec = FEC_AUTO; fec <= FEC_9_10; fec++)
    EXPECT_EQ(readField(transponderRecord(LONG_TP, transponder(11000, POL_V, 27500, fec), 0), 10, 2, LE),
              uint64_t(fecCodes[fec]) << 8 | 0x10)
        << "fec " << fec;
  EXPECT_EQ(readField(transponderRecord(LONG_TP, transponder(11000, POL_V, 27500, 12), 0), 10, 2, LE), 0x0310u)
      << "a FEC outside the table";
  // No circular codes: right as vertical (13 V), left as horizontal (18 V).
  const int polCodes[] = {1, 2, 1, 2};  // the Pvr polarisation codes by POL_V, POL_H, POL_R, POL_L
  for (int pol = POL_V; pol <= POL_L; pol++) {
    EXPECT_EQ(readField(transponderRecord(SHORT_TP, transponder(11000, pol, 27500, FEC_AUTO), 0), 6, 2, LE),
              uint64_t(polCodes[pol]) << 4)
        << "polarity " << pol;
    EXPECT_EQ(pvrPolarisationStandsIn(transponder(11000, pol, 27500, FEC_AUTO)), pol == POL_R || pol == POL_L);
  }
}

// A TV channel with one plain track and no flags, changed by each case.
T_dbChItem channel() { return plainChannel("0280"); }

// Audio tracks are indexed from 1. Setting track n raises audioCount to at least n, so setting
// track 2 alone keeps track 1 as it is.
void setTrack(T_dbChItem &c, int n, const char *apid, int langId, int dts, int ac3) {
  if (c.audioCount < n) c.audioCount = n;
  put(c.audio[n].apid, apid);
  c.audio[n].langId = langId;
  c.audio[n].dts = dts;
  c.audio[n].ac3 = ac3;
}

// tpIndex, the terrestrial number and the favourite entry are passed in rather than read from the
// item. A null fav leaves only the base favourite word.
Bytes channelRecord(const T_dbChItem &c, int tpIndex = 0, int terrestrial = 0, const T_dbChFavItem *fav = nullptr) {
  ByteImage b;
  putPvrChannel(b, c, tpIndex, terrestrial, fav);
  Bytes bytes = finishedBytes(b);
  EXPECT_EQ(bytes.size(), 44u);
  return bytes;
}

// The plain channel's layout: transponder index, service id, then PMT, PCR, video, teletext and
// two audio words, with 0x1FFF standing for none. After these come two language bytes, with 127
// standing for none, the 14-byte name, the terrestrial number, the CA word, the mode bytes and the
// favourite word.
TEST(PvrChannel, FieldsOfAPlainChannel) {
  const Bytes r = channelRecord(channel(), 300);
  EXPECT_EQ(readField(r, 0, 2, LE), 300u);
  EXPECT_EQ(readField(r, 2, 2, LE), 0x0D49u);
  EXPECT_EQ(readField(r, 4, 2, LE), 0x0100u);
  EXPECT_EQ(readField(r, 6, 2, LE), 0x0201u);
  EXPECT_EQ(readField(r, 8, 2, LE), 0x0200u);
  EXPECT_EQ(readField(r, 10, 2, LE), 0x1FFFu);
  EXPECT_EQ(readField(r, 12, 2, LE), 0x0280u);
  EXPECT_EQ(bytesAt(r, 14, 4), (Bytes{0xFF, 0x1F, 0x00, 0x7F})) << "track 2 missing; eng is 0";
  EXPECT_EQ(readText(r, 18, 14), "Rai 1");
  EXPECT_TRUE(isFill(r, 32, 4, 0x00));
  EXPECT_EQ(readField(r, 36, 2, LE), 0u);
  EXPECT_EQ(bytesAt(r, 38, 2), (Bytes{0xF8, 0xFF}));
  EXPECT_EQ(readField(r, 40, 4, LE), 0x0600u);
}

// A track is left out when its PID is 0000 or 8192 and above, or when the channel is fake; both
// words are then 0x1FFF and both languages 127. With three tracks, language ids 9 and 6 give codes
// 2 and 4, and the third track has no room.
TEST(PvrChannel, MissingAndInvalidTracks) {
  const Bytes none = {0xFF, 0x1F, 0xFF, 0x1F, 0x7F, 0x7F};
  T_dbChItem c = channel();
  c.audioCount = 0;
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), none) << "no track";
  c = channel();
  put(c.audio[1].apid, "0000");
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), none) << "PID 0000";
  c = channel();
  makeFakeChannel(c, 130, 3, 11, "Sky", 0);
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), none) << "a fake channel";
  c = channel();
  setTrack(c, 1, "2000", 9, 0, 0);
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), none) << "PID 8192 is invalid";
  c = channel();
  setTrack(c, 1, "1FFF", 9, 0, 0);
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), (Bytes{0xFF, 0x1F, 0xFF, 0x1F, 0x02, 0x7F})) << "PID 8191 is valid";
  c = channel();
  setTrack(c, 1, "0280", 9, 0, 0);
  setTrack(c, 2, "0281", 6, 0, 0);
  setTrack(c, 3, "0282", 1, 0, 0);
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), (Bytes{0x80, 0x02, 0x81, 0x02, 0x02, 0x04})) << "a third track is not written";
  c.chType = CH_RADIO;
  EXPECT_EQ(bytesAt(channelRecord(c), 12, 6), (Bytes{0x80, 0x02, 0x81, 0x02, 0x02, 0x04})) << "radio alike";
}

// AC3 adds 0x4000 and DTS adds 0x2000 to the audio word. Only the row with both flags sets mode
// byte 38 to 0x02. The same track in slot 2 leaves that byte at 0xF8.
TEST(PvrChannel, AudioWordsAndMode) {
  struct Row {
    const char *apid;
    int dts, ac3;
    uint16_t word;
    uint8_t mode;
  };
  const Row rows[] = {{"0100", 0, 1, 0x4100, 0xF8}, {"1FFF", 1, 1, 0x6FFF, 0x02}, {"0100", 1, 0, 0x2100, 0xF8},
                      {"0100", 0, 0, 0x0100, 0xF8}, {"1234", 0, 1, 0x4234, 0xF8}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.apid);
    T_dbChItem c = channel();
    setTrack(c, 1, row.apid, 0, row.dts, row.ac3);
    const Bytes r = channelRecord(c);
    EXPECT_EQ(readField(r, 12, 2, LE), row.word);
    EXPECT_EQ(r.at(38), row.mode);
    // The same on track 2 leaves the mode to track 1.
    T_dbChItem second = channel();
    setTrack(second, 2, row.apid, 0, row.dts, row.ac3);
    EXPECT_EQ(readField(channelRecord(second), 14, 2, LE), row.word);
    EXPECT_EQ(channelRecord(second).at(38), 0xF8);
  }
}

// Ids 24 and 25 and id 255 are outside the table and give 127. Track 2's code is at byte 17 and
// track 1's at byte 16.
TEST(PvrChannel, LanguageCodes) {
  // The Pvr language codes by the server's language id 0 to 23.
  const int codes[] = {0, 3, 13, 17, 10, 16, 4, 8, 1, 2, 14, 9, 6, 127, 127, 7, 6, 11, 9, 18, 12, 127, 5, 127};
  for (int id = 0; id < 26; id++) {
    T_dbChItem c = channel();
    setTrack(c, 2, "0281", id, 0, 0);
    EXPECT_EQ(channelRecord(c).at(17), id < 24 ? codes[id] : 127) << "language id " << id;
  }
  T_dbChItem c = channel();
  setTrack(c, 1, "0280", 255, 0, 0);
  EXPECT_EQ(channelRecord(c).at(16), 127);
}

// A PMT PID of 0000 is written as 0xFFFF, and PCR and video FFFF as 0x1FFF. The teletext word
// stays 0x1FFF.
TEST(PvrChannel, PidsThatStandForNone) {
  T_dbChItem c = channel();
  put(c.pmtPid, "0000");
  put(c.pcrPid, "FFFF");
  put(c.vpid, "FFFF");
  EXPECT_EQ(bytesAt(channelRecord(c), 4, 8), (Bytes{0xFF, 0xFF, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F}));
}

// A PID of 0000 gives 0x1FFF whatever the subtitle flag. The other rows add a flag bit to the PID,
// which depends on the subtitle flag.
TEST(PvrChannel, TeletextWord) {
  struct Row {
    const char *pid;
    int subtitle;
    uint16_t word;
  };
  const Row rows[] = {{"0000", 1, 0x1FFF}, {"0078", 1, 0x4078}, {"0078", 0, 0x2078},
                      {"1ABC", 0, 0x5ABC}, {"1ABC", 1, 0x9ABC}, {"0FFF", 0, 0x2FFF}};
  for (const Row &row : rows) {
    T_dbChItem c = channel();
    put(c.txtPid, row.pid);
    c.subtitle = row.subtitle;
    EXPECT_EQ(readField(channelRecord(c), 10, 2, LE), row.word) << row.pid << " subtitle " << row.subtitle;
  }
}

// A name of exactly 14 characters fills bytes 18 to 31 with no terminating zero. Byte 32 is then
// the start of the terrestrial field.
TEST(PvrChannel, NameCutAtFourteen) {
  T_dbChItem c = channel();
  put(c.chName, "Fifteen chars!!");
  EXPECT_EQ(readText(channelRecord(c), 18, 14), "Fifteen chars!");
  put(c.chName, "Fourteen chars");
  const Bytes r = channelRecord(c);
  EXPECT_EQ(readText(r, 18, 14), "Fourteen chars");
  EXPECT_EQ(r.at(32), 0x00) << "no zero byte in the field";
}

// casId is read from index 1, so codes[0] is unused. Codes 0, 1, 9, 13 and 11 set bits 4, 8, 14,
// 12 and 15 (0xD110), scrambled adds 0x0008, and the three other flags fill bits 0 to 2, giving
// 0xD11F. With all four flags cleared the word is 0.
TEST(PvrChannel, CaFlags) {
  T_dbChItem c = channel();
  c.scrambled = 1;
  c.locked = c.dupdPid = c.dupdName = 1;
  c.casCount = 5;
  const int codes[] = {0, 0, 1, 9, 13, 11};
  std::copy(std::begin(codes), std::end(codes), c.casId);
  EXPECT_EQ(readField(channelRecord(c), 36, 2, LE), 0xD11Fu);
  c.scrambled = c.locked = c.dupdPid = c.dupdName = 0;
  EXPECT_EQ(readField(channelRecord(c), 36, 2, LE), 0x0000u) << "CA codes are not looked at unscrambled";

  const int bits[] = {4, 8, 5, 7, 7, 13, 6, 9, 10, 14, 15, 15, 15, 12, 13, 15, 15};  // codes 0 to 16
  for (int code = 0; code < 17; code++) {
    T_dbChItem one = channel();
    one.scrambled = 1;
    one.casCount = 1;
    one.casId[1] = code;
    EXPECT_EQ(readField(channelRecord(one), 36, 2, LE), 0x0008u | 1u << bits[code]) << "CA code " << code;
  }
}

// Each listed group adds its single bit to the base 0x0600. A group outside the table adds none,
// and a skipped channel adds 0x0010.
TEST(PvrChannel, FavouriteFlags) {
  // The Pvr favourite bits: {the server's favourite group id, its bit}.
  const int bits[][2] = {{15, 12}, {19, 13}, {24, 14}, {23, 16}, {39, 17}, {13, 18}, {21, 19}, {26, 20},
                         {22, 21}, {11, 22}, {27, 23}, {28, 24}, {29, 25}, {30, 26}, {38, 27}};
  T_dbChFavItem fav{};
  for (const auto &b : bits) {
    fav.favId = b[0];
    EXPECT_EQ(readField(channelRecord(channel(), 0, 0, &fav), 40, 4, LE), 0x0600u | 1u << b[1]) << "group " << b[0];
  }
  fav.favId = 99;
  EXPECT_EQ(readField(channelRecord(channel(), 0, 0, &fav), 40, 4, LE), 0x0600u) << "a group without a bit";
  T_dbChItem skipped = channel();
  skipped.skip = 1;
  EXPECT_EQ(readField(channelRecord(skipped), 40, 4, LE), 0x0610u);
}

// Bytes 32 to 33 are 0x0020, and bytes 34 to 35 hold the number little-endian, so 258 gives 02 01.
TEST(PvrChannel, TerrestrialNumber) {
  EXPECT_EQ(bytesAt(channelRecord(channel(), 0, 1), 32, 4), (Bytes{0x20, 0x00, 0x01, 0x00}));
  EXPECT_EQ(bytesAt(channelRecord(channel(), 0, 258), 32, 4), (Bytes{0x20, 0x00, 0x02, 0x01}));
}

}  // namespace
