// The models' factory system-data blocks, written where the backup offers no block of its own.
// Each is a table of rows that covers the block from the start mark to the closing mark.
#pragma once
#include <span>
#include <string>

#include "writers/ali/aliSystemData.h"

enum class SysRowKind {
  HEX,         // content: the bytes as hex pairs; inSector, when set, replaces them in the sector
  REPEAT,      // content repeated to fill the row
  ZERO,
  FF,
  NAME_SLOTS,  // the 32 favourite name slots, filled at write time
  TEXT,        // content, then 00 to the end of the row
  FTP_USER,    // the login of the factory FTP service, from the settings
  FTP_PASSWORD,
};

struct SysRow {
  int at, size;
  SysRowKind kind;
  const char *content = nullptr;
  const char *inSector = nullptr;
};

// The settings that hold a block's FTP login; the password may have to be five lower-case letters.
struct FtpLoginKeys {
  const char *userKey, *passwordKey;
  bool fiveLetterPassword;
};

struct DefaultSysBlock {
  std::span<const SysRow> rows;
  const FtpLoginKeys *login;  // null when the block has no login fields

  const SysRow &nameSlots() const;
  int slotOffset() const { return nameSlots().at; }
  int slotWidth() const;
};

extern const DefaultSysBlock ALI_DEFAULT_BLOCK, DTT_DEFAULT_BLOCK, DTT8_DEFAULT_BLOCK, FERGUS120_DEFAULT_BLOCK,
    GM776_DEFAULT_BLOCK;

AliFtpLogin readAliFtpLogin(const DefaultSysBlock &block);
// The block's bytes, as written into the type-03 table or (forSector) into the system-data sector.
bool defaultSysBlock(const DefaultSysBlock &block, bool forSector, const AliFtpLogin &login, SysBlock &out,
                     const LangStruct &lang, std::string &refusal);
