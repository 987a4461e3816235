// The list tables' code values (core/codes.h) as receiver formats write them. Most formats follow
// the numbering of the DVB descriptors; a format with codes of its own keeps a table like these
// at the top of its file and maps through codeOf.
#pragma once
#include <cstddef>

#include "core/codes.h"
#include "core/listTables.h"

// A format's code for a list code: table[code] when the code lies within the table, otherwise
// `otherwise` (what the format writes for a code it has no value for).
template <typename T, size_t N>
constexpr T codeOf(const T (&table)[N], int code, T otherwise) {
  return code >= 0 && static_cast<size_t>(code) < N ? table[code] : otherwise;
}

// How many values each list code has that the tables are keyed by.
constexpr size_t POL_COUNT = POL_L + 1, FEC_COUNT = FEC_9_10 + 1, MOD_COUNT = MOD_DVBS2_8PSK + 1,
                 BW_COUNT = BW_5MHZ + 1, PWR_COUNT = PWR_AUTO + 1, MOTOR_COUNT = MOTOR_12_USALS + 1;

// A format's codes for the N values of a list code (POL_V to POL_L, ...), written as {value, code}
// pairs so that each code stands beside its value, and indexed by the value:
//
//   constexpr auto POLARITY = keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 2}, {POL_L, 3}});
//   static_assert(POLARITY.keyedOnce);
template <typename T>
struct KeyedCode {
  int value;
  T code;
};

template <typename T, size_t N>
struct KeyedCodes {
  T codes[N]{};
  bool keyedOnce = true;  // every value 0 to N - 1 has exactly one pair, and no pair another value
  constexpr const T &operator[](size_t value) const { return codes[value]; }
};

template <typename T, size_t N, size_t M>
constexpr KeyedCodes<T, N> keyedCodes(const KeyedCode<T> (&pairs)[M]) {
  KeyedCodes<T, N> table;
  int pairsOf[N]{};
  for (const KeyedCode<T> &pair : pairs) {
    if (pair.value < 0 || static_cast<size_t>(pair.value) >= N) {
      table.keyedOnce = false;
      continue;
    }
    table.codes[pair.value] = pair.code;
    pairsOf[pair.value]++;
  }
  for (int count : pairsOf) table.keyedOnce = table.keyedOnce && count == 1;
  return table;
}

template <typename T, size_t N>
constexpr T codeOf(const KeyedCodes<T, N> &table, int code, T otherwise) {
  return codeOf(table.codes, code, otherwise);
}

// Polarization in the DVB numbering: linear horizontal 0, linear vertical 1, circular left 2,
// circular right 3.
inline constexpr auto DVB_POLARIZATION = keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 3}, {POL_L, 2}});
static_assert(DVB_POLARIZATION.keyedOnce);

// The FEC codes FEC_AUTO to FEC_9_10 are the DVB inner FEC numbers themselves (0 to 9).
constexpr bool knownFec(int fec) { return fec >= FEC_AUTO && fec <= FEC_9_10; }

constexpr bool isDvbS2(int modulation) { return modulation == MOD_DVBS2_QPSK || modulation == MOD_DVBS2_8PSK; }

// The local oscillator of a dish set-up index in MHz; 0 for an index outside the table.
constexpr int loMHz(int index) { return codeOf(loFreqMHz, index, 0); }

// The dish set-up indexes of the universal LNB's oscillators, which some formats write as a code.
constexpr int LO_9750 = 3, LO_10600 = 6, LO_10750 = 7;
static_assert(loMHz(LO_9750) == 9750 && loMHz(LO_10600) == 10600 && loMHz(LO_10750) == 10750);

// A Unicable LNB's user-band frequency in MHz by frqUn (UB1 to UB8). The AZbox lists write bands
// 3 and 7 otherwise and keep a table of their own.
inline constexpr int UNICABLE_USER_BAND_MHZ[] = {1210, 1420, 1680, 2040, 1210, 1420, 1680, 2040};

// PIDs take 13 bits, whose highest value is the null PID, which no service uses. A PID beyond them
// (the list's "FFFF" for none) is written as the null PID, so it cannot spill into the field beside
// it in a packed word.
constexpr unsigned NULL_PID = 0x1FFF;
constexpr unsigned pid13(unsigned pid) { return pid <= NULL_PID ? pid : NULL_PID; }

// The DVB service type of a channel: 0x19 for HD TV, 0x01 for other TV, 0x02 for radio. The
// Neutrino lists number their services apart (WriteNeutrinoAPI3.cpp).
constexpr int dvbServiceType(const T_dbChItem &ch) {
  if (ch.chType == CH_RADIO) return 0x02;
  return ch.hd == 1 ? 0x19 : 0x01;
}

// The orbital position with west negative: stored positions run 0 to 3599 tenths of a degree
// eastwards, a west position W as 3600 - W.
constexpr int signedPosition(int position) { return position < 1800 ? position : position - 3600; }
