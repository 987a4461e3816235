// The system-data (settings) block of an ALi image: found in the backup as the defaultdb's
// type-03 table and at the start of the flash's last sector, carried over into the new image with
// the new favourite group names, or replaced by the model's factory block.
#pragma once
#include <string>
#include <vector>

#include "writers/ali/aliImageView.h"
#include "writers/ali/aliChunks.h"
#include "writers/ali/aliModel.h"
#include "writers/byteLayout.h"

constexpr uint8_t SYS_START_MARK[4] = {0x78, 0x56, 0x34, 0x12};
constexpr uint8_t SYS_CLOSING_MARK[4] = {0x21, 0x43, 0x65, 0x87};

// A block to write from: its bytes from the start mark through the closing mark, and where its
// 32 favourite name slots stand.
struct SysBlock {
  bool found = false;
  Bytes bytes;
  int slotOffset = 0;  // S
  int slotWidth = 0;   // W
};

// sysDbCopy and sysSectorCopy. A copy is found only when it lies whole inside its place, ends with
// the closing mark and has room for its name slots in front of that mark.
struct SysDataCopies {
  SysBlock db, sector;
};
SysDataCopies findSystemData(const AliModel &model, bool bigImage, ImageView image, const AliChunks &chunks);

// The factory block's login fields, read from the settings by the job.
struct AliFtpLogin {
  std::string user, password;
};

// What the two places carry: the type-03 table and the userdb's system-data sector.
struct SysDataPlan {
  SysBlock table, sector;
  uint32_t tableSize;  // T3: the type-03 table, lead and fill included
};
// False, with the refusal set, when a factory block is needed and its login settings do not fit it.
bool planSystemData(const AliModel &model, bool bigImage, const SysDataCopies &copies, const AliFtpLogin &login,
                    SysDataPlan &plan, const LangStruct &lang, std::string &refusal);

// The block with the new groups' names in its slots (favNames: favGroupCount names in order).
void putSysBlock(ByteImage &out, const SysBlock &block, const std::vector<std::string> &favNames);
void putSysTable(ByteImage &out, const SysDataPlan &plan, const std::vector<std::string> &favNames);
void putSysSector(ByteImage &out, const SysDataPlan &plan, const std::vector<std::string> &favNames);
