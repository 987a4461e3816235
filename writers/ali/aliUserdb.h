// The userdb data area: a row of 64 KiB sectors, each but the favourite and system-data sectors
// opened by a 16-byte header. Records never cross a sector's end: once fewer than 200 bytes are
// left behind a channel record, the next record starts in the next sector.
#pragma once
#include <cstdint>

#include "writers/byteLayout.h"

constexpr uint32_t SECTOR_HEADER = 16;
constexpr uint32_t FIRST_RECORD = uint32_t(65536) + SECTOR_HEADER;  // sector 2, behind its header
constexpr uint32_t SECTOR_MIN_LEFT = 200;

void putFirstSectorHeader(ByteImage &out);
void putRecordSectorHeader(ByteImage &out, int sector);
// A free sector: its header and FF to its end.
void putFreeSector(ByteImage &out);

// Where the next userdb record goes. The address pass and the write pass move one each in step.
struct UserdbCursor {
  uint32_t addr = FIRST_RECORD;  // counted from the first byte of sector 1
  int sector = 2;                // the sector being written

  uint32_t leftInSector() const { return uint32_t(sector) * 65536 - addr; }
  // Behind a channel record of length bytes; true when the next record moves on to the next
  // sector, leaving fill bytes behind.
  bool passChannel(uint32_t length, uint32_t &fill);
};
