#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliSystemData.h"

void putSysBlock(AliOut &out, const SysBlock &block, const std::vector<std::string> &favNames) {
  const size_t slotsEnd = size_t(block.slotOffset) + size_t(FAV_GROUPS) * block.slotWidth;
  out.bytes(SYS_START_MARK, sizeof SYS_START_MARK);
  out.bytes(block.bytes.data() + sizeof SYS_START_MARK, block.slotOffset - sizeof SYS_START_MARK);
  putFavNameSlots(out, favNames, block.slotWidth);
  out.bytes(block.bytes.data() + slotsEnd, block.bytes.size() - slotsEnd);
}

void putSysTable(AliOut &out, const SysDataPlan &plan, const std::vector<std::string> &favNames) {
  const uint32_t length = uint32_t(plan.table.bytes.size());
  putTableLead(out, ALITBL_SYSDATA, length, plan.tableSize);
  putSysBlock(out, plan.table, favNames);
  out.fill(plan.tableSize - ALI_TABLE_LEAD - length, 0x00);
}

void putSysSector(AliOut &out, const SysDataPlan &plan, const std::vector<std::string> &favNames) {
  putSysBlock(out, plan.sector, favNames);
  out.fill(ALI_SECTOR - plan.sector.bytes.size(), 0xFF);
}
