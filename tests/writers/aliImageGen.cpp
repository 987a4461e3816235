/*
 * Builds a synthetic ALi backup by filling the whole image with pattern bytes and then overwriting
 * chunk headers, table leads and fill. Positions are computed from the end: the userdb ends
 * afterBytes before the image end, it starts one header plus udbSectors sectors earlier, and the
 * defaultdb room lies just in front of it. The chunks before it split the front of the image
 * between them. Each header's next field links to the following chunk, so Image::chunks records
 * the chain order. System-data copies optionally go to the start of the flash's last sector.
 */
#include "tests/writers/aliImageGen.h"

#include <algorithm>
#include <cstring>

#include "writers/ali/aliChunks.h"
#include "writers/ali/aliSystemData.h"

namespace aliGen {

namespace {

void putBe32(Bytes &b, size_t at, uint32_t v) {
  b[at] = uint8_t(v >> 24);
  // The top byte goes first, then putBe24 writes the low three bytes, giving a big-endian 32-bit
  // value.
  putBe24(b, at + 1, v);
}

void putText(Bytes &b, size_t at, const char *text, size_t width) {
  std::fill(b.begin() + at, b.begin() + at + width, 0xFF);
  // The text and its NUL must fit within width; the bytes after the NUL keep the FF fill.
  std::memcpy(&b[at], text, std::strlen(text) + 1);
}

// A chunk header as the receiver writes it; the checksum field carries pattern bytes.
void putHeader(Bytes &b, size_t at, uint8_t id0, uint8_t id1, uint32_t length, uint32_t next, const char *name) {
  b[at] = id0, b[at + 1] = id1, b[at + 2] = 0x01, b[at + 3] = 0x00;
  putBe32(b, at + 4, length);
  putBe32(b, at + 8, next);
  putText(b, at + 16, name, 16);
  putText(b, at + 32, "1.0", 16);
  putText(b, at + 48, "2011-01-01", 16);
  std::fill(b.begin() + at + 64, b.begin() + at + 128, 0xFF);
}

void putLead(Bytes &b, size_t at, uint8_t type, uint32_t length, uint32_t next) {
  b[at] = type;
  putBe24(b, at + 1, length);
  putBe24(b, at + 4, next);
  std::fill(b.begin() + at + 7, b.begin() + at + 16, 0x00);
}

// The old defaultdb data area: type-01 lead and pattern records, the type-02 table, the type-03
// table when there is a block for it, a type-04 lead when the room holds its table, FF up to the
// userdb. A room too small for the first three is the test's to avoid.
void putDefaultdb(Bytes &b, const Shape &s, size_t at) {
  putHeader(b, at, 0x03, 0xFC, s.ddbRoom - 0x100, s.ddbRoom, "defaultdb(PRC)");
  size_t p = at + ALI_CHUNK_HEADER;
  // A length of dbTableNext - 16 makes this lead's next equal dbTableNext; the table's content
  // stays pattern bytes.
  putLead(b, p, ALITBL_DB, s.dbTableNext - 16, s.dbTableNext);
  p += s.dbTableNext;
  putLead(b, p, ALITBL_FAVNAMES, 582, 608);
  p += 608;
  if (!s.dbCopy.empty()) {
    // Rounds the lead plus block up to a multiple of 16. For example, a 1856-byte block gives (16
    // + 1856 + 15) / 16 * 16 = 1872.
    const uint32_t next = (16 + uint32_t(s.dbCopy.size()) + 15) / 16 * 16;
    putLead(b, p, ALITBL_SYSDATA, uint32_t(s.dbCopy.size()), next);
    std::copy(s.dbCopy.begin(), s.dbCopy.end(), b.begin() + p + 16);
    std::fill(b.begin() + p + 16 + s.dbCopy.size(), b.begin() + p + next, 0x00);
    p += next;
  }
  const size_t end = at + s.ddbRoom;
  // The type-04 lead is written only when it and its 0x6490-byte table fit before the end of the
  // room. The min below keeps the FF fill inside the room when p has passed its end.
  if (p + 16 + 0x6490 <= end) {
    putLead(b, p, ALITBL_FAVTABLE, 0x6490, 0);
    p += 16 + 0x6490;
  }
  std::fill(b.begin() + std::min(p, end), b.begin() + end, 0xFF);
}

}  // namespace

void pattern(uint8_t *at, size_t n, uint32_t seed) {
  // A linear congruential generator seeded from seed. Each byte takes 6 bits of the state, so it
  // lies between 0x30 and 0x6F.
  uint32_t x = seed * 2654435761u + 12345;
  for (size_t i = 0; i < n; i++) {
    x = x * 1103515245u + 12345;
    at[i] = uint8_t(0x30 + ((x >> 16) & 0x3F));
  }
}

void putBe24(Bytes &b, size_t at, uint32_t v) {
  b[at] = uint8_t(v >> 16), b[at + 1] = uint8_t(v >> 8), b[at + 2] = uint8_t(v);
}

Bytes sysBlock(size_t length, uint8_t seed) {
  Bytes b(length);
  pattern(b.data(), length, 0x5000 + seed);
  std::copy(std::begin(SYS_START_MARK), std::end(SYS_START_MARK), b.begin());
  std::copy(std::begin(SYS_CLOSING_MARK), std::end(SYS_CLOSING_MARK), b.end() - 4);
  if (length > 906) b[902] = 0x00;  // as in the factory blocks: WriteALI reads 18-byte name slots
  return b;
}

Image make(const Shape &s) {
  Image img;
  img.bytes.assign(s.size, 0);
  pattern(img.bytes.data(), s.size, s.seed);
  // The userdb header's length field is written below as udbSpan - 16.
  const size_t udbSpan = ALI_CHUNK_HEADER + size_t(s.udbSectors) * ALI_SECTOR;
  img.udbEnd = s.size - s.afterBytes;
  img.udbOffset = img.udbEnd - udbSpan;
  img.ddbOffset = img.udbOffset - s.ddbRoom;

  // The front chunks get equal spans, and the last one also takes the remainder up to the
  // defaultdb.
  const size_t before = img.ddbOffset / s.chunksBefore;
  for (int i = 0; i < s.chunksBefore; i++) {
    const size_t at = i * before;
    const size_t span = i + 1 < s.chunksBefore ? before : img.ddbOffset - at;
    char name[16];
    snprintf(name, sizeof name, "chunk%d", i);
    // Each front chunk gets its own id pair, starting at 10 EF, with a length 16 below its span.
    putHeader(img.bytes, at, uint8_t(0x10 + i), uint8_t(0xEF - i), uint32_t(span - 16), uint32_t(span), name);
    img.chunks.push_back(at);
  }
  putDefaultdb(img.bytes, s, img.ddbOffset);
  img.chunks.push_back(img.ddbOffset);
  // The userdb links to a chunk behind it only when afterBytes is set; otherwise next is 0 and the
  // chain ends there.
  putHeader(img.bytes, img.udbOffset, 0x04, 0xFB, uint32_t(udbSpan - 16), s.afterBytes ? uint32_t(udbSpan) : 0,
            "userdb");
  img.chunks.push_back(img.udbOffset);
  if (s.afterBytes) {
    putHeader(img.bytes, img.udbEnd, 0x05, 0xFA, s.afterBytes - 16, 0, "after");
    img.chunks.push_back(img.udbEnd);
  }

  // The start of the last 64 KiB sector of an 8 MiB flash, or of a 4 MiB one for any other size.
  img.sectorCopyAt = s.size == ALI_IMAGE_8MIB ? 0x7F0000 : 0x3F0000;
  size_t p = img.sectorCopyAt;
  for (const Bytes &copy : s.sectorCopies) {
    std::copy(copy.begin(), copy.end(), img.bytes.begin() + p);
    p += copy.size();
  }
  // When copies are written, FF fills the rest of that sector behind them.
  if (!s.sectorCopies.empty()) std::fill(img.bytes.begin() + p, img.bytes.begin() + img.sectorCopyAt + ALI_SECTOR, 0xFF);
  return img;
}

}  // namespace aliGen
