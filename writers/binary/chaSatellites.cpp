// The satellite and transponder files of the ".cha" list: a satellite's dish set-up in four
// words, a transponder's tuning in 12 bytes. The DVB-T zone and its transponders are left out.
#include "core/codes.h"
#include "writers/binary/chaFile.h"
#include "writers/binary/positionerCheck.h"
#include "writers/codeTables.h"

namespace {

// Each satellite record is 40 bytes. The name is cut at 24 bytes and zero-ended, then come four
// little-endian words, A to D, put in this order by putChaSatellites from lnbWord, diseqcWord,
// positionWord and unicableWord.
constexpr Field SATELLITE[] = {
    {"name", 0, CHA_NAME_WIDTH, TEXT_ZERO_ENDED},
    {"lnb frequencies", 24, 4, U32LE},
    {"switch frequency, power and diseqc", 28, 4, U32LE},
    {"position", 32, 4, U32LE},
    {"unicable", 36, 4, U32LE},
};
static_assert(recordSize(SATELLITE) == 40);

// Word A.
constexpr BitField LNB_KIND{"lnb kind", 0, 4}, LOW_MHZ{"low oscillator", 4, 14}, HIGH_MHZ{"high oscillator", 18, 14};
// These are the codes of the LNB_KIND bits. Unicable sets only the kind, and the oscillator bits
// stay zero.
constexpr int KIND_UNIVERSAL = 1, KIND_UNICABLE = 3, KIND_OTHER = 10;
// A Universal LNB with a high oscillator of 10600 or 10750 MHz (frqHi 6 or 7) is written as such;
// its low oscillator is 9750 MHz whatever frqLo says.
constexpr int UNIVERSAL_LOW_MHZ = 9750;
constexpr int UNIVERSAL_HIGH[] = {6, 7};

// Word B.
constexpr BitField SWITCH_MHZ{"switch frequency", 0, 14}, POWER{"power", 14, 2}, POSITIONER{"positioner", 18, 3},
                   SW10{"DiSEqC 1.0 port", 21, 2}, SW11{"DiSEqC 1.1 port", 23, 4};
constexpr int SWITCH_FREQUENCY_MHZ = 11700;
// A power of PWR_AUTO writes 0, and codeOf is also given 0 as its fallback.
constexpr auto POWER_CODES = keyedCodes<int, PWR_COUNT>({{PWR_OFF, 1}, {PWR_13V, 2}, {PWR_18V, 3}, {PWR_AUTO, 0}});
static_assert(POWER_CODES.keyedOnce);
// Without a motor see positioner(); DiSEqC 1.2 with USALS the receiver drives by USALS.
constexpr auto POSITIONER_CODES =
    keyedCodes<int, MOTOR_COUNT>({{MOTOR_OFF, 0}, {MOTOR_12, 3}, {MOTOR_USALS, 4}, {MOTOR_12_USALS, 4}});
static_assert(POSITIONER_CODES.keyedOnce);
// The positioner field holds this code only for a satellite without a motor whose switch mode is
// SW_10.
constexpr int POSITIONER_SWITCH = 1;
constexpr int SW10_PORTS = 4, SW11_PORTS = 16;

// Word C.
constexpr BitField SLOT{"positioner slot", 0, 6}, WEST{"west", 6, 1}, POSITION{"position", 7, 12};
// A position above 1800 is west and is written as its distance back from 3600. For example, 3300
// writes west with 300, and 1800 itself stays east with 1800.
constexpr int EAST_LIMIT = 1800, FULL_CIRCLE = 3600;

// Word D.
constexpr BitField USER_BAND{"user band", 4, 3}, USER_BAND_MHZ{"user band frequency", 12, 12};
// Any LNB other than Unicable writes this whole word unchanged.
constexpr uint32_t NO_UNICABLE = 0x1000B070;

// Each transponder record is 12 bytes: two 16-bit words of tuning, the two stream ids, then the
// 32-bit tuning word.
constexpr Field TRANSPONDER[] = {
    {"frequency", 0, 2, U16LE},
    {"symbol rate", 2, 2, U16LE},
    {"network id", 4, 2, U16LE},
    {"transport stream id", 6, 2, U16LE},
    {"tuning", 8, 4, U32LE},
};
static_assert(recordSize(TRANSPONDER) == 12);

// SATELLITE_INDEX is 8 bits wide. It holds the satellite's record in "sat.dat", and chaForm limits
// the satellites to 255.
constexpr BitField HORIZONTAL{"horizontal or left", 0, 1}, DVB_S2{"DVB-S2", 2, 1}, PSK8{"8PSK", 3, 1},
                   FEC{"fec", 7, 4}, PILOT{"pilot", 11, 1}, SATELLITE_INDEX{"satellite", 12, 8};
// The FEC codes for QPSK (DVB-S and DVB-S2) and for 8PSK.
constexpr auto FEC_QPSK = keyedCodes<int, FEC_COUNT>({{FEC_AUTO, 0}, {FEC_1_2, 1}, {FEC_2_3, 3}, {FEC_3_4, 4}, {FEC_5_6, 6},
                                                      {FEC_7_8, 0}, {FEC_8_9, 7}, {FEC_3_5, 2}, {FEC_4_5, 5}, {FEC_9_10, 8}});
static_assert(FEC_QPSK.keyedOnce);
// For 8PSK, the rates without a code (1/2, 4/5 and 7/8) write 0, the same as automatic. In the
// QPSK table, 7/8 also writes 0.
constexpr auto FEC_8PSK = keyedCodes<int, FEC_COUNT>({{FEC_AUTO, 0}, {FEC_1_2, 0}, {FEC_2_3, 10}, {FEC_3_4, 11}, {FEC_5_6, 12},
                                                      {FEC_7_8, 0}, {FEC_8_9, 13}, {FEC_3_5, 9}, {FEC_4_5, 0}, {FEC_9_10, 14}});
static_assert(FEC_8PSK.keyedOnce);


// A Universal LNB with any other high oscillator falls through to KIND_OTHER, so both of its
// oscillators are taken from frqLo and frqHi through loMHz.
BitWord lnbWord(const T_dbSatItem &s) {
  if (s.lnb == LNB_UNICABLE) return BitWord().set(LNB_KIND, KIND_UNICABLE);
  if (s.lnb == LNB_UNIVERSAL && (s.frqHi == UNIVERSAL_HIGH[0] || s.frqHi == UNIVERSAL_HIGH[1]))
    return BitWord().set(LNB_KIND, KIND_UNIVERSAL).set(LOW_MHZ, UNIVERSAL_LOW_MHZ).set(HIGH_MHZ, loMHz(s.frqHi));
  return BitWord().set(LNB_KIND, KIND_OTHER).set(LOW_MHZ, loMHz(s.frqLo)).set(HIGH_MHZ, loMHz(s.frqHi));
}

// With a motor, the code comes from POSITIONER_CODES, with 0 as the fallback. Without one, SW_10
// switching writes POSITIONER_SWITCH and every other switch mode writes 0.
int positioner(const T_dbSatItem &s) {
  if (s.diseqc == MOTOR_OFF) return s.swMode == SW_10 ? POSITIONER_SWITCH : 0;
  return codeOf(POSITIONER_CODES, s.diseqc, 0);
}

// A port or band beyond the format's count is written as the first.
int inRange(int value, int count) { return value >= 0 && value < count ? value : 0; }

// The 11700 MHz switch frequency is written only for Universal and OCS LNBs. A Unicable LNB keeps
// its power code but writes zero for the positioner and both DiSEqC ports.
BitWord diseqcWord(const T_dbSatItem &s) {
  const bool unicable = s.lnb == LNB_UNICABLE;
  const bool switched = s.lnb == LNB_UNIVERSAL || s.lnb == LNB_OCS;
  return BitWord()
      .set(SWITCH_MHZ, switched ? SWITCH_FREQUENCY_MHZ : 0)
      .set(POWER, codeOf(POWER_CODES, s.power, 0))
      .set(POSITIONER, unicable ? 0 : positioner(s))
      .set(SW10, unicable ? 0 : inRange(s.sw10, SW10_PORTS))
      .set(SW11, unicable ? 0 : inRange(s.sw11, SW11_PORTS));
}

BitWord positionWord(const T_dbSatItem &s) {
  const bool west = s.position > EAST_LIMIT;
  return BitWord()
      .set(SLOT, s.lnb == LNB_UNICABLE ? 0 : positionerSlot(s, CHA_MAX_POSITIONER))
      .set(WEST, west)
      .set(POSITION, west ? FULL_CIRCLE - s.position : s.position);
}

// A user band outside UNICABLE_USER_BAND_MHZ becomes band 0, and that band's frequency is written
// beside it.
BitWord unicableWord(const T_dbSatItem &s) {
  if (s.lnb != LNB_UNICABLE) return BitWord(NO_UNICABLE);
  const int band = inRange(s.frqUn, int(std::size(UNICABLE_USER_BAND_MHZ)));
  return BitWord().set(USER_BAND, band).set(USER_BAND_MHZ, UNICABLE_USER_BAND_MHZ[band]);
}

// Both H and L set the horizontal bit. The FEC table is chosen by whether the modulation is 8PSK,
// and the pilot bit is set only when pilot equals 1.
BitWord tuningWord(const T_dbTpItem &tp, int satIndex) {
  const int fec = tp.modulation == MOD_DVBS2_8PSK ? codeOf(FEC_8PSK, tp.fec, 0) : codeOf(FEC_QPSK, tp.fec, 0);
  return BitWord()
      .set(HORIZONTAL, tp.polarity == POL_H || tp.polarity == POL_L)
      .set(DVB_S2, isDvbS2(tp.modulation))
      .set(PSK8, tp.modulation == MOD_DVBS2_8PSK)
      .set(FEC, fec)
      .set(PILOT, tp.pilot == 1)
      .set(SATELLITE_INDEX, satIndex);
}

}  // namespace

// The count comes first, then the records of the satellites that chaPlaces numbered, in list
// order. Skipping the -1 entries keeps each record at the index that transponders name.
void putChaSatellites(ByteImage &b, const ListView &list, const ChaPlaces &places) {
  b.put(U32LE, places.satellites);
  for (const SatelliteView &s : list.satellites()) {
    if (places.satellite[size_t(s.index - 1)] < 0) continue;
    const T_dbSatItem &sat = *s.rec;
    putRecord<SATELLITE>(b, sat.name, lnbWord(sat), diseqcWord(sat), positionWord(sat), unicableWord(sat));
  }
}

void putChaTransponders(ByteImage &b, const ListView &list, const ChaPlaces &places) {
  b.put(U32LE, places.transponders);
  for (const TransponderView &t : list.transponders()) {
    if (places.transponder[size_t(t.index - 1)] < 0) continue;
    const int satIndex = places.satellite[size_t(t.sat->index - 1)];
    putRecord<TRANSPONDER>(b, t.rec->frequency, t.rec->sr, t.onid, t.tsid, tuningWord(*t.rec, satIndex));
  }
}
