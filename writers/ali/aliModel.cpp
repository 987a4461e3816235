/*
 * Defines the per-model constant tables that the common ALi writer reads: image size, userdb
 * buffer size, chunk links, version strings, name-slot search rules, record layouts and favourite
 * settings. Each model has a small layout, and only ALI_DTT_MODEL also has a big one, for 8 MiB
 * images. A layout ties a default system block to the size of its type-03 table. For example,
 * ALI's 2268-byte block sits in a 2288-byte table, with the extra 20 bytes being lead and fill.
 */
#include "writers/ali/aliModel.h"

#include "writers/ali/aliDefaultBlocks.h"

namespace {

// Carried-over block lengths with their name-slot offsets. {1856, 390} and {3056, 326} are the DTT
// and DTT8 default blocks' own lengths, paired with their NAME_SLOTS offsets.
constexpr SlotsByLength DTT_SLOTS_BY_LENGTH[] = {{1856, 390}, {1720, 390}, {1576, 390}, {1792, 326},
                                                 {1648, 326}, {1872, 550}, {2080, 614}, {3056, 326}};
// {3684, 1002} is the FERGUS120 default block's own length and name-slot offset.
constexpr SlotsByLength FERGUS120_SLOTS_BY_LENGTH[] = {{1856, 390}, {1720, 390}, {1576, 390},
                                                       {1792, 326}, {1648, 326}, {1872, 550},
                                                       {2080, 614}, {3684, 1002}, {3620, 1002}};

// The start of the last 65536-byte sector: 0x400000 − 0x10000 for 4 MiB and 0x800000 − 0x10000 for
// 8 MiB.
constexpr uint32_t LAST_SECTOR_4MIB = 0x3F0000, LAST_SECTOR_8MIB = 0x7F0000;

}  // namespace

const AliModel ALI_MODEL{
    .imageBytes = ALI_IMAGE_4MIB,
    .userdbSectors = 18,
    .extraLinks = 3,
    .userdbName = "userdb",
    .ddbVersion = "2.0",
    .udbVersion = "2.0",
    .slotSearchEnd = 0,
    .slotsByLength = {},
    .wideSlotsBy902 = true,
    .dvbtSatellite = false,
    .dvbcSatellite = false,
    .tpRecord = 17,
    .zerosAfterFlags = 0,
    .listIndex = false,
    .zeroAfterTeletext = false,
    .hdFlags = false,
    .sectorFromDbCopy = false,
    .favNamesLeadFill = 0x00,
    .favEmptySlot = 0xFF,
    .favNotice = "%s %s (max = 200)",
    .small = {LAST_SECTOR_4MIB, 200, &ALI_DEFAULT_BLOCK, 2288, false, false},
    .big = {},
};

// The only model with a big layout. There, 300 channels a group, a spare sector and a compressed
// favourite table take effect, so its notice prints the number kept through %d.
const AliModel ALI_DTT_MODEL{
    .imageBytes = ALI_IMAGE_8MIB,
    .userdbSectors = 18,
    .extraLinks = 5,
    .userdbName = "userdb(64+64)",
    .ddbVersion = "1.0.1",
    .udbVersion = "1.0.1",
    .slotSearchEnd = 3100,
    .slotsByLength = DTT_SLOTS_BY_LENGTH,
    .wideSlotsBy902 = false,
    .dvbtSatellite = true,
    .dvbcSatellite = true,
    .tpRecord = 23,
    .zerosAfterFlags = 2,
    .listIndex = true,
    .zeroAfterTeletext = true,
    .hdFlags = true,
    .sectorFromDbCopy = true,
    .favNamesLeadFill = 0x00,
    .favEmptySlot = 0x00,
    .favNotice = "%s %s (max = %d)",
    .small = {LAST_SECTOR_4MIB, 200, &DTT_DEFAULT_BLOCK, 1872, false, false},
    .big = {LAST_SECTOR_8MIB, 300, &DTT8_DEFAULT_BLOCK, 3072, true, true},
};

const AliModel FERGUS120_MODEL{
    .imageBytes = ALI_IMAGE_4MIB,
    .userdbSectors = 21,
    .extraLinks = 3,
    .userdbName = "userdb(64+64)",
    .ddbVersion = "2.0",
    .udbVersion = "2.2",
    .slotSearchEnd = 3000,
    .slotsByLength = FERGUS120_SLOTS_BY_LENGTH,
    .wideSlotsBy902 = false,
    .dvbtSatellite = true,
    .dvbcSatellite = false,
    .tpRecord = 17,
    .zerosAfterFlags = 6,
    .listIndex = true,
    .zeroAfterTeletext = false,
    .hdFlags = false,
    .sectorFromDbCopy = true,
    .favNamesLeadFill = 0xFF,
    .favEmptySlot = 0x00,
    .favNotice = "%s %s (max = 200)",
    .small = {LAST_SECTOR_4MIB, 200, &FERGUS120_DEFAULT_BLOCK, 3712, false, false},
    .big = {},
};

// Its notice puts the name after the fixed limit, unlike the other models, which print the two
// strings first.
const AliModel GM776_MODEL{
    .imageBytes = ALI_IMAGE_4MIB,
    .userdbSectors = 21,
    .extraLinks = 3,
    .userdbName = "userdb",
    .ddbVersion = "2.4",
    .udbVersion = "2.4",
    .slotSearchEnd = 0,
    .slotsByLength = {},
    .wideSlotsBy902 = false,
    .dvbtSatellite = false,
    .dvbcSatellite = false,
    .tpRecord = 17,
    .zerosAfterFlags = 2,
    .listIndex = true,
    .zeroAfterTeletext = true,
    .hdFlags = true,
    .sectorFromDbCopy = false,
    .favNamesLeadFill = 0x00,
    .favEmptySlot = 0xFF,
    .favNotice = "%s (max200): %s",
    .small = {LAST_SECTOR_4MIB, 200, &GM776_DEFAULT_BLOCK, 2504, false, false},
    .big = {},
};
