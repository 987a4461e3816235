// The AZbox list folder, as both generations' writers build it, and what the list must meet
// before anything is written.
#include "writers/azbox/azboxFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/formatText.h"
#include "writers/azbox/azboxNodes.h"

namespace {

constexpr long long MAX_FAKE_SATELLITES = 240;
// The satellite and antenna files hold a satellite number in one byte.
constexpr long long MAX_SATELLITE_NUMBER = 255;
// The receiver's node tables: generation 0A's networks and transponders, generation 09's
// transponder positions.
constexpr long long MAX_NETWORKS_0A = 999, MAX_TRANSPONDERS_0A = 3000, MAX_TRANSPONDERS_09 = 2999;

// A DVB-T channel number the terrestrial file cannot hold refuses the list, naming the first such
// multiplex: written cut, it would tune the receiver to another channel.
bool dvbtChannelsFit(const ListView &list, Verdict &v) {
  const SatelliteView *zone = terrestrialZone(list);
  if (!zone) return true;
  const auto bySatellite = transpondersBySatellite(list);
  for (const TransponderView *tp : bySatellite[size_t(zone->index - 1)]) {
    const T_dbTpItem &t = *tp->rec;
    if (t.chNum >= 0 && t.chNum <= MAX_DVBT_CHANNEL) continue;
    return v.refuse(formatText(list.lang().dvbtChannelRange, t.chNum, int(strnlen(t.tpName, sizeof t.tpName)),
                               t.tpName, MAX_DVBT_CHANNEL));
  }
  return true;
}

}  // namespace

bool checkAzboxList(const ListView &list, Verdict &v, const AzboxGeneration &gen) {
  const LangStruct &lang = list.lang();
  int highest = 0;
  for (size_t s = 0; s < fileSatellites(list); s++)
    highest = std::max(highest, satelliteNumber(list.satellites()[s], list.listType()));
  if (!v.limit(highest, MAX_SATELLITE_NUMBER, lang.tooManySat) || !dvbtChannelsFit(list, v)) return false;

  if (gen.nodes == NODES_09) return v.limit(list.transponders().size(), MAX_TRANSPONDERS_09, lang.tooManyTp);
  const NodePlan plan = planNodes(list, gen);
  return v.limit(plan.networks.size(), MAX_NETWORKS_0A, lang.tooManyTp) &&
         v.limit(plan.transponders, MAX_TRANSPONDERS_0A, lang.tooManyTp);
}

bool buildAzboxFolder(const ListView &list, FileSet &out, const AzboxGeneration &gen) {
  constexpr FileOptions WITHOUT_PROGRESS{.progress = ByteProgress::NONE};
  constexpr FileOptions WITH_PROGRESS{.progress = ByteProgress::EVERY_BYTE};
  if (!out.add(CHANNEL_FILE, buildChannelFile(list, gen, planNodes(list, gen)), WITHOUT_PROGRESS)) return false;
  if (!out.add(SATELLITE_FILE, buildSatelliteFile(list, gen), WITH_PROGRESS)) return false;
  if (!out.add(ANTENNA_FILE, buildAntennaFile(list), WITHOUT_PROGRESS)) return false;
  const SatelliteView *zone = terrestrialZone(list);
  return !zone || out.add(TERRESTRIAL_FILE, buildTerrestrialFile(list, gen, *zone), WITH_PROGRESS);
}

WriterForm azboxForm(const char *prefix, AzboxChecks checks, AzboxBuild build) {
  return {.limits = {{FAKE_SATELLITES, MAX_FAKE_SATELLITES}},
          .checks = checks,
          .dtt = DTT_RULE_A,
          .destination = Folder{.prefix = prefix, .handOver = true, .receiverFolders = {"/DISK2/"}},
          .files = {{CHANNEL_FILE}, {SATELLITE_FILE}, {ANTENNA_FILE}, {TERRESTRIAL_FILE}},
          .build = build};
}
