// The full list every writer bench reads.
#include <cstdio>

#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "tests/listRecords.h"

namespace {

// 100 channels per bouquet run: its runs (split where one crosses satellites) and 47 favourite
// groups stay within the 300 userbouquet files of each kind that an Enigma folder holds, so every
// channel is written.
constexpr int SATS = 60, CHANNELS_PER_RUN = 100;

// The field size comes from the array itself, so snprintf never writes past it.
template <size_t N>
void put(char (&dst)[N], const char *fmt, int value) {
  snprintf(dst, N, fmt, value);
}

// A formatted value for the record helpers.
struct Text {
  char s[32];
  Text(const char *fmt, int value) { put(s, fmt, value); }
};

}  // namespace

void fillBenchList() {
  // Every count is zeroed here, and Report further down, so each call rebuilds the same full list
  // from slot 1.
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = AllSatDB.count = AllTpDB.count = 0;
  for (int s = 1; s <= SATS + 1; s++) {
    const int key = s <= SATS ? s : 9000;
    const T_dbSatItem &sat = listRecords::addSat(s <= SATS ? SATTYPE_SAT : SATTYPE_DTT, key, key,
                                                 Text("Satellite %d", s).s, Text("%d.0E", s).s, (s * 59) % 3600);
    if (s <= SATS) listRecords::addAllSat(s, Text("Satellite \xE9 %d", s).s, Text("%d.0E", s).s, sat.position);
  }
  for (int t = 1; t < DBTP_SLOTS; t++) {
    const bool dtt = t > DBTP_SLOTS - 40;
    // Uses the same even spread as the satellites: the first DBTP_SLOTS - 40 transponders go over
    // satellites 1 to 60, and the last 40 go to the zone with key 9000.
    const int sat = dtt ? 9000 : 1 + (t - 1) * SATS / (DBTP_SLOTS - 40);
    const int frequency = dtt ? 4740 + t % 40 * 80 : 10700 + t % 200 * 10;
    const T_dbTpItem &tp = listRecords::addTp(sat, sat, t, frequency, t % 4, 27500, t % 11, t % 3,
                                              Text("%04X", t % 7 == 0 ? 0 : 0x100 + t % 50).s,
                                              Text("%04X", t % 7 == 0 ? 0 : t).s, t % 3, t % 4);
    if (!dtt) listRecords::addAllTp(sat, tp.frequency, tp.polarity, tp.sr, tp.fec % 10, tp.modulation, tp.nid, tp.tid);
  }
  for (int c = 1; c < DBCH_SLOTS; c++) {
    // c = 1 lands on transponder 1, and later channels move up in order without passing
    // tpDB.count.
    const int tp = 1 + (c - 1) * (tpDB.count - 1) / (DBCH_SLOTS - 1);
    const int run = (c - 1) / CHANNELS_PER_RUN;
    T_dbChItem &ch = chDB.item[++chDB.count];
    ch = T_dbChItem{};
    ch.satKey = ch.satId = tpDB.item[tp].satId;
    ch.stpId = tp;
    ch.grpId = run;
    put(ch.grpName, "Bouquet %d", run);
    // With runs of 100, positions 0 to 29 are TV and 30 to 99 radio, so channel 31 is the first
    // radio channel of run 0.
    ch.chType = (c - 1) % CHANNELS_PER_RUN >= 30 ? CH_RADIO : CH_TV;
    ch.hd = c % 5 == 0;
    put(ch.chName, "Channel %d", c);
    put(ch.sid, "%04X", c);
    put(ch.vpid, "%04X", ch.chType == CH_TV ? 0x100 + c % 100 : 0);
    put(ch.pcrPid, "%04X", 0x200 + c % 100);
    put(ch.txtPid, "%04X", c % 3 ? 0 : 0x300);
    ch.audioCount = 1;
    put(ch.audio[1].apid, "%04X", 0x400 + c % 100);
    ch.audio[1].ac3 = c % 4 == 0;
    ch.locked = c % 50 == 0;
    ch.skip = c % 7 == 0;
  }
  for (int g = 1; g < DBFAV_SLOTS; g++) listRecords::addFavGroup(g, Text("Favourites %d", g).s);
  // Relies on favDB.count from the line above; with 47 groups, c = 47 goes to group 1 and c = 48
  // to group 2.
  for (int c = 1; c < DBCHFAV_SLOTS; c++) listRecords::addFav(1 + c % favDB.count, c);
  Report = T_Report{};
  // Runs rounded up: 19,999 channels give (19999 + 99) / 100 = 200 bouquets.
  Report.bou = (chDB.count + CHANNELS_PER_RUN - 1) / CHANNELS_PER_RUN;
  Report.tv = chDB.count;
  snprintf(cfgParam.appName, sizeof cfgParam.appName, "Ostravell");
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.logFile = 1;
}
