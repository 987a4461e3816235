// The chunk chain of an ALi flash image: where the two database chunks stand in the backup, their
// new 128-byte headers, the 16-byte leads of the defaultdb tables and the defaultdb's new length.
// Chunk headers and table leads are big-endian.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "writers/ali/aliImageView.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliModel.h"
#include "writers/byteLayout.h"

struct LangStruct;

constexpr size_t ALI_CHUNK_HEADER = 128, ALI_TABLE_LEAD = 16;
constexpr size_t LEAD_LENGTH_AT = 1, LEAD_NEXT_AT = 4;  // the BE24 fields of a table lead
constexpr int ALI_FIXED_LINKS = 6;  // the first six chunks are stepped over unlooked
constexpr uint8_t DEFAULTDB_ID[2] = {0x03, 0xFC}, USERDB_ID[2] = {0x04, 0xFB};
// The userdb's length is its sectors and the 112 header bytes behind the length field.
constexpr uint32_t USERDB_LENGTH_REST = ALI_CHUNK_HEADER - 16;

enum { ALITBL_DB = 1, ALITBL_FAVNAMES = 2, ALITBL_SYSDATA = 3, ALITBL_FAVTABLE = 4 };

struct AliChunks {
  size_t ddbOffset;       // the defaultdb chunk
  uint32_t ddbRoom;       // its nextOffset: the new defaultdb chunk must fit in these bytes
  size_t udbOffset;       // the userdb chunk, right behind
  uint32_t udbOldLength;  // the userdb length as read; kept in the new header
  int udbOldSectors;      // its high byte: the userdb length in whole sectors
  uint32_t udbNext;       // the userdb nextOffset as read
};

// The chunk walk with every position it reads checked against the backup. False with refusal
// set when the backup is not an image this model can rebuild.
bool locateAliChunks(const AliModel &model, ImageView image, AliChunks &chunks, const LangStruct &lang,
                     std::string &refusal);

// ddbLength: the new defaultdb chunk behind its offset 16, for the given type-01 records end
// address, type-03 table size and favourite table.
uint32_t defaultdbLength(uint32_t ddbEndAddress, uint32_t sysTableSize, int favGroupMax);

void putDefaultdbHeader(ByteImage &out, const AliModel &model, uint32_t ddbLength, uint32_t ddbRoom, const tm &date);
void putUserdbHeader(ByteImage &out, const AliModel &model, const AliChunks &chunks, const tm &date);
void putTableLead(ByteImage &out, int type, uint32_t length, uint32_t next, uint8_t fill = 0x00);
