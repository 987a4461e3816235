// The ".cha" container: the header with the body's length and CRC-32, then the six entries of
// the body, always all six and in this order.
#include "core/codes.h"
#include "core/crc32.h"
#include "writers/binary/chaFile.h"
#include "writers/leftOutTransponders.h"
#include "writers/binary/positionerCheck.h"

namespace {

constexpr size_t HEADER_SIZE = 32;
constexpr uint8_t HEADER_MARK = 0x01;                                 // byte 0, then 7 zero bytes
constexpr uint8_t HEADER_FIXED[] = {0x07, 0x84, 0x90, 0x32, 0x01};  // bytes 11 to 15
constexpr uint32_t HEADER_END = 1;                                    // bytes 28 to 31

// The receiver paths of the entries, by entry index.
enum Entry : uint32_t { SETTINGS_FILE, CHANNEL_FILE, PROVIDER_FILE, FAVOURITE_FILE, SATELLITE_FILE, TRANSPONDER_FILE };
constexpr const char *ENTRY_PATHS[] = {"/stb/data/config.dat", "/stb/data/ch.dat",  "/stb/data/provider.dat",
                                       "/stb/data/favdata.dat", "/stb/data/sat.dat", "/stb/data/tp.dat"};
constexpr size_t PATH_WIDTH = 40;

// The limits of the header's counts and of the favourite file.
constexpr int MAX_SATELLITES = 255, MAX_TRANSPONDERS = 16384, MAX_FAVOURITE_GROUPS = 8;

constexpr const char *FILE_NAME = "list.cha";

// One entry: its index, the length of its data, the path, then the data put by data().
template <class Data>
void putEntry(ByteImage &b, Entry index, Data data) {
  b.put(U32LE, index);
  const Reserved length = b.reserve(U32LE);
  b.text(PATH_WIDTH, ENTRY_PATHS[index], TEXT_ZERO_ENDED);
  const size_t start = b.pos();
  data();
  b.patch(length, b.pos() - start);
}

bool satelliteChecks(const ListView &list, Verdict &v) {
  refusePositioners(list, v, CHA_MAX_POSITIONER);
  return !v.refused();
}

}  // namespace

WriterForm chaForm(const ChaModel &model, bool (*build)(const ListView &, FileSet &)) {
  // The channel check counts the records of the channel table, each of which takes a record of
  // the fixed-size channel file, not the download's report.
  return {.limits = {{SATELLITES, MAX_SATELLITES},
                     {TRANSPONDERS, MAX_TRANSPONDERS},
                     {CH_RECORDS, model.capacity},
                     {FAVOURITE_GROUPS, MAX_FAVOURITE_GROUPS, Limit::UNLESS_FAV_AS_SAT}},
          .checks = satelliteChecks,
          .order = CHECKS_FIRST,
          .dtt = model.dtt,
          .destination = SaveFile{"cha", model.defaultName},
          .build = build};
}

ChaPlaces chaPlaces(const ListView &list) {
  ChaPlaces places;
  for (const SatelliteView &s : list.satellites()) places.satellite.push_back(s.isZone ? -1 : places.satellites++);
  for (const TransponderView &t : list.transponders()) {
    const bool written = !t.inZone && t.sat && places.satellite[size_t(t.sat->index - 1)] >= 0;
    places.transponder.push_back(written ? places.transponders++ : -1);
    places.withoutSatellite += !t.inZone && !t.sat;
  }
  for (const ChannelView &c : list.channels()) {
    const bool written = c.resolved() && (c.inZone || places.transponder[size_t(c.tp->index - 1)] >= 0);
    places.channel.push_back(written ? places.channels++ : -1);
  }
  return places;
}

bool buildChaFile(const ChaModel &model, const ListView &list, FileSet &out) {
  const ChaPlaces places = chaPlaces(list);
  ChaProviders providers;
  if (!chaProviders(list, places, providers, out)) return false;
  const ChaFavourites favourites = chaFavourites(list, places, out);

  ByteImage b;
  b.put(U8, HEADER_MARK);
  b.fill(7, 0x00);
  b.raw(model.modelBytes);
  b.raw(HEADER_FIXED);
  const Reserved bodyLength = b.reserve(U32LE);
  b.fill(4, 0x00);
  const Reserved bodyCrc = b.reserve(U32LE);
  b.put(U32LE, HEADER_END);

  putEntry(b, SETTINGS_FILE, [&] { b.raw(model.settings); });
  putEntry(b, CHANNEL_FILE, [&] { putChaChannels(b, model.capacity, list, places, providers, favourites); });
  putEntry(b, PROVIDER_FILE, [&] { putChaProviders(b, providers); });
  putEntry(b, FAVOURITE_FILE, [&] { putChaFavourites(b, favourites); });
  putEntry(b, SATELLITE_FILE, [&] { putChaSatellites(b, list, places); });
  putEntry(b, TRANSPONDER_FILE, [&] { putChaTransponders(b, list, places); });

  b.patch(bodyLength, b.size() - HEADER_SIZE);
  crcInit32();
  const std::span<const uint8_t> body = b.view(HEADER_SIZE, b.size());
  b.patch(bodyCrc, crcFast32(body.data(), int32_t(body.size())));
  noteLeftOutTransponders(out, list, places.withoutSatellite);
  return out.add(FILE_NAME, std::move(b), {.announce = true});
}
