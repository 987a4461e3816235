/*
 * Builds the list view once per run. Each builder turns one table into a vector of views and
 * indexes it. Later builders resolve their links through the indexes that earlier ones filled, so
 * the constructor's call order is fixed. Views point into other vectors, and every vector is
 * filled before anything points into it, except the audio pid block, which is reserved up front.
 * Link keys are two ints packed into 64 bits. Hex id texts are parsed once, and channels and
 * favourite entries whose links stay null are counted for the runner.
 */
#include "writers/listView.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/codes.h"
#include "writers/codeTables.h"

namespace {

// Puts a in the high half and b in the low half, each as its 32-bit pattern, so negative ids still
// give distinct keys. For example, (3, 7) gives 0x0000000300000007. Single-id keys pass 0 as a.
IndexKey pairKey(int a, int b) { return {(uint64_t(uint32_t(a)) << 32) | uint32_t(b), 0}; }

template <typename V>
const V *find(const KeyIndex<const V *> &index, const IndexKey &key) {
  // Null when nothing was stored under the key; otherwise the stored view pointer.
  const V *const *v = index.find(key);
  return v ? *v : nullptr;
}

// Widens before multiplying, so a value near INT_MAX times a scale such as 1000 cannot overflow
// int.
int64_t times(int value, int64_t factor) { return int64_t(value) * factor; }

// A selection table's count as a number of its slots: the rows a loop up to the count reads.
size_t inSlots(int count, int slots) { return size_t(std::clamp(count, 0, slots)); }

// Every character's value as a hex digit, -1 for the others.
constexpr std::array<int8_t, 256> HEX_DIGIT = [] {
  std::array<int8_t, 256> t{};
  // Filled at compile time. Every byte that is not a hex digit maps to -1, which ends hexId's
  // digit loop.
  for (int c = 0; c < 256; c++)
    t[size_t(c)] = int8_t(c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1);
  return t;
}();

// The cast to uint8_t makes a char with its high bit set index 128 to 255 instead of a negative
// slot.
int hexDigit(char c) { return HEX_DIGIT[uint8_t(c)]; }

}  // namespace

unsigned hexId(const char *text) {
  // The ids are a few hex digits or none; anything else (blanks, a sign, "0x", overlong) goes to
  // strtol.
  if (text[0] == 0) return 0;
  unsigned value = 0;
  int n = 0;
  for (int d; n < 8 && (d = hexDigit(text[n])) >= 0; n++) value = value * 16 + unsigned(d);
  // Only one to seven digits that run up to the zero byte take this result. For example, "0D49"
  // gives 0, 13, 4, 9 and so 3401. Texts like "12 " or "-1" stop early and go to strtol.
  if (n > 0 && n < 8 && text[n] == 0) return value;
  return static_cast<unsigned>(strtol(text, nullptr, 16));
}

ListView::ListView(const T_FnPARAM &p, Lookup lookup, const struct tm &stamp, const LangStruct &lang,
                   std::vector<unsigned char> input)
    : p_(p), stamp_(stamp), lang_(lang), input_(std::move(input)) {
  // Transponders look up satellites, channels look up transponders, and favourites look up both.
  // Any other order would find empty indexes and leave every link null.
  buildSatellites(*p.satDB);
  buildTransponders(*p.tpDB, *p.chDB, lookup);
  buildChannels(*p.chDB, lookup);
  buildFavourites(*p.chFavDB, lookup);
  buildFavouriteGroups(*p.favDB);
  buildServerTables(*p.AllSatDB, *p.AllTpDB);
  buildSelections(p);
}

void ListView::buildSatellites(const T_dbSat &satDB) {
  sats_.reserve(size_t(recordsOf(satDB)));
  for (int s = 1; s <= recordsOf(satDB); s++) {
    const T_dbSatItem &rec = satDB.item[s];
    sats_.push_back({&rec, s, signedPosition(rec.position), rec.type == SATTYPE_DTT});
    // zoneKey_ ends as the last DTT record's key, while zoneCount_ counts every DTT record.
    if (rec.type == SATTYPE_DTT) {
      zoneCount_++;
      zoneKey_ = rec.satKey;
    }
  }
  // The indexes are built only after sats_ stops growing, so the pointers they store stay put.
  satByKey_ = Index<SatelliteView>(sats_.size());
  satById_ = Index<SatelliteView>(sats_.size());
  for (const SatelliteView &s : sats_) {
    // Fed in table order, so a repeated key keeps its first record.
    satByKey_.addFirst(pairKey(0, s.rec->satKey), &s);
    satById_.addFirst(pairKey(0, s.rec->satId), &s);
  }
  // This is the first record holding the zone key, which need not be the DTT record that set it.
  if (zoneCount_) zone_ = satByKey(zoneKey_);
}

void ListView::buildTransponders(const T_dbTp &tpDB, const T_dbCh &chDB, Lookup lookup) {
  const bool byKey = lookup == BY_SAT_KEY;
  // How many channels carry each pair of ids: a transponder is "used" by them.
  KeyIndex<int> carried(size_t(recordsOf(tpDB)));
  for (int c = 1; c <= recordsOf(chDB); c++) {
    const T_dbChItem &ch = chDB.item[c];
    // Counts every chDB record, fake ones too, under the same id pair that the transponder is
    // looked up by below.
    carried.at(pairKey(byKey ? ch.satKey : ch.satId, ch.stpId))++;
  }

  tps_.reserve(size_t(recordsOf(tpDB)));
  for (int t = 1; t <= recordsOf(tpDB); t++) {
    const T_dbTpItem &rec = tpDB.item[t];
    const int *used = carried.find(pairKey(byKey ? rec.satKey : rec.satId, rec.stpId));
    // The zoneCount_ guard keeps a satKey of 0 out of the zone when the list has no DTT record,
    // since zoneKey_ then stays 0. Both frequency forms are filled, and the writer uses the one
    // that suits it.
    tps_.push_back({&rec, t, byKey ? satByKey(rec.satKey) : satById(rec.satId), hexId(rec.nid), hexId(rec.tid),
                    times(rec.frequency, SAT_FREQUENCY_SCALE), times(rec.sr, SYMBOL_RATE_SCALE),
                    times(rec.frequency, DTT_FREQUENCY_SCALE),
                    zoneCount_ > 0 && rec.satKey == zoneKey_, used ? *used : 0});
  }
  tpByKey_ = Index<TransponderView>(tps_.size());
  tpById_ = Index<TransponderView>(tps_.size());
  // Both indexes are built whatever the lookup, so tpByKey and tpById serve formats that link the
  // other way.
  for (const TransponderView &t : tps_) {
    tpByKey_.addFirst(pairKey(t.rec->satKey, t.rec->stpId), &t);
    tpById_.addFirst(pairKey(t.rec->satId, t.rec->stpId), &t);
  }
}

const TransponderView *ListView::tpOf(Lookup lookup, int satKey, int satId, int stpId) const {
  return lookup == BY_SAT_KEY ? tpByKey(satKey, stpId) : tpById(satId, stpId);
}

void ListView::buildChannels(const T_dbCh &chDB, Lookup lookup) {
  // Every channel's audio pids in one block; its tracks stand together.
  auto tracks = [](const T_dbChItem &rec) { return rec.audioCount < 0 ? 0 : std::min(rec.audioCount, AUDIO_SLOTS - 1); };
  size_t allTracks = 0;
  for (int c = 1; c <= recordsOf(chDB); c++) allTracks += size_t(tracks(chDB.item[c]));
  // Reserving the exact total first keeps apids_.data() from moving, so each channel's apids
  // pointer stays valid as later channels push.
  apids_.reserve(allTracks);
  chs_.reserve(size_t(recordsOf(chDB)));
  for (int c = 1; c <= recordsOf(chDB); c++) {
    const T_dbChItem &rec = chDB.item[c];
    // apids points where this channel's pids are about to be pushed, so apid(1) is its first
    // track.
    ChannelView v{&rec, c, tpOf(lookup, rec.satKey, rec.satId, rec.stpId), nullptr, hexId(rec.sid), hexId(rec.vpid),
                  hexId(rec.pmtPid), hexId(rec.pcrPid), hexId(rec.txtPid), apids_.data() + apids_.size(),
                  zoneCount_ > 0 && rec.satKey == zoneKey_};
    // The satellite comes from the transponder, not from the channel's own satKey.
    v.sat = v.tp ? v.tp->sat : nullptr;
    for (int a = 1; a <= tracks(rec); a++) apids_.push_back(hexId(rec.audio[a].apid));
    // Fake records are never counted as skipped.
    if (!rec.fake && !v.resolved()) skippedCh_++;
    chs_.push_back(v);
  }
  // Sized as many as the transponders: most channels' pairs name one.
  chByPair_ = KeyIndex<Chain>(tps_.size());
  nextOnPair_.assign(chs_.size(), -1);
  for (size_t c = 0; c < chs_.size(); c++) {
    Chain &chain = chByPair_.at(pairKey(chs_[c].rec->satKey, chs_[c].rec->stpId));
    (chain.last < 0 ? chain.first : nextOnPair_[size_t(chain.last)]) = int(c);
    chain.last = int(c);
  }
}

void ListView::buildFavourites(const T_dbChFav &chFavDB, Lookup lookup) {
  favs_.reserve(size_t(recordsOf(chFavDB)));
  for (int f = 1; f <= recordsOf(chFavDB); f++) {
    const T_dbChFavItem &rec = chFavDB.item[f];
    // The channel is always matched by satKey, stpId and sid text, while the transponder follows
    // the form's lookup.
    FavouriteView v{&rec, f, channelOf(rec.satKey, rec.stpId, rec.sid), tpOf(lookup, rec.satKey, rec.satId, rec.stpId),
                    nullptr};
    v.sat = v.tp ? v.tp->sat : nullptr;
    if (!v.resolved()) skippedFav_++;
    favs_.push_back(v);
  }
}

void ListView::buildFavouriteGroups(const T_dbFav &favDB) {
  // Each group takes the entries of its favId; groups that share one take the same entries.
  KeyIndex<std::vector<const FavouriteView *>> byGroup(size_t(recordsOf(favDB)));
  // Touching each group's favId here gives it an entry even with no members, which the dereference
  // below relies on.
  for (int g = 1; g <= recordsOf(favDB); g++) byGroup.at(pairKey(0, favDB.item[g].favId));
  for (const FavouriteView &f : favs_)
    if (auto *members = byGroup.find(pairKey(0, f.rec->favId))) members->push_back(&f);
  groups_.reserve(size_t(recordsOf(favDB)));
  for (int g = 1; g <= recordsOf(favDB); g++)
    groups_.push_back({&favDB.item[g], g, *byGroup.find(pairKey(0, favDB.item[g].favId))});
}

void ListView::buildServerTables(const T_dbAllSat &allSat, const T_dbAllTp &allTp) {
  allSats_.reserve(size_t(recordsOf(allSat)));
  for (int s = 1; s <= recordsOf(allSat); s++) allSats_.push_back({&allSat.item[s], s, signedPosition(allSat.item[s].position)});
  Index<ServerSatelliteView> serverSat(allSats_.size());
  // The index is local because only the server transponders link through it.
  for (const ServerSatelliteView &s : allSats_) serverSat.addFirst(pairKey(0, s.rec->satId), &s);
  allTps_.reserve(size_t(recordsOf(allTp)));
  for (int t = 1; t <= recordsOf(allTp); t++) {
    const T_dbAllTpItem &rec = allTp.item[t];
    allTps_.push_back({&rec, t, find(serverSat, pairKey(0, rec.satId)), hexId(rec.nid), hexId(rec.tid),
                       times(rec.frequency, SAT_FREQUENCY_SCALE), times(rec.sr, SYMBOL_RATE_SCALE)});
  }
}

void ListView::buildSelections(const T_FnPARAM &p) {
  // The satellites, bouquets and nations count from slot 1, the categories from slot 0.
  const T_idxSat &sats = *p.satParam;
  // inSlots clamps the stated count to the slots after slot 0. A negative count reads no rows, and
  // an oversized one reads at most SAT_SLOTS - 1 rows.
  for (const T_satItem &choice : std::span(sats.item + 1, inSlots(sats.count, SAT_SLOTS - 1))) {
    // Only rows whose enable is exactly 1 count.
    if (choice.enable != 1) continue;
    if (const SatelliteView *s = satById(choice.satId)) selectedSats_.push_back(s);
  }
  bouquets_ = std::span(p.bouIParam->item + 1, inSlots(p.bouIParam->count, BOU_SLOTS - 1));
  categories_ = std::span(p.catParam->item, inSlots(p.catParam->count, CAT_SLOTS));
  nations_ = std::span(p.natParam->item + 1, inSlots(p.natParam->count, NAT_SLOTS - 1));
  bouquetById_ = KeyIndex<const T_bouItem *>(bouquets_.size());
  // Indexes only the included bouquets, so bouquet() finds nothing outside the selection.
  for (const T_bouItem &b : bouquets_) bouquetById_.addFirst(pairKey(0, b.bouId), &b);
}

// The single-id indexes were filled with 0 as the high half, so lookups pass 0 too.
const SatelliteView *ListView::satByKey(int satKey) const { return find(satByKey_, pairKey(0, satKey)); }
const SatelliteView *ListView::satById(int satId) const { return find(satById_, pairKey(0, satId)); }
const TransponderView *ListView::tpByKey(int satKey, int stpId) const { return find(tpByKey_, pairKey(satKey, stpId)); }
const TransponderView *ListView::tpById(int satId, int stpId) const { return find(tpById_, pairKey(satId, stpId)); }

const T_bouItem *ListView::bouquet(int bouId) const { return find(bouquetById_, pairKey(0, bouId)); }

// Walks the pair's chain in table order.
const ChannelView *ListView::channelOf(int satKey, int stpId, const char *sid) const {
  const Chain *chain = chByPair_.find(pairKey(satKey, stpId));
  for (int c = chain ? chain->first : -1; c >= 0; c = nextOnPair_[size_t(c)])
    if (strcmp(chs_[size_t(c)].rec->sid, sid) == 0) return &chs_[size_t(c)];
  return nullptr;
}
