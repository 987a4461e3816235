// The .ndf records one at a time: the worked examples byte for byte and every row of the code
// tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/readField.h"
#include "writers/binary/ndfList.h"

namespace {

using Bytes = std::vector<uint8_t>;
using listRecords::put;

// Both models use format byte 2 and differ only in the terrestrial part.
constexpr NdfModel HD{.fileName = "", .formatByte = 2, .terrestrial = false},
    HD_DTT{.fileName = "", .formatByte = 2, .terrestrial = true};


// Only the LNB type and the low and high band indexes are set, power is auto, and every other
// field is zero.
T_dbSatItem satellite(int lnb, int frqLo, int frqHi) {
  T_dbSatItem s{};
  s.lnb = lnb;
  s.frqLo = frqLo;
  s.frqHi = frqHi;
  s.power = PWR_AUTO;
  return s;
}

Bytes settings(const T_dbSatItem &s) {
  ByteImage b;
  putNdfSettings(b, s);
  return finishedBytes(b);
}

TEST(NdfSettings, WorkedExamplesAndFiller) {
  // Universal with bands 3 and 6: byte 3 is 0x41, and bytes 4 to 7 are 0x2616 = 9750 and 0x2968 =
  // 10600, little-endian.
  EXPECT_EQ(settings(satellite(LNB_UNIVERSAL, 3, 6)), (Bytes{0x00, 0x03, 0x00, 0x41, 0x16, 0x26, 0x68, 0x29}));
  const Bytes single = settings(satellite(LNB_SINGLE, 6, 6));
  // A Single LNB with low index 6 takes code 5 from the table below, and its frequency is 0x2968 =
  // 10600.
  EXPECT_EQ(single.at(3), 0x05);
  EXPECT_EQ(bytesAt(single, 4, 2), (Bytes{0x68, 0x29}));
  ByteImage b;
  putNdfSettingsFiller(b);
  EXPECT_EQ(finishedBytes(b), (Bytes{0x00, 0x03, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00}));
}

TEST(NdfSettings, LnbByte) {
  // Bytes 4 and 5 hold loFreqMHz[lo], little-endian.
  const int singleCodes[] = {1, 0, 0, 2, 3, 4, 5, 6, 7, 8};  // the Single LNB's LO codes by the low-band index
  for (int lo = 0; lo < 10; lo++) {
    const Bytes r = settings(satellite(LNB_SINGLE, lo, 6));
    EXPECT_EQ(r.at(3), singleCodes[lo]) << "Single, low band " << loFreqMHz[lo];
    EXPECT_EQ(readField(r, 4, 2, LE), uint64_t(loFreqMHz[lo]));
  }
  // Universal codes follow the band pair: 3/6 gives 0x41, 3/7 gives 0x42, and 3/9 and 4/6 give
  // 0x40.
  EXPECT_EQ(settings(satellite(LNB_UNIVERSAL, 3, 7)).at(3), 0x42) << "9750/10750";
  EXPECT_EQ(settings(satellite(LNB_UNIVERSAL, 3, 9)).at(3), 0x40) << "9750/11475";
  EXPECT_EQ(settings(satellite(LNB_UNIVERSAL, 4, 6))[3], 0x40) << "10000/10600";
  EXPECT_EQ(settings(satellite(LNB_OCS, 3, 6))[3], 0x80);
}

TEST(NdfSettings, MotorSwitchPowerAndPorts) {
  // The last two switch modes share code 3.
  const int switchCodes[] = {0, 1, 3, 3};
  for (int motor = MOTOR_OFF; motor <= MOTOR_12_USALS; motor++)
    for (int sw = SW_OFF; sw <= SW_COMB; sw++) {
      T_dbSatItem s = satellite(LNB_SINGLE, 3, 6);
      s.diseqc = motor;
      s.swMode = sw;
      // Byte 0 = motor << 2 | switch code; motor value 1 with switch value 2 gives 1 << 2 | 3 =
      // 0x07.
      EXPECT_EQ(settings(s)[0], motor << 2 | switchCodes[sw]) << "motor " << motor << " switch " << sw;
    }
  for (int power = PWR_OFF; power <= PWR_AUTO; power++) {
    T_dbSatItem s = satellite(LNB_SINGLE, 3, 6);
    s.power = power;
    s.khz22 = 1;
    s.volt12 = power % 2;
    // Byte 1 = volt12 << 3 | khz22 << 2 | power.
    EXPECT_EQ(settings(s)[1], (power % 2) << 3 | 1 << 2 | power) << "power " << power;
  }
  T_dbSatItem s = satellite(LNB_SINGLE, 3, 6);
  s.sw10 = 3;
  s.sw11 = 15;
  // Byte 2 = sw11 << 4 | sw10: 15 << 4 | 3 = 0xF3.
  EXPECT_EQ(settings(s)[2], 0xF3);
}

Bytes name(const T_dbSatItem &s, int index) {
  ByteImage b;
  putNdfName(b, s, index);
  return finishedBytes(b);
}

TEST(NdfNames, EntriesFillersAndTheTerrestrialEntry) {
  T_dbSatItem s = satellite(LNB_SINGLE, 3, 6);
  put(s.name, "Hot Bird");
  s.position = 3560;
  s.posId = 261;
  // Length 8, the text, position 3560 = 0x0DE8 little-endian, posId 261 written as its low byte
  // 0x05, and index 2.
  EXPECT_EQ(name(s, 2), (Bytes{8, 'H', 'o', 't', ' ', 'B', 'i', 'r', 'd', 0xE8, 0x0D, 0x05, 0x02}));
  put(s.name, "Sixteen chars!!!");
  // A name longer than 15 is cut, and its length byte says 15.
  EXPECT_EQ(readText(name(s, 0), 1, 15), "Sixteen chars!!") << "cut to 15";
  EXPECT_EQ(name(s, 0)[0], 15);

  ByteImage b;
  putNdfNameFiller(b, 63);
  putNdfTerrestrialName(b);
  // The filler is an empty name, position 0, posId 0 and index 63; the terrestrial entry is
  // "Terrestrial" with index 0x40.
  EXPECT_EQ(finishedBytes(b), (Bytes{0, 0, 0, 0, 63, 11, 'T', 'e', 'r', 'r', 'e', 's', 't', 'r', 'i', 'a', 'l', 0, 0, 0, 0x40}));
}

T_dbTpItem transponder(int fec, int modulation, int polarity) {
  T_dbTpItem t{};
  t.frequency = 11362;
  t.sr = 22000;
  t.fec = fec;
  t.modulation = modulation;
  t.polarity = polarity;
  put(t.nid, "013E");
  put(t.tid, "1A2B");
  return t;
}

Bytes transponderRecord(const T_dbTpItem &t, int satIndex = 0) {
  ByteImage b;
  putNdfTransponder(b, t, satIndex);
  return finishedBytes(b);
}

TEST(NdfTransponder, RecordAndTuningByte) {
  T_dbTpItem t = transponder(FEC_3_4, MOD_DVBS2_8PSK, POL_H);
  t.pilot = 1;
  // 11362 = 0x2C62 and 22000 = 0x55F0, little-endian; byte 4 = 0x3D = 3 << 4 | 3 << 2 | 1; byte 6
  // is satellite index 3; 013E and 1A2B follow as little-endian words; byte 14 is the pilot.
  EXPECT_EQ(transponderRecord(t, 3), (Bytes{0x62, 0x2C, 0xF0, 0x55, 0x3D, 0x00, 0x03, 0x3E, 0x01, 0x2B, 0x1A, 0x3E, 0x01,
                                            0x01, 0x01, 0x00, 0x00, 0x00, 0x80}));
  t.pilot = 2;
  // Only pilot 1 sets byte 14.
  EXPECT_EQ(transponderRecord(t).at(14), 0x00) << "pilot 2 is not 1";
  // Modulation codes by modulation: the third one takes code 3, not 2.
  const int modulationCodes[] = {0, 1, 3};
  for (int fec = FEC_AUTO; fec <= FEC_9_10; fec++)
    for (int mod = MOD_DVBS_QPSK; mod <= MOD_DVBS2_8PSK; mod++)
      for (int pol = POL_V; pol <= POL_L; pol++)
        EXPECT_EQ(transponderRecord(transponder(fec, mod, pol)).at(4), fec << 4 | modulationCodes[mod] << 2 | pol)
            << fec << " " << mod << " " << pol;
  // FEC 12 with QPSK and V gives byte 4 = 0.
  EXPECT_EQ(transponderRecord(transponder(12, MOD_DVBS_QPSK, POL_V)).at(4), 0x00) << "a FEC outside the table";
}

TEST(NdfTransponder, DvbtRecord) {
  const Bytes after = {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
  for (int bw = BW_8MHZ; bw <= BW_5MHZ; bw++) {
    T_dbTpItem t{};
    t.frequency = 5060;
    t.bandwidth = bw;
    ByteImage b;
    putNdfDvbtTransponder(b, t);
    // 5060 = 0x13C4 little-endian, then the bandwidth value, then 16 fixed bytes.
    Bytes expected = {0xC4, 0x13, uint8_t(bw)};
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(finishedBytes(b), expected) << "bandwidth " << bw;
  }
}

T_dbChItem channel() { return plainChannel("0101"); }

// The default index 0x0102 makes the byte order visible as 02 01 at the record's end.
Bytes channelRecord(const T_dbChItem &c, const NdfModel &m = HD, int tpIndex = 0x0102) {
  ByteImage b;
  putNdfChannel(b, m, c, tpIndex);
  return finishedBytes(b);
}

TEST(NdfChannel, WholeRecord) {
  T_dbChItem c = channel();
  c.audioCount = 2;
  c.audio[1].langId = 9;
  put(c.audio[2].apid, "0102");
  c.audio[2].langId = 0;
  c.audio[2].ac3 = 1;
  put(c.txtPid, "0020");
  c.subtitle = 1;
  c.scrambled = c.locked = 1;
  c.casCount = 2;
  c.casId[1] = 0;
  c.casId[2] = 9;
  const Bytes expected = {5, 'R', 'a', 'i', ' ', '1',  // name
                          0x49, 0x0D, 0x00, 0x01, 0x01, 0x02, 0x01, 0xFF, 0x00, 0x02,  // sid, pmt, pcr, 01 FF, video
                          2, 9, 0, 0x01, 0x01, 0x02, 0x41,                             // two tracks
                          0x01, 0xFF, 0x20, 0x40,                                      // teletext with subtitles
                          0x01, 0x02, 0x00, 0x00,                                      // CA codes 0 and 9
                          0x03, 0x00, 0x02, 0x01};                                     // flags, 00, transponder
  // The AC3 track 0x0102 becomes 0x4102, teletext 0x0020 with subtitles becomes 0x4020, CA codes 0
  // and 9 make 0x201, and flags 0x03 are locked and scrambled.
  EXPECT_EQ(channelRecord(c), expected);
  Bytes terrestrial = expected;
  // The terrestrial FF FF goes between the 00 after the flags and the transponder index.
  terrestrial.insert(terrestrial.end() - 2, {0xFF, 0xFF});
  EXPECT_EQ(channelRecord(c, HD_DTT), terrestrial) << "two bytes longer with the terrestrial part";
}

TEST(NdfChannel, AudioWords) {
  struct Row {
    int dts, ac3;
    Bytes word;
  };
  // DTS sets 0x20 and AC3 sets 0x40 in the high byte; both together give 0x61.
  const Row rows[] = {{0, 0, {0x01, 0x01}}, {0, 1, {0x01, 0x41}}, {1, 0, {0x01, 0x21}}, {1, 1, {0x01, 0x61}}};
  for (const Row &row : rows) {
    T_dbChItem c = channel();
    c.audio[1].dts = row.dts;
    c.audio[1].ac3 = row.ac3;
    // With one track the word is at 18: a 6-byte name, sid, PMT, PCR, 01 FF and video up to 15,
    // the track count at 16, the language at 17.
    EXPECT_EQ(bytesAt(channelRecord(c), 18, 2), row.word) << "dts " << row.dts << " ac3 " << row.ac3;
  }
  T_dbChItem c = channel();
  c.audioCount = 0;
  EXPECT_EQ(bytesAt(channelRecord(c), 16, 2), (Bytes{0, 0x00})) << "no track: a count of 0, then the teletext byte";
  c.audioCount = 40;  // beyond the table's 29 tracks
  // The track count is capped at 29.
  EXPECT_EQ(channelRecord(c).at(16), 29);
}

TEST(NdfChannel, TeletextForms) {
  T_dbChItem c = channel();
  // With one track the teletext starts at offset 20; PID 0000 writes only 00.
  EXPECT_EQ(bytesAt(channelRecord(c), 20, 1), Bytes{0x00}) << "PID 0000";
  put(c.txtPid, "0020");
  EXPECT_EQ(bytesAt(channelRecord(c), 20, 4), (Bytes{0x01, 0xFF, 0x20, 0x00}));
  c.subtitle = 1;
  // The subtitle flag adds 0x40 to the PID's high byte.
  EXPECT_EQ(bytesAt(channelRecord(c), 20, 4), (Bytes{0x01, 0xFF, 0x20, 0x40}));
  c.chType = CH_RADIO;
  // A radio channel writes 00 even with a teletext PID.
  EXPECT_EQ(bytesAt(channelRecord(c), 20, 1), Bytes{0x00}) << "radio";
}

TEST(NdfChannel, CaMaskAndFlags) {
  T_dbChItem c = channel();
  c.casCount = 4;
  c.casId[1] = 0;
  c.casId[2] = 31;
  c.casId[3] = 32;
  c.casId[4] = -1;
  // With one track and one teletext byte the mask is at 21 to 24; codes 0 and 31 set bits 0 and
  // 31.
  EXPECT_EQ(readField(channelRecord(c), 21, 4, LE), 0x80000001u) << "codes outside 0 to 31 set no bit";
  struct Row {
    int T_dbChItem::*flag;
    uint8_t bit;
  };
  const Row rows[] = {{&T_dbChItem::dupdSid, 0x80}, {&T_dbChItem::dupdName, 0x40}, {&T_dbChItem::dupdPid, 0x20},
                      {&T_dbChItem::chType, 0x10},  {&T_dbChItem::skip, 0x04},     {&T_dbChItem::locked, 0x02},
                      {&T_dbChItem::scrambled, 0x01}};
  for (const Row &row : rows) {
    T_dbChItem f = channel();
    // Each flag set alone shows its own bit in the flags byte at offset 25.
    f.*row.flag = 1;
    EXPECT_EQ(channelRecord(f).at(25), row.bit);
  }
  T_dbChItem radio = channel();
  radio.chType = CH_RADIO;
  radio.scrambled = 1;
  EXPECT_EQ(channelRecord(radio).at(25), 0x11) << "a scrambled radio channel";
}

TEST(NdfChannel, NameCutAtNineteen) {
  T_dbChItem c = channel();
  put(c.chName, "Twenty characters!!!");
  const Bytes r = channelRecord(c);
  // The name is cut to 19 bytes, and the length byte says 19.
  EXPECT_EQ(r.at(0), 19);
  EXPECT_EQ(readText(r, 1, 19), "Twenty characters!!");
}

}  // namespace
