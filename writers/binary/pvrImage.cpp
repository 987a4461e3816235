// The Pvr-ST1 and Pvr-JS1 image: the header, the satellite, transponder, TV and radio sections,
// the empty block and the tail, each at its fixed offset.
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/codes.h"
#include "writers/leftOutTransponders.h"
#include "writers/binary/pvrImage.h"

namespace {

constexpr Field HEADER[] = {
    {"magic", 0, 16, TEXT_ZERO},
    {"date and time", 16, 12, TEXT_ZERO},
    {"kind", 28, 7, TEXT_ZERO},
    {"zero", 35, 15, FILL, 0x00},
    {"maker", 50, 12, TEXT_ZERO},
    {"zero", 62, 66, FILL, 0x00},
};
static_assert(recordSize(HEADER) == 128);
constexpr char KIND[] = "CHANNEL", MAKER[] = "Kelvaro Team";

constexpr Field SECTION_HEADER[] = {
    {"marker", 0, 2, U16BE, 0xDB81},
    {"count", 2, 2, U16LE},
    {"size", 4, 4, U32LE},
    {"zero", 8, 4, FILL, 0x00},
};
static_assert(recordSize(SECTION_HEADER) == 12);

constexpr size_t SATELLITES_AT = 128, TRANSPONDERS_AT = 8320, TV_AT = 73856, RADIO_AT = 270464;
constexpr size_t SATELLITE_SIZE = 44, CHANNEL_SIZE = 44;
// The size field counts 16 bytes per transponder also where the records are 8 bytes long.
constexpr size_t TRANSPONDER_SIZE_COUNTED = 16;
// Section 5: 80 records of 44 zero bytes.
constexpr int EMPTY_RECORDS = 80;
constexpr size_t EMPTY_BLOCK_SIZE = EMPTY_RECORDS * 44;
constexpr uint8_t SECTION_FILL = 0xFF;

// What each section holds at most; the image's fixed sections are sized for these. The capacity
// panel of both formats says "2048" transponders (their registrations), the figure the receivers'
// users know; the writer refuses past 2040 all the same, and the panel keeps its text.
constexpr int MAX_SATELLITES = 64, MAX_TRANSPONDERS = 2040, MAX_TV = 4199, MAX_RADIO = 719;
constexpr int MAX_FAVOURITE_GROUPS = 16;

uint32_t sectionSize(size_t count, size_t recordSize) { return uint32_t(count * recordSize); }

void putHeader(ByteImage &b, const PvrModel &model, const struct tm &t) {
  char stamp[64];
  snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
           t.tm_min);
  putRecord<HEADER>(b, model.magic, stamp, KIND, MAKER);
}

// The first favourite entry of each channel, found once: a TV channel is matched by its satellite
// key, transponder and service id text, a radio channel also by its group.
class FirstFavourites {
public:
  explicit FirstFavourites(const ListView &list) {
    for (const FavouriteView &f : list.favourites()) {
      tv_.emplace(key(*f.rec, false), f.rec);
      radio_.emplace(key(*f.rec, true), f.rec);
    }
  }
  const T_dbChFavItem *of(const T_dbChItem &ch) const {
    const bool radio = ch.chType == CH_RADIO;
    const auto &index = radio ? radio_ : tv_;
    const auto it = index.find(key(ch, radio));
    return it == index.end() ? nullptr : it->second;
  }

private:
  template <typename R>
  static std::string key(const R &r, bool withGroup) {
    return std::to_string(r.satKey) + ' ' + std::to_string(r.stpId) + ' ' + (withGroup ? std::to_string(r.grpId) : "") +
           ' ' + std::string(r.sid, strnlen(r.sid, sizeof r.sid));
  }
  std::unordered_map<std::string, const T_dbChFavItem *> tv_, radio_;
};

struct Places {
  std::vector<int> sat, tp;  // by the record's index in its table; -1: not in the image
};

bool inZone(const ListView &list, int satKey) { return list.zoneCount() > 0 && satKey == list.zoneKey(); }

bool putChannels(ByteImage &b, const PvrModel &model, const ListView &list, FileSet &out, const Places &at,
                 const FirstFavourites &favs, int type) {
  std::vector<const ChannelView *> chs;
  for (const ChannelView &c : list.channels()) {
    if (c.rec->chType != type || !c.resolved()) continue;
    if (!model.zoneWritten && c.inZone) continue;
    chs.push_back(&c);
  }
  const bool tv = type == CH_TV;
  if (!out.limit(long(chs.size()), tv ? MAX_TV : MAX_RADIO, tv ? list.lang().tooManyTv : list.lang().tooManyRadio))
    return false;
  putRecord<SECTION_HEADER>(b, chs.size(), sectionSize(chs.size(), CHANNEL_SIZE));
  int terrestrial = 0;
  for (const ChannelView *c : chs)
    putPvrChannel(b, *c->rec, at.tp[size_t(c->tp->index)], c->inZone ? ++terrestrial : 0, favs.of(*c->rec));
  b.fillTo(tv ? RADIO_AT : RADIO_AT + model.radioSectionLength, SECTION_FILL);
  return true;
}

}  // namespace

std::vector<Limit> pvrLimits() {
  return {{SATELLITES, MAX_SATELLITES},
          {TRANSPONDERS, MAX_TRANSPONDERS},
          {TV_CHANNELS, MAX_TV},
          {RADIO_CHANNELS, MAX_RADIO},
          {FAVOURITE_GROUPS, MAX_FAVOURITE_GROUPS, Limit::UNLESS_FAV_AS_SAT}};
}

bool buildPvrImage(const PvrModel &model, const ListView &list, FileSet &out) {
  const LangStruct &lang = list.lang();
  ByteImage b = ByteImage::fixed(PVR_IMAGE_SIZE, SECTION_FILL);
  putHeader(b, model, list.stamp());

  // Section 1: the satellites in table order but the zone's, which the terrestrial record stands
  // for at the end.
  Places at{std::vector<int>(list.satellites().size() + 1, -1), std::vector<int>(list.transponders().size() + 1, -1)};
  std::vector<const SatelliteView *> sats;
  for (const SatelliteView &s : list.satellites())
    if (!inZone(list, s.rec->satKey)) {
      at.sat[size_t(s.index)] = int(sats.size());
      sats.push_back(&s);
    }
  const bool terrestrial = model.zoneWritten && list.zoneCount() > 0;
  for (const SatelliteView &s : list.satellites())
    if (terrestrial && inZone(list, s.rec->satKey)) at.sat[size_t(s.index)] = int(sats.size());
  const size_t satCount = sats.size() + (terrestrial ? 1 : 0);
  if (!out.limit(long(satCount), MAX_SATELLITES, lang.tooManySat)) return false;
  b.seek(SATELLITES_AT);
  putRecord<SECTION_HEADER>(b, satCount, sectionSize(satCount, SATELLITE_SIZE));
  for (const SatelliteView *s : sats) putPvrSatellite(b, *s->rec);
  if (terrestrial) putPvrTerrestrialSatellite(b);
  b.fillTo(TRANSPONDERS_AT, SECTION_FILL);

  // Section 2: a transponder whose satellite is missing has no satellite index to carry.
  std::vector<const TransponderView *> tps;
  int noSatellite = 0;
  for (const TransponderView &t : list.transponders()) {
    if (!model.zoneWritten && t.inZone) continue;
    if (!t.sat) {
      noSatellite++;
      continue;
    }
    at.tp[size_t(t.index)] = int(tps.size());
    tps.push_back(&t);
  }
  if (!out.limit(long(tps.size()), MAX_TRANSPONDERS, lang.tooManyTp)) return false;
  putRecord<SECTION_HEADER>(b, tps.size(), sectionSize(tps.size(), TRANSPONDER_SIZE_COUNTED));
  bool circular = false;
  for (const TransponderView *t : tps) {
    putPvrTransponder(b, model, *t->rec, at.sat[size_t(t->sat->index)]);
    circular = circular || pvrPolarisationStandsIn(*t->rec);
  }
  b.fillTo(TV_AT, SECTION_FILL);

  // Sections 3 and 4, counted from the records they hold.
  const FirstFavourites favs(list);
  if (!putChannels(b, model, list, out, at, favs, CH_TV) || !putChannels(b, model, list, out, at, favs, CH_RADIO))
    return false;

  putRecord<SECTION_HEADER>(b, EMPTY_RECORDS, EMPTY_BLOCK_SIZE);
  b.fill(EMPTY_BLOCK_SIZE, 0x00);
  b.fillTo(PVR_IMAGE_SIZE, SECTION_FILL);

  if (circular) out.note(list.lang().circularAsLinear);
  noteLeftOutTransponders(out, list, noSatellite);
  return out.add(model.fileName, std::move(b), {.announce = true});
}
