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

void putEmptySlots(AliOut &out, const AliModel &model, int slots) { out.fill(4 * size_t(slots), model.favEmptySlot); }

// 32 group entries: the count and the member slots.
Bytes favTable(const AliModel &model, int favGroupMax, const std::vector<std::vector<uint32_t>> &groups) {
  AliOut t(favTableBytes(favGroupMax));
  for (size_t g = 0; g < FAV_GROUPS; g++) {
    const size_t c = g < groups.size() ? std::min(groups[g].size(), size_t(favGroupMax)) : 0;
    t.le32(uint32_t(c));
    for (size_t k = 0; k < c; k++) t.le32(groups[g][k]);
    putEmptySlots(t, model, favGroupMax - int(c));
  }
  return std::move(t.data());
}

}  // namespace

void putFavNamesTable(AliOut &out, const AliModel &model, const std::vector<std::string> &favNames) {
  putTableLead(out, ALITBL_FAVNAMES, FAVNAMES_DATA, FAVNAMES_TABLE, model.favNamesLeadFill);
  out.bytes(FAVNAMES_HEAD, sizeof FAVNAMES_HEAD);
  putFavNameSlots(out, favNames, FAVNAMES_SLOT);
  out.fill(FAVNAMES_TAIL, 0x00);
}

void putDefaultdbFavTable(AliOut &out, const AliModel &model, const AliLayout &layout) {
  putTableLead(out, ALITBL_FAVTABLE, favTableData(layout.favGroupMax), 0);
  out.bytes(FAVTABLE_OPEN, sizeof FAVTABLE_OPEN);
  out.bytes(FAV_BLOCK_ID, sizeof FAV_BLOCK_ID);
  out.be16(favBlockLength(layout.favGroupMax));
  out.bytes(favTable(model, layout.favGroupMax, {}));
  out.bytes(FAVTABLE_CLOSE, sizeof FAVTABLE_CLOSE);
}

bool putFavSector(AliOut &out, const AliModel &model, const AliLayout &layout,
                  const std::vector<std::vector<uint32_t>> &groups) {
  const size_t start = out.size();
  Bytes table = favTable(model, layout.favGroupMax, groups);
  if (layout.compressFavTable) {
    Bytes stored;
    if (!compressFavTable(table, stored)) return false;
    table = std::move(stored);
  }
  out.bytes(FAV_BLOCK_ID, sizeof FAV_BLOCK_ID);
  out.be16(uint32_t(table.size() + 4));
  out.bytes(table);
  out.fill(ALI_SECTOR - (out.size() - start), 0xFF);
  if (layout.spareSector) out.fill(ALI_SECTOR, 0xFF);
  return true;
}
