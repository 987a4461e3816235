// The satellite settings and satellite name entries of the .ndf list.
#include <cstdio>

#include "core/codes.h"
#include "writers/binary/ndfList.h"
#include "writers/codeTables.h"

namespace {

constexpr Field SETTINGS[] = {
    {"motor and switch", 0, 1, U8},
    {"voltage and power", 1, 1, U8},
    {"switch ports", 2, 1, U8},
    {"lnb", 3, 1, U8},
    {"low band MHz", 4, 2, U16LE},
    {"high band MHz", 6, 2, U16LE},
};
static_assert(recordSize(SETTINGS) == 8);
constexpr BitField MOTOR{"motor", 2, 2}, SWITCH{"switch", 0, 2};
constexpr BitField VOLT12{"12 V", 3, 1}, KHZ22{"22 kHz", 2, 1}, POWER{"power", 0, 2};
constexpr BitField PORT11{"DiSEqC 1.1 port", 4, 4}, PORT10{"DiSEqC 1.0 port", 0, 4};
constexpr BitField LNB_KIND{"lnb kind", 4, 4}, LO_CODE{"lo code", 0, 4};

// By diseqc, swMode, power and lnb; a value outside a table writes 0.
constexpr int MOTOR_CODES[] = {0, 1, 2, 3};
constexpr int SWITCH_CODES[] = {0, 1, 3, 3};
constexpr int POWER_CODES[] = {0, 1, 2, 3};
constexpr int LNB_KINDS[] = {0, 4, 8};
constexpr int SW10_PORTS = 4, SW11_PORTS = 16;
// A Single LNB's LO code by its low-band frequency index.
constexpr int SINGLE_LO_CODES[] = {1, 0, 0, 2, 3, 4, 5, 6, 7, 8};
// A Universal LNB's LO code by its pair of frequencies.
constexpr int UNIVERSAL_LOW_MHZ = 9750, UNIVERSAL_HIGH_MHZ_1 = 10600, UNIVERSAL_HIGH_MHZ_2 = 10750;

// No motor, no switch, power On, a Universal LNB with LO code 1 and both frequencies 0.
constexpr uint8_t SETTINGS_FILLER[] = {0x00, 0x03, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00};

constexpr size_t MAX_SAT_NAME = 15;
constexpr char TERRESTRIAL_NAME[] = "Terrestrial";
constexpr int TERRESTRIAL_INDEX = 64;

int loCode(const T_dbSatItem &s, int lowMHz, int highMHz) {
  if (s.lnb == LNB_SINGLE) return codeOf(SINGLE_LO_CODES, s.frqLo, 0);
  if (s.lnb != LNB_UNIVERSAL || lowMHz != UNIVERSAL_LOW_MHZ) return 0;
  if (highMHz == UNIVERSAL_HIGH_MHZ_1) return 1;
  return highMHz == UNIVERSAL_HIGH_MHZ_2 ? 2 : 0;
}

int port(int value, int ports) { return value >= 0 && value < ports ? value : 0; }

void putName(ByteImage &b, FieldText name, int position, int posId, int index) {
  b.lengthText(MAX_SAT_NAME, name);
  b.put(U16LE, position);
  b.put(U8, posId & 0xFF);
  b.put(U8, index);
}

}  // namespace

void putNdfSettings(ByteImage &b, const T_dbSatItem &s) {
  const int lowMHz = loMHz(s.frqLo), highMHz = loMHz(s.frqHi);
  putRecord<SETTINGS>(
      b, BitWord().set(MOTOR, codeOf(MOTOR_CODES, s.diseqc, 0)).set(SWITCH, codeOf(SWITCH_CODES, s.swMode, 0)),
      BitWord().set(VOLT12, s.volt12 == 1).set(KHZ22, s.khz22 == 1).set(POWER, codeOf(POWER_CODES, s.power, 0)),
      BitWord().set(PORT11, port(s.sw11, SW11_PORTS)).set(PORT10, port(s.sw10, SW10_PORTS)),
      BitWord().set(LNB_KIND, codeOf(LNB_KINDS, s.lnb, 0)).set(LO_CODE, loCode(s, lowMHz, highMHz)), lowMHz, highMHz);
}

void putNdfSettingsFiller(ByteImage &b) { b.raw(SETTINGS_FILLER); }

void putNdfName(ByteImage &b, const T_dbSatItem &sat, int index) {
  putName(b, sat.name, sat.position, sat.posId, index);
}

void putNdfNameFiller(ByteImage &b, int index) { putName(b, "", 0, 0, index); }

void putNdfTerrestrialName(ByteImage &b) { putName(b, TERRESTRIAL_NAME, 0, 0, TERRESTRIAL_INDEX); }

