/*
 * Writes the 16-byte headers that open userdb sectors and moves the record cursor over sector
 * ends. The first, record and free sectors share one header layout and differ only in kind, number
 * and rest.
 */
#include "writers/ali/aliUserdb.h"

#include "writers/ali/aliModel.h"

namespace {

constexpr Field SECTOR_HEAD[] = {
    {"kind", 0, 2, U16BE},
    {"ff", 2, 1, U8, 0xFF},
    {"number", 3, 1, U8},
    {"rest", 4, 3, U24BE},
    {"zero", 7, 4, FILL, 0x00},
    {"a5", 11, 1, U8, 0xA5},
    {"ff", 12, 4, FILL, 0xFF},
};
static_assert(recordSize(SECTOR_HEAD) == SECTOR_HEADER);

constexpr uint16_t FIRST_SECTOR = 0xFCC0, RECORD_SECTOR = 0xF0C0, FREE_SECTOR = 0xFFFC;

}  // namespace

void putFirstSectorHeader(ByteImage &out) { putRecord<SECTOR_HEAD>(out, FIRST_SECTOR, 1, 0); }

void putRecordSectorHeader(ByteImage &out, int sector) { putRecord<SECTOR_HEAD>(out, RECORD_SECTOR, sector, 0); }

void putFreeSector(ByteImage &out) {
  const size_t start = out.pos();
  putRecord<SECTOR_HEAD>(out, FREE_SECTOR, 0xFF, 0xFFFFFF);
  out.fillTo(start + ALI_SECTOR, 0xFF);
}

bool UserdbCursor::passChannel(uint32_t length, uint32_t &fill) {
  addr += length;
  fill = leftInSector();
  if (fill >= SECTOR_MIN_LEFT) return false;
  // For example, with sector 2 ending at 131072 and addr at 131000, 72 bytes are left. That is
  // under 200, so the next record starts at 131088 in sector 3.
  addr = uint32_t(sector) * 65536 + SECTOR_HEADER;
  sector++;
  return true;
}
