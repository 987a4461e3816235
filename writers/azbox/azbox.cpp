/*
 * Helpers shared by the AZbox files. They number satellites and channels and detect a DVB-T zone
 * standing last in satDB, which the satellite and antenna files leave out. They also group
 * transponders by satellite and convert names, orbital positions, polarisations and frequencies
 * into the files' forms.
 */
#include "writers/azbox/azbox.h"

#include "core/codes.h"
#include "writers/codeTables.h"

namespace {
constexpr int HALF_TURN = 1800, FULL_TURN = 3600;
constexpr int64_t HZ_PER_KHZ = 1000;
}

int satelliteNumber(const SatelliteView &sat, int listType) {
  return listType == LIST_BOU_AS_CH ? sat.rec->satKey : sat.index;
}

int networkSatelliteNumber(const SatelliteView &sat, int listType) {
  return isZoneId(sat.rec->satId) ? ZONE_NUMBER : satelliteNumber(sat, listType);
}

int channelSatelliteNumber(const ChannelView &ch, int listType) {
  if (isZoneId(ch.rec->satId)) return ZONE_NUMBER;
  return listType == LIST_BOU_AS_CH ? ch.rec->satKey : ch.sat->index;
}

// Only a zone standing last is left out of the count.
size_t fileSatellites(const ListView &list) { return list.satellites().size() - (terrestrialZone(list) ? 1 : 0); }

const SatelliteView *terrestrialZone(const ListView &list) {
  const auto &sats = list.satellites();
  return !sats.empty() && isZoneId(sats.back().rec->satId) ? &sats.back() : nullptr;
}

std::vector<std::vector<const TransponderView *>> transpondersBySatellite(const ListView &list) {
  std::vector<std::vector<const TransponderView *>> bySat(list.satellites().size());
  for (const TransponderView &tp : list.transponders())
    if (tp.sat) bySat[size_t(tp.sat->index - 1)].push_back(&tp);
  return bySat;
}

std::string satelliteName(const SatelliteView &sat, int listType) {
  std::string name(sat.rec->name, strnlen(sat.rec->name, sizeof sat.rec->name));
  if (listType == LIST_FAV_AS_SAT)
    name.append(" ").append(sat.rec->location, strnlen(sat.rec->location, sizeof sat.rec->location));
  return name;
}

int azboxPosition(int stored) { return stored <= HALF_TURN ? stored : stored - FULL_TURN; }

uint8_t polarisationCode(int polarity) {
  // A polarity the table lacks is written as vertical's code.
  return uint8_t(codeOf(DVB_POLARIZATION, polarity, DVB_POLARIZATION[POL_V]));
}

int64_t frequencyKHz(const TransponderView &tp, bool zone) {
  return zone ? tp.frequencyHz / HZ_PER_KHZ : tp.frequencyKHz;
}
