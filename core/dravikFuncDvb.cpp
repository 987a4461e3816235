// The Enigma DVB namespace of a satellite transponder and the Clarke Tech 8-bit checksum.
#include <cstdint>
#include <cstdlib>

#include "core/codes.h"
#include "core/dravikFunc.h"

namespace {

// These ONIDs are checked one by one in isValidONIDTSID; each other value is judged only by lying
// below ONID_RESERVED_FROM.
constexpr int ONID_UNSET = 0x0000, ONID_DUMMY = 0x1111;
constexpr int ONID_ASTRA_19E = 0x0001, ONID_ASTRA_28E = 0x0002, ONID_B1 = 0x00B1;
constexpr int TSID_B1_INVALID = 0x00B0;
constexpr int ONID_RESERVED_FROM = 0xFF00;
// A 28E ONID counts as valid at positions from 277 to 287, so that nearby orbital positions keep
// one namespace.
constexpr int ORBPOS_19E = 192, ORBPOS_28E = 282, ORBPOS_28E_TOLERANCE = 5;
constexpr int NAMESPACE_POL_SHIFT = 15;

// Enigma's polarisation value of each polarity code (POL_V, POL_H, POL_R, POL_L).
constexpr int ENIGMA_POL[] = {1, 0, 3, 2};

}  // namespace

int isValidONIDTSID(int onid, int tsid, int orbPos) {
  switch (onid) {
    case ONID_UNSET:
    case ONID_DUMMY:
      return 0;
    case ONID_ASTRA_19E:
      return orbPos == ORBPOS_19E;
    case ONID_ASTRA_28E:
      return orbPos >= ORBPOS_28E - ORBPOS_28E_TOLERANCE && orbPos <= ORBPOS_28E + ORBPOS_28E_TOLERANCE;
    case ONID_B1:
      return tsid != TSID_B1_INVALID;
    default:
      return onid < ONID_RESERVED_FROM;
  }
}

int buildNamespace(const char *onidHex, const char *tsidHex, int orbPos, int freq, int pol) {
  int onid = static_cast<int>(strtol(onidHex, nullptr, 16));
  int tsid = static_cast<int>(strtol(tsidHex, nullptr, 16));
  uint32_t ns = static_cast<uint32_t>(orbPos) << 16;
  // A trusted ONID/TSID pair gives a namespace of the orbital position alone, with the low 16 bits
  // zero: ONID "0001" at orbPos 192 gives 192 << 16.
  if (isValidONIDTSID(onid, tsid, orbPos)) return static_cast<int32_t>(ns);
  // A pol outside POL_V..POL_L counts as 0 rather than indexing past ENIGMA_POL.
  uint32_t enigmaPol = pol >= POL_V && pol <= POL_L ? ENIGMA_POL[pol] : 0;
  // Otherwise the low half carries polarisation and frequency: orbPos 130, freq 11034 (0x2B1A) and
  // Enigma value 1 give 0x820000 | 0x8000 | 0x2B1A = 0x82AB1A.
  ns |= (enigmaPol << NAMESPACE_POL_SHIFT | static_cast<uint32_t>(freq)) & 0xFFFF;
  return static_cast<int32_t>(ns);
}

unsigned char checksum8(const unsigned char *data, int len) {
  unsigned sum = 0;
  // The sum grows in an unsigned int and keeps only its low byte: 0xFF plus 0x02 gives 0x01.
  for (int i = 0; i < len; ++i) sum += data[i];
  return static_cast<unsigned char>(sum);
}
