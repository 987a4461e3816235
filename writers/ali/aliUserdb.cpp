#include "writers/ali/aliUserdb.h"

#include "writers/ali/aliModel.h"

namespace {

void putSectorHeader(AliOut &out, uint8_t kind0, uint8_t kind1, uint8_t number, uint8_t rest) {
  out.u8(kind0), out.u8(kind1), out.u8(0xFF), out.u8(number);
  out.fill(3, rest);
  out.fill(4, 0x00);
  out.u8(0xA5);
  out.fill(4, 0xFF);
}

}  // namespace

void putFirstSectorHeader(AliOut &out) { putSectorHeader(out, 0xFC, 0xC0, 1, 0x00); }

void putRecordSectorHeader(AliOut &out, int sector) { putSectorHeader(out, 0xF0, 0xC0, uint8_t(sector), 0x00); }

void putFreeSector(AliOut &out) {
  putSectorHeader(out, 0xFF, 0xFC, 0xFF, 0xFF);
  out.fill(ALI_SECTOR - SECTOR_HEADER, 0xFF);
}

bool UserdbCursor::passChannel(uint32_t length, uint32_t &fill) {
  addr += length;
  fill = leftInSector();
  if (fill >= SECTOR_MIN_LEFT) return false;
  addr = uint32_t(sector) * 65536 + SECTOR_HEADER;
  sector++;
  return true;
}
