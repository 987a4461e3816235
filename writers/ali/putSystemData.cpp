/*
 * Writes a system-data block with the favourite-group names put into its name slots, in one of two
 * forms. The table form follows a table lead and is padded with zeros to the planned size. The
 * sector form is padded with 0xFF to a whole sector.
 */
#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliSystemData.h"

void putSysBlock(ByteImage &out, const SysBlock &block, const std::vector<std::string> &favNames) {
  const std::span<const uint8_t> bytes(block.bytes);
  // The name slots are FAV_GROUPS slots of slotWidth bytes from slotOffset. The block's own bytes
  // there give way to the names, and copying resumes behind them.
  const size_t slotsEnd = size_t(block.slotOffset) + size_t(FAV_GROUPS) * block.slotWidth;
  out.raw(SYS_START_MARK);
  out.raw(bytes.subspan(sizeof SYS_START_MARK, block.slotOffset - sizeof SYS_START_MARK));
  putFavNameSlots(out, favNames, block.slotWidth);
  out.raw(bytes.subspan(slotsEnd));
}

void putSysTable(ByteImage &out, const SysDataPlan &plan, const std::vector<std::string> &favNames) {
  const size_t lead = out.pos();
  putTableLead(out, ALITBL_SYSDATA, uint32_t(plan.table.bytes.size()), plan.tableSize);
  putSysBlock(out, plan.table, favNames);
  out.fillTo(lead + plan.tableSize, 0x00);
}

void putSysSector(ByteImage &out, const SysDataPlan &plan, const std::vector<std::string> &favNames) {
  const size_t sector = out.pos();
  putSysBlock(out, plan.sector, favNames);
  out.fillTo(sector + ALI_SECTOR, 0xFF);
}
