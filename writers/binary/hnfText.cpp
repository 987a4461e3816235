#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes.h"
#include "core/lang.h"
#include "core/tables.h"
#include "writers/binary/channelKey.h"
#include "writers/binary/hnfList.h"
#include "writers/binary/providerTable.h"
#include "writers/codeTables.h"
#include "writers/leftOutTransponders.h"
#include "writers/lineText.h"
#include "writers/appendPieces.h"

namespace {

constexpr int ANTENNAS = 32;
constexpr size_t MAX_FAV_ROWS = 99;

constexpr char ROW_END[] = "\r\n";
constexpr char NETWORK[] = "Kelvaro Team";
constexpr char ANTENNA_FILLER[] = "%d\t4294967295\t0\t0\t17\t8\t0\t0\t\r\n";
// The oscillator field of the universal 9750/10600 MHz LNB.
constexpr char UNIVERSAL_LO[] = "4294967295";

// Antenna flags.
constexpr int FLAG_12V = 1 << 7, FLAG_22KHZ = 1 << 6, FLAG_MOTOR = 1 << 5, FLAG_NO_SWITCH = 1 << 3;
constexpr int PORT_SHIFT = 1, PORTS = 4;

constexpr auto POLARITY = keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 1}, {POL_L, 0}});
static_assert(POLARITY.keyedOnce);
// Automatic and the rates the receiver has no code for take 3/4's.
constexpr int FEC_OTHER = 2;
constexpr auto FEC = keyedCodes<int, FEC_COUNT>({{FEC_AUTO, FEC_OTHER}, {FEC_1_2, 0}, {FEC_2_3, 1}, {FEC_3_4, 2},
                                                 {FEC_5_6, 3}, {FEC_7_8, 4}, {FEC_8_9, FEC_OTHER}, {FEC_3_5, FEC_OTHER},
                                                 {FEC_4_5, FEC_OTHER}, {FEC_9_10, FEC_OTHER}});
static_assert(FEC.keyedOnce);

// Category code by catId 0 to 37; other categories leave the field empty.
constexpr int CATEGORY[] = {0,  2, 0, 5,  1,  9, 7, 8, 3,  11, 9, 0,  8, 0,  9, 1,  6, 2, 2,
                            11, 0, 4, 14, 14, 1, 4, 3, 10, 8,  0, 10, 2, 15, 3, 10, 8, 0, 3};

// The menu row: five fields by language (lang 1 to 6), then the same 39 for all.
constexpr const char *MENU_START[] = {"3\t3\t0\t3\t100", "0\t0\t0\t0\t0",   "2\t2\t0\t2\t100",
                                      "1\t1\t0\t1\t100", "4\t4\t0\t4\t100", "4\t4\t0\t4\t100"};
constexpr char MENU_REST[] =
    "\t1\t2\t1\t0\t0\t0\t3\t0\t0\t0\t0\t2\t0\t0\t63\t2\t27\t36\t0\t0\t0\t0\t0\t11200\t-16749716\t3700\t8320\t3255"
    "\t6111\t1\t1\t3\t0\t0\t0\t2801\t2802\t2800\t0";

template <size_t N>
std::string_view text(const char (&chars)[N]) {
  return FieldText(chars).view();
}

const char *trueFalse(int value) { return value == 1 ? "TRUE" : "FALSE"; }

void section(ByteImage &b, const char *name) {
  b.add(name);
  b.add(ROW_END);
}

// Where the rows of the list's records stand, -1 for records without a row.
struct Rows {
  std::vector<int> antenna;  // by satDB record
  std::vector<int> ts;       // by tpDB record
  std::vector<int> service;  // by chDB record, within its kind's pass
  KeyIndex<int> serviceOf;   // (satKey, stpId, chType, sid) to the first service row's place
  KeyIndex<int> providerOf;  // bouquet key to its provider row
  int withoutSatellite = 0;  // transponders left out because their satellite is missing
};

IndexKey idKey(int id) { return {uint64_t(uint32_t(id)), 0}; }

int bouquetKey(const ListView &list, const T_dbChItem &ch) {
  return list.listType() == LIST_FAV_AS_SAT ? ch.bouId : ch.grpId;
}

bool isService(const ChannelView &c, const Rows &rows, int kind) {
  return c.rec->chType == kind && !c.inZone && c.resolved() && rows.ts[size_t(c.tp->index - 1)] >= 0;
}

int antennaFlags(const T_dbSatItem &s) {
  int flags = 0;
  if (s.volt12 == 1) flags |= FLAG_12V;
  if (s.khz22 == 1) flags |= FLAG_22KHZ;
  if (s.diseqc != MOTOR_OFF) flags |= FLAG_MOTOR;
  if (s.swMode == SW_OFF)
    flags |= FLAG_NO_SWITCH;
  else if (s.sw10 >= 0 && s.sw10 < PORTS)
    flags |= s.sw10 << PORT_SHIFT;
  return flags;
}

void putAntennas(ByteImage &b, const ListView &list, Rows &rows) {
  section(b, "[ANTENNA]");
  int n = 0;
  rows.antenna.assign(list.satellites().size(), -1);
  for (const SatelliteView &s : list.satellites()) {
    const T_dbSatItem &r = *s.rec;
    if (r.type != SATTYPE_SAT) continue;
    b.print("%d\t", n);
    if (r.frqLo == LO_9750 && r.frqHi == LO_10600)
      b.add(UNIVERSAL_LO);
    else
      b.print("%d", loMHz(r.frqHi));
    b.print("\t%d\t0\t17\t%d\t0\t0\t", r.posId, antennaFlags(r));
    b.add(lineText(r.location));
    b.add(" ");
    b.add(lineText(r.name));
    b.add(ROW_END);
    rows.antenna[size_t(s.index - 1)] = n++;
  }
  for (; n < ANTENNAS; n++) b.print(ANTENNA_FILLER, n);
}

// The [TS] rows; each row's end, for the refusal of a text too long.
void putTransponders(ByteImage &b, const ListView &list, Rows &rows, std::vector<size_t> &rowEnds) {
  section(b, "[TS]");
  KeyIndex<int> antennaOfKey(list.satellites().size());
  for (const SatelliteView &s : list.satellites()) {
    const int antenna = rows.antenna[size_t(s.index - 1)];
    if (antenna >= 0) antennaOfKey.addFirst(idKey(s.rec->satKey), antenna);
  }
  int n = 0;
  rows.ts.assign(list.transponders().size(), -1);
  rowEnds.push_back(b.size());
  for (const TransponderView &t : list.transponders()) {
    const T_dbTpItem &r = *t.rec;
    const int *antenna = antennaOfKey.find(idKey(r.satKey));
    rows.withoutSatellite += !t.inZone && !t.sat;
    if (t.inZone || !antenna) continue;
    appendPieces(b, *antenna, "\t0\t", r.frequency, "\t", r.sr, "\t", codeOf(POLARITY, r.polarity, 0), "\t",
                 codeOf(FEC, r.fec, FEC_OTHER), "\t", t.onid, "\t", t.tsid, ROW_END);
    rows.ts[size_t(t.index - 1)] = n++;
    rowEnds.push_back(b.size());
  }
}

// One provider per bouquet key, in order of first use, named from the included bouquets.
bool putProviders(ByteImage &b, const ListView &list, Rows &rows, FileSet &out) {
  std::vector<std::string> names;
  for (const ChannelView &c : list.channels()) {
    const int id = bouquetKey(list, *c.rec);
    const IndexKey key = idKey(id);
    if (rows.providerOf.find(key)) continue;
    rows.providerOf.at(key) = int(names.size());
    const T_bouItem *named = list.bouquet(id);
    names.push_back(named ? lineText(named->bouName) : std::string());
  }
  if (!out.limit((long long)names.size(), MAX_PROVIDERS, list.lang().tooManyBou)) return false;
  section(b, "[PROVIDER]");
  for (const std::string &name : names) {
    b.add(name);
    b.add(ROW_END);
  }
  return true;
}

// Each kind's services numbered in its pass, before the favourites name them.
void placeServices(const ListView &list, Rows &rows) {
  rows.service.assign(list.channels().size(), -1);
  for (int kind : {CH_TV, CH_RADIO}) {
    int n = 0;
    for (const ChannelView &c : list.channels()) {
      if (!isService(c, rows, kind)) continue;
      IndexKey key;
      if (channelKey(c.rec->satKey, c.rec->stpId, kind, c.rec->sid, key)) rows.serviceOf.addFirst(key, n);
      rows.service[size_t(c.index - 1)] = n++;
    }
  }
}

void putFavourites(ByteImage &b, const ListView &list, const Rows &rows, FileSet &out) {
  section(b, "[FAVORITE]");
  const auto &all = list.favouriteGroups();
  const size_t groups = std::min(all.size(), size_t(HNF_FAV_GROUPS));
  std::vector<std::vector<const T_dbChFavItem *>> members(groups);
  for (size_t g = 0; g < groups; g++) {
    for (const FavouriteView *f : all[g].members)
      if (!(list.zoneCount() > 0 && f->rec->satKey == list.zoneKey())) members[g].push_back(f->rec);
    if (members[g].size() > MAX_FAV_ROWS)
      out.warn({std::string(list.lang().tooManyFavCh99) + " " + std::string(text(all[g].rec->favName))});
  }
  // A group's TV rows first, then its radio rows while the group has room.
  std::vector<size_t> written(groups, 0);
  for (int kind : {CH_TV, CH_RADIO}) {
    for (size_t g = 0; g < groups; g++) {
      for (const T_dbChFavItem *m : members[g]) {
        if (written[g] == MAX_FAV_ROWS) break;
        IndexKey key;
        const bool named = m->chType == kind && channelKey(m->satKey, m->stpId, kind, m->sid, key);
        const int *place = named ? rows.serviceOf.find(key) : nullptr;
        if (!place) continue;
        appendPieces(b, kind, "\t", g, "\t", *place, ROW_END);
        written[g]++;
      }
    }
  }
}

void putServices(ByteImage &b, const ListView &list, const Rows &rows) {
  section(b, "[SERVICE]");
  for (int kind : {CH_TV, CH_RADIO}) {
    for (const ChannelView &c : list.channels()) {
      if (!isService(c, rows, kind)) continue;
      const T_dbChItem &r = *c.rec;
      PieceLine line(b);
      line.add(kind == CH_TV ? "V" : "A", "\t", c.sid, "\t", c.pmtPid, "\t", c.vpid, "\t",
               r.audioCount > 0 ? c.apid(1) : 0u, "\t", c.pcrPid, "\t");
      if (r.catId >= 0 && size_t(r.catId) < std::size(CATEGORY)) line.add(CATEGORY[r.catId]);
      line.add("\t", trueFalse(r.locked), "\t", trueFalse(r.skip), "\t", trueFalse(r.scrambled), "\t",
               rows.ts[size_t(c.tp->index - 1)], "\t", *rows.providerOf.find(idKey(bouquetKey(list, r))), "\t",
               lineText(r.chName), "\t", rows.service[size_t(c.index - 1)] + 1, ROW_END);
    }
  }
}

void putMenu(ByteImage &b, const ListView &list) {
  section(b, "[MENU]");
  const int lang = list.cfg().lang;
  const bool known = lang >= LANG_ITALIAN && lang <= LANG_CATALAN;
  b.add(MENU_START[(known ? lang : LANG_ENGLISH) - LANG_ITALIAN]);
  b.add(MENU_REST);
  b.add(ROW_END);
}

// The number of transponder rows with which the text would fit: the rows after it left out.
size_t transpondersThatFit(size_t textSize, const std::vector<size_t> &rowEnds) {
  const size_t tsEnd = rowEnds.back();
  size_t k = rowEnds.size() - 1;
  while (k > 0 && textSize - (tsEnd - rowEnds[k]) > HNF_TEXT_CAPACITY) k--;
  return k;
}

}  // namespace

bool buildHnfText(const ListView &list, FileSet &out, ByteImage &b) {
  Rows rows;
  std::vector<size_t> tsRowEnds;
  section(b, "[FORMULA V3 FILE]");
  putAntennas(b, list, rows);
  putTransponders(b, list, rows, tsRowEnds);
  section(b, "[NETWORK]");
  section(b, NETWORK);
  if (!putProviders(b, list, rows, out)) return false;
  placeServices(list, rows);
  putFavourites(b, list, rows, out);
  putServices(b, list, rows);
  putMenu(b, list);
  if (b.size() <= HNF_TEXT_CAPACITY) {
    noteLeftOutTransponders(out, list, rows.withoutSatellite);
    return true;
  }
  // Refused with the number of transponders this list has room for. A text too long without
  // any transponder row (which cannot be: its services go with them) is one the buffer cannot hold.
  out.limit((long long)tsRowEnds.size() - 1, (long long)transpondersThatFit(b.size(), tsRowEnds),
            list.lang().tooManyTp);
  return false;
}
