// The satellite, transponder and channel records of the ALi database, with the worked examples.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/codes.h"
#include "tests/writers/readField.h"
#include "writers/ali/aliRecords.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Turns a string of hex byte pairs into bytes. Each sscanf call skips spaces, reads at most two
// hex digits and records the characters it used. The loop ends when no pair converts, including at
// the end of the text. For example, "0F F0" gives {0x0F, 0xF0}.
Bytes hex(const char *text) {
  Bytes b;
  unsigned v;
  int n;
  while (sscanf(text, " %2x%n", &v, &n) == 1) b.push_back(uint8_t(v)), text += n;
  return b;
}

// Runs one writer call on a fresh ByteImage and returns the finished bytes, so each expectation
// covers exactly what that single put call emitted.
template <typename F>
Bytes bytesOf(F put) {
  ByteImage b;
  put(b);
  return finishedBytes(b);
}

// The worked satellite: Universal LNB with frqLo 3 and frqHi 6, automatic power, 1.0 switch on
// port 1. The first row of the dish table expects these to give LNB byte 0x41, LO1 9750, LO2 10600
// and switch byte 0x12.
T_dbSatItem satA() {
  T_dbSatItem s{};
  snprintf(s.name, sizeof s.name, "Sat A");
  snprintf(s.location, sizeof s.location, "19.2E");
  s.position = 192;
  s.lnb = LNB_UNIVERSAL;
  s.frqLo = 3, s.frqHi = 6;
  s.power = PWR_AUTO;
  s.swMode = SW_10, s.sw10 = 1;
  return s;
}

// A TV channel named "Ch" in bouquet "B" with one audio track; every other field is
// zero-initialised.
T_dbChItem channelCh() {
  T_dbChItem ch{};
  ch.chType = CH_TV;
  snprintf(ch.chName, sizeof ch.chName, "Ch");
  snprintf(ch.grpName, sizeof ch.grpName, "B");
  ch.audioCount = 1;
  return ch;
}

// Audio pids handed out in order to the channel views. Only as many are read as the channel's
// audio count allows, up to the three a record keeps.
const unsigned APIDS[] = {0xA3, 0xA4, 0xA5, 0xA6, 0xA7};

// The view's fields take the network id before the stream id, the reverse of this helper's
// arguments. inZone selects the terrestrial layout checked in
// DvbtTranspondersAndTheFixedSatellites.
TransponderView tpView(const T_dbTpItem &t, unsigned tsid, unsigned onid, bool inZone = false) {
  return {&t, 1, nullptr, onid, tsid, 0, 0, 0, inZone, 0};
}

// The worked channel's ids: service 0065, video and PCR 00A2, PMT 0064, teletext 00A5, audio 00A3 on.
ChannelView chView(const T_dbChItem &ch, int index) {
  return {&ch, index, nullptr, nullptr, 0x65, 0xA2, 0x64, 0xA2, 0xA5, APIDS, false};
}

// The expected table has a 4-byte lead, then a 2-byte little-endian count (03 00), then 7 bytes
// per entry: a 4-byte node id and a 3-byte address. It closes with 78 56 34 12. The ids show
// aliNode packs satellite << 20 | transponder << 10 | channel, so aliNode(3, 2, 5) is 0x00300805.
TEST(AliRecords, NodeTable) {
  const std::vector<AliNodeEntry> entries = {{aliNode(1), 24}, {aliNode(1, 1), 64}, {aliNode(3, 2, 5), 0x10010}};
  EXPECT_EQ(bytesOf([&](ByteImage &b) { putNodeTable(b, entries); }),
            hex("0F F0 0F F0 03 00 00 00 10 00 18 00 00 00 04 10 00 40 00 00 05 08 30 00 10 00 01 78 56 34 12"));
  EXPECT_EQ(nodeTableSize(3), 31u);  // the first record of a database of three stands at 7 x 3 + 10
}

TEST(AliRecords, TheWorkedSatelliteAndTransponder) {
  // Byte 4 counts the bytes after the node id: 0x24 is 36 of this 40-byte record. The name "Sat A"
  // closes the record as two-byte characters, after its byte length 0x0A at index 29.
  EXPECT_EQ(bytesOf([](ByteImage &b) { putSatRecord(b, aliNode(1), listSatellite(satA(), LIST_BOU_AS_CH)); }),
            hex("00 00 10 00 24 C0 00 07 00 41 00 16 26 68 29 12 00 00 00 41 00 16 26 68 29 00 00 00 00 0A 00 53 00 "
                "61 00 74 00 20 00 41"));
  T_dbTpItem tp{};
  tp.frequency = 11362, tp.polarity = POL_H, tp.sr = 22000, tp.modulation = MOD_DVBS2_8PSK, tp.fec = FEC_2_3;
  // The last four bytes are the stream id 03F2 and network id 0001, little-endian. The 17-byte
  // record's byte 4 is 0x0D, which is 17 minus 4.
  EXPECT_EQ(bytesOf([&](ByteImage &b) { putTpRecord(b, ALI_MODEL, aliNode(1, 1), tpView(tp, 0x03F2, 0x0001)); }),
            hex("00 04 10 00 0D 62 2C F0 55 14 00 00 00 F2 03 01 00"));
  // The same transponder in WriteALI_DTT's 23 bytes.
  EXPECT_EQ(bytesOf([&](ByteImage &b) { putTpRecord(b, ALI_DTT_MODEL, aliNode(2, 1), tpView(tp, 0x03F2, 0x0001)); }),
            hex("00 04 20 00 13 62 2C 00 00 F0 55 14 00 00 00 00 00 00 00 F2 03 01 00"));
}

// Byte 9 of a GM776 transponder record folds modulation, FEC and polarity into one value.
// Different inputs can share a byte: DVB-S QPSK with H writes 0x00 for both 7/8 and 1/2.
TEST(AliRecords, TuningByte) {
  struct Case {
    int modulation, fec, polarity;
    uint8_t tuning;
  };
  const Case cases[] = {
      {MOD_DVBS2_8PSK, FEC_3_4, POL_H, 0x18}, {MOD_DVBS_QPSK, FEC_2_3, POL_V, 0x05},
      {MOD_DVBS_QPSK, FEC_7_8, POL_H, 0x00},  {MOD_DVBS_QPSK, FEC_1_2, POL_H, 0x00},
      {MOD_DVBS_QPSK, FEC_5_6, POL_R, 0x0F},  {MOD_DVBS2_QPSK, FEC_9_10, POL_L, 0x2A},
      {MOD_DVBS2_QPSK, FEC_7_8, POL_V, 0x25}, {MOD_DVBS2_QPSK, FEC_AUTO, POL_V, 0x21},
      {MOD_DVBS2_8PSK, FEC_9_10, POL_V, 0x11}, {MOD_DVBS2_8PSK, FEC_5_6, POL_V, 0x1D},
      {7, FEC_3_4, 9, 0x00},  // codes outside the tables write 0
  };
  for (const Case &c : cases) {
    T_dbTpItem tp{};
    tp.modulation = c.modulation, tp.fec = c.fec, tp.polarity = c.polarity;
    const Bytes b = bytesOf([&](ByteImage &img) { putTpRecord(img, GM776_MODEL, 0, tpView(tp, 0, 0)); });
    // at() throws if the record is shorter than ten bytes, instead of reading past it.
    EXPECT_EQ(b.at(9), c.tuning) << c.modulation << " " << c.fec << " " << c.polarity;
  }
}

TEST(AliRecords, DvbtTranspondersAndTheFixedSatellites) {
  T_dbTpItem t{};
  t.frequency = 5060, t.bandwidth = BW_7MHZ;
  // A zone transponder takes the 23-byte ALI_DTT layout. It closes with the stream id 0001 and
  // network id 217C.
  EXPECT_EQ(bytesOf([&](ByteImage &b) { putTpRecord(b, ALI_DTT_MODEL, aliNode(1, 1), tpView(t, 0x0001, 0x217C, true)); }),
            hex("00 04 10 00 13 90 B8 07 00 00 00 04 02 20 08 40 07 00 00 01 00 7C 21"));
  EXPECT_EQ(bytesOf([&](ByteImage &b) { putTpRecord(b, FERGUS120_MODEL, aliNode(1, 2), tpView(t, 0x0002, 0x217C, true)); }),
            hex("00 08 10 00 0D C4 13 00 00 00 02 00 00 02 00 7C 21"));
  EXPECT_EQ(bytesOf([](ByteImage &b) { putSatRecord(b, aliNode(1), fixedSatellite("DVB-T")); }),
            hex("00 00 10 00 24 00 00 07 00 00 00 1E 14 1E 14 00 00 00 00 00 00 1E 14 1E 14 00 00 00 00 0A 00 44 00 "
                "56 00 42 00 2D 00 54"));
  // DVB-C sits at satellite 5, so its node id is 5 << 20. Its last byte is the low byte of the
  // name's final character 'C'.
  const Bytes dvbc = bytesOf([](ByteImage &b) { putSatRecord(b, aliNode(5), fixedSatellite("DVB-C")); });
  EXPECT_EQ(readField(dvbc, 0, 4, LE), 0x00500000u);
  EXPECT_EQ(dvbc.back(), 0x43);
}

TEST(AliRecords, SatelliteNamesAndDishSetUp) {
  T_dbSatItem s = satA();
  snprintf(s.name, sizeof s.name, "A name of twenty chars");
  Bytes b = bytesOf([&](ByteImage &img) { putSatRecord(img, 0, listSatellite(s, LIST_BOU_AS_CH)); });
  // The 22-character name is cut to 16, and 16 two-byte characters make 32 name bytes. That gives
  // length byte 0x3A (58) and a 62-byte record; an empty name leaves 30 bytes and 0x1A.
  ASSERT_EQ(b.size(), 62u);
  EXPECT_EQ(b[4], 0x3A);
  EXPECT_EQ(b[29], 0x20);
  s.name[0] = 0;
  b = bytesOf([&](ByteImage &img) { putSatRecord(img, 0, listSatellite(s, LIST_BOU_AS_CH)); });
  ASSERT_EQ(b.size(), 30u);
  EXPECT_EQ(b[4], 0x1A);
  EXPECT_EQ(b[29], 0x00);

  s = satA();
  snprintf(s.name, sizeof s.name, "Sport HotBird");
  // Under LIST_FAV_AS_SAT the name gains the suffix " 19"; under LIST_BOU_AS_SAT it is written as
  // stored.
  EXPECT_EQ(listSatellite(s, LIST_FAV_AS_SAT).name, "Sport HotBird 19");
  EXPECT_EQ(listSatellite(s, LIST_BOU_AS_SAT).name, "Sport HotBird");

  struct Case {
    const char *name;
    void (*set)(T_dbSatItem &);
    uint8_t lnb, supply;
    uint16_t lo1, lo2;
    uint8_t sw;
    uint16_t positioner;
  };
  // The positioner values match 7 × 8 + 2 = 58 and 999 × 8 + 2 = 7994. Out-of-table codes leave
  // LNB byte 0x01 and write zero for both LOs and the switch.
  const Case cases[] = {
      {"universal 3 and 6, automatic power", [](T_dbSatItem &) {}, 0x41, 0x00, 9750, 10600, 0x12, 0},
      {"single: no LO2", [](T_dbSatItem &x) { x.lnb = LNB_SINGLE, x.power = PWR_13V; }, 0x00, 0x00, 9750, 0, 0x12, 0},
      {"OCS, 12 V and 22 kHz", [](T_dbSatItem &x) { x.lnb = LNB_OCS, x.volt12 = 1, x.khz22 = 1; }, 0x21, 0x0C, 9750,
       10600, 0x12, 0},
      {"DiSEqC 1.1 port 15", [](T_dbSatItem &x) { x.swMode = SW_11, x.sw11 = 15; }, 0x41, 0, 9750, 10600, 0xF4, 0},
      {"no switch", [](T_dbSatItem &x) { x.swMode = SW_OFF; }, 0x41, 0, 9750, 10600, 0x00, 0},
      {"USALS on positioner 7", [](T_dbSatItem &x) { x.diseqc = MOTOR_USALS, x.posId = 7; }, 0x41, 0, 9750, 10600,
       0x12, 58},
      {"DiSEqC 1.2 and USALS", [](T_dbSatItem &x) { x.diseqc = MOTOR_12_USALS, x.posId = 999; }, 0x41, 0, 9750,
       10600, 0x12, 7994},
      {"DiSEqC 1.2", [](T_dbSatItem &x) { x.diseqc = MOTOR_12; }, 0x41, 0, 9750, 10600, 0x12, 1},
      {"codes outside the tables", [](T_dbSatItem &x) { x.lnb = 9, x.frqLo = 10, x.frqHi = -1, x.sw10 = 4; }, 0x01,
       0, 0, 0, 0x00, 0},
  };
  for (const Case &c : cases) {
    // Each case starts from a fresh satA, so only the case's own changes differ from the first
    // row.
    T_dbSatItem x = satA();
    c.set(x);
    const AliSatellite a = listSatellite(x, LIST_BOU_AS_CH);
    EXPECT_EQ(a.lnb, c.lnb) << c.name;
    EXPECT_EQ(a.supply, c.supply) << c.name;
    EXPECT_EQ(a.lo1, c.lo1) << c.name;
    EXPECT_EQ(a.lo2, c.lo2) << c.name;
    EXPECT_EQ(a.diseqcSwitch, c.sw) << c.name;
    EXPECT_EQ(a.positioner, c.positioner) << c.name;
  }
}

TEST(AliRecords, TheWorkedChannelInEachModel) {
  const T_dbChItem ch = channelCh();
  // Shared end of every layout: audio count 01, pid word A3 00 and a zero word. Then the name "Ch"
  // with its byte length 04, and the bouquet "B" with 02, as two-byte characters.
  const char *tail = "01 A3 00 00 00 04 00 43 00 68 02 00 42";
  const std::string head = "01 04 10 00 22 90 28 10 05 65 00 64 60 00 00 00 00 20 40 00 00 ";
  struct Case {
    const AliModel *model;
    std::string bytes;
  };
  // GM776 and ALI_DTT write the same 43 bytes. Fergus 120 adds three more zero bytes before the 07
  // 00 pair, and ALI has neither.
  const Case cases[] = {
      {&ALI_MODEL, head + "FE 7F 29 00 " + tail},
      {&GM776_MODEL, "01 04 10 00 27 90 28 10 05 65 00 64 60 00 00 00 00 20 40 00 00 00 00 07 00 FE 7F 29 00 00 " +
                         std::string(tail)},
      {&ALI_DTT_MODEL, "01 04 10 00 27 90 28 10 05 65 00 64 60 00 00 00 00 20 40 00 00 00 00 07 00 FE 7F 29 00 00 " +
                           std::string(tail)},
      {&FERGUS120_MODEL, "01 04 10 00 2A 90 28 10 05 65 00 64 60 00 00 00 00 20 40 00 00 00 00 00 00 00 00 07 00 FE "
                         "7F 29 00 " + std::string(tail)},
  };
  for (const Case &c : cases) {
    const Bytes b = bytesOf([&](ByteImage &img) { putChannelRecord(img, *c.model, aliNode(1, 1, 1), chView(ch, 7), 0); });
    EXPECT_EQ(b, hex(c.bytes.c_str())) << c.model->udbVersion;
    // channelRecordSize must agree with putChannelRecord, so each layout is checked against the
    // size it predicts.
    EXPECT_EQ(b.size(), channelRecordSize(*c.model, ch));
  }
}

TEST(AliRecords, ChannelFlagsAudioAndTexts) {
  // No audio track: one word 00 00 and one zero word; empty names: ALI's 32 bytes.
  T_dbChItem ch = channelCh();
  ch.audioCount = 0, ch.chName[0] = 0, ch.grpName[0] = 0;
  Bytes b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, chView(ch, 1), 0); });
  // 25 bytes, then count 01, a 00 00 audio word, the zero word and two empty name lengths.
  ASSERT_EQ(b.size(), 32u);
  EXPECT_EQ(Bytes(b.begin() + 25, b.end()), hex("01 00 00 00 00 00 00"));

  // Five tracks: the first three, with their AC-3, DTS and both flags.
  ch = channelCh();
  ch.audioCount = 5;
  ch.audio[1].ac3 = 1;
  ch.audio[2].dts = 1;
  ch.audio[3].ac3 = ch.audio[3].dts = 1;
  b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, chView(ch, 1), 0); });
  ASSERT_EQ(b.size(), 28u + 12 + 4 + 2);
  EXPECT_EQ(Bytes(b.begin() + 25, b.begin() + 38), hex("03 A3 20 A4 40 A5 80 00 00 00 00 00 00"));

  // Radio: teletext FE 3F 00 00 whatever its pid, no TV bit.
  ch = channelCh();
  ch.chType = CH_RADIO;
  b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, chView(ch, 1), 0); });
  // Against the TV word 0x05102890, a radio channel loses only the 0x10 bit.
  EXPECT_EQ(readField(b, 5, 4, LE), 0x05102880u);
  EXPECT_EQ(readField(b, 17, 2, LE), 0x4040u);
  EXPECT_EQ(readField(b, 21, 4, LE), 0x3FFEu);

  // HD TV, scrambled, skipped and locked, in a favourite mask.
  ch = channelCh();
  ch.hd = 1, ch.scrambled = 1, ch.skip = 1, ch.locked = 1;
  b = bytesOf([&](ByteImage &img) { putChannelRecord(img, GM776_MODEL, 0, chView(ch, 1), 9); });
  EXPECT_EQ(readField(b, 5, 4, LE), 0x051028B0u);
  EXPECT_EQ(readField(b, 11, 2, LE), 0xE064u);
  EXPECT_EQ(readField(b, 13, 4, LE), 9u);
  EXPECT_EQ(readField(b, 17, 2, LE), 0x4320u);
  EXPECT_EQ(readField(b, 19, 2, LE), 0x3006u);
  // The same flags give the 0x3000 bits of this word only in the GM776 layout.
  b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, chView(ch, 1), 0); });
  EXPECT_EQ(readField(b, 19, 2, LE), 0x0006u);

  // PIDs take 13 bits: the list's "FFFF" for none, or any PID beyond them, is the null PID 1FFF
  // and leaves the field beside it as it is.
  struct Pids {
    const char *name;
    unsigned vpid, pmt, pcr, apid;
    unsigned pidWord, pmtWord, audioWord;
  };
  // The pid word is PCR << 19 | video << 6 | 0x10 for TV. With no video, FFFF becomes 1FFF: 0x300
  // << 19 | 0x1FFF << 6 | 0x10 = 0x1807FFD0. The PMT word keeps its top bits 0x6000 around the
  // 13-bit pid, so a PMT beyond the limit gives 0x7FFF.
  const Pids pids[] = {
      {"within 13 bits", 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0xFFF7FF90, 0x7FFE, 0x1FFE},
      {"no video", 0xFFFF, 0x0064, 0x0300, 0x00A3, 0x1807FFD0, 0x6064, 0x00A3},
      {"PCR beyond", 0x00A2, 0x0064, 0x2000, 0x00A3, 0xFFF82890, 0x6064, 0x00A3},
      {"PMT beyond", 0x00A2, 0x2000, 0x00A2, 0x00A3, 0x05102890, 0x7FFF, 0x00A3},
      {"PMT none", 0x00A2, 0xFFFF, 0x00A2, 0x00A3, 0x05102890, 0x7FFF, 0x00A3},
      {"audio beyond", 0x00A2, 0x0064, 0x00A2, 0x3000, 0x05102890, 0x6064, 0x1FFF},
  };
  for (const Pids &c : pids) {
    ch = channelCh();
    const unsigned apids[] = {c.apid};
    const ChannelView view{&ch, 1, nullptr, nullptr, 0x65, c.vpid, c.pmt, c.pcr, 0xA5, apids, false};
    b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, view, 0); });
    // Pid values never change the record's length.
    ASSERT_EQ(b.size(), channelRecordSize(ALI_MODEL, ch)) << c.name;
    EXPECT_EQ(readField(b, 5, 4, LE), c.pidWord) << c.name;
    EXPECT_EQ(readField(b, 11, 2, LE), c.pmtWord) << c.name;
    EXPECT_EQ(readField(b, 26, 2, LE), c.audioWord) << c.name;
  }

  // Names cut to 16 characters.
  ch = channelCh();
  snprintf(ch.chName, sizeof ch.chName, "Twenty characters..");
  snprintf(ch.grpName, sizeof ch.grpName, "A bouquet name longer");
  b = bytesOf([&](ByteImage &img) { putChannelRecord(img, ALI_MODEL, 0, chView(ch, 1), 0); });
  // Both names are cut to 16 characters of two bytes each. Each length byte reads 32, at 30 and
  // 63, and each name's high byte is 0, so readText at 64 stops at once.
  ASSERT_EQ(b.size(), 28u + 4 + 32 + 32);
  EXPECT_EQ(b[30], 32);
  EXPECT_EQ(b[63], 32);
  EXPECT_EQ(readText(b, 64, 2), "");
  EXPECT_EQ(b[65], 'A');
}

}  // namespace
