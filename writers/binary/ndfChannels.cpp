// The transponder and channel records of the .ndf list.
#include <algorithm>
#include <cstring>

#include "core/codes.h"
#include "writers/binary/ndfList.h"
#include "writers/codeTables.h"

namespace {

// Each transponder record is 19 bytes. The network id is written both at byte 7 and at byte 11,
// and the bytes marked "one" and "end" are fixed.
constexpr Field TRANSPONDER[] = {
    {"frequency", 0, 2, U16LE},
    {"symbol rate", 2, 2, U16LE},
    {"tuning", 4, 1, U8},
    {"zero", 5, 1, FILL, 0x00},
    {"satellite", 6, 1, U8},
    {"network id", 7, 2, U16LE},
    {"transport stream id", 9, 2, U16LE},
    {"network id again", 11, 2, U16LE},
    {"one", 13, 1, U8, 0x01},
    {"pilot", 14, 1, U8},
    {"zero", 15, 3, FILL, 0x00},
    {"end", 18, 1, U8, 0x80},
};
static_assert(recordSize(TRANSPONDER) == 19);
// The one tuning byte packs the polarity in bits 0 and 1, the modulation in bits 2 and 3, and the
// FEC in bits 4 to 7.
constexpr BitField TP_FEC{"fec", 4, 4}, TP_MODULATION{"modulation", 2, 2}, TP_POLARITY{"polarity", 0, 2};
// A modulation or polarity outside its table writes 0, as does a FEC beyond FEC_9_10.
constexpr auto MODULATION_CODES =
    keyedCodes<int, MOD_COUNT>({{MOD_DVBS_QPSK, 0}, {MOD_DVBS2_QPSK, 1}, {MOD_DVBS2_8PSK, 3}});
static_assert(MODULATION_CODES.keyedOnce);
constexpr auto POLARITY_CODES = keyedCodes<int, POL_COUNT>({{POL_V, 0}, {POL_H, 1}, {POL_R, 2}, {POL_L, 3}});
static_assert(POLARITY_CODES.keyedOnce);

// The DVB-T record keeps the 19-byte size. Its satellite byte is fixed at 0x40 and its id bytes
// are 0xFF.
constexpr Field DVBT_TRANSPONDER[] = {
    {"frequency", 0, 2, U16LE},
    {"bandwidth", 2, 1, U8},
    {"zero", 3, 3, FILL, 0x00},
    {"satellite", 6, 1, U8, 0x40},
    {"zero", 7, 4, FILL, 0x00},
    {"ids", 11, 2, FILL, 0xFF},
    {"zero", 13, 5, FILL, 0x00},
    {"end", 18, 1, U8, 0x80},
};
static_assert(recordSize(DVBT_TRANSPONDER) == 19);
// Bandwidths 0 to 3 keep their value, and any other bandwidth writes 0.
constexpr int BANDWIDTH_CODES[] = {0, 1, 2, 3};

constexpr size_t MAX_CH_NAME = 19;
constexpr uint8_t PIDS_END[] = {0x01, 0xFF};
constexpr uint8_t NO_TELETEXT = 0x00;
constexpr uint8_t TELETEXT_START[] = {0x01, 0xFF};
constexpr unsigned TELETEXT_SUBTITLES = 0x4000;
// These flags are added above the PID, in bits 13 and 14 of the audio word.
constexpr unsigned AUDIO_DTS = 0x2000, AUDIO_AC3 = 0x4000, AUDIO_DTS_AC3 = 0x6000;
constexpr int CA_MASK_BITS = 32;
constexpr BitField FLAG_DUPD_SID{"duplicate sid", 7, 1}, FLAG_DUPD_NAME{"duplicate name", 6, 1},
                   FLAG_DUPD_PID{"duplicate pid", 5, 1}, FLAG_RADIO{"radio", 4, 1}, FLAG_SKIP{"skip", 2, 1},
                   FLAG_LOCKED{"locked", 1, 1}, FLAG_SCRAMBLED{"scrambled", 0, 1};
constexpr uint8_t AFTER_FLAGS[] = {0x00};
constexpr uint8_t AFTER_FLAGS_TERRESTRIAL[] = {0x00, 0xFF, 0xFF};

// For example, a PID of 0x0100 marked AC3 gives 0x4100, and one marked both DTS and AC3 gives
// 0x6100.
unsigned audioWord(const T_dbAudio &a) {
  unsigned add = 0;
  if (a.dts == 1 && a.ac3 == 1) add = AUDIO_DTS_AC3;
  else if (a.dts == 1) add = AUDIO_DTS;
  else if (a.ac3 == 1) add = AUDIO_AC3;
  // Its low 16 bits: a PID within 0x1FFF keeps the added digit whole.
  return (hexId(a.apid) + add) & 0xFFFF;
}

// Slots 1 to casCount are read, capped at CAS_SLOTS - 1. Each CA id from 0 to 31 sets its own bit,
// and ids outside that range set nothing.
BitWord caMask(const T_dbChItem &ch) {
  BitWord w;
  for (int c = 1; c <= std::min(ch.casCount, CAS_SLOTS - 1); c++)
    if (ch.casId[c] >= 0 && ch.casId[c] < CA_MASK_BITS) w.set(unsigned(ch.casId[c]), 1, 1);
  return w;
}

BitWord flags(const T_dbChItem &ch) {
  return BitWord()
      .set(FLAG_DUPD_SID, ch.dupdSid == 1)
      .set(FLAG_DUPD_NAME, ch.dupdName == 1)
      .set(FLAG_DUPD_PID, ch.dupdPid == 1)
      .set(FLAG_RADIO, ch.chType == CH_RADIO)
      .set(FLAG_SKIP, ch.skip == 1)
      .set(FLAG_LOCKED, ch.locked == 1)
      .set(FLAG_SCRAMBLED, ch.scrambled == 1);
}

}  // namespace

// A FEC outside FEC_AUTO to FEC_9_10 is written as FEC_AUTO. A FEC inside that range is written as
// its own value.
void putNdfTransponder(ByteImage &b, const T_dbTpItem &tp, int satIndex) {
  const bool knownFec = tp.fec >= FEC_AUTO && tp.fec <= FEC_9_10;
  const BitWord tuning = BitWord()
                             .set(TP_FEC, knownFec ? tp.fec : FEC_AUTO)
                             .set(TP_MODULATION, codeOf(MODULATION_CODES, tp.modulation, 0))
                             .set(TP_POLARITY, codeOf(POLARITY_CODES, tp.polarity, 0));
  const unsigned nid = hexId(tp.nid);
  putRecord<TRANSPONDER>(b, tp.frequency, tp.sr, tuning, satIndex, nid, hexId(tp.tid), nid, tp.pilot == 1);
}

void putNdfDvbtTransponder(ByteImage &b, const T_dbTpItem &tp) {
  putRecord<DVBT_TRANSPONDER>(b, tp.frequency, codeOf(BANDWIDTH_CODES, tp.bandwidth, 0));
}

// The record's length follows from its name and its audio track count.
void putNdfChannel(ByteImage &b, const NdfModel &model, const T_dbChItem &ch, int tpIndex) {
  b.lengthText(MAX_CH_NAME, ch.chName);
  b.put(U16LE, hexId(ch.sid));
  b.put(U16LE, hexId(ch.pmtPid));
  b.put(U16LE, hexId(ch.pcrPid));
  b.raw(PIDS_END);
  b.put(U16LE, hexId(ch.vpid));
  // The audio track count is clamped to 0 through AUDIO_SLOTS - 1. All the language bytes of the
  // tracks come first, then all of their audio words.
  const int tracks = std::clamp(ch.audioCount, 0, AUDIO_SLOTS - 1);
  b.put(U8, tracks);
  for (int a = 1; a <= tracks; a++) b.put(U8, ch.audio[a].langId & 0xFF);
  for (int a = 1; a <= tracks; a++) b.put(U16LE, audioWord(ch.audio[a]));
  // A radio channel, or a teletext PID of "0000", writes the single NO_TELETEXT byte. Any other
  // channel writes 0x01 0xFF, then its PID, plus 0x4000 when it carries subtitles.
  if (ch.chType == CH_RADIO || strcmp(ch.txtPid, "0000") == 0) {
    b.put(U8, NO_TELETEXT);
  } else {
    b.raw(TELETEXT_START);
    b.put(U16LE, (hexId(ch.txtPid) + (ch.subtitle == 1 ? TELETEXT_SUBTITLES : 0)) & 0xFFFF);
  }
  b.put(U32LE, caMask(ch));
  b.put(U8, flags(ch));
  // Terrestrial models write three bytes after the flags, and the others write one.
  if (model.terrestrial) b.raw(AFTER_FLAGS_TERRESTRIAL);
  else b.raw(AFTER_FLAGS);
  b.put(U16LE, tpIndex);
}
