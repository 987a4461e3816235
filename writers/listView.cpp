#include "writers/listView.h"

#include <cstdlib>
#include <functional>

#include "core/codes.h"
#include "writers/codeTables.h"

namespace {

uint64_t pairKey(int a, int b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

// Indexes a record under key unless an earlier record holds it: the first match wins.
template <typename V>
void first(std::unordered_map<uint64_t, const V *> &index, uint64_t key, const V *v) {
  index.emplace(key, v);
}

template <typename V>
const V *find(const std::unordered_map<uint64_t, const V *> &index, uint64_t key) {
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

int64_t times(int value, int64_t factor) { return int64_t(value) * factor; }

}  // namespace

unsigned hexId(const char *text) { return static_cast<unsigned>(strtol(text, nullptr, 16)); }

size_t ListView::RefHash::operator()(const RefKey &k) const {
  return std::hash<uint64_t>()(k.ids) ^ (std::hash<std::string>()(k.sid) << 1);
}

ListView::ListView(const T_FnPARAM &p, Lookup lookup, const struct tm &stamp, const LangStruct &lang,
                   std::vector<unsigned char> input)
    : p_(p), stamp_(stamp), lang_(lang), input_(std::move(input)) {
  const T_dbSat &satDB = *p.satDB;
  const T_dbTp &tpDB = *p.tpDB;
  const T_dbCh &chDB = *p.chDB;
  const T_dbChFav &chFavDB = *p.chFavDB;
  const T_dbFav &favDB = *p.favDB;
  const bool byKey = lookup == BY_SAT_KEY;

  sats_.reserve(size_t(satDB.count));
  for (int s = 1; s <= satDB.count; s++) {
    const T_dbSatItem &rec = satDB.item[s];
    sats_.push_back({&rec, s, signedPosition(rec.position), rec.type == SATTYPE_DTT});
    if (rec.type == SATTYPE_DTT) {
      zoneCount_++;
      zoneKey_ = rec.satKey;
    }
  }
  for (const SatelliteView &s : sats_) {
    first(satByKey_, uint32_t(s.rec->satKey), &s);
    first(satById_, uint32_t(s.rec->satId), &s);
  }
  if (zoneCount_) zone_ = satByKey(zoneKey_);

  // How many channels carry each pair of ids: a transponder is "used" by them.
  std::unordered_map<uint64_t, int> carried;
  carried.reserve(size_t(chDB.count));
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    carried[pairKey(byKey ? ch.satKey : ch.satId, ch.stpId)]++;
  }

  tps_.reserve(size_t(tpDB.count));
  for (int t = 1; t <= tpDB.count; t++) {
    const T_dbTpItem &rec = tpDB.item[t];
    auto used = carried.find(pairKey(byKey ? rec.satKey : rec.satId, rec.stpId));
    tps_.push_back({&rec, t, byKey ? satByKey(rec.satKey) : satById(rec.satId), hexId(rec.nid), hexId(rec.tid),
                    times(rec.frequency, 1000), times(rec.sr, 1000), times(rec.frequency, 100000),
                    zoneCount_ > 0 && rec.satKey == zoneKey_, used == carried.end() ? 0 : used->second});
  }
  tpByKey_.reserve(tps_.size());
  tpById_.reserve(tps_.size());
  for (const TransponderView &t : tps_) {
    first(tpByKey_, pairKey(t.rec->satKey, t.rec->stpId), &t);
    first(tpById_, pairKey(t.rec->satId, t.rec->stpId), &t);
  }
  auto tpOf = [&](int satKey, int satId, int stpId) { return byKey ? tpByKey(satKey, stpId) : tpById(satId, stpId); };

  chs_.reserve(size_t(chDB.count));
  chByRef_.reserve(size_t(chDB.count));
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &rec = chDB.item[c];
    ChannelView v{&rec, c, tpOf(rec.satKey, rec.satId, rec.stpId), nullptr, hexId(rec.sid), hexId(rec.vpid),
                  hexId(rec.pmtPid), hexId(rec.pcrPid), hexId(rec.txtPid), {}, zoneCount_ > 0 && rec.satKey == zoneKey_};
    v.sat = v.tp ? v.tp->sat : nullptr;
    for (int a = 1; a <= rec.audioCount && a < AUDIO_SLOTS; a++) v.apid[a] = hexId(rec.audio[a].apid);
    if (!rec.fake && !v.resolved()) skippedCh_++;
    chs_.push_back(v);
  }
  for (const ChannelView &c : chs_) chByRef_.emplace(RefKey{pairKey(c.rec->satKey, c.rec->stpId), c.rec->sid}, &c);

  favs_.reserve(size_t(chFavDB.count));
  std::unordered_map<int, std::vector<const FavouriteView *>> byGroup;
  for (int f = 1; f <= chFavDB.count; f++) {
    const T_dbChFavItem &rec = chFavDB.item[f];
    FavouriteView v{&rec, f, channelOf(rec.satKey, rec.stpId, rec.sid), tpOf(rec.satKey, rec.satId, rec.stpId), nullptr};
    v.sat = v.tp ? v.tp->sat : nullptr;
    if (!v.resolved()) skippedFav_++;
    favs_.push_back(v);
  }
  for (const FavouriteView &f : favs_) byGroup[f.rec->favId].push_back(&f);
  groups_.reserve(size_t(favDB.count));
  for (int g = 1; g <= favDB.count; g++) {
    auto members = byGroup.find(favDB.item[g].favId);
    groups_.push_back({&favDB.item[g], g, members == byGroup.end() ? std::vector<const FavouriteView *>{} : members->second});
  }

  const T_dbAllSat &allSat = *p.AllSatDB;
  const T_dbAllTp &allTp = *p.AllTpDB;
  allSats_.reserve(size_t(allSat.count));
  std::unordered_map<int, const ServerSatelliteView *> serverSat;
  for (int s = 1; s <= allSat.count; s++) allSats_.push_back({&allSat.item[s], s, signedPosition(allSat.item[s].position)});
  for (const ServerSatelliteView &s : allSats_) serverSat.emplace(s.rec->satId, &s);
  allTps_.reserve(size_t(allTp.count));
  for (int t = 1; t <= allTp.count; t++) {
    const T_dbAllTpItem &rec = allTp.item[t];
    auto sat = serverSat.find(rec.satId);
    allTps_.push_back({&rec, t, sat == serverSat.end() ? nullptr : sat->second, hexId(rec.nid), hexId(rec.tid),
                       times(rec.frequency, 1000), times(rec.sr, 1000)});
  }
}

const SatelliteView *ListView::satByKey(int satKey) const { return find(satByKey_, uint32_t(satKey)); }
const SatelliteView *ListView::satById(int satId) const { return find(satById_, uint32_t(satId)); }
const TransponderView *ListView::tpByKey(int satKey, int stpId) const { return find(tpByKey_, pairKey(satKey, stpId)); }
const TransponderView *ListView::tpById(int satId, int stpId) const { return find(tpById_, pairKey(satId, stpId)); }

const ChannelView *ListView::channelOf(int satKey, int stpId, const char *sid) const {
  auto it = chByRef_.find(RefKey{pairKey(satKey, stpId), sid});
  return it == chByRef_.end() ? nullptr : it->second;
}
