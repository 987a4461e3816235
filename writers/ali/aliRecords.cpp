/*
 * Writes the records of an ALi database chunk: the node table, satellite, transponder and channel
 * records. Each record opens with a four-byte node and a length byte that counts the bytes behind
 * those four. Fixed heads are described as Field arrays whose sizes are checked at compile time
 * and written through putRecord. Variable parts such as wide names and audio words are appended
 * afterwards. channelRecordSize and putChannelRecord must agree byte for byte, since the size
 * feeds the length byte. The model's flags choose the transponder size and the channel's extra
 * bytes.
 */
#include "writers/ali/aliRecords.h"

#include <algorithm>
#include <string_view>

#include "core/codes.h"
#include "writers/codeTables.h"

namespace {

// Names are stored as two bytes a character, so a kept name takes at most 32 bytes and its length
// byte at most 32.
constexpr size_t NAME_KEPT = 16;  // characters of a satellite, channel or provider name
// putNodeTable writes a table of 10 + 7n bytes, for example 31 bytes for three entries.
constexpr uint8_t NODE_MARKER[] = {0x0F, 0xF0, 0x0F, 0xF0}, NODE_END[] = {0x78, 0x56, 0x34, 0x12};

// The LNB, supply and both LO fields appear twice, and putSatRecord passes the same values to both
// copies.
constexpr Field SAT_HEAD[] = {
    {"node", 0, 4, U32LE},      {"length", 4, 1, U8},      {"position", 5, 2, U16LE}, {"fixed", 7, 2, U16LE, 0x0007},
    {"lnb", 9, 1, U8},          {"supply", 10, 1, U8},     {"lo1", 11, 2, U16LE},     {"lo2", 13, 2, U16LE},
    {"switch", 15, 1, U8},      {"zero", 16, 1, FILL, 0},  {"positioner", 17, 2, U16LE},
    {"lnb again", 19, 1, U8},   {"supply again", 20, 1, U8}, {"lo1 again", 21, 2, U16LE},
    {"lo2 again", 23, 2, U16LE}, {"zero", 25, 4, FILL, 0}, {"name length", 29, 1, U8},
};
static_assert(recordSize(SAT_HEAD) == 30);

constexpr Field TP_17[] = {
    {"node", 0, 4, U32LE},  {"length", 4, 1, U8, 0x0D}, {"frequency", 5, 2, U16LE}, {"symbol rate", 7, 2, U16LE},
    {"tuning", 9, 1, U8},   {"zero", 10, 3, FILL, 0},   {"tsid", 13, 2, U16LE},      {"onid", 15, 2, U16LE},
};
static_assert(recordSize(TP_17) == 17);

constexpr Field TP_23[] = {
    {"node", 0, 4, U32LE},  {"length", 4, 1, U8, 0x13}, {"frequency", 5, 4, U32LE}, {"symbol rate", 9, 2, U16LE},
    {"tuning", 11, 1, U8},  {"zero", 12, 7, FILL, 0},   {"tsid", 19, 2, U16LE},      {"onid", 21, 2, U16LE},
};
static_assert(recordSize(TP_23) == 23);

// Frequency is written as t.frequency × 100, so a stored 5060 becomes 506000 kHz.
constexpr Field DVBT_TP_23[] = {
    {"node", 0, 4, U32LE},        {"length", 4, 1, U8, 0x13},  {"frequency kHz", 5, 4, U32LE},
    {"zero", 9, 2, FILL, 0},      {"fixed", 11, 1, U8, 0x04},  {"fixed", 12, 4, U32BE, 0x02200840},
    {"bandwidth MHz", 16, 1, U8}, {"zero", 17, 2, FILL, 0},    {"tsid", 19, 2, U16LE},
    {"onid", 21, 2, U16LE},
};
static_assert(recordSize(DVBT_TP_23) == 23);

constexpr Field DVBT_TP_17[] = {
    {"node", 0, 4, U32LE},   {"length", 4, 1, U8, 0x0D},      {"frequency", 5, 2, U16LE}, {"zero", 7, 2, FILL, 0},
    {"fixed", 9, 2, U16BE, 0x0002}, {"zero", 11, 2, FILL, 0}, {"tsid", 13, 2, U16LE},     {"onid", 15, 2, U16LE},
};
static_assert(recordSize(DVBT_TP_17) == 17);

constexpr Field CHANNEL_HEAD[] = {
    {"node", 0, 4, U32LE},       {"length", 4, 1, U8},        {"pid word", 5, 4, U32LE},
    {"sid", 9, 2, U16LE},        {"pmt word", 11, 2, U16LE},  {"favourite mask", 13, 4, U32LE},
    {"service type", 17, 2, U16LE}, {"flags", 19, 2, U16LE},
};
static_assert(recordSize(CHANNEL_HEAD) == 21);
// 21 head bytes plus the 4-byte teletext word, the audio count byte and the two name length bytes.
constexpr uint32_t CHANNEL_BASE = 28;  // head, teletext word and the three length bytes

// A code outside these tables has no bytes of its own: it writes 0.
// LNB byte by LNB type (Unicable never reaches the database); 0x01 more with automatic power.
constexpr uint8_t LNB_BYTE[] = {0x00, 0x40, 0x20, 0x40};
constexpr uint8_t AUTO_POWER = 0x01, SUPPLY_12V = 0x08, SUPPLY_22KHZ = 0x04;
constexpr uint8_t SWITCH_10 = 0x02, SWITCH_11 = 0x04;
// The positioner word is posId × 8 plus this code, so posId 5 with DiSEqC index 1 gives 41.
constexpr uint16_t MOTOR_CODE[] = {0, 1, 2, 2};
constexpr int POSITIONER_MAX = 999;
// A position outside 0 to 3599 is written as 0; a positioner id above 999 is also written as 0.
constexpr int POSITION_MAX = 3599;
// Both LOs of a fixed satellite record take this value.
constexpr uint16_t FIXED_SAT_LO = 5150;

// The 4-bit system and FEC code of the tuning byte, by modulation and FEC; then the polarity code.
constexpr uint8_t TUNING_CODE[3][10] = {
    //  auto 1/2 2/3 3/4 5/6 7/8 8/9 3/5 4/5 9/10
    {0, 0, 1, 2, 3, 0, 0, 0, 0, 0},  // DVB-S QPSK
    {8, 8, 8, 8, 8, 9, 8, 8, 8, 10},  // DVB-S2 QPSK
    {4, 4, 5, 6, 7, 4, 4, 4, 4, 4},  // DVB-S2 8PSK
};
// Indexed by the transponder's bandwidth code, so code 0 gives 8 MHz; an unknown code gives 0.
constexpr uint8_t BANDWIDTH_MHZ[] = {8, 7, 6, 5};
constexpr uint32_t DVBT_KHZ_PER_UNIT = 100;

constexpr unsigned PID_SCRAMBLED = 0x20, PID_TV = 0x10;
constexpr unsigned PMT_BASE = 0x6000, PMT_HD = 0x8000;
constexpr unsigned SERVICE_TV = 0x4020, SERVICE_RADIO = 0x4040, SERVICE_HD = 0x0300;
constexpr unsigned FLAG_SKIP = 0x0004, FLAG_LOCKED = 0x0002, FLAG_HD = 0x3000;
constexpr unsigned TELETEXT_BASE = 0x3FFE;
constexpr unsigned AUDIO_AC3 = 0x2000, AUDIO_DTS = 0x4000, AUDIO_BOTH = 0x8000;
constexpr int AUDIO_KEPT = 3;



// sw10 from 0 to 3 gives sw10 × 16 + 2, so sw10 = 2 gives 0x22. sw11 from 0 to 15 gives sw11 × 16
// + 4, and any other mode or value gives 0.
uint8_t switchByte(const T_dbSatItem &s) {
  if (s.swMode == SW_10 && s.sw10 >= 0 && s.sw10 <= 3) return uint8_t(s.sw10 * 16 + SWITCH_10);
  if (s.swMode == SW_11 && s.sw11 >= 0 && s.sw11 <= 15) return uint8_t(s.sw11 * 16 + SWITCH_11);
  return 0x00;
}

// A view of at most the first 16 characters, with no copy, so text must outlive the view; a
// shorter text is kept whole.
std::string_view kept(const char *text) { return std::string_view(text).substr(0, NAME_KEPT); }

// Each character as 00 and its byte, behind the length byte 2N.
void putWideName(ByteImage &out, std::string_view name) {
  // Callers pass kept names, so the length byte is at most 32.
  out.put(U8, 2 * name.size());
  for (unsigned char c : name) out.put(U16BE, c);
}

// Between one and three words. A channel with no audio still gets one word, which audioWord then
// writes as 0.
int audioWords(const T_dbChItem &ch) { return std::clamp(ch.audioCount, 1, AUDIO_KEPT); }

unsigned audioWord(const ChannelView &ch, int track) {
  if (ch.rec->audioCount < 1) return 0;
  const T_dbAudio &a = ch.rec->audio[track];
  // AC3 and DTS together give 0x8000, only AC3 gives 0x2000, and only DTS gives 0x4000; PID 0x102
  // with AC3 only becomes 0x2102.
  const unsigned kind = a.ac3 == 1 && a.dts == 1 ? AUDIO_BOTH : a.ac3 == 1 ? AUDIO_AC3 : a.dts == 1 ? AUDIO_DTS : 0;
  return pid13(ch.apid(track)) + kind;
}

}  // namespace

void putNodeTable(ByteImage &out, const std::vector<AliNodeEntry> &entries) {
  out.raw(NODE_MARKER);
  out.put(U16LE, entries.size());
  for (const AliNodeEntry &e : entries) {
    out.put(U32LE, e.node);
    out.put(U24LE, e.addr);
  }
  out.raw(NODE_END);
}

AliSatellite listSatellite(const T_dbSatItem &s, int listType) {
  AliSatellite a;
  // A 10-character name gives a record of 30 + 20 = 50 bytes and a length byte of 46.
  a.position = s.position >= 0 && s.position <= POSITION_MAX ? s.position : 0;
  a.lnb = uint8_t(codeOf(LNB_BYTE, s.lnb, uint8_t(0)) + (s.power == PWR_AUTO ? AUTO_POWER : 0));
  a.supply = uint8_t((s.volt12 == 1 ? SUPPLY_12V : 0) + (s.khz22 == 1 ? SUPPLY_22KHZ : 0));
  a.lo1 = loMHz(s.frqLo);
  // A single LNB has no high LO, so lo2 is 0.
  a.lo2 = s.lnb == LNB_SINGLE ? 0 : loMHz(s.frqHi);
  a.diseqcSwitch = switchByte(s);
  const int posId = s.posId >= 0 && s.posId <= POSITIONER_MAX ? s.posId : 0;
  a.positioner = uint16_t(posId * 8 + codeOf(MOTOR_CODE, s.diseqc, uint16_t(0)));
  a.name = s.name;
  // For favourites shown as satellites, the location is appended after a space before the name is
  // cut to 16 characters.
  if (listType == LIST_FAV_AS_SAT) a.name += std::string(" ") + s.location;
  a.name.resize(std::min(a.name.size(), NAME_KEPT));
  return a;
}

AliSatellite fixedSatellite(const char *name) {
  // Both LOs are 5150 and every other field is 0; the fields are listed in the same order as the
  // members listSatellite sets.
  return {0, 0x00, 0x00, FIXED_SAT_LO, FIXED_SAT_LO, 0x00, 0, name};
}

uint32_t satRecordSize(const AliSatellite &s) { return recordSize(SAT_HEAD) + 2 * uint32_t(s.name.size()); }

void putSatRecord(ByteImage &out, uint32_t node, const AliSatellite &s) {
  putRecord<SAT_HEAD>(out, node, satRecordSize(s) - 4, s.position, s.lnb, s.supply, s.lo1, s.lo2, s.diseqcSwitch,
                      s.positioner, s.lnb, s.supply, s.lo1, s.lo2, 2 * s.name.size());
  for (unsigned char c : s.name) out.put(U16BE, c);
}

void putTpRecord(ByteImage &out, const AliModel &model, uint32_t node, const TransponderView &tp) {
  const T_dbTpItem &t = *tp.rec;
  // Zone transponders take a DVB-T layout of the model's record size. Any tpRecord other than 23
  // falls to the 17-byte form, both here and below.
  if (tp.inZone) {
    if (model.tpRecord == int(recordSize(DVBT_TP_23)))
      putRecord<DVBT_TP_23>(out, node, uint32_t(t.frequency) * DVBT_KHZ_PER_UNIT,
                            codeOf(BANDWIDTH_MHZ, t.bandwidth, uint8_t(0)), tp.tsid, tp.onid);
    else
      putRecord<DVBT_TP_17>(out, node, t.frequency, tp.tsid, tp.onid);
    return;
  }
  // An out-of-range modulation gives system code 0 instead of indexing past TUNING_CODE.
  const bool knownSystem = t.modulation >= 0 && size_t(t.modulation) < std::size(TUNING_CODE);
  const uint8_t system = knownSystem ? codeOf(TUNING_CODE[t.modulation], t.fec, uint8_t(0)) : 0;
  const uint8_t tuning = uint8_t(system * 4 + codeOf(DVB_POLARIZATION, t.polarity, 0));
  if (model.tpRecord == int(recordSize(TP_23)))
    putRecord<TP_23>(out, node, t.frequency, t.sr, tuning, tp.tsid, tp.onid);
  else
    putRecord<TP_17>(out, node, t.frequency, t.sr, tuning, tp.tsid, tp.onid);
}

// Must match putChannelRecord's writes. With ALI's flags, two audio tracks, an 8-character name
// and a 5-character group: 28 + 4 × 2 + 2 × 13 = 62 bytes.
uint32_t channelRecordSize(const AliModel &model, const T_dbChItem &ch) {
  return CHANNEL_BASE + model.zerosAfterFlags + (model.listIndex ? 2 : 0) + (model.zeroAfterTeletext ? 1 : 0) +
         4 * audioWords(ch) + 2 * uint32_t(kept(ch.chName).size() + kept(ch.grpName).size());
}

void putChannelRecord(ByteImage &out, const AliModel &model, uint32_t node, const ChannelView &view, uint32_t favMask) {
  const T_dbChItem &ch = *view.rec;
  const bool tv = ch.chType == CH_TV, hd = ch.hd == 1;
  // A PCR PID of 0x100 and a video PID of 0x101 on a clear TV channel give 0x08000000 + 0x4040 +
  // 0x10 = 0x08004050.
  const uint32_t pidWord = pid13(view.pcrPid) * 0x80000u + pid13(view.vpid) * 0x40u +
                           (ch.scrambled == 1 ? PID_SCRAMBLED : 0) + (tv ? PID_TV : 0);
  const unsigned pmtWord = pid13(view.pmtPid) + PMT_BASE + (hd ? PMT_HD : 0);
  const unsigned service = (tv ? SERVICE_TV : SERVICE_RADIO) + (hd ? SERVICE_HD : 0);
  const unsigned flags =
      (ch.skip == 1 ? FLAG_SKIP : 0) + (ch.locked == 1 ? FLAG_LOCKED : 0) + (model.hdFlags && hd ? FLAG_HD : 0);
  putRecord<CHANNEL_HEAD>(out, node, channelRecordSize(model, ch) - 4, pidWord, view.sid, pmtWord, favMask, service,
                          flags);
  // These zeros, the list index and the teletext zero are counted by channelRecordSize under the
  // same model flags.
  out.fill(model.zerosAfterFlags, 0x00);
  if (model.listIndex) out.put(U16LE, view.index);
  // A TV channel puts its teletext PID × 0x4000 above the base; radio writes the base alone.
  out.put(U32LE, tv ? view.txtPid * 0x4000u + TELETEXT_BASE : TELETEXT_BASE);
  if (model.zeroAfterTeletext) out.put(U8, 0);
  const int words = audioWords(ch);
  out.put(U8, words);
  for (int track = 1; track <= words; track++) out.put(U16LE, audioWord(view, track));
  // Each audio word is followed by two zero bytes in total per word, which is why
  // channelRecordSize counts 4 bytes a track.
  out.fill(2 * size_t(words), 0x00);
  putWideName(out, kept(ch.chName));
  putWideName(out, kept(ch.grpName));
}
