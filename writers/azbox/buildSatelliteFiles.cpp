// "DVBS.dat", the satellites with their transponders, and "DVBTa.dat", the DVB-T zone with its
// multiplexes: one shape, a header, an entry per satellite or area and its transponder entries.
// Generation 0A links the entries into the receiver's lists by made-up node addresses (the
// addresses step by 40 while a transponder entry takes 36 bytes of the file); generation 09
// writes every link as zero.
#include "core/codes.h"
#include "writers/azbox/azbox.h"
#include "writers/byteLayout.h"
#include "writers/codeTables.h"

namespace {

constexpr Field HEADER[] = {
    {"entries", 0, 2, U16LE},
    {"zero", 2, 98, FILL, 0x00},
    {"kind", 100, 1, U8},
    {"zero", 101, 19, FILL, 0x00},
    {"terrestrial", 120, 1, U8},
    {"zero", 121, 7, FILL, 0x00},
};
static_assert(recordSize(HEADER) == 128);

// A satellite, or the DVB-T area.
constexpr Field ENTRY[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"satellite number", 8, 1, U8},
    {"name", 9, 64, TEXT_ZERO},
    {"zero", 73, 3, FILL, 0x00},
    {"transponders", 76, 2, U16LE},
    {"zero", 78, 2, FILL, 0x00},
    {"first transponder", 80, 4, U32LE},
    {"last transponder", 84, 4, U32LE},
    {"zero", 88, 8, FILL, 0x00},
    {"kind", 96, 1, U8},
    {"zero", 97, 9, FILL, 0x00},
    {"satellite", 106, 2, U16LE},
    {"position", 108, 4, U32LE},
    {"zero", 112, 4, FILL, 0x00},
    {"flag", 116, 1, U8},
    {"zero", 117, 7, FILL, 0x00},
};
static_assert(recordSize(ENTRY) == 124);

constexpr Field SATELLITE_TRANSPONDER[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"frequency kHz", 8, 4, U32LE},
    {"nid", 12, 2, U16LE},
    {"tid", 14, 2, U16LE},
    {"kind", 16, 4, U32LE, 0x02},
    {"symbol rate", 20, 4, U32LE},
    {"FEC", 24, 1, U8},
    {"polarisation", 25, 1, U8},
    {"zero", 26, 1, FILL, 0x00},
    {"pilot", 27, 1, U8},
    {"position", 28, 4, U32LE},
    {"zero", 32, 1, FILL, 0x00},
    {"DVB-S2", 33, 1, U8},
    {"modulation", 34, 1, U8},
    {"zero", 35, 1, FILL, 0x00},
};
static_assert(recordSize(SATELLITE_TRANSPONDER) == 36);

constexpr Field TERRESTRIAL_TRANSPONDER[] = {
    {"next", 0, 4, U32LE},
    {"previous", 4, 4, U32LE},
    {"frequency kHz", 8, 4, U32LE},
    {"nid", 12, 2, U16LE},
    {"tid", 14, 2, U16LE},
    {"kind", 16, 4, U32LE, 0x04},
    {"channel", 20, 1, U8},
    {"zero", 21, 1, FILL, 0x00},
    {"bandwidth", 22, 1, U8},
    {"zero", 23, 13, FILL, 0x00},
};
static_assert(recordSize(TERRESTRIAL_TRANSPONDER) == 36);

constexpr uint8_t KIND_SATELLITE = 0x02, KIND_TERRESTRIAL = 0x04, TERRESTRIAL_MARK = 0x06;

// Delivery system and modulation by MOD_DVBS_QPSK, MOD_DVBS2_QPSK, MOD_DVBS2_8PSK.
struct Modulation {
  uint8_t s2, modulation;
};
constexpr Modulation MODULATION[] = {{0, 1}, {1, 1}, {1, 2}};
constexpr int PILOT_CODES = 3;  // off, on, auto
// Bandwidth by BW_8MHZ, BW_7MHZ, BW_6MHZ, BW_5MHZ.
constexpr uint8_t BANDWIDTH[] = {1, 2, 3, 4};

// Generation 0A's node addresses. An entry's transponder list has its head at the entry's
// first-transponder field.
constexpr uint32_t SATELLITE_LIST = 0x100DA380;
constexpr uint32_t SATELLITES_FROM = 0x100DD718;
constexpr uint32_t ENTRY_STEP = 40, FIRST_TRANSPONDER = 128, EMPTY_SATELLITE = 48, TRANSPONDER_HEAD = 80;
constexpr uint32_t AREA_LINKS[] = {0x100DA380, 0x10180D00};
constexpr uint32_t AREA_TRANSPONDERS = 0x10181800;
constexpr uint32_t AREA_TRANSPONDER_HEAD = AREA_TRANSPONDERS - 8;

// The links of entry i of n in a circular list through head; zero when the generation writes none.
struct Links {
  uint32_t next, previous;
};
Links circular(bool linked, uint32_t own, size_t i, size_t n, uint32_t head) {
  if (!linked) return {0, 0};
  return {i + 1 < n ? own + ENTRY_STEP : head, i > 0 ? own - ENTRY_STEP : head};
}

}  // namespace

ByteImage buildSatelliteFile(const ListView &list, const AzboxGeneration &gen) {
  const bool linked = gen.linkedFiles;
  const size_t count = fileSatellites(list);
  ByteImage b;
  putRecord<HEADER>(b, count, KIND_SATELLITE, 0);

  // Each satellite lies 40 above the last transponder before it (or 48 above an empty satellite).
  const auto bySat = transpondersBySatellite(list);
  uint32_t running = SATELLITES_FROM;
  std::vector<uint32_t> at;
  for (size_t s = 0; s < count; s++) {
    at.push_back(running + ENTRY_STEP);
    const size_t tps = bySat[s].size();
    running = tps ? at.back() + FIRST_TRANSPONDER + uint32_t(tps - 1) * ENTRY_STEP : at.back() + EMPTY_SATELLITE;
  }
  const uint32_t end = running + ENTRY_STEP;

  for (size_t s = 0; s < count; s++) {
    const SatelliteView &sat = list.satellites()[s];
    const uint32_t a = at[s];
    const uint32_t head = a + TRANSPONDER_HEAD;
    const std::vector<const TransponderView *> &tps = bySat[s];
    const uint32_t first = tps.empty() ? head : a + FIRST_TRANSPONDER;
    const uint32_t last = tps.empty() ? head : first + uint32_t(tps.size() - 1) * ENTRY_STEP;
    // The last of several satellites points past itself, not back to the list head.
    const uint32_t next = s + 1 < count ? at[s + 1] : count > 1 ? end : SATELLITE_LIST;
    const uint32_t previous = s > 0 ? at[s - 1] : SATELLITE_LIST;
    const int position = azboxPosition(sat.rec->position);
    putRecord<ENTRY>(b, linked ? next : 0, linked ? previous : 0, satelliteNumber(sat, list.listType()),
                     satelliteName(sat, list.listType()), tps.size(), linked ? first : 0, linked ? last : 0,
                     KIND_SATELLITE, 1, position, gen.satelliteFlag);
    for (size_t t = 0; t < tps.size(); t++) {
      const TransponderView &tp = *tps[t];
      const Links links = circular(linked, first + uint32_t(t) * ENTRY_STEP, t, tps.size(), head);
      const Modulation m = codeOf(MODULATION, tp.rec->modulation, MODULATION[MOD_DVBS_QPSK]);
      const int pilot = tp.rec->pilot >= 0 && tp.rec->pilot < PILOT_CODES ? tp.rec->pilot : 0;
      putRecord<SATELLITE_TRANSPONDER>(b, links.next, links.previous, frequencyKHz(tp, false), tp.onid, tp.tsid,
                                       tp.symbolRate, knownFec(tp.rec->fec) ? tp.rec->fec : FEC_AUTO,
                                       polarisationCode(tp.rec->polarity), pilot, position, m.s2, m.modulation);
    }
  }
  return b;
}

ByteImage buildTerrestrialFile(const ListView &list, const AzboxGeneration &gen, const SatelliteView &zone) {
  const bool linked = gen.linkedFiles;
  const std::vector<const TransponderView *> tps = transpondersBySatellite(list)[size_t(zone.index - 1)];
  const uint32_t first = tps.empty() ? AREA_TRANSPONDER_HEAD : AREA_TRANSPONDERS + ENTRY_STEP;
  const uint32_t last = tps.empty() ? AREA_TRANSPONDER_HEAD : AREA_TRANSPONDERS + uint32_t(tps.size()) * ENTRY_STEP;
  ByteImage b;
  putRecord<HEADER>(b, 1, KIND_TERRESTRIAL, TERRESTRIAL_MARK);
  putRecord<ENTRY>(b, linked ? AREA_LINKS[0] : 0, linked ? AREA_LINKS[1] : 0, ZONE_NUMBER, zone.rec->name,
                   tps.size(), linked ? first : 0, linked ? last : 0, KIND_TERRESTRIAL, 0, 0, TERRESTRIAL_MARK);
  for (size_t t = 0; t < tps.size(); t++) {
    const TransponderView &tp = *tps[t];
    const Links links = circular(linked, first + uint32_t(t) * ENTRY_STEP, t, tps.size(), AREA_TRANSPONDER_HEAD);
    putRecord<TERRESTRIAL_TRANSPONDER>(b, links.next, links.previous, frequencyKHz(tp, true), tp.onid, tp.tsid,
                                       tp.rec->chNum, codeOf(BANDWIDTH, tp.rec->bandwidth, BANDWIDTH[BW_8MHZ]));
  }
  return b;
}
