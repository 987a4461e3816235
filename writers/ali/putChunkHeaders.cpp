/*
 * Writes the 128-byte headers of the defaultdb and userdb chunks and the leads of their tables,
 * and works out the defaultdb's length field. Both headers share one field layout that ends in
 * name, version and date text. The userdb header keeps the old chunk's length and next link, so
 * any chunk behind it is still reached.
 */
#include <cstdio>

#include "writers/ali/aliChunks.h"

namespace {

constexpr uint32_t NO_CRC = 0x4E435243;  // "NCRC" stands where a checksum would; none is computed
constexpr char DEFAULTDB_NAME[] = "defaultdb(PRC)";
constexpr uint32_t DEFAULTDB_CHUNK = 0x03FC0100, USERDB_CHUNK = 0x04FB0100;

constexpr Field CHUNK_HEADER[] = {
    {"chunkId", 0, 4, U32BE},
    {"length", 4, 4, U32BE},
    {"nextOffset", 8, 4, U32BE},
    {"crc", 12, 4, U32BE, NO_CRC},
    {"name", 16, 16, TEXT_ENDED_FF},
    {"version", 32, 16, TEXT_ENDED_FF},
    {"date", 48, 16, TEXT_ENDED_FF},
    {"reserved", 64, 64, FILL, 0xFF},
};
static_assert(recordSize(CHUNK_HEADER) == ALI_CHUNK_HEADER);

constexpr Field TABLE_LEAD[] = {{"type", 0, 1, U8}, {"length", 1, 3, U24BE}, {"next", 4, 3, U24BE}};
// The lead bytes behind type, length and next are filled with the given byte.
constexpr size_t LEAD_FILL = ALI_TABLE_LEAD - recordSize(TABLE_LEAD);

void putHeader(ByteImage &out, uint32_t id, uint32_t length, uint32_t next, const char *name, const char *version,
               const tm &date) {
  char day[32];
  // tm counts years from 1900 and months from 0, hence the two offsets.
  snprintf(day, sizeof day, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  putRecord<CHUNK_HEADER>(out, id, length, next, name, version, day);
}

}  // namespace

void putDefaultdbHeader(ByteImage &out, const AliModel &model, uint32_t ddbLength, uint32_t ddbRoom, const tm &date) {
  // nextOffset is the chunk's room, so the chain still reaches the userdb at ddbOffset + ddbRoom,
  // as locateAliChunks reads it.
  putHeader(out, DEFAULTDB_CHUNK, ddbLength, ddbRoom, DEFAULTDB_NAME, model.ddbVersion, date);
}

void putUserdbHeader(ByteImage &out, const AliModel &model, const AliChunks &chunks, const tm &date) {
  // The old length and link are kept, which is why the rebuilt chunk must end where the old one
  // did.
  putHeader(out, USERDB_CHUNK, chunks.udbOldLength, chunks.udbNext, model.userdbName, model.udbVersion, date);
}

void putTableLead(ByteImage &out, int type, uint32_t length, uint32_t next, uint8_t fill) {
  putRecord<TABLE_LEAD>(out, type, length, next);
  out.fill(LEAD_FILL, fill);
}

uint32_t defaultdbLength(uint32_t ddbEndAddress, uint32_t sysTableSize, int favGroupMax) {
  // The type-01 table is padded with at least one byte up to the next multiple of 16.
  const uint32_t dbTable = ALI_TABLE_LEAD + (ddbEndAddress / 16 + 1) * 16;
  // The length leaves out the header's first 16 bytes. For the padding, ddbEnd 32 or 47 both give
  // 48 data bytes.
  return uint32_t(ALI_CHUNK_HEADER - 16) + dbTable + FAVNAMES_TABLE + sysTableSize + ALI_TABLE_LEAD +
         favTableData(favGroupMax);
}
