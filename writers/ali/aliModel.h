// The four ALi image writers are one algorithm with per-model constants; this is their table.
// WriteALI_DTT alone takes 8 MiB backups, which change a few values (the big layout).
#pragma once
#include <cstddef>
#include <cstdint>

#include <span>

struct DefaultSysBlock;

// A system-data block length and the name-slot offset that blocks of that length carry.
struct SlotsByLength {
  int length, slotOffset;
};

constexpr size_t ALI_SECTOR = 65536;  // the userdb is a row of sectors of this size
constexpr size_t ALI_IMAGE_4MIB = 4u << 20, ALI_IMAGE_8MIB = 8u << 20;

// What differs between a 4 MiB and an 8 MiB image of one model.
struct AliLayout {
  uint32_t sectorCopyAt;             // the system-data copy outside the defaultdb chunk
  int favGroupMax;                   // channels kept per favourite group
  // The factory system-data block; its name-slot offset is also the fixed offset of WriteALI's
  // and WriteGM776's carried-over blocks and the last resort of the searching models.
  const DefaultSysBlock *defaultBlock;
  int sysTableDefault;               // the type-03 table with the default block, lead and fill included
  bool spareSector;                  // an FF sector between the favourite and the system-data sector
  bool compressFavTable;             // the userdb favourite table is stored LZMA-compressed
};

struct AliModel {
  size_t imageBytes;                 // the largest backup it reads
  int userdbSectors;                 // the most old userdb sectors its buffer holds
  int extraLinks;                    // chunk-walk links after the first six
  const char *userdbName;
  const char *ddbVersion, *udbVersion;
  // Name slots of a carried-over system-data block: searched up to this data offset (0: the
  // layout's fixed offset is used); WriteALI widens them to 36 when the block's byte 902 is set.
  // Without a match the offset comes from the length table, else from the layout.
  int slotSearchEnd;
  std::span<const SlotsByLength> slotsByLength;
  bool wideSlotsBy902;
  // The database: fixed DVB-T (number 1) and DVB-C (behind the list satellites) records, the
  // transponder record size, the channel record's model bytes.
  bool dvbtSatellite, dvbcSatellite;
  int tpRecord;               // 17 or 23 bytes
  int zerosAfterFlags;        // 00 bytes behind a channel's flags word; the list index follows them
  bool listIndex;
  bool zeroAfterTeletext;
  bool hdFlags;               // 0x3000 in the flags word of HD channels
  bool sectorFromDbCopy;  // the system-data sector takes the database copy when the sector has none
  uint8_t favNamesLeadFill;  // bytes 7 to 15 of the type-02 lead
  uint8_t favEmptySlot;      // each byte of an empty favourite slot
  // A group with more channels than the model keeps: printed with the tooManyFavChMax text, the
  // group's name and the number kept.
  const char *favNotice;
  AliLayout small, big;

  const AliLayout &layout(bool bigImage) const { return bigImage ? big : small; }
  // The sectors behind the record and free sectors: favourite, spare, system data.
  int sectorsBehindRecords(bool bigImage) const { return layout(bigImage).spareSector ? 3 : 2; }
};

extern const AliModel ALI_MODEL, ALI_DTT_MODEL, FERGUS120_MODEL, GM776_MODEL;
