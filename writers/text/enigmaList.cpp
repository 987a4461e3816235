#include "writers/text/enigmaList.h"

#include <string>
#include <unordered_map>

#include "core/codes.h"
#include "core/dravikFunc.h"
#include "writers/outBuf.h"

const T_EnigmaForm enigma1Form = {
    .folderPrefix = "KelvaroE1",
    .serviceDbName = "services",
    .serviceDbHeader = "eDVB services /2/",
    .parentalName = "services.locked",
    .parentalHeader = "Parentallocked Services\n",
    .servicePrefix = "#SERVICE: ",
    .descPrefix = "#DESCRIPTION: ",
    .tvIndexName = "userbouquets.tv.epl",
    .radioIndexName = "userbouquets.radio.epl",
    .configPathIndex = true,
    .bouquetDb = true,
    .warn10000 = true,
};

const T_EnigmaForm enigma2Form = {
    .folderPrefix = "KelvaroE2",
    .serviceDbName = "lamedb",
    .serviceDbHeader = "eDVB services /4/",
    .parentalName = "blacklist",
    .parentalHeader = "",
    .servicePrefix = "#SERVICE ",
    .descPrefix = "#DESCRIPTION ",
    .tvIndexName = "bouquets.tv",
    .radioIndexName = "bouquets.radio",
    .configPathIndex = false,
    .bouquetDb = false,
    .warn10000 = false,
};

static unsigned transponderNamespace(const T_EnigmaList &list, int tp, int sat) {
  const T_dbTpItem &t = list.tpDB->item[tp];
  if (list.zoneKey && t.satKey == list.zoneKey) return DTT_NAMESPACE;
  return static_cast<unsigned>(
      buildNamespace(t.nid, t.tid, list.satDB->item[sat].position, t.frequency, t.polarity));
}

void prepareEnigmaList(T_EnigmaList &list, const T_FnPARAM &p, const T_EnigmaForm &form,
                       const struct tm &stamp, int zoneKey) {
  list.form = &form;
  list.cfg = p.cfgParam;
  list.satDB = p.satDB;
  list.tpDB = p.tpDB;
  list.chDB = p.chDB;
  list.favDB = p.favDB;
  list.chFavDB = p.chFavDB;
  list.AllSatDB = p.AllSatDB;
  list.AllTpDB = p.AllTpDB;
  list.Report = p.Report;
  list.stamp = stamp;
  list.zoneKey = zoneKey;
  const int sats = list.satDB->count, tps = list.tpDB->count, chs = list.chDB->count,
            favs = list.chFavDB->count;

  std::unordered_map<int, int> satById;
  for (int s = sats; s >= 1; s--) satById[list.satDB->item[s].satId] = s;
  std::unordered_map<long long, int> tpByIds;
  for (int t = tps; t >= 1; t--) tpByIds[idPair(list.tpDB->item[t].satId, list.tpDB->item[t].stpId)] = t;

  list.tpSat.assign(tps + 1, 0);
  list.tpNs.assign(tps + 1, 0);
  for (int t = 1; t <= tps; t++) {
    auto s = satById.find(list.tpDB->item[t].satId);
    if (s == satById.end()) continue;
    list.tpSat[t] = s->second;
    list.tpNs[t] = transponderNamespace(list, t, s->second);
  }

  std::unordered_map<std::string, int> chByRef;
  list.chTp.assign(chs + 1, 0);
  list.skippedCh = 0;
  for (int c = chs; c >= 1; c--) {
    const T_dbChItem &ch = list.chDB->item[c];
    auto t = tpByIds.find(idPair(ch.satId, ch.stpId));
    if (t != tpByIds.end()) list.chTp[c] = t->second;
    chByRef[std::to_string(ch.satKey) + ':' + std::to_string(ch.stpId) + ':' + ch.sid] = c;
  }
  for (int c = 1; c <= chs; c++)
    if (!list.chDB->item[c].fake && !channelResolved(list, c)) list.skippedCh++;

  list.favCh.assign(favs + 1, 0);
  list.favTp.assign(favs + 1, 0);
  list.skippedFav = 0;
  for (int f = 1; f <= favs; f++) {
    const T_dbChFavItem &e = list.chFavDB->item[f];
    auto c = chByRef.find(std::to_string(e.satKey) + ':' + std::to_string(e.stpId) + ':' + e.sid);
    if (c != chByRef.end()) list.favCh[f] = c->second;
    auto t = tpByIds.find(idPair(e.satId, e.stpId));
    if (t != tpByIds.end()) list.favTp[f] = t->second;
    if (!favResolved(list, f)) list.skippedFav++;
  }
}

bool channelResolved(const T_EnigmaList &list, int ch) {
  int tp = list.chTp[ch];
  return tp && list.tpSat[tp];
}

bool favResolved(const T_EnigmaList &list, int fav) {
  int tp = list.favTp[fav];
  return list.favCh[fav] && tp && list.tpSat[tp];
}

int serviceType(const T_dbChItem &ch) {
  if (ch.chType == CH_RADIO) return 2;
  return ch.hd == 1 ? 25 : 1;
}

void addClosingLine(OutBuf &out, const T_EnigmaList &list) {
  const struct tm &t = list.stamp;
  out.print("Produced with %s%s by Kelvaro Team - %04d-%02d-%02d %02d:%02d:%02d\n",
            list.cfg->appName, list.cfg->appVersion, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
            t.tm_hour, t.tm_min, t.tm_sec);
}
