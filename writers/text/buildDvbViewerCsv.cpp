// "channels.csv": the channel table, one TAB-separated line per audio track, TV before radio. The
// texts go without their control bytes: a TAB or line end in a name would shift every column.
#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/lineText.h"
#include "writers/appendPieces.h"
#include "writers/text/dvbViewerFiles.h"

namespace {

constexpr const char HEADER[] =
    "Root\tCategory\tName\tTunerType\tDiseqC\tLNB-Selection\tLNB\tFrequency\tPolarity\tSymbolrate\tFEC\tAPID\tVPID\t"
    "PMTPID\tPCRPID\tAC3\tTelePID\tSID\tStreamID\tEncrypted\tNetworkID\tSatModulation\tSatModulationSystem\tGroup\t"
    "Language\tAudioChannel\tEPGFlag\tVolume\tOrbitalPos\tDiSEqCValue\r\n";
constexpr const char *POLARITY[] = {"v", "h", "r", "l"};
// A code outside the table: horizontal, as "channels.dat" and the transponder files write it.
constexpr const char *POLARITY_UNKNOWN = POLARITY[POL_H];
// FEC_1_2 to FEC_9_10 are counted from 0; automatic is -1.
constexpr int FEC_CODE[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int FEC_UNKNOWN = -1;
constexpr int DVBT_DISEQC = 255;

// The columns that tell a satellite service from a DVB-T one, from "TunerType" to "FEC".
void addTuning(PieceLine &line, const ChannelView &ch) {
  const T_dbTpItem &tp = *ch.tp->rec;
  if (isDvbT(ch)) {
    line.add("2\t", DVBT_DISEQC, "\t0\t0\t", tp.frequency * DTT_FREQUENCY_KHZ_SCALE, "\t", bandwidthCode(tp.bandwidth), "\t0\t",
             FEC_UNKNOWN, "\t");
    return;
  }
  const bool high = highBand(tp);
  line.add("1\t", diseqcCode(*ch.sat->rec), "\t", high ? 1 : 0, "\t",
           high ? DVBVIEWER_HIGH_LO_MHZ : DVBVIEWER_LOW_LO_MHZ, "\t", tp.frequency, "\t",
           codeOf(POLARITY, tp.polarity, POLARITY_UNKNOWN), "\t", tp.sr, "\t", codeOf(FEC_CODE, tp.fec, FEC_UNKNOWN),
           "\t");
}

void addLines(ByteImage &out, const ChannelView &ch) {
  const T_dbChItem &c = *ch.rec;
  const T_dbSatItem &sat = *ch.sat->rec;
  const bool dvbT = isDvbT(ch);
  for (int k = 1; k <= c.audioCount && k < AUDIO_SLOTS; k++) {
    const T_dbAudio &a = c.audio[k];
    PieceLine line(out);
    line.add(lineText(sat.name), "\t", lineText(c.grpName), "\t", lineText(trackName(c, k)), "\t");
    addTuning(line, ch);
    line.add(ch.apid(k), "\t", ch.vpid, "\t", ch.pmtPid, "\t", ch.pcrPid, "\t", audioType(c, a), "\t", ch.txtPid, "\t",
             ch.sid, "\t", ch.tp->tsid, "\t", serviceFlags(c, k), "\t", ch.tp->onid, "\t", modulationCode(ch), "\t",
             !dvbT && isDvbS2(ch.tp->rec->modulation) ? 1 : 0, "\t0\t", lineText(lowerCase(a.langName)), "\t0\t0\t0\t",
             dvbT ? DVBVIEWER_DVBT_POSITION : sat.position, "\t", dvbT ? 0 : sat.posId, "\r\n");
  }
}

}  // namespace

void buildDvbViewerCsv(ByteImage &out, const ListView &list) {
  out.add(HEADER);
  for (int type : {CH_TV, CH_RADIO})
    for (const ChannelView &ch : list.channels())
      if (ch.rec->chType == type && ch.resolved()) addLines(out, ch);
}
