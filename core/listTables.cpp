#include "core/listTables.h"

#include <cstdio>
#include <cstring>

#include "core/copyText.h"
#include "core/readyPages.h"

T_dbSat satDB;
T_dbTp tpDB;
T_dbCh chDB;
T_dbFav favDB;
T_dbChFav chFavDB;
T_dbAllSat AllSatDB;
T_dbAllTp AllTpDB;
T_Report Report;

namespace {

struct TableBytes {
  void *table;
  size_t size;
};

// Every table the download fills, in the order it begins to write them; the channel table makes
// up nearly all of their size.
const TableBytes DOWNLOAD_TABLES[] = {{&AllSatDB, sizeof AllSatDB}, {&AllTpDB, sizeof AllTpDB},
                                      {&satDB, sizeof satDB},       {&tpDB, sizeof tpDB},
                                      {&chDB, sizeof chDB},         {&chFavDB, sizeof chFavDB},
                                      {&favDB, sizeof favDB}};

}  // namespace

// Pages of the usual size: huge pages asked for here would have the system gather free memory
// for them meanwhile, which held up the window's appearance.
void readyListTables() {
  for (const TableBytes &t : DOWNLOAD_TABLES)
    // A system without this leaves the pages to the first download.
    if (!readyPages(t.table, t.size)) return;
}

void makeFakeAudio(T_dbChItem &ch) {
  ch.audioCount = 1;
  copyText(ch.audio[1].apid, "0000");
  ch.audio[1].langId = 255;
  copyText(ch.audio[1].langName, "UDF");
  ch.audio[1].dts = 0;
  ch.audio[1].ac3 = 0;
  ch.casCount = 0;
}

void makeFakeChannel(T_dbChItem &ch, int satId, int stpId, int bouId, const char *bouName, int natId) {
  ch.fake = 1;
  ch.satKey = satId;
  ch.satId = satId;
  ch.stpId = stpId;
  ch.grpId = bouId;
  ch.bouId = bouId;
  copyText(ch.grpName, bouName);
  ch.natId = natId;
  ch.catId = 0;
  ch.chType = 0;
  ch.hd = 0;
  ch.d3 = 0;
  std::snprintf(ch.chName, sizeof ch.chName, "@ %s @", bouName);
  std::snprintf(ch.sid, sizeof ch.sid, "%04X", (65535 - bouId) & 0xFFFF);
  copyText(ch.vpid, "0200");
  copyText(ch.pmtPid, "0200");
  copyText(ch.pcrPid, "0200");
  copyText(ch.txtPid, "0000");
  makeFakeAudio(ch);
  ch.subtitle = 0;
  ch.scrambled = 0;
  ch.locked = 0;
  ch.skip = 1;
  ch.dupdPid = 0;
  ch.dupdName = 1;
  ch.dupdSid = 0;
  copyText(ch.updDate, "2010-01-01 01:01:01");
}
