// "channels.dat": the binary channel list, a 7-byte header and one 132-byte record per audio track,
// channels in list order. Numbers little-endian. Its texts go without their control bytes, as in
// "channels.csv", so that both files name a service alike.
#include <algorithm>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/byteLayout.h"
#include "writers/lineText.h"
#include "writers/text/dvbViewerFiles.h"

namespace {

constexpr uint8_t HEADER[] = {4, 'B', '2', 'C', '2', 1, 8};

// A name field: the length of the cleaned text (25 at most), then its first 25 bytes, zero-filled.
constexpr size_t NAME = 25;

constexpr Field SERVICE[] = {
    {"tuner type", 0, 1, U8},
    {"zero", 1, 2, FILL, 0},
    {"service flags", 3, 1, U8},
    {"frequency", 4, 4, U32LE},
    {"symbol rate", 8, 4, U32LE},
    {"local oscillator", 12, 2, U16LE},
    {"pmt pid", 14, 2, U16LE},
    {"zero", 16, 2, FILL, 0},
    {"modulation", 18, 1, U8},
    {"audio type", 19, 1, U8},
    {"fec", 20, 1, U8},
    {"zero", 21, 3, FILL, 0},
    {"polarity or bandwidth", 24, 1, U8},
    {"zero", 25, 1, FILL, 0},
    {"orbital position", 26, 2, U16LE},
    {"22 kHz tone", 28, 1, U8},
    {"zero", 29, 3, FILL, 0},
    {"diseqc", 32, 1, U8},
    {"language", 33, 3, TEXT_ZERO},
    {"audio pid", 36, 2, U16LE},
    {"zero", 38, 2, FILL, 0},
    {"video pid", 40, 2, U16LE},
    {"transport stream id", 42, 2, U16LE},
    {"teletext pid", 44, 2, U16LE},
    {"network id", 46, 2, U16LE},
    {"service id", 48, 2, U16LE},
    {"pcr pid", 50, 2, U16LE},
    {"satellite name length", 52, 1, U8},
    {"satellite name", 53, NAME, TEXT_ZERO},
    {"track name length", 78, 1, U8},
    {"track name", 79, NAME, TEXT_ZERO},
    {"category length", 104, 1, U8},
    {"category", 105, NAME, TEXT_ZERO},
    {"zero", 130, 2, FILL, 0},
};
static_assert(recordSize(SERVICE) == 132);

constexpr int VERTICAL = 1;

uint8_t nameLength(std::string_view text) { return uint8_t(std::min(text.size(), NAME)); }

void addServices(ByteImage &out, const ChannelView &ch) {
  const T_dbChItem &c = *ch.rec;
  const T_dbTpItem &tp = *ch.tp->rec;
  // The tuning fields of a DVB-T service; a satellite service's below.
  int tuner = 2, symbolRate = 0, lo = 0, fec = 0, tone = 0, diseqc = 0, position = DVBVIEWER_DVBT_POSITION;
  int64_t frequency = tp.frequency * DTT_FREQUENCY_KHZ_SCALE;
  int polarity = bandwidthCode(tp.bandwidth);
  if (!isDvbT(ch)) {
    const bool high = highBand(tp);
    tuner = 1;
    symbolRate = tp.sr;
    lo = high ? DVBVIEWER_HIGH_LO_MHZ : DVBVIEWER_LOW_LO_MHZ;
    fec = knownFec(tp.fec) ? tp.fec : FEC_AUTO;
    tone = high ? 1 : 0;
    diseqc = diseqcCode(*ch.sat->rec);
    position = 0;
    frequency = tp.frequency;
    polarity = tp.polarity == POL_V ? VERTICAL : 0;
  }
  const std::string satName = lineText(ch.sat->rec->name), category = lineText(c.grpName);
  for (int k = 1; k <= c.audioCount && k < AUDIO_SLOTS; k++) {
    const T_dbAudio &a = c.audio[k];
    const std::string name = lineText(trackName(c, k)), language = lineText(lowerCase(a.langName));
    putRecord<SERVICE>(out, tuner, serviceFlags(c, k), frequency, symbolRate, lo, ch.pmtPid, modulationCode(ch),
                       audioType(c, a), fec, polarity, position, tone, diseqc, std::string_view(language).substr(0, 3),
                       ch.apid(k), ch.vpid, ch.tp->tsid, ch.txtPid, ch.tp->onid, ch.sid, ch.pcrPid,
                       nameLength(satName), satName, nameLength(name), name, nameLength(category), category);
  }
}

}  // namespace

void buildDvbViewerDat(ByteImage &out, const ListView &list) {
  out.raw(HEADER);
  for (const ChannelView &ch : list.channels())
    if (ch.resolved()) addServices(out, ch);
}
