// The ALi channel database in the defaultdb (satellites and transponders) and the userdb
// (satellites, transponders and channels): the address pass that numbers every record and places
// it, and the write pass that puts the node tables and the records where the address pass said.
#pragma once
#include <cstdint>
#include <vector>

#include "writers/ali/aliModel.h"
#include "writers/ali/aliRecords.h"
#include "writers/ali/aliUserdb.h"
#include "writers/fileSet.h"
#include "writers/listView.h"

struct AliSatEntry {
  AliSatellite values;
  uint32_t node, ddbAddr, udbAddr;
};

struct AliTpEntry {
  const TransponderView *tp;
  uint32_t node, ddbAddr, udbAddr;
};

struct AliChEntry {
  const ChannelView *ch;
  uint32_t node, udbAddr;
};

struct AliDatabase {
  std::vector<AliSatEntry> sats;     // in satellite-number order
  std::vector<AliTpEntry> tps;       // in tpDB order, those with a list satellite
  std::vector<size_t> tpWriteOrder;  // tps by satellite number, the DVB-T zone's last
  std::vector<AliChEntry> chs;       // in chDB order, those with a list transponder
  std::vector<uint32_t> chNode;      // the node id of each chDB index; 0: not written
  uint32_t ddbEnd = 0;               // behind the last defaultdb record, counted from the marker
  UserdbCursor udbEnd;               // behind the last channel record
  int leftOutTps = 0;
  int leftOutFakes = 0;  // fake channels without their transponder (the runner counts the real ones)
};

// The address pass. False after a refusal: a satellite with more than 1023 transponders or a
// transponder with more than 1023 channels cannot be numbered.
bool planAliDatabase(const AliModel &model, const ListView &list, AliDatabase &db, Verdict &v);

// The defaultdb body: node table, satellite and transponder records.
void putDefaultdbBody(ByteImage &out, const AliModel &model, const AliDatabase &db);
// The userdb node table (behind the header of sector 1).
void putUserdbNodes(ByteImage &out, const AliDatabase &db);
// The satellite and transponder records of sector 2, then the channel records with their sector
// changes, and FF to the end of the last record sector.
void putUserdbRecords(ByteImage &out, const AliModel &model, const AliDatabase &db,
                      const std::vector<uint32_t> &favMask);
