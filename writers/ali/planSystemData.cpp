/*
 * Picks the blocks for the type-03 table and the system-data sector: copies found in the backup
 * where there are any, else the model's factory block, which can refuse its login settings.
 */
#include "writers/ali/aliDefaultBlocks.h"
#include "writers/ali/aliSystemData.h"

namespace {

uint32_t carriedTableSize(const SysBlock &block) {
  // The lead and the block, rounded up to 16: 1001 bytes together give 1008.
  return (uint32_t(ALI_TABLE_LEAD + block.bytes.size()) + 15) / 16 * 16;
}

}  // namespace

bool planSystemData(const AliModel &model, bool bigImage, const SysDataCopies &copies, const AliFtpLogin &login,
                    SysDataPlan &plan, const LangStruct &lang, std::string &refusal) {
  const AliLayout &layout = model.layout(bigImage);
  // For the table, the defaultdb copy is taken before the sector copy.
  const SysBlock *table = copies.db.found ? &copies.db : copies.sector.found ? &copies.sector : nullptr;
  if (table) {
    plan.table = *table;
    plan.tableSize = carriedTableSize(*table);
  } else {
    if (!defaultSysBlock(*layout.defaultBlock, false, login, plan.table, lang, refusal)) return false;
    plan.tableSize = layout.sysTableDefault;
  }
  // The sector prefers its own copy and uses the defaultdb copy only on models with
  // sectorFromDbCopy.
  if (copies.sector.found) plan.sector = copies.sector;
  else if (model.sectorFromDbCopy && copies.db.found) plan.sector = copies.db;
  else if (!defaultSysBlock(*layout.defaultBlock, true, login, plan.sector, lang, refusal)) return false;
  return true;
}
