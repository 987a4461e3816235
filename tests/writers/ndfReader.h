// Reads a .ndf list back section by section, as a receiver walks it: the header, the satellite
// tables, the transponders, the channels with their variable parts, the favourite groups and the
// trailer. A list that does not hold together (a count running past the end, no "END", a wrong
// length or checksum, bytes behind the checksum) is a test failure.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct NdfName {
  std::string name;
  unsigned position, posId, index;
};

struct NdfChannel {
  std::string name;
  unsigned sid, pmtPid, pcrPid, vpid;
  std::vector<unsigned> languages, audio;
  std::vector<uint8_t> teletext;  // 00, or 01 FF and the u16
  uint32_t ca;
  uint8_t flags;
  std::vector<uint8_t> afterFlags;  // 00, or 00 FF FF with the terrestrial part
  unsigned tpIndex;
};

struct NdfGroup {
  std::string name;
  std::vector<unsigned> entries;
};

struct NdfFile {
  bool read = false;  // the whole list was read
  std::vector<uint8_t> header;
  std::vector<std::vector<uint8_t>> settings;  // 8 bytes each
  std::vector<NdfName> names;
  std::vector<std::vector<uint8_t>> transponders;  // 19 bytes each
  std::vector<NdfChannel> channels;
  std::vector<NdfGroup> groups;
};

// terrestrial: the channel records carry the two bytes of the terrestrial part.
NdfFile readNdf(const std::vector<uint8_t> &bytes, bool terrestrial);
