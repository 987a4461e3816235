// The .ndf list whole: header, satellite tables, transponders, channels, favourite groups,
// "END" and the checksum byte, with the file length stored once the file is complete.
#include <cstdio>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/formatText.h"
#include "writers/leftOutTransponders.h"
#include "core/dravikFunc.h"
#include "writers/binary/ndfList.h"

namespace {

constexpr Field HEADER[] = {
    {"magic", 0, 3, TEXT_ZERO},
    {"zero", 3, 1, FILL, 0x00},
    {"file length", 4, 4, U32LE},
    {"format", 8, 1, U8},
    {"year", 9, 1, U8},
    {"month", 10, 1, U8},
    {"day", 11, 1, U8},
    {"kind", 12, 1, U8},
    {"zero", 13, 2, FILL, 0x00},
    {"terrestrial", 15, 1, U8},
    {"settings entries", 16, 1, U8},
};
static_assert(recordSize(HEADER) == 17);
constexpr size_t FILE_LENGTH_AT = 4;
constexpr char MAGIC[] = "NDF";
constexpr int YEAR_BASE = 1872;
constexpr int KIND = 0x0C, KIND_TERRESTRIAL = 0x1C;

// The satellite tables: 64 entries each, 65 with the terrestrial satellite.
constexpr int SATELLITE_ENTRIES = 64;

constexpr int FAV_GROUPS = 16;
constexpr size_t MAX_FAV_ENTRIES = 120;
constexpr size_t MAX_GROUP_NAME = 255;  // the name is written whole
constexpr uint8_t GROUP_END[] = {0x00, 0x00};
constexpr uint8_t TRAILER[] = {'E', 'N', 'D'};

struct Places {
  std::vector<int> tp, ch;  // by the record's index in its table; -1: not in the file
};

bool isZone(const ListView &list, int satKey) { return list.zoneCount() > 0 && satKey == list.zoneKey(); }

// The settings of the satellites by type, their names by satellite key: the zone has no name
// entry of its own, the terrestrial satellite stands for it.
void putSatellites(ByteImage &b, const NdfModel &m, const ListView &list) {
  const int entries = SATELLITE_ENTRIES + (m.terrestrial ? 1 : 0);
  int written = 0;
  for (const SatelliteView &s : list.satellites())
    if (s.rec->type == SATTYPE_SAT) {
      putNdfSettings(b, *s.rec);
      written++;
    }
  for (; written < entries; written++) putNdfSettingsFiller(b);
  b.put(U8, entries);

  written = 0;
  for (const SatelliteView &s : list.satellites())
    if (!isZone(list, s.rec->satKey)) {
      putNdfName(b, *s.rec, s.index - 1);
      written++;
    }
  for (; written < SATELLITE_ENTRIES; written++) putNdfNameFiller(b, written);
  if (m.terrestrial) putNdfTerrestrialName(b);
}

// Satellite transponders first, then (with the terrestrial part) the zone's in their DVB-T form.
void putTransponders(ByteImage &b, const NdfModel &m, const ListView &list, Places &at, FileSet &out) {
  const Reserved count = b.reserve(U16LE);
  int written = 0, noSatellite = 0;
  for (const TransponderView &t : list.transponders()) {
    if (t.inZone) continue;
    if (!t.sat) {
      noSatellite++;
      continue;
    }
    putNdfTransponder(b, *t.rec, t.sat->index - 1);
    at.tp[size_t(t.index)] = written++;
  }
  if (m.terrestrial)
    for (const TransponderView &t : list.transponders())
      if (t.inZone) {
        putNdfDvbtTransponder(b, *t.rec);
        at.tp[size_t(t.index)] = written++;
      }
  b.patch(count, written);
  noteLeftOutTransponders(out, list, noSatellite);
}

void putChannels(ByteImage &b, const NdfModel &m, const ListView &list, Places &at) {
  const Reserved count = b.reserve(U16LE);
  int written = 0;
  for (const ChannelView &c : list.channels()) {
    if ((c.inZone && !m.terrestrial) || !c.resolved()) continue;
    putNdfChannel(b, m, *c.rec, at.tp[size_t(c.tp->index)]);
    at.ch[size_t(c.index)] = written++;
  }
  b.patch(count, written);
}

// A group's entries name its channels by their place in the channel section.
void putFavourites(ByteImage &b, const NdfModel &m, const ListView &list, const Places &at, FileSet &out) {
  b.put(U8, FAV_GROUPS);
  int groups = 0, stale = 0;
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    if (groups == FAV_GROUPS) break;
    const FieldText name(g.rec->favName);
    std::vector<int> entries;
    for (const FavouriteView *f : g.members) {
      if (isZone(list, f->rec->satKey) && !m.terrestrial) continue;
      if (!f->resolved()) continue;  // counted by the runner
      const int ch = f->rec->chIdx + 1;
      if (ch < 1 || size_t(ch) >= at.ch.size() || at.ch[size_t(ch)] < 0) {
        stale++;
        continue;
      }
      entries.push_back(at.ch[size_t(ch)]);
    }
    if (entries.size() > MAX_FAV_ENTRIES) {
      out.warn({std::string(list.lang().tooManyFavCh120) + " " + std::string(name.view())});
      entries.resize(MAX_FAV_ENTRIES);
    }
    b.lengthText(MAX_GROUP_NAME, name);
    b.put(U16LE, entries.size());
    for (int e : entries) b.put(U16LE, e);
    b.raw(GROUP_END);
    groups++;
  }
  for (int g = groups + 1; g <= FAV_GROUPS; g++) {
    char name[16];
    snprintf(name, sizeof name, "FAV %02d", g);
    b.lengthText(MAX_GROUP_NAME, name);
    b.put(U16LE, 0);
    b.raw(GROUP_END);
  }
  if (stale)
    out.note(formatText(list.lang().leftOutFavEntries, stale));
}

}  // namespace

bool buildNdf(const NdfModel &m, const ListView &list, FileSet &out) {
  // The file grows with the list: an HD list has no channel limit.
  ByteImage b;
  const struct tm &t = list.stamp();
  putRecord<HEADER>(b, MAGIC, 0, m.formatByte, uint8_t(t.tm_year + 1900 - YEAR_BASE), t.tm_mon + 1, t.tm_mday,
                    m.terrestrial ? KIND_TERRESTRIAL : KIND, m.terrestrial, SATELLITE_ENTRIES + (m.terrestrial ? 1 : 0));

  putSatellites(b, m, list);
  Places at{std::vector<int>(list.transponders().size() + 1, -1), std::vector<int>(list.channels().size() + 1, -1)};
  putTransponders(b, m, list, at, out);
  putChannels(b, m, list, at);
  putFavourites(b, m, list, at, out);
  b.raw(TRAILER);

  b.putAt(FILE_LENGTH_AT, U32LE, b.size() + 1);
  const auto body = b.view(0, b.size());
  const uint8_t sum = checksum8(body.data(), int(body.size()));
  b.put(U8, uint8_t(sum + 1));
  return out.add(m.fileName, std::move(b), {.announce = true});
}
