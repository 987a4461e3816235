// The AZbox list folder of the Opensat firmware, generations 0A and 09: a channel file, a
// satellite file, an antenna file and, when the list has a DVB-T zone, a terrestrial file. The
// files are images of the receiver's linked lists; the two generations differ in the first byte
// of the channel file, in how its nodes are grouped and addressed, and in whether the satellite
// and terrestrial files carry node addresses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/byteImage.h"
#include "writers/listView.h"

enum AzboxNodes { NODES_0A, NODES_09 };

struct AzboxGeneration {
  uint8_t version;        // the first byte of the channel file
  AzboxNodes nodes;       // grouping, addresses and links of the channel file's nodes
  bool linkedFiles;       // the satellite and terrestrial files carry node addresses (else zeros)
  uint8_t satelliteFlag;  // byte 116 of a satellite entry
};

inline constexpr AzboxGeneration AZBOX_0A{0x0A, NODES_0A, true, 0x07};
inline constexpr AzboxGeneration AZBOX_09{0x09, NODES_09, false, 0x00};

inline constexpr const char *CHANNEL_FILE = "all_channel.dat";
inline constexpr const char *SATELLITE_FILE = "DVBS.dat";
inline constexpr const char *ANTENNA_FILE = "antenna_list.dat";
inline constexpr const char *TERRESTRIAL_FILE = "DVBTa.dat";

// Only the first channels of the list reach the receiver's tables.
constexpr int MAX_CHANNELS = 15000;
// Satellite ids from this one up are DVB-T zones; the files number the zone 242.
constexpr int FIRST_ZONE_ID = 200;
constexpr int ZONE_NUMBER = 242;

inline bool isZoneId(int satId) { return satId >= FIRST_ZONE_ID; }
// The terrestrial file holds a multiplex's DVB-T channel number in one byte.
constexpr int MAX_DVBT_CHANNEL = 255;

// The number by which the files name a list satellite: its key (the satellite id) in list type
// LIST_BOU_AS_CH, its place in satDB in the other two. The satellite and antenna files hold it in
// one byte.
int satelliteNumber(const SatelliteView &sat, int listType);
// The channel file's number: 242 for a DVB-T zone (of a network, by its satellite's id; of a
// channel, by the channel's own).
int networkSatelliteNumber(const SatelliteView &sat, int listType);
int channelSatelliteNumber(const ChannelView &ch, int listType);

// The satellites of the satellite and antenna files: satDB but a DVB-T zone standing last.
size_t fileSatellites(const ListView &list);
// The DVB-T zone of the terrestrial file, when satDB ends with one.
const SatelliteView *terrestrialZone(const ListView &list);

// The transponders of each list satellite (at its index - 1), in tpDB order.
std::vector<std::vector<const TransponderView *>> transpondersBySatellite(const ListView &list);

// The satellite's name as the files show it: with list type LIST_FAV_AS_SAT its location
// follows behind a blank.
std::string satelliteName(const SatelliteView &sat, int listType);

// Orbital position in tenths of a degree, west negative; 180.0 stays east.
int azboxPosition(int stored);
uint8_t polarisationCode(int polarity);
// The transponder's frequency in kHz: satellites give MHz, DVB-T zones units of 100 kHz.
int64_t frequencyKHz(const TransponderView &tp, bool zone);

ByteImage buildSatelliteFile(const ListView &list, const AzboxGeneration &gen);
ByteImage buildAntennaFile(const ListView &list);
ByteImage buildTerrestrialFile(const ListView &list, const AzboxGeneration &gen, const SatelliteView &zone);
