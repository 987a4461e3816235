// The AZbox files of the list in the global tables, built as the writer builds them, and the
// small lists of the worked examples.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/listTables.h"
#include "tests/writers/azboxNodeWalk.h"
#include "tests/writers/readField.h"
#include "writers/azbox/azbox.h"

struct AzboxFolder {
  std::vector<uint8_t> channel, satellite, antenna, terrestrial;
  bool hasTerrestrial = false;
};
AzboxFolder buildAzbox(const AzboxGeneration &gen);

NodeWalk walkNodes(const AzboxGeneration &gen, std::span<const uint8_t> channelFile);

// Field reads of a built file, little-endian as every AZbox file.
uint32_t le(std::span<const uint8_t> b, size_t at, size_t size);
std::string text(std::span<const uint8_t> b, size_t at, size_t width);

// Offsets of the channel file's sections.
constexpr size_t ALL_LIST_AT = 275632, TV_LIST_AT = 635636, RADIO_LIST_AT = 875640, MEMBERS_AT = 995644,
                 MEMBER_COUNTS_AT = 1235644, ALL_AGAIN_AT = 1235744;
constexpr size_t REFERENCE = 24, NAME_RECORD = 104;

// An empty list (no satellite, no selection table) and the parts the examples put in it: a
// satellite with key and id satKey, a transponder with its nid, a TV channel on it.
void clearAzboxList();
T_dbSatItem &exampleSatellite(int satKey);
T_dbTpItem &exampleTransponder(int satKey, const char *nid);
T_dbChItem &exampleChannel(int satKey, int stpId, const char *sid);
