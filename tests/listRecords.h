// Appends records to the global list tables one at a time, as the tests and benchmarks build
// their lists, and the parameter block that points at those tables.
// Header-only: every bench/*.cpp is an executable of its own.
#pragma once
#include <cstdio>

#include "core/codes.h"
#include "core/fnParam.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widgetTable.h"

namespace listRecords {

template <size_t N>
void put(char (&dst)[N], const char *src) {
  std::snprintf(dst, N, "%.*s", int(N - 1), src);
}

inline T_dbSatItem &addSat(int type, int key, int satId, const char *name, const char *location, int position) {
  T_dbSatItem &s = satDB.item[++satDB.count];
  s = T_dbSatItem{};
  s.type = type;
  s.satKey = key;
  s.satId = satId;
  put(s.name, name);
  put(s.satName, name);
  put(s.location, location);
  s.position = position;
  return s;
}

// The fields a list transponder and a server transponder share.
template <typename Tp>
void setTuning(Tp &t, int satId, int freq, int pol, int sr, int fec, int mod, const char *nid, const char *tid) {
  t.satId = satId;
  t.frequency = freq;
  t.polarity = pol;
  t.sr = sr;
  t.fec = fec;
  t.modulation = mod;
  put(t.nid, nid);
  put(t.tid, tid);
}

inline T_dbTpItem &addTp(int key, int satId, int stpId, int freq, int pol, int sr, int fec, int mod, const char *nid,
                         const char *tid, int pilot, int bandwidth = 0) {
  T_dbTpItem &t = tpDB.item[++tpDB.count];
  t = T_dbTpItem{};
  setTuning(t, satId, freq, pol, sr, fec, mod, nid, tid);
  t.satKey = key;
  t.stpId = stpId;
  t.pilot = pilot;
  t.bandwidth = bandwidth;
  return t;
}

inline void addFake(int satKey, int stpId, int bouId, const char *bouName) {
  makeFakeChannel(chDB.item[++chDB.count], satKey, stpId, bouId, bouName, 0);
}

inline void addFavGroup(int favId, const char *name) {
  T_dbFavItem &g = favDB.item[++favDB.count];
  g.favId = favId;
  put(g.favName, name);
}

// chIdx: the member's chDB record.
inline void addFav(int favId, int chIdx) {
  const T_dbChItem &ch = chDB.item[chIdx];
  T_dbChFavItem &f = chFavDB.item[++chFavDB.count];
  f = T_dbChFavItem{};
  f.satKey = ch.satKey;
  f.satId = ch.satId;
  f.stpId = ch.stpId;
  f.grpId = ch.grpId;
  put(f.sid, ch.sid);
  f.chType = ch.chType;
  f.favId = favId;
  f.chIdx = chIdx - 1;
}

// An included bouquet (bouIParam), whose name some formats give their providers.
inline void addBouquet(int bouId, const char *name) {
  T_bouItem &b = bouIParam.item[++bouIParam.count];
  b = T_bouItem{};
  b.bouId = bouId;
  put(b.bouName, name);
}

// The server's satellites and transponders, as the download reads them for the Enigma files.
inline void addAllSat(int satId, const char *name, const char *location, int position) {
  T_dbAllSatItem &s = AllSatDB.item[++AllSatDB.count];
  s = T_dbAllSatItem{};
  s.satId = satId;
  put(s.satName, name);
  put(s.location, location);
  s.position = position;
}

inline void addAllTp(int satId, int freq, int pol, int sr, int fec, int mod, const char *nid, const char *tid) {
  T_dbAllTpItem &t = AllTpDB.item[++AllTpDB.count];
  t = T_dbAllTpItem{};
  setTuning(t, satId, freq, pol, sr, fec, mod, nid, tid);
}

// The parameter block as "Generate File" builds it, on the global tables; MsgLang left for the caller.
// The channel counters of Report from chDB, as the download counts them.
inline void countChannels() {
  Report.tv = Report.tvFake = Report.radio = 0;
  for (int c = 1; c <= chDB.count; c++) {
    const T_dbChItem &ch = chDB.item[c];
    if (ch.chType == CH_RADIO)
      Report.radio++;
    else if (ch.fake)
      Report.tvFake++;
    else
      Report.tv++;
  }
}

// Every list satellite selected, as the download leaves the selection.
inline void selectEveryListSatellite() {
  satParam.count = 0;
  for (int k = 1; k <= satDB.count; k++) {
    T_satItem &s = satParam.item[++satParam.count];
    s = T_satItem{};
    s.type = satDB.item[k].type;
    s.satId = satDB.item[k].satId;
    s.enable = 1;
  }
}

inline T_FnPARAM globalParams() {
  T_FnPARAM p{};
  p.cfgParam = &cfgParam;
  p.satParam = &satParam;
  p.dttParam = &dttParam;
  p.bouIParam = &bouIParam;
  p.bouEParam = &bouEParam;
  p.catParam = &catParam;
  p.favParam = &favParam;
  p.favEParam = &favEParam;
  p.natParam = &natParam;
  p.satDB = &satDB;
  p.tpDB = &tpDB;
  p.chDB = &chDB;
  p.favDB = &favDB;
  p.chFavDB = &chFavDB;
  p.Report = &Report;
  p.Widget = &Widget;
  p.AllSatDB = &AllSatDB;
  p.AllTpDB = &AllTpDB;
  return p;
}

}  // namespace listRecords
