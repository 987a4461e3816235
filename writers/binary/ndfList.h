// The Clarke Tech ".ndf" list: a 17-byte header, the satellite settings table, the satellite name
// table, the transponders, the channels and 16 favourite groups, closed by "END" and a checksum
// byte. The SD, HD and HD+DTT lists share the layout; an NdfModel holds where they differ.
#pragma once
#include "core/fnParam.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "writers/byteLayout.h"
#include "writers/fileSet.h"
#include "writers/listView.h"

// The limits of every .ndf list: the satellites count the DVB-T zone's record too.
constexpr int NDF_MAX_SATELLITES = 61, NDF_MAX_CHANNELS = 10000, NDF_MAX_FAVOURITE_GROUPS = 16;

struct NdfModel {
  const char *fileName;  // the name of the list in the file set
  int formatByte;
  // The DVB-T zone written as a 65th satellite "Terrestrial" with its transponders in their DVB-T
  // form, or left out of the list with everything that belongs to it.
  bool terrestrial;
};

// The list; false after a refusal or when the list could not be held.
bool buildNdf(const NdfModel &model, const ListView &list, FileSet &out);


// The records, each appended at the write position.
void putNdfSettings(ByteImage &b, const T_dbSatItem &sat);
void putNdfSettingsFiller(ByteImage &b);
// index: the satellite's place in satDB, from 0.
void putNdfName(ByteImage &b, const T_dbSatItem &sat, int index);
void putNdfNameFiller(ByteImage &b, int index);
void putNdfTerrestrialName(ByteImage &b);
// satIndex: the place of its satellite in satDB, from 0.
void putNdfTransponder(ByteImage &b, const T_dbTpItem &tp, int satIndex);
void putNdfDvbtTransponder(ByteImage &b, const T_dbTpItem &tp);
// tpIndex: the place of its transponder in the transponder section.
void putNdfChannel(ByteImage &b, const NdfModel &model, const T_dbChItem &ch, int tpIndex);
