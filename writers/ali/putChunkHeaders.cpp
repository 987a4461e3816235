#include <cstdio>

#include "writers/ali/aliChunks.h"

namespace {

constexpr char NO_CRC[] = "NCRC";  // stands where a checksum would; none is computed over a chunk
constexpr char DEFAULTDB_NAME[] = "defaultdb(PRC)";
constexpr size_t FIELD = 16, RESERVED = 64, DATE_TEXT = 10;

void putHeader(AliOut &out, const uint8_t (&id)[2], uint32_t length, uint32_t next, const char *name,
               const char *version, const tm &date) {
  out.u8(id[0]), out.u8(id[1]), out.u8(0x01), out.u8(0x00);
  out.be32(length);
  out.be32(next);
  out.chars(NO_CRC);
  out.text(name, FIELD, 0xFF);
  out.text(version, FIELD, 0xFF);
  char day[32];
  snprintf(day, sizeof day, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  out.text(std::string_view(day).substr(0, DATE_TEXT), FIELD, 0xFF);
  out.fill(RESERVED, 0xFF);
}

}  // namespace

void putDefaultdbHeader(AliOut &out, const AliModel &model, uint32_t ddbLength, uint32_t ddbRoom, const tm &date) {
  putHeader(out, DEFAULTDB_ID, ddbLength, ddbRoom, DEFAULTDB_NAME, model.ddbVersion, date);
}

void putUserdbHeader(AliOut &out, const AliModel &model, const AliChunks &chunks, const tm &date) {
  putHeader(out, USERDB_ID, chunks.udbOldLength, chunks.udbNext, model.userdbName, model.udbVersion, date);
}

void putTableLead(AliOut &out, int type, uint32_t length, uint32_t next, uint8_t fill) {
  out.u8(type);
  out.be24(length);
  out.be24(next);
  out.fill(ALI_TABLE_LEAD - 7, fill);
}

uint32_t defaultdbLength(uint32_t ddbEndAddress, uint32_t sysTableSize, int favGroupMax) {
  // The type-01 table is padded with at least one byte up to the next multiple of 16.
  const uint32_t dbTable = ALI_TABLE_LEAD + (ddbEndAddress / 16 + 1) * 16;
  return uint32_t(ALI_CHUNK_HEADER - 16) + dbTable + FAVNAMES_TABLE + sysTableSize + ALI_TABLE_LEAD +
         favTableData(favGroupMax);
}
