// The SB-5 family (SB-5, S2 HD, HD-9090x), Humax and mVision (MV200HD, MV300HD, MV270HD) lists,
// each on a list at its format's limits (the full list is beyond them): the files alone, then the
// whole job.
#include <cstdio>

#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "tests/listRecords.h"

namespace {

constexpr int BOUQUETS = 499;  // all the Humax list takes

struct Limits {
  int satellites, transponders, channels, groups, members;
};

template <size_t N>
void hex(char (&field)[N], int value) {
  char text[16];
  snprintf(text, sizeof text, "%04X", value & 0xFFFF);
  listRecords::put(field, text);
}

// Satellites, transponders and channels spread evenly, names at full width, every channel of its
// own sid, 499 bouquets, every fifth channel radio; each favourite group takes members channels,
// half of them radio.
void fillAtLimits(int format, const Limits &l) {
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = 0;
  char text[32];
  for (int s = 1; s <= l.satellites; s++) {
    snprintf(text, sizeof text, "Satellite %d", s);
    T_dbSatItem &sat = listRecords::addSat(SATTYPE_SAT, s, s, text, "19.2E", (s * 59) % 3600);
    sat.frqLo = 3;
    sat.frqHi = 6;
  }
  for (int t = 1; t <= l.transponders; t++) {
    const int sat = 1 + (t - 1) * l.satellites / l.transponders;
    char tid[8];
    hex(tid, t);
    listRecords::addTp(sat, sat, t, 10700 + t % 2000, t % 4, 27500, t % 10, t % 3, "013E", tid, t % 3);
  }
  for (int c = 1; c <= l.channels; c++) {
    const int tp = 1 + (c - 1) * l.transponders / l.channels;
    T_dbChItem &ch = chDB.item[++chDB.count];
    ch = T_dbChItem{};
    ch.satKey = ch.satId = tpDB.item[tp].satKey;
    ch.stpId = tp;
    ch.grpId = ch.bouId = c % BOUQUETS;
    ch.chType = c % 5 == 0 ? CH_RADIO : CH_TV;
    ch.catId = c % 40;
    snprintf(text, sizeof text, "Channel number %09d", c);
    listRecords::put(ch.chName, text);
    hex(ch.sid, c);
    hex(ch.vpid, 0x100 + c % 100);
    hex(ch.pmtPid, 0x100);
    hex(ch.pcrPid, 0x200 + c % 100);
    hex(ch.txtPid, c % 3 ? 0 : 0x300);
    ch.audioCount = 1;
    hex(ch.audio[1].apid, 0x400 + c % 100);
    ch.casCount = 2;
    ch.casId[1] = c % 15;
    ch.casId[2] = 3;
  }
  bouIParam.count = 0;
  for (int b = 0; b < BOUQUETS; b++) {
    T_bouItem &bou = bouIParam.item[++bouIParam.count];
    bou.bouId = b;
    snprintf(text, sizeof text, "Bouquet number %05d", b);
    listRecords::put(bou.bouName, text);
  }
  for (int g = 1; g <= l.groups; g++) {
    snprintf(text, sizeof text, "Favourites %d", g);
    listRecords::addFavGroup(g, text);
    // Channel 5k is radio, 5k + 1 TV.
    for (int m = 0; m < l.members; m++)
      listRecords::addFav(g, 5 * (1 + (g * 37 + m * 11) % (l.channels / 5 - 1)) + m % 2);
  }
  Report = T_Report{};
  Report.tp = tpDB.count;
  for (int c = 1; c <= chDB.count; c++) (chDB.item[c].chType == CH_TV ? Report.tv : Report.radio)++;
  Report.favGrp = favDB.count;
  cfgParam.file = format;
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.lang = 2;
}

struct Model {
  const char *name;
  int format;
};

const BenchRegistration sb5{"SB-5", [](BenchContext &ctx) {
                              for (const Model &m : {Model{"SB-5", FMT_SB5}, Model{"S2 HD", FMT_S2_HD},
                                                     Model{"HD-9090x", FMT_HD9090X}}) {
                                // Eight groups of 100 TV and 100 radio entries.
                                fillAtLimits(m.format, {32, 1000, 5000, 8, 200});
                                benchBuild(ctx, m.name, m.format);
                                benchJob(ctx, m.name, m.format, {.files = {"list.bin"}, .boxes = 1});
                              }
                            }};

const BenchRegistration hnf{"Humax HNF", [](BenchContext &ctx) {
                              // Every table full (4,999 transponders, the list's most): a text of
                              // 496,170 bytes.
                              fillAtLimits(FMT_HNF, {32, DBTP_SLOTS - 1, 3950, 4, 99});
                              benchBuild(ctx, "HNF", FMT_HNF);
                              // No goal: the LZHUF tree walk that chooses the classic tree's tokens is most of it.
                              benchJob(ctx, "HNF", FMT_HNF, {.files = {"list.hnf"}, .boxes = 1}, 0);
                            }};

const BenchRegistration mvision{"mVision", [](BenchContext &ctx) {
                                  fillAtLimits(FMT_MV200HD, {100, 3000, 4700, 8, 200});
                                  benchBuild(ctx, "MV200HD", FMT_MV200HD);
                                  benchJob(ctx, "MV200HD", FMT_MV200HD, {.files = {"list.udb"}, .boxes = 1});
                                  for (const Model &m :
                                       {Model{"MV300HD", FMT_MV300HD}, Model{"MV270HD", FMT_MV270HD}}) {
                                    fillAtLimits(m.format, {100, 3000, 7633, 8, 200});
                                    benchBuild(ctx, m.name, m.format);
                                    benchJob(ctx, m.name, m.format, {.files = {"list.udb"}, .boxes = 1});
                                  }
                                }};

}  // namespace
