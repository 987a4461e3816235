// The ".cha" list of the Jepssen Mediabox ST-4 HD, ST-5 HD, S-1 HD and of the Opticum TS 9600 HD
// Prima: a 32-byte header that carries the body's length and CRC-32, then the six data files of
// the receiver's "/stb/data/" folder, each behind its index, its length and its path. The models
// differ only in their model bytes, their settings file and the capacity of the channel file; a
// ChaModel holds those. The pieces below are the files of one list, in the order of the body.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "writers/byteLayout.h"
#include "writers/fileSet.h"
#include "writers/listView.h"
#include "writers/writerForm.h"

// Every name of the data files: the first 23 characters, then zero bytes.
constexpr size_t CHA_NAME_WIDTH = 24;
// The positioner slot of a satellite record is 6 bits wide.
constexpr int CHA_MAX_POSITIONER = 63;

struct ChaModel {
  std::array<uint8_t, 3> modelBytes;  // header bytes 8 to 10
  std::array<uint8_t, 32> settings;   // the whole of "/stb/data/config.dat"
  int capacity;                       // channel records of "/stb/data/ch.dat"
  DttRule dtt;
  const char *defaultName;            // the Save dialog's, printed from the time stamp
};

// The form of a model's writer; build binds the model (buildChaFile).
WriterForm chaForm(const ChaModel &model, bool (*build)(const ListView &, FileSet &));
bool buildChaFile(const ChaModel &model, const ListView &list, FileSet &out);

// Where each list record stands in the data files; -1 for one left out: the DVB-T zone and its
// transponders (the zone's channels are written with their tuning), and any record whose
// transponder or satellite is missing from the list.
struct ChaPlaces {
  std::vector<int> satellite;    // by satDB index - 1: the record of "sat.dat"
  std::vector<int> transponder;  // by tpDB index - 1: the record of "tp.dat"
  std::vector<int> channel;      // by chDB index - 1: the record of "ch.dat"
  int satellites = 0, transponders = 0, channels = 0;
  int withoutSatellite = 0;  // transponders left out because their satellite is missing
};
ChaPlaces chaPlaces(const ListView &list);

// The providers: one per bouquet key in the order the written channels first name them.
struct ChaProviders {
  std::vector<std::string_view> names;
  std::vector<int> ofChannel;  // by chDB index - 1: the channel's provider, -1 for a channel left out
};
// false after the refusal of a list with more providers than the file holds.
bool chaProviders(const ListView &list, const ChaPlaces &places, ChaProviders &providers, Verdict &out);

// The favourite groups of the file: the first eight of the list, each with the members it keeps
// (those whose channel is written, the first 500 of them; a group with more is warned of).
struct ChaFavourites {
  struct Member {
    const T_dbChFavItem *rec;
    int place;  // its channel's record in "ch.dat"
  };
  struct Group {
    const T_dbFavItem *rec;
    std::vector<Member> members;
  };
  std::vector<Group> groups;
};
ChaFavourites chaFavourites(const ListView &list, const ChaPlaces &places, Verdict &out);

// The data files, each put at the write position.
void putChaChannels(ByteImage &b, int capacity, const ListView &list, const ChaPlaces &places,
                    const ChaProviders &providers, const ChaFavourites &favourites);
void putChaProviders(ByteImage &b, const ChaProviders &providers);
void putChaFavourites(ByteImage &b, const ChaFavourites &favourites);
void putChaSatellites(ByteImage &b, const ListView &list, const ChaPlaces &places);
void putChaTransponders(ByteImage &b, const ListView &list, const ChaPlaces &places);
