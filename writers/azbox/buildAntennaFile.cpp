// "antenna_list.dat", the receiver's dish set-up: the dish location and one record for every
// satellite number 0 to 255, taken from the list satellite of that number or, for a number no
// list satellite has, a universal LNB without switch or motor. The same in both generations.
//
// A code that the configuration's tables do not know (a hand-edited configuration file can hold
// one) is written as the default record writes that field.
#include "core/codes.h"
#include "writers/azbox/azbox.h"
#include "writers/byteLayout.h"
#include "writers/codeTables.h"

namespace {

constexpr size_t FILE_SIZE = 32804;
constexpr int RECORDS = 256;

constexpr Field HEADER[] = {
    {"longitude", 0, 2, U16LE},
    {"latitude", 2, 2, U16LE},
    {"zero", 4, 12, FILL, 0x00},
    {"one", 16, 4, U32LE, 1},
    {"one", 20, 4, U32LE, 1},
    {"one", 24, 4, U32LE, 1},
    {"fixed", 28, 2, U16LE, 0xB6},
    {"one", 30, 2, U16LE, 1},
    {"zero", 32, 4, FILL, 0x00},
};
static_assert(recordSize(HEADER) == 36);

constexpr Field ANTENNA[] = {
    {"satellite number", 0, 2, U16LE},
    {"zero", 2, 6, FILL, 0x00},
    {"LNB kind", 8, 4, U32LE},
    {"oscillator MHz or LNB kind", 12, 4, U32LE},
    {"power", 16, 1, U8},
    {"22 kHz", 17, 1, U8},
    {"12 V", 18, 1, U8},
    {"switch", 19, 1, U8},
    {"motor", 20, 1, U8},
    {"zero", 21, 1, FILL, 0x00},
    {"positioner", 22, 2, U16LE},
    {"user band MHz", 24, 2, U16LE},
    {"zero", 26, 2, FILL, 0x00},
    {"user band", 28, 1, U8},
    {"zero", 29, 3, FILL, 0x00},
};
static_assert(recordSize(HEADER) + RECORDS * recordSize(ANTENNA) <= FILE_SIZE);

// LNB kind by LNB_SINGLE, LNB_UNIVERSAL, LNB_OCS, LNB_UNICABLE.
constexpr uint32_t SINGLE = 0, UNIVERSAL = 1, UNICABLE = 2;
constexpr uint32_t LNB_KIND[] = {SINGLE, UNIVERSAL, UNIVERSAL, UNICABLE};
// Power by PWR_OFF, PWR_13V, PWR_18V, PWR_AUTO.
constexpr uint8_t POWER[] = {0, 1, 1, 1};
// Motor by MOTOR_OFF, MOTOR_12, MOTOR_USALS, MOTOR_12_USALS.
constexpr uint8_t MOTOR[] = {0, 1, 2, 2};
// With a switch combination the motor byte also tells the order, by swComb.
constexpr uint8_t COMBINATION_ORDER[] = {0x20, 0x10};
constexpr int SW10_PORTS = 4, SW11_PORTS = 16;
constexpr uint8_t SW10_FROM = 1, SW11_FROM = 7, SW10_SHIFT = 16;

// The Unicable user bands by frqUn: bands 3 and 7 are written as 1650 MHz.
struct UserBand {
  uint16_t mhz;
  uint8_t number;
};
constexpr UserBand USER_BAND[] = {{1210, 1}, {1420, 2}, {1650, 3}, {2040, 4}, {1210, 5}, {1420, 6}, {1650, 7}, {2040, 8}};

struct Antenna {
  uint32_t kind, oscillator;
  uint8_t power, khz22, volt12, sw, motor;
  int positioner;
  UserBand band;
};
constexpr Antenna DEFAULT{UNIVERSAL, UNIVERSAL, 1, 0, 0, 0, 0, 0, USER_BAND[0]};

bool inRange(int v, int n) { return v >= 0 && v < n; }
uint8_t flag(int v) { return v == 1 ? 1 : 0; }

// A switch setting the tables know; any other is written as no switch.
bool knownSwitch(const T_dbSatItem &s) {
  switch (s.swMode) {
    case SW_OFF:
      return true;
    case SW_10:
      return inRange(s.sw10, SW10_PORTS);
    case SW_11:
      return inRange(s.sw11, SW11_PORTS);
    case SW_COMB:
      return inRange(s.sw10, SW10_PORTS) && inRange(s.sw11, SW11_PORTS);
    default:
      return false;
  }
}

uint8_t switchByte(const T_dbSatItem &s) {
  if (!knownSwitch(s)) return 0;
  switch (s.swMode) {
    case SW_10:
      return uint8_t(SW10_FROM + s.sw10);
    case SW_11:
      return uint8_t(SW11_FROM + s.sw11);
    case SW_COMB:
      return uint8_t(s.sw10 * SW10_SHIFT + s.sw11);
    default:
      return 0;
  }
}

uint8_t motorByte(const T_dbSatItem &s) {
  const uint8_t motor = codeOf(MOTOR, s.diseqc, MOTOR[MOTOR_OFF]);
  if (s.swMode != SW_COMB || !knownSwitch(s)) return motor;
  return uint8_t(codeOf(COMBINATION_ORDER, s.swComb, COMBINATION_ORDER[SWCOMB_UNCOMM_COMMIT]) + motor);
}

Antenna antenna(const T_dbSatItem &s) {
  Antenna a = DEFAULT;
  a.kind = codeOf(LNB_KIND, s.lnb, DEFAULT.kind);
  a.oscillator = s.lnb == LNB_SINGLE ? uint32_t(codeOf(loFreqMHz, s.frqLo, loFreqMHz[0])) : a.kind;
  a.power = codeOf(POWER, s.power, DEFAULT.power);
  a.khz22 = flag(s.khz22);
  a.volt12 = flag(s.volt12);
  a.positioner = inRange(s.posId, 0x10000) ? s.posId : DEFAULT.positioner;
  if (s.lnb == LNB_UNICABLE) {
    a.band = codeOf(USER_BAND, s.frqUn, USER_BAND[0]);
  } else {
    a.sw = switchByte(s);
    a.motor = motorByte(s);
  }
  return a;
}

}  // namespace

ByteImage buildAntennaFile(const ListView &list) {
  const T_cfgStruct &cfg = list.cfg();
  const int longitude = cfg.longDeg * 10 + cfg.longDec;
  // West is the two's complement of the tenths, so that west 0.0 is 0 like east 0.0.
  ByteImage b = ByteImage::fixed(FILE_SIZE, 0x00);
  putRecord<HEADER>(b, uint16_t(cfg.longWE ? longitude : -longitude), uint16_t(cfg.latDeg * 10 + cfg.latDec));

  const T_dbSatItem *bySatellite[RECORDS] = {};
  const size_t count = fileSatellites(list);
  for (size_t s = 0; s < count; s++) {
    const SatelliteView &sat = list.satellites()[s];
    const int n = satelliteNumber(sat, list.listType());
    if (inRange(n, RECORDS) && !bySatellite[n]) bySatellite[n] = sat.rec;
  }
  for (int n = 0; n < RECORDS; n++) {
    const Antenna a = bySatellite[n] ? antenna(*bySatellite[n]) : DEFAULT;
    putRecord<ANTENNA>(b, n, a.kind, a.oscillator, a.power, a.khz22, a.volt12, a.sw, a.motor, a.positioner,
                       a.band.mhz, a.band.number);
  }
  return b;
}
