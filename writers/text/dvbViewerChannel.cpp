// The values that "channels.csv" and "channels.dat" derive alike from a channel and its track.
#include <cstring>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/text/dvbViewerFiles.h"

namespace {

// Turns channel, track, transponder and satellite fields into the numbers and texts that both
// DVBViewer channel files write. The codes are sums of the bit values defined here, and the table
// lookups fall back through codeOf when a stored code is out of range.
constexpr int SERVICE = 16, SERVICE_TV = 8, SERVICE_MORE_TRACKS = 128, SERVICE_SCRAMBLED = 1;
constexpr int AUDIO_HD = 16;
constexpr int MOD_DVBS = 1, MOD_DVBS2_QPSK_CODE = 5, MOD_DVBS2_8PSK_CODE = 6, MOD_PILOT = 128;
constexpr int DISEQC_PORT_CODE[] = {3, 4, 5, 6};
constexpr int BANDWIDTH_CODE[] = {2, 1, 0, 0};

}  // namespace

int serviceFlags(const T_dbChItem &ch, int track) {
  // For example, the second track of a scrambled TV channel gives 16 + 8 + 128 + 1 = 153.
  return SERVICE + (ch.chType == CH_TV ? SERVICE_TV : 0) + (track > 1 ? SERVICE_MORE_TRACKS : 0) +
         (ch.scrambled == 1 ? SERVICE_SCRAMBLED : 0);
}

int audioType(const T_dbChItem &ch, const T_dbAudio &a) { return (a.ac3 == 1 ? 1 : 0) + (ch.hd ? AUDIO_HD : 0); }

int modulationCode(const ChannelView &ch) {
  if (isDvbT(ch)) return 0;
  const T_dbTpItem &tp = *ch.tp->rec;
  // Any non-zero pilot adds 128 to the DVB-S2 codes, so 8PSK with a pilot gives 134, while plain
  // DVB-S ignores the pilot.
  const int pilot = tp.pilot != 0 ? MOD_PILOT : 0;
  switch (tp.modulation) {
    case MOD_DVBS2_QPSK: return MOD_DVBS2_QPSK_CODE + pilot;
    case MOD_DVBS2_8PSK: return MOD_DVBS2_8PSK_CODE + pilot;
    default: return MOD_DVBS;
  }
}

int diseqcCode(const T_dbSatItem &s) { return codeOf(DISEQC_PORT_CODE, s.sw10, 0); }

int bandwidthCode(int bandwidth) { return codeOf(BANDWIDTH_CODE, bandwidth, BANDWIDTH_CODE[BW_8MHZ]); }

std::string trackName(const T_dbChItem &ch, int track) {
  // strnlen bounds the name by its field, so a name that fills the whole field without a
  // terminating byte still ends at the field's end.
  std::string name(ch.chName, strnlen(ch.chName, sizeof ch.chName));
  if (track > 1) {
    const T_dbAudio &a = ch.audio[track];
    name += " (" + std::string(a.langName, strnlen(a.langName, sizeof a.langName)) + ")";
  }
  return name;
}

std::string lowerCase(const char *text) {
  std::string s(text);
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}
