// The favourite groups in an ALi image: the name slots and the sizes of the favourite tables.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ali/aliImageView.h"
#include "writers/ali/aliModel.h"
#include "writers/fileSet.h"
#include "writers/listView.h"
#include "writers/byteLayout.h"

constexpr int FAV_GROUPS = 32;
constexpr uint32_t FAVNAMES_TABLE = 608;  // type-02 table, lead included

// 32 group entries: an LE32 count and favGroupMax LE32 member slots each.
constexpr uint32_t favTableBytes(int favGroupMax) { return FAV_GROUPS * 4 * (uint32_t(favGroupMax) + 1); }
// The favourite block's length field: the table and the four bytes in front of it.
constexpr uint32_t favBlockLength(int favGroupMax) { return favTableBytes(favGroupMax) + 4; }
// The type-04 table's data: 18 18 18 18, "UD01" 04 00, the length field, the table, 81 81 81 81.
constexpr uint32_t favTableData(int favGroupMax) { return favTableBytes(favGroupMax) + 16; }

static_assert(favBlockLength(200) == 25732 && favBlockLength(300) == 38532);
static_assert(favTableData(200) == 25744 && favTableData(300) == 38544);

// The 32 favourite name slots of the given width: the first 17 bytes at most of each group's name
// (favNames: favGroupCount names in order) and at least one 00, then "Fav Group 05" and so on for
// the slots without a group.
void putFavNameSlots(ByteImage &out, const std::vector<std::string> &favNames, int width);

// The type-02 table: its lead, six fixed bytes, 32 name slots of 18 bytes, ten 00.
void putFavNamesTable(ByteImage &out, const AliModel &model, const std::vector<std::string> &favNames);
// The type-04 table, the last of the defaultdb: the favourite block with every group empty.
void putDefaultdbFavTable(ByteImage &out, const AliModel &model, const AliLayout &layout);
// The userdb's favourite sector and, when the table is stored compressed, the FF sector behind it.
// groups: each group's channels as node ids, in chFavDB order; a group keeps its first
// favGroupMax. False when the encoder fails.
bool putFavSector(ByteImage &out, const AliModel &model, const AliLayout &layout,
                  const std::vector<std::vector<uint32_t>> &groups);

struct AliDatabase;

// The favourite groups of the list as the image takes them: the first 32 groups' names, each
// channel's mask (bit g - 1 for group g, by chDB index) and each group's channels as node ids.
struct AliFavourites {
  std::vector<std::string> names;
  std::vector<uint32_t> mask;
  std::vector<std::vector<uint32_t>> members;
};
// A group with more satellite channels than the model keeps gets a notice; its first channels
// keep the group's bit.
AliFavourites planFavourites(const AliModel &model, const AliLayout &layout, const ListView &list,
                             const AliDatabase &db, Verdict &v);
