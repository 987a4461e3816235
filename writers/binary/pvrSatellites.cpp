// The satellite and transponder records of the Pvr-ST1 and Pvr-JS1 images: a satellite's dish
// set-up packed into three words, the fixed terrestrial satellite, the transponders in 16 or 8
// bytes.
#include "core/codes.h"
#include "writers/binary/pvrImage.h"
#include "writers/codeTables.h"

namespace {

constexpr Field SATELLITE[] = {
    {"position", 0, 4, U32LE},
    {"signed position", 4, 2, U16LE},
    {"zero", 6, 2, FILL, 0x00},
    {"lnb word", 8, 4, U32LE},
    {"oscillator word", 12, 4, U32LE},
    {"diseqc word", 16, 4, U32LE},
    {"name", 20, 24, TEXT_ZERO},
};
static_assert(recordSize(SATELLITE) == 44);

constexpr BitField LNB_CODE{"lnb code", 0, 4}, LNB_MHZ{"lnb frequency", 4, 28};
constexpr BitField OSC_MHZ{"oscillator frequency", 0, 28}, OSC_POWER{"power", 28, 4};
constexpr BitField DQ_12V{"12 V", 26, 2}, DQ_TONE{"22 kHz", 17, 2}, DQ_POSITIONER{"positioner", 10, 6},
                   DQ_PORT{"switch port", 3, 5}, DQ_DISEQC11{"DiSEqC 1.1", 2, 1};

// By lnb: Single, Universal, Ocs, Unicable.
constexpr int LNB_CODES[] = {0, 1, 2, 9};
constexpr int TONE_UNIVERSAL = 2, TONE_ON = 1, VOLT12_ON = 1;
constexpr int MAX_POSITIONER = 63;
constexpr int SW10_PORTS = 4, SW11_PORTS = 16;
// Positions above this are written as west, negative.
constexpr int EAST_LIMIT = 1800;

// The DVB-T zone's record: position 400.5, a Single LNB of 8620 MHz, 1460 MHz at power On.
constexpr int TERR_POSITION = 4005, TERR_SIGNED_POSITION = 0;
constexpr uint32_t TERR_LNB_WORD = 0x00021AC0, TERR_OSC_WORD = 0x300005B4, TERR_DISEQC_WORD = 0x10040000;
constexpr char TERR_NAME[] = "TERR.Italy";

constexpr Field TRANSPONDER_16[] = {
    {"satellite", 0, 1, U8},
    {"zero", 1, 3, FILL, 0x00},
    {"frequency", 4, 2, U16LE},
    {"zero", 6, 2, FILL, 0x00},
    {"symbol rate", 8, 2, U16LE},
    {"fec and polarisation", 10, 2, U16LE},
    {"zero", 12, 4, FILL, 0x00},
};
static_assert(recordSize(TRANSPONDER_16) == 16);

constexpr Field TRANSPONDER_8[] = {
    {"frequency and satellite", 0, 4, U32LE},
    {"symbol rate", 4, 2, U16LE},
    {"fec and polarisation", 6, 2, U16LE},
};
static_assert(recordSize(TRANSPONDER_8) == 8);
constexpr BitField TP_SATELLITE{"satellite", 0, 12}, TP_MHZ{"frequency", 12, 20};

constexpr BitField TP_FEC{"fec", 8, 4}, TP_POLARISATION{"polarisation", 4, 4};
// By fec, FEC_AUTO to FEC_9_10; every other value 3.
constexpr int FEC_CODES[] = {0, 1, 2, 3, 5, 7, 3, 3, 4, 3};
constexpr int OTHER_FEC = 3;
// By polarity: vertical 1, horizontal 2. The format has no circular code: right stands in as
// vertical and left as horizontal, the linear ones of the same LNB voltage (13 V, 18 V).
constexpr int POLARISATION_CODES[] = {1, 2, 1, 2};
constexpr int NO_POLARISATION = 0;

BitWord lnbWord(const T_dbSatItem &s) {
  const bool unicable = s.lnb == LNB_UNICABLE;
  const int mhz = unicable ? codeOf(UNICABLE_USER_BAND_MHZ, s.frqUn, 0) : loMHz(s.frqHi);
  return BitWord().set(LNB_CODE, codeOf(LNB_CODES, s.lnb, 0)).set(LNB_MHZ, mhz);
}

BitWord oscillatorWord(const T_dbSatItem &s) {
  const int mhz = s.lnb == LNB_UNICABLE ? codeOf(UNICABLE_USER_BAND_MHZ, s.frqUn, 0) : loMHz(s.frqLo);
  const bool knownPower = s.power >= PWR_OFF && s.power <= PWR_AUTO;
  return BitWord().set(OSC_POWER, knownPower ? s.power : PWR_OFF).set(OSC_MHZ, mhz);
}

int switchPort(const T_dbSatItem &s) {
  if (s.lnb == LNB_UNICABLE) return 0;
  if (s.swMode == SW_10 && s.sw10 >= 0 && s.sw10 < SW10_PORTS) return s.sw10 + 1;
  if (s.swMode == SW_11 && s.sw11 >= 0 && s.sw11 < SW11_PORTS) return s.sw11 + 1;
  return 0;
}

BitWord diseqcWord(const T_dbSatItem &s) {
  const bool unicable = s.lnb == LNB_UNICABLE;
  int tone = s.khz22 == 1 ? TONE_ON : 0;
  if (s.lnb == LNB_UNIVERSAL) tone = TONE_UNIVERSAL;
  const bool positioner = !unicable && s.diseqc == MOTOR_12 && s.swMode == SW_OFF && s.posId >= 0 &&
                          s.posId <= MAX_POSITIONER;
  return BitWord()
      .set(DQ_12V, s.volt12 == 1 ? VOLT12_ON : 0)
      .set(DQ_TONE, tone)
      .set(DQ_POSITIONER, positioner ? s.posId : 0)
      .set(DQ_PORT, switchPort(s))
      .set(DQ_DISEQC11, !unicable && s.swMode == SW_11);
}

BitWord fecPolarisation(const T_dbTpItem &tp) {
  return BitWord()
      .set(TP_FEC, codeOf(FEC_CODES, tp.fec, OTHER_FEC))
      .set(TP_POLARISATION, codeOf(POLARISATION_CODES, tp.polarity, NO_POLARISATION));
}

}  // namespace

void putPvrSatellite(ByteImage &b, const T_dbSatItem &sat) {
  const int signedPosition = sat.position <= EAST_LIMIT ? sat.position : sat.position - 3600;
  putRecord<SATELLITE>(b, sat.position, signedPosition, lnbWord(sat), oscillatorWord(sat), diseqcWord(sat),
                       sat.name);
}

void putPvrTerrestrialSatellite(ByteImage &b) {
  putRecord<SATELLITE>(b, TERR_POSITION, TERR_SIGNED_POSITION, TERR_LNB_WORD, TERR_OSC_WORD, TERR_DISEQC_WORD,
                       TERR_NAME);
}

void putPvrTransponder(ByteImage &b, const PvrModel &model, const T_dbTpItem &tp, int satIndex) {
  if (model.shortTransponders)
    putRecord<TRANSPONDER_8>(b, BitWord().set(TP_MHZ, tp.frequency).set(TP_SATELLITE, satIndex), tp.sr,
                             fecPolarisation(tp));
  else
    putRecord<TRANSPONDER_16>(b, satIndex, tp.frequency, tp.sr, fecPolarisation(tp));
}

bool pvrPolarisationStandsIn(const T_dbTpItem &tp) { return tp.polarity == POL_R || tp.polarity == POL_L; }
