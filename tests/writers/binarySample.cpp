#include "tests/writers/binarySample.h"

#include "core/codes.h"
#include "tests/writers/sampleList.h"

using listRecords::put;

namespace {

// A satellite without transponders, placed before the DVB-T zone, which stays the last record.
void addSatellite(int key, const char *name, int position, const Dish &d) {
  const T_dbSatItem zone = satDB.item[satDB.count];
  satDB.count--;
  setDish(addSat(SATTYPE_SAT, key, key, name, "", position), d);
  satDB.item[++satDB.count] = zone;
}

struct Track {
  const char *apid;
  int langId, dts, ac3;
};

void setTracks(int c, std::initializer_list<Track> tracks) {
  T_dbChItem &ch = chDB.item[c];
  ch.audioCount = 0;
  for (const Track &t : tracks) {
    T_dbAudio &a = ch.audio[++ch.audioCount];
    put(a.apid, t.apid);
    a.langId = t.langId;
    a.dts = t.dts;
    a.ac3 = t.ac3;
  }
}

void setCas(int c, int scrambled, std::initializer_list<int> codes) {
  T_dbChItem &ch = chDB.item[c];
  ch.scrambled = scrambled;
  ch.casCount = 0;
  for (int code : codes) ch.casId[++ch.casCount] = code;
}

void setTeletext(int c, const char *pid, int subtitle) {
  put(chDB.item[c].txtPid, pid);
  chDB.item[c].subtitle = subtitle;
}

}  // namespace

void setDish(T_dbSatItem &s, const Dish &d) {
  s.lnb = d.lnb;
  s.frqLo = d.frqLo;
  s.frqHi = d.frqHi;
  s.frqUn = d.frqUn;
  s.power = d.power;
  s.khz22 = d.khz22;
  s.volt12 = d.volt12;
  s.swMode = d.swMode;
  s.sw10 = d.sw10;
  s.sw11 = d.sw11;
  s.swComb = d.swComb;
  s.diseqc = d.diseqc;
  s.posId = d.posId;
}

T_dbChItem plainChannel(const char *apid) {
  T_dbChItem c{};
  c.chType = CH_TV;
  put(c.chName, "Rai 1");
  put(c.sid, "0D49");
  put(c.vpid, "0200");
  put(c.pmtPid, "0100");
  put(c.pcrPid, "0201");
  put(c.txtPid, "0000");
  c.audioCount = 1;
  put(c.audio[1].apid, apid);
  return c;
}

void addOrphans() {
  for (int t = tpDB.count; t >= 1; t--) tpDB.item[t + 1] = tpDB.item[t];
  tpDB.count++;
  tpDB.item[1].satKey = 777;
  addCh({777, 777, 1, 10, "Rai", CH_TV, 0, "No satellite", "0d49", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
  addCh({130, 130, 99, 10, "Rai", CH_TV, 0, "No transponder", "0d4a", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
}

void fillBinarySample(bool unicable) {
  fillSampleList();

  // Dish set-ups. Hot Bird: Universal 9750/10600, power On, DiSEqC 1.0 port C.
  setDish(satDB.item[1], {LNB_UNIVERSAL, 3, 6, 0, PWR_AUTO, 0, 0, SW_10, 2, 0, MOTOR_OFF, 0});
  // Astra: Single 10750 (high band 10600), 13 V, 22 kHz, 12 V, DiSEqC 1.2 motor at positioner 5.
  setDish(satDB.item[2], {LNB_SINGLE, 7, 6, 0, PWR_13V, 1, 1, SW_OFF, 0, 0, MOTOR_12, 5});
  // Amos (west): Ocs 5150/5750, 18 V, DiSEqC 1.1 port 10, USALS.
  setDish(satDB.item[3], {LNB_OCS, 0, 2, 0, PWR_18V, 0, 0, SW_11, 0, 9, MOTOR_USALS, 0});
  // The east-west turn and the ends of the circle, the other LO pairs and codes, the switch and
  // motor codes, positioners the formats cannot carry, names at and over the field widths.
  addSatellite(1800, "Turn 180.0E", 1800, {LNB_UNIVERSAL, 3, 7, 0, PWR_OFF, 1, 0, SW_COMB, 1, 3, MOTOR_12_USALS, 7});
  addSatellite(1801, "Turn 180.1E", 1801, {LNB_SINGLE, 3, 6, 0, PWR_13V, 0, 0, SW_OFF, 0, 0, MOTOR_12, 64});
  addSatellite(3599, "West 0.1W", 3599, {LNB_SINGLE, 4, 6, 0, PWR_18V, 0, 1, SW_10, 3, 0, MOTOR_12, 9});
  addSatellite(1, "Zero 0.0E", 0, {LNB_SINGLE, 5, 6, 0, PWR_AUTO, 1, 0, SW_11, 0, 15, MOTOR_OFF, 0});
  addSatellite(2, "Single 10600, name of 24", 100, {LNB_SINGLE, 6, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(3, "Single 11200 with a long name", 200, {LNB_SINGLE, 8, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(4, "Single 11475", 300, {LNB_SINGLE, 9, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(5, "Single 5150", 400, {LNB_SINGLE, 0, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(6, "Single 5700", 500, {LNB_SINGLE, 1, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(7, "Single 5750", 600, {LNB_SINGLE, 2, 6, 0, PWR_OFF, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  addSatellite(8, "Universal 9750/11475", 700, {LNB_UNIVERSAL, 3, 9, 0, PWR_AUTO, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  if (unicable) {
    // User band 2 at 18 V: switch and motor are not written for a Unicable LNB.
    addSatellite(9, "Unicable band 2", 800, {LNB_UNICABLE, 3, 6, 2, PWR_18V, 1, 1, SW_11, 0, 4, MOTOR_12, 3});
    addSatellite(10, "Unicable band 7", 900, {LNB_UNICABLE, 3, 6, 7, PWR_OFF, 0, 0, SW_10, 1, 0, MOTOR_OFF, 0});
  }

  // Each fake channel carries the transponder of the run it precedes.
  for (int c : {8, 11, 16}) chDB.item[c].stpId = 1;

  // The worked transponder: 11362 MHz H, 22000 ksym/s, FEC 7/8 on the second satellite.
  tpDB.item[6].frequency = 11362;

  // Channels. Rai 1: two tracks, AC3 on the second; teletext with subtitles; scrambled, CA codes
  // 0, 9 and one outside every table.
  setTracks(1, {{"0280", 9, 0, 0}, {"0281", 0, 0, 1}});
  setTeletext(1, "0202", 1);
  setCas(1, 1, {0, 9, 40});
  // Rai HD (every flag): three tracks, the first with DTS and AC3; the third is beyond two.
  setTracks(2, {{"1001", 6, 1, 1}, {"1002", 1, 0, 0}, {"1003", 24, 0, 1}});
  // Radio 1: a teletext PID a radio record does not carry in every format; scrambled.
  setTracks(3, {{"0301", 2, 0, 1}});
  setTeletext(3, "0330", 0);
  setCas(3, 1, {1, 13});
  // Sky Uno has no audio track. Sky Radio: DTS alone.
  setTracks(6, {{"0403", 3, 1, 0}});
  // Sky Due: the second track's PID is beyond 0x1FFF.
  setTracks(7, {{"0413", 4, 0, 1}, {"2000", 5, 0, 0}});
  setCas(7, 1, {2, 3, 4, 5, 6});
  // Sky Cinema HD: 0x1FFF is a valid PID; teletext 0x078 with subtitles.
  setTracks(9, {{"0502", 23, 0, 1}, {"1FFF", 8, 0, 0}});
  setTeletext(9, "0078", 1);
  setCas(9, 1, {7, 8, 14, 10});
  // Sky Atlantic: no PMT, PCR or video PID; teletext 0x1ABC without subtitles.
  setTracks(10, {{"0512", 10, 0, 0}, {"0513", 11, 0, 0}});
  put(chDB.item[10].pmtPid, "0000");
  put(chDB.item[10].pcrPid, "FFFF");
  put(chDB.item[10].vpid, "FFFF");
  setTeletext(10, "1ABC", 0);
  // Yes été: a name longer than every name field; teletext 0x020 with subtitles.
  put(chDB.item[12].chName, "Yes \xE9t\xE9 Channel Number");
  setTracks(12, {{"0602", 12, 0, 0}, {"0603", 13, 0, 0}});
  setTeletext(12, "0020", 1);
  // Yes 2: a name of 14 characters; CA codes without the scrambled flag.
  put(chDB.item[13].chName, "Yes 2 Fourteen");
  setTracks(13, {{"0612", 14, 0, 0}, {"0613", 15, 0, 0}});
  setCas(13, 0, {0, 5});
  // Yes 3: a name of 19 characters; the last CA codes.
  put(chDB.item[14].chName, "Yes 3 is nineteen c");
  setTracks(14, {{"0622", 16, 0, 0}, {"0623", 17, 0, 0}});
  setCas(14, 1, {11, 12, 15});
  setTracks(15, {{"0631", 18, 0, 0}, {"0632", 19, 0, 0}});
  // The DVB-T zone's channels.
  setTracks(17, {{"0280", 20, 0, 0}, {"0281", 21, 0, 0}});
  setTracks(18, {{"0212", 22, 0, 0}});
  setTracks(19, {{"0221", 7, 0, 0}, {"0222", 5, 0, 0}});

  // Favourite groups under server ids the Pvr formats give a bit, and one they do not.
  favDB.item[1].favId = 11;
  favDB.item[2].favId = 39;
  for (int f = 1; f <= chFavDB.count; f++) chFavDB.item[f].favId = chFavDB.item[f].favId == 5 ? 11 : 39;
  addFavGroup(99, "Altro");
  addFav(99, 12);  // Yes été: its first group has no bit
  addFavGroup(13, "News");
  addFav(13, 12);  // Yes été again: a later group does not count
  addFav(13, 13);  // Yes 2
  addFav(13, 1);   // Rai 1: already in group 11
  addFavGroup(15, "Kids");
  addFav(15, 5);                 // Sky Uno, through an entry of another bouquet: TV matches all the same
  chFavDB.item[chFavDB.count].grpId = 99;
  addFavGroup(19, "Series");
  addFav(19, 7);   // Sky Due
  addFavGroup(24, "Documentari");
  addFav(24, 14);  // Yes 3
  addFavGroup(23, "Musica");
  addFav(23, 15);  // Yes FM, radio
  addFavGroup(21, "Locali");
  addFav(21, 18);  // Rai HD T
  addFavGroup(26, "Radio T");
  addFav(26, 19);  // Radio T

  Report.tv = 11;
  Report.tvFake = 4;
  Report.radio = 4;
  Report.favGrp = favDB.count;
}
