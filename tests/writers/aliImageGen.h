// Synthetic ALi flash backups (".abs") for the ALi writer tests: a chain of chunks with ids,
// lengths and next offsets, a defaultdb chunk with its room and old tables, the userdb chunk with
// its sectors right behind it, chunks before and after, and the system-data copies. Every content
// byte is drawn from a pattern that never forms a start or closing mark, so a test can tell each
// carried-over byte from where it came.
#pragma once
#include <cstdint>
#include <vector>

#include "writers/ali/aliImageView.h"
#include "writers/ali/aliModel.h"

namespace aliGen {

struct Shape {
  size_t size = ALI_IMAGE_4MIB;
  int chunksBefore = 6;          // chunks in front of the defaultdb chunk
  uint32_t ddbRoom = 0x20000;    // the defaultdb chunk's nextOffset
  int udbSectors = 16;
  uint32_t afterBytes = 0;       // a chunk of this size behind the userdb, linked from it
  uint32_t dbTableNext = 0x400;  // the old type-01 table's next: where the old type-02 table stands
  Bytes dbCopy;                  // the old type-03 table's block; empty: no type-03 table
  std::vector<Bytes> sectorCopies;  // one behind another at the start of the flash's last sector
  uint8_t seed = 1;
};

struct Image {
  Bytes bytes;
  std::vector<size_t> chunks;  // every chunk's offset, in chain order
  size_t ddbOffset, udbOffset, udbEnd, sectorCopyAt;
};

Image make(const Shape &shape);

// A system-data block of length bytes: start mark, pattern bytes (data byte 902 is 00), closing mark.
Bytes sysBlock(size_t length, uint8_t seed);
// Pattern bytes (0x30 to 0x6F) that never form a mark.
void pattern(uint8_t *at, size_t n, uint32_t seed);

void putBe24(Bytes &b, size_t at, uint32_t v);

}  // namespace aliGen
