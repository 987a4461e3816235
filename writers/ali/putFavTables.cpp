/*
 * Writes the favourite tables: the defaultdb's names table and empty favourite table, and the
 * userdb's favourite sector with each group's member node ids, compressed for layouts that ask for
 * it. Each table holds 32 group entries, each a count and favGroupMax four-byte slots padded with
 * the model's empty-slot byte.
 */
#include <algorithm>

#include "writers/ali/aliChunks.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/compressFavTable.h"

namespace {

constexpr uint8_t FAVNAMES_HEAD[] = {0x01, 0x84, 0x43, 0x20, 0x12, 0x00};
constexpr int FAVNAMES_SLOT = 18;
constexpr uint32_t FAVNAMES_DATA = 582;
constexpr size_t FAVNAMES_TAIL = 10;
constexpr uint8_t FAV_BLOCK_ID[] = {'U', 'D', '0', '1', 0x04, 0x00};
constexpr uint8_t FAVTABLE_OPEN[] = {0x18, 0x18, 0x18, 0x18}, FAVTABLE_CLOSE[] = {0x81, 0x81, 0x81, 0x81};

// 32 group entries: the count and the member slots, the first favGroupMax members of each group.
void putFavTable(ByteImage &out, const AliModel &model, int favGroupMax,
                 const std::vector<std::vector<uint32_t>> &groups) {
  for (size_t g = 0; g < FAV_GROUPS; g++) {
    const size_t c = g < groups.size() ? std::min(groups[g].size(), size_t(favGroupMax)) : 0;
    out.put(U32LE, c);
    for (size_t k = 0; k < c; k++) out.put(U32LE, groups[g][k]);
    // For example, favGroupMax 100 and 30 members give the count, 30 ids and 280 fill bytes, 404
    // bytes for the group.
    out.fill(4 * (favGroupMax - c), model.favEmptySlot);
  }
}

}  // namespace

void putFavNamesTable(ByteImage &out, const AliModel &model, const std::vector<std::string> &favNames) {
  putTableLead(out, ALITBL_FAVNAMES, FAVNAMES_DATA, FAVNAMES_TABLE, model.favNamesLeadFill);
  out.raw(FAVNAMES_HEAD);
  // The slots in this table are 18 bytes wide.
  putFavNameSlots(out, favNames, FAVNAMES_SLOT);
  out.fill(FAVNAMES_TAIL, 0x00);
}

void putDefaultdbFavTable(ByteImage &out, const AliModel &model, const AliLayout &layout) {
  putTableLead(out, ALITBL_FAVTABLE, favTableData(layout.favGroupMax), 0);
  out.raw(FAVTABLE_OPEN);
  out.raw(FAV_BLOCK_ID);
  out.put(U16BE, favBlockLength(layout.favGroupMax));
  // With no groups given, all 32 entries have count 0 and only fill in their slots.
  putFavTable(out, model, layout.favGroupMax, {});
  out.raw(FAVTABLE_CLOSE);
}

bool putFavSector(ByteImage &out, const AliModel &model, const AliLayout &layout,
                  const std::vector<std::vector<uint32_t>> &groups) {
  const size_t sector = out.pos();
  out.raw(FAV_BLOCK_ID);
  if (layout.compressFavTable) {
    ByteImage table;
    putFavTable(table, model, layout.favGroupMax, groups);
    std::span<const uint8_t> plain;
    Bytes stored;
    // On failure, only the block id has been written and the caller gives up on the image.
    if (!table.finish(plain) || !compressFavTable(plain, stored)) return false;
    // The stated length is the stored bytes, LZMA header and stream, plus 4.
    out.put(U16BE, stored.size() + 4);
    out.raw(stored);
  } else {
    out.put(U16BE, favBlockLength(layout.favGroupMax));
    putFavTable(out, model, layout.favGroupMax, groups);
  }
  // FF pads from the block id to the full sector.
  out.fillTo(sector + ALI_SECTOR, 0xFF);
  // Layouts with a spare sector get a further sector of FF.
  if (layout.spareSector) out.fill(ALI_SECTOR, 0xFF);
  return true;
}
