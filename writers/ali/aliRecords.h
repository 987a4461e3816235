// The records of the ALi channel database: satellites and transponders (the same bytes in the
// defaultdb and the userdb) and channels (userdb only). Every record begins with its LE32 node id
// and a byte holding its size less 4; the numbers are little-endian.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/listTables.h"
#include "writers/ali/aliModel.h"
#include "writers/byteLayout.h"
#include "writers/listView.h"

// Node ids: satellite number in bits 31-20, transponder number in 19-10, channel number in 9-0.
constexpr uint32_t aliNode(uint32_t sat, uint32_t tp = 0, uint32_t ch = 0) { return sat << 20 | tp << 10 | ch; }
constexpr int ALI_NODE_FIELD_MAX = 1023;  // transponders of a satellite, channels of a transponder

// The node table in front of the records: marker, LE16 count, one entry per record (LE32 node id,
// LE24 record address), end mark.
struct AliNodeEntry {
  uint32_t node, addr;
};
constexpr uint32_t nodeTableSize(size_t entries) { return 4 + 2 + 7 * uint32_t(entries) + 4; }
void putNodeTable(ByteImage &out, const std::vector<AliNodeEntry> &entries);

// A satellite record's values: a list satellite's dish set-up, or a fixed DVB-T / DVB-C record.
struct AliSatellite {
  int position;
  uint8_t lnb, supply;
  uint16_t lo1, lo2;
  uint8_t diseqcSwitch;
  uint16_t positioner;
  std::string name;  // at most 16 characters
};
AliSatellite listSatellite(const T_dbSatItem &s, int listType);
AliSatellite fixedSatellite(const char *name);

uint32_t satRecordSize(const AliSatellite &s);
void putSatRecord(ByteImage &out, uint32_t node, const AliSatellite &s);

// A transponder of a satellite, or of the DVB-T zone.
void putTpRecord(ByteImage &out, const AliModel &model, uint32_t node, const TransponderView &tp);

uint32_t channelRecordSize(const AliModel &model, const T_dbChItem &ch);
void putChannelRecord(ByteImage &out, const AliModel &model, uint32_t node, const ChannelView &ch, uint32_t favMask);
