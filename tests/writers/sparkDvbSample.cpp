#include "tests/writers/sparkDvbSample.h"

#include <cstdio>

#include "core/codes.h"

using listRecords::put;

namespace {

struct Dish {
  int lnb, frqLo, frqHi, frqUn, khz22, volt12, swMode, sw10, sw11, motor, posId;
};

T_dbSatItem &addDishSat(int key, const char *name, const char *location, int position, const Dish &d) {
  T_dbSatItem &s = addSat(SATTYPE_SAT, key, key, name, location, position);
  s.lnb = d.lnb;
  s.frqLo = d.frqLo;
  s.frqHi = d.frqHi;
  s.frqUn = d.frqUn;
  s.khz22 = d.khz22;
  s.volt12 = d.volt12;
  s.swMode = d.swMode;
  s.sw10 = d.sw10;
  s.sw11 = d.sw11;
  s.diseqc = d.motor;
  s.posId = d.posId;
  return s;
}

void addNamedTp(const char *name, int key, int stpId, int freq, int pol, int sr, int fec, int mod, const char *nid,
                const char *tid, int pilot, int bandwidth = 0, int chNum = 0) {
  T_dbTpItem &t = addTp(key, key, stpId, freq, pol, sr, fec, mod, nid, tid, pilot, bandwidth);
  put(t.tpName, name);
  t.chNum = chNum;
}

// A channel on (key, stpId) without audio; addTrack and setCas complete it.
T_dbChItem &addPlain(int key, int stpId, int grpId, const char *grpName, int type, int hd, const char *name,
                     const char *sid, const char *vpid) {
  addCh({key, key, stpId, grpId, grpName, type, hd, name, sid, vpid, "0101", "0000", nullptr, 0, 0, 0, 0, 0, 0});
  return chDB.item[chDB.count];
}

void selectListSatellites() {
  satParam.count = 0;
  auto select = [](int type, int satId, int enable) {
    T_satItem &s = satParam.item[++satParam.count];
    s = T_satItem{};
    s.type = type;
    s.satId = satId;
    s.enable = enable;
  };
  for (int s = 1; s < satDB.count; s++) {
    select(SATTYPE_SAT, satDB.item[s].satId, 1);
    // Not selected: no transponder file.
    if (s == 2) select(SATTYPE_SAT, 777, 0);
  }
  // Selected, but no list satellite came of it (list types 1 and 2): no transponder file either.
  select(SATTYPE_SAT, 888, 1);
  select(SATTYPE_DTT, satDB.item[satDB.count].satId, 1);
}

}  // namespace

void addTrack(const char *apid, int langId, const char *langName, int ac3, int dts) {
  T_dbChItem &ch = chDB.item[chDB.count];
  T_dbAudio &a = ch.audio[++ch.audioCount];
  a = T_dbAudio{};
  put(a.apid, apid);
  a.langId = langId;
  put(a.langName, langName);
  a.ac3 = ac3;
  a.dts = dts;
}

void setCas(std::initializer_list<int> codes) {
  T_dbChItem &ch = chDB.item[chDB.count];
  ch.casCount = 0;
  for (int code : codes) ch.casId[++ch.casCount] = code;
}

void fillSparkDvbSample() {
  clearList();
  cfgParam.latDeg = 41;
  cfgParam.latDec = 9;
  cfgParam.longDeg = 12;
  cfgParam.longDec = 5;
  cfgParam.longWE = 0;
  cfgParam.list = LIST_BOU_AS_CH;
  put(cfgParam.forumUrl1, "http://forum.example/kv");

  // Satellites, one dish set-up each. Spark: the lnb, k22, v12, DiSEqC and motor attributes;
  // DVBViewer: the DiSEqC code of sw10 and the local oscillators of frqLo and frqHi.
  addDishSat(130, "Hot Bird", "13.0E", 130, {LNB_SINGLE, 0, 9, 0, 1, 1, SW_10, 0, 0, MOTOR_12, 1});  // C-Band, port A
  addDishSat(192, "Astra \xE9toil\xE9", "19.2E", 192,
             {LNB_SINGLE, 6, 8, 0, 0, 0, SW_11, 1, 15, MOTOR_USALS, 2});  // High Band, 1.1 port 16
  addDishSat(50, "Amos & Co", "4.0W", 3560,
             {LNB_SINGLE, 7, 7, 0, 0, 0, SW_COMB, 3, 0, MOTOR_12_USALS, 3});                               // KU, D + 1
  addDishSat(1799, "Edge East", "179.9E", 1799, {LNB_SINGLE, 3, 6, 0, 0, 0, SW_OFF, 2, 4, MOTOR_OFF, 0});  // no tps
  addDishSat(1800, "Edge West", "180.0W", 1800, {LNB_UNIVERSAL, 3, 7, 0, 1, 0, SW_10, 1, 0, MOTOR_OFF, 0});  // -1800
  addDishSat(3300, "Nilesat", "30.0W", 3300, {LNB_OCS, 3, 6, 0, 0, 1, SW_10, 2, 0, MOTOR_OFF, 0});           // -300
  addDishSat(100, "Eutelsat", "10.0E", 100, {LNB_UNIVERSAL, 1, 7, 0, 0, 0, SW_10, 3, 0, MOTOR_OFF, 0});
  // Unicable: every user band; the local oscillators complete DVBViewer's ten values.
  const int loOf[] = {2, 4, 5, 8, 9, 3, 3, 3, 3}, hiOf[] = {0, 1, 2, 3, 4, 5, 6, 6, 6},
            bands[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  for (int k = 0; k < 9; k++) {
    char name[30], location[12];
    std::snprintf(name, sizeof name, "Unicable %d", bands[k]);
    std::snprintf(location, sizeof location, "%d.0E", 20 + k);
    addDishSat(200 + k, name, location, 200 + 10 * k,
               {LNB_UNICABLE, loOf[k], hiOf[k], bands[k], k % 2, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  }
  // Codes outside every table.
  addDishSat(300, "Odd Codes", "30.0E", 300, {9, 12, -1, 0, 1, 1, 7, 9, 99, 8, 0});
  addSat(SATTYPE_DTT, 9001, 9001, "DVB-T Citt\xE0", "Italia", 0);

  // Transponders: every polarity, FEC, modulation and pilot; the high band from 11700 MHz.
  addNamedTp("Rai Mux", 130, 1, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addNamedTp("Low Edge", 130, 2, 11699, POL_H, 22000, FEC_1_2, MOD_DVBS2_8PSK, "013E", "0456", 1);
  addNamedTp("High Edge", 130, 3, 11700, POL_R, 27500, FEC_2_3, MOD_DVBS2_QPSK, "0000", "0000", 2);
  addNamedTp("Sky Mux", 130, 4, 12000, POL_L, 29900, FEC_3_4, MOD_DVBS2_QPSK, "00FB", "0001", 0);
  addNamedTp("Empty", 130, 5, 12111, POL_V, 27500, FEC_5_6, MOD_DVBS2_8PSK, "013E", "0999", 0);
  addNamedTp("Astra 1", 192, 1, 11170, POL_H, 22000, FEC_7_8, MOD_DVBS_QPSK, "0001", "03F2", 0);
  addNamedTp("Astra 2", 192, 2, 11200, POL_V, 22000, FEC_8_9, MOD_DVBS2_8PSK, "0001", "03F3", 0);
  addNamedTp("Amos 1", 50, 1, 10800, POL_H, 30000, FEC_3_5, MOD_DVBS_QPSK, "00B1", "00B0", 0);
  addNamedTp("Amos 2", 50, 2, 10900, POL_V, 30000, FEC_4_5, MOD_DVBS2_QPSK, "FF00", "0010", 0);
  addNamedTp("Amos 3", 50, 3, 11000, POL_H, 30000, FEC_9_10, MOD_DVBS_QPSK, "0000", "0033", 0);
  addNamedTp("Amos Odd", 50, 4, 11100, 5, 30000, 12, 4, "0022", "0034", 0);  // codes outside the tables
  addNamedTp("Mux 1", 9001, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ, 25);
  addNamedTp("Mux 2", 9001, 2, 5140, 0, 0, 0, 0, "217C", "0002", 0, BW_7MHZ, 26);
  addNamedTp("Mux 3", 9001, 3, 1770, 0, 0, 0, 0, "217C", "0003", 0, BW_6MHZ, 5);
  addNamedTp("Mux 4", 9001, 4, 1850, 0, 0, 0, 0, "217C", "0004", 0, BW_5MHZ, 6);
  addNamedTp("Mux 5", 9001, 5, 6020, 0, 0, 0, 0, "217C", "0005", 0, 9, 37);  // bandwidth outside the table

  // Hot Bird, bouquet "Rai": three tracks; HD, scrambled and locked; scrambled radio.
  addPlain(130, 1, 10, "Rai", CH_TV, 0, "Rai 1", "0d49", "0200");
  addTrack("0280", 9, "Italiano", 0, 0);
  addTrack("0281", 0, "English", 1, 0);
  addTrack("0282", 6, "DE", 0, 1);
  T_dbChItem &raiHd = addPlain(130, 2, 10, "Rai", CH_TV, 1, "Rai HD", "0E4A", "1000");
  raiHd.scrambled = raiHd.locked = raiHd.skip = 1;
  addTrack("1001", 9, "Ita", 1, 0);
  setCas({1, 2});
  addPlain(130, 2, 10, "Rai", CH_RADIO, 0, "Radio 1", "0F01", "0000").scrambled = 1;
  addTrack("0301", 9, "Italiano", 0, 1);
  addTrack("0302", 1,
           "Fran\xE7"
           "ais",
           0, 0);
  setCas({3, 4});
  addFake(130, 3, 11, "Sky");
  // Bouquet "Sky": TV without audio on DVB-S2, radio and HD TV with codes the CA table lacks.
  addPlain(130, 3, 11, "Sky", CH_TV, 0, "Sky Uno", "0010", "0400");
  setCas({20});
  addPlain(130, 4, 11, "Sky", CH_RADIO, 0, "Sky Radio", "0011", "0000");
  addTrack("0403", 23, "Chinese", 0, 0);
  setCas({0, 20, 1});
  addPlain(130, 4, 11, "Sky", CH_TV, 1, "Sky Due", "0012", "0410");
  addTrack("0413", 30, "xx", 0, 0);
  setCas({5, 0});
  addFake(192, 1, 11, "Sky");
  // HD on DVB-S (MPEG2 video), a track name past the 25 bytes of channels.dat, every CA text.
  T_dbChItem &cinema = addPlain(192, 1, 11, "Sky", CH_TV, 1, "Sky Cinema Premiere HD", "0020", "0500");
  cinema.scrambled = 1;
  addTrack("0502", 2, "Svenska", 1, 0);
  addTrack("0503", 0, "English", 0, 0);
  setCas({6, 7, 8, 9, 10, 14});
  addPlain(192, 2, 11, "Sky", CH_TV, 0, "Sky Atlantic", "0021", "0510");
  addTrack("0512", 3, "Suomi", 0, 0);
  setCas({11, 12, 13});
  addFake(50, 1, 12, "Yes & No");
  addPlain(50, 4, 12, "Yes & No", CH_TV, 0, "Yes \xE9t\xE9", "0030", "0600");
  addTrack("0602", 4, "Magyar", 0, 0);
  setCas({-1, 6});
  // The rest of the language table, one radio channel each.
  const int langs[] = {5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  for (int k = 0; k < 16; k++) {
    char name[25], sid[5], apid[8];
    std::snprintf(name, sizeof name, "Yes FM %d", langs[k]);
    std::snprintf(sid, sizeof sid, "%04X", 0x40 + k);
    std::snprintf(apid, sizeof apid, "%04X", 0x700 + k);
    addPlain(50, 1 + k % 3, 12, "Yes & No", CH_RADIO, 0, name, sid, "0000");
    addTrack(apid, langs[k], "Lang", k % 2, (k / 2) % 2);
  }
  addFake(9001, 1, 13, "DVB-T");
  // The DVB-T zone: one channel per bandwidth; the first tracks complete the language table.
  addPlain(9001, 1, 13, "DVB-T", CH_TV, 0, "Rai 1 T", "0E41", "0200");
  addTrack("0280", 9, "Italiano", 0, 0);
  T_dbChItem &raiHdT = addPlain(9001, 2, 13, "DVB-T", CH_TV, 1, "Rai HD T", "0E42", "0210");
  raiHdT.locked = 1;
  addTrack("0212", 0, "English", 1, 0);
  addPlain(9001, 3, 13, "DVB-T", CH_RADIO, 0, "Radio T", "0E43", "0000");
  addTrack("0221", 9, "Italiano", 0, 0);
  addPlain(9001, 4, 13, "DVB-T", CH_RADIO, 0, "Radio T2", "0E44", "0000");
  addTrack("0231", 1,
           "Fran\xE7"
           "ais",
           0, 0);
  addPlain(9001, 5, 13, "DVB-T", CH_TV, 0, "Rai 3 T", "0E45", "0240");
  addTrack("0241", 6, "Deutsch", 0, 0);

  // Favourites: a mixed group across satellites and the zone, a TV-only and a radio-only group.
  addFavGroup(5, "Sport");
  addFavGroup(7, "Cin\xE9ma & <Co>");
  addFavGroup(8, "Radio \"Top\" 'FM'");
  addFav(5, 1);   // Rai 1
  addFav(5, 2);   // Rai HD
  addFav(5, 3);   // Radio 1: radio file
  addFav(5, 9);   // Sky Cinema Premiere HD, Astra
  addFav(5, 30);  // Rai 1 T, the zone
  addFav(7, 10);  // Sky Atlantic
  addFav(7, 5);   // Sky Uno: no audio track
  addFav(8, 6);   // Sky Radio
  addFav(8, 32);  // Radio T, the zone

  Report.tp = tpDB.count;
  Report.favGrp = favDB.count;
  countChannels();
  selectListSatellites();
}
