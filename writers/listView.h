// The list as a writer's build function reads it: built once per run from the list tables, with
// every link between them resolved through an index (first match wins, as a linear search from
// index 1 would find), the hex ids parsed once, the signed position and the frequencies in 64 bits.
//
// Every collection holds all records of its table, in table order, held to the table's slots
// (recordsOf); `index` is the record's 1-based position in the table (what index-based formats
// print). A link whose record is missing is
// null: a writer leaves such a record out (resolved() tells), and the runner names how many real
// channels and favourite entries were left out in its closing box.
//
// Which ids link a channel or favourite entry to its transponder, and a transponder to its
// satellite, is the form's `lookup`: the satellite key (the list's own links, most formats) or
// the server's satellite id (the Enigma and Neutrino files).
//
// Beside the list, the user's selections some formats write: the selected satellites, and the
// included bouquets, the categories and the nations, as the selection tables hold them.
#pragma once
#include <cstdint>
#include <ctime>
#include <span>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/keyIndex.h"

enum Lookup {
  BY_SAT_KEY,  // transponder by (satKey, stpId), satellite by satKey
  BY_SAT_ID,   // transponder by (satId, stpId), satellite by satId
};

// A hex id text ("0D49") as a number, read as strtol reads it.
unsigned hexId(const char *text);

struct SatelliteView {
  const T_dbSatItem *rec;
  int index;
  int position;  // west negative (signedPosition)
  bool isZone;   // the DVB-T zone (SATTYPE_DTT)
};

struct TransponderView {
  const T_dbTpItem *rec;
  int index;
  const SatelliteView *sat;  // null: its satellite is missing
  unsigned onid, tsid;       // nid, tid
  int64_t frequencyKHz;      // a satellite transponder's frequency × 1000
  int64_t symbolRate;        // sr × 1000, symbols per second
  int64_t frequencyHz;       // a DVB-T transponder's frequency (units of 100 kHz) × 100000
  bool inZone;               // belongs to the DVB-T zone (its satKey is the zone key)
  int channels;              // chDB records, fake ones included, that carry its ids under the lookup
};

struct ChannelView {
  const T_dbChItem *rec;
  int index;
  const TransponderView *tp;  // null: missing
  const SatelliteView *sat;   // the transponder's satellite; null: missing
  unsigned sid, vpid, pmtPid, pcrPid, txtPid;
  const unsigned *apids;  // the audio tracks' pids, in track order: apid(1) to apid(rec->audioCount)
  bool inZone;
  bool resolved() const { return tp && sat; }
  unsigned apid(int track) const { return apids[track - 1]; }
};

struct FavouriteView {
  const T_dbChFavItem *rec;
  int index;
  const ChannelView *ch;      // the first chDB record with the entry's satKey, stpId and sid text
  const TransponderView *tp;  // found from the entry's own ids
  const SatelliteView *sat;
  bool resolved() const { return ch && tp && sat; }
};

struct FavouriteGroupView {
  const T_dbFavItem *rec;
  int index;
  std::vector<const FavouriteView *> members;  // the chFavDB entries of its favId, in table order
};

// The server's satellites and transponders (AllSatDB, AllTpDB), whatever the user selected.
struct ServerSatelliteView {
  const T_dbAllSatItem *rec;
  int index;
  int position;  // west negative
};

struct ServerTransponderView {
  const T_dbAllTpItem *rec;
  int index;
  const ServerSatelliteView *sat;  // the first AllSatDB record with its satId; null: missing
  unsigned onid, tsid;
  int64_t frequencyKHz;
  int64_t symbolRate;
};

class ListView {
public:
  // input: what the form's prepare step read for the build (a backup image), else empty.
  ListView(const T_FnPARAM &p, Lookup lookup, const struct tm &stamp, const LangStruct &lang,
           std::vector<unsigned char> input = {});
  ListView(const ListView &) = delete;
  ListView &operator=(const ListView &) = delete;

  const T_cfgStruct &cfg() const { return *p_.cfgParam; }
  int format() const { return p_.cfgParam->file; }
  int listType() const { return p_.cfgParam->list; }
  const T_Report &report() const { return *p_.Report; }
  const struct tm &stamp() const { return stamp_; }  // year + 1900, month + 1 when printed
  const LangStruct &lang() const { return lang_; }
  const std::vector<unsigned char> &input() const { return input_; }

  // The record counts the tables state, which the limits on records test. They are the sizes of
  // the collections below but for a count set past a table's slots (a limit above its capacity,
  // tested with the count alone), which the collections do not follow.
  struct TableCounts {
    int satellites, transponders, channels, favouriteGroups;
  };
  TableCounts tableCounts() const { return {p_.satDB->count, p_.tpDB->count, p_.chDB->count, p_.favDB->count}; }

  const std::vector<SatelliteView> &satellites() const { return sats_; }
  const std::vector<TransponderView> &transponders() const { return tps_; }
  const std::vector<ChannelView> &channels() const { return chs_; }
  const std::vector<FavouriteView> &favourites() const { return favs_; }
  const std::vector<FavouriteGroupView> &favouriteGroups() const { return groups_; }
  const std::vector<ServerSatelliteView> &serverSatellites() const { return allSats_; }
  const std::vector<ServerTransponderView> &serverTransponders() const { return allTps_; }

  // The DVB-T zone: the satKey of the last SATTYPE_DTT record (0 without one), how many such
  // records the list holds, and the first satDB record with the zone key (null without one).
  int zoneKey() const { return zoneKey_; }
  int zoneCount() const { return zoneCount_; }
  const SatelliteView *zone() const { return zone_; }

  // First matches, for formats that link otherwise than the form's lookup; null when none.
  const SatelliteView *satByKey(int satKey) const;
  const SatelliteView *satById(int satId) const;
  const TransponderView *tpByKey(int satKey, int stpId) const;
  const TransponderView *tpById(int satId, int stpId) const;
  const ChannelView *channelOf(int satKey, int stpId, const char *sid) const;

  // The satellites of the enabled rows of the satellite selection, in its order; a selected
  // satellite the list does not hold (none of its channels came in) is left out.
  const std::vector<const SatelliteView *> &selectedSatellites() const { return selectedSats_; }
  // The included bouquets, the categories and the nations, in selection order.
  std::span<const T_bouItem> bouquets() const { return bouquets_; }
  std::span<const T_catItem> categories() const { return categories_; }
  std::span<const T_natItem> nations() const { return nations_; }
  // The first included bouquet with the id, or null.
  const T_bouItem *bouquet(int bouId) const;

  // Real channels and favourite entries that cannot be written: something they name is missing.
  int skippedChannels() const { return skippedCh_; }
  int skippedFavourites() const { return skippedFav_; }

private:
  template <typename V>
  using Index = KeyIndex<const V *>;

  // One builder per table, each reading the tables built before it.
  void buildSatellites(const T_dbSat &satDB);
  void buildTransponders(const T_dbTp &tpDB, const T_dbCh &chDB, Lookup lookup);
  void buildChannels(const T_dbCh &chDB, Lookup lookup);
  void buildFavourites(const T_dbChFav &chFavDB, Lookup lookup);
  void buildFavouriteGroups(const T_dbFav &favDB);
  void buildServerTables(const T_dbAllSat &allSat, const T_dbAllTp &allTp);
  void buildSelections(const T_FnPARAM &p);
  const TransponderView *tpOf(Lookup lookup, int satKey, int satId, int stpId) const;

  const T_FnPARAM &p_;
  struct tm stamp_;
  const LangStruct &lang_;
  std::vector<unsigned char> input_;
  std::vector<SatelliteView> sats_;
  std::vector<TransponderView> tps_;
  std::vector<ChannelView> chs_;
  std::vector<unsigned> apids_;
  std::vector<FavouriteView> favs_;
  std::vector<FavouriteGroupView> groups_;
  std::vector<ServerSatelliteView> allSats_;
  std::vector<ServerTransponderView> allTps_;
  Index<SatelliteView> satByKey_, satById_;
  Index<TransponderView> tpByKey_, tpById_;
  // The channels of each (satKey, stpId) in table order: the first, and for each channel the next.
  struct Chain {
    int first = -1, last = -1;
  };
  KeyIndex<Chain> chByPair_;
  std::vector<int> nextOnPair_;
  int zoneKey_ = 0, zoneCount_ = 0;
  const SatelliteView *zone_ = nullptr;
  int skippedCh_ = 0, skippedFav_ = 0;
  std::vector<const SatelliteView *> selectedSats_;
  std::span<const T_bouItem> bouquets_;
  std::span<const T_catItem> categories_;
  std::span<const T_natItem> nations_;
  KeyIndex<const T_bouItem *> bouquetById_;
};
