// The list image of the Jepssen Pvr ST-1 and Pvr JS-1 receivers: exactly 336,000 bytes, a
// 128-byte header and five sections at fixed offsets, each filled with 0xFF behind its records up
// to its end, then a 0xFF tail. The two models are one design; a PvrModel holds where they differ.
#pragma once
#include <cstddef>
#include <vector>

#include "core/listTables.h"
#include "writers/byteLayout.h"
#include "writers/fileSet.h"
#include "writers/listView.h"
#include "writers/writerForm.h"

constexpr size_t PVR_IMAGE_SIZE = 336000;

struct PvrModel {
  const char *magic;         // the header's first 16 bytes
  const char *fileName;      // the name of the image in the file set
  bool zoneWritten;          // the DVB-T zone as the terrestrial satellite, or left out of the image
  bool shortTransponders;    // 8-byte transponder records instead of 16
  size_t radioSectionLength;
};

// The limits of both images: their sections hold so many records at most.
std::vector<Limit> pvrLimits();

// The image of the list; false after a refusal (a section the list does not fit) or when the
// image could not be held.
bool buildPvrImage(const PvrModel &model, const ListView &list, FileSet &out);

// The records, each appended at the write position.
void putPvrSatellite(ByteImage &b, const T_dbSatItem &sat);
// The fixed record that stands for the DVB-T zone, whatever the zone's own name and settings.
void putPvrTerrestrialSatellite(ByteImage &b);
// satIndex: the place of the transponder's satellite in the satellite section.
void putPvrTransponder(ByteImage &b, const PvrModel &model, const T_dbTpItem &tp, int satIndex);
// Whether the format writes the transponder's polarisation as the linear one of the same LNB
// voltage, having no code of its own for it (circular polarisation).
bool pvrPolarisationStandsIn(const T_dbTpItem &tp);
// tpIndex: the place of the channel's transponder in the transponder section; terrestrialNumber:
// the running number of a channel of the DVB-T zone in its section, 0 for every other channel;
// fav: the channel's first favourite entry, or null.
void putPvrChannel(ByteImage &b, const T_dbChItem &ch, int tpIndex, int terrestrialNumber,
                   const T_dbChFavItem *fav);
