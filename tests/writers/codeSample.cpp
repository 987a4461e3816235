#include "tests/writers/codeSample.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "core/codes.h"
#include "core/lang.h"
#include "tests/writers/binarySample.h"
#include "tests/writers/sampleList.h"

namespace {

// A satellite without transponders, placed before the DVB-T zone, which stays the last record.
void addSatBeforeZone(int key, const char *name, int position, const Dish &d) {
  const T_dbSatItem zone = satDB.item[satDB.count--];
  setDish(addSat(SATTYPE_SAT, key, key, name, "", position), d);
  satDB.item[++satDB.count] = zone;
}

void setCas(int c, std::initializer_list<int> codes) {
  T_dbChItem &ch = chDB.item[c];
  ch.casCount = 0;
  for (int code : codes) ch.casId[++ch.casCount] = code;
}

}  // namespace

void fillCodeSample() {
  fillSampleList();

  // LNB byte 1 (9750/10600), no switch or motor, tone off, positioner 0 (0xFF in the .udb).
  setDish(satDB.item[1], {LNB_UNIVERSAL, 3, 6, 0, PWR_AUTO, 0, 0, SW_OFF, 0, 0, MOTOR_OFF, 0});
  // 9750/10750: LNB byte 2 and .udb LNB code 6; tone on, 12 V, DiSEqC 1.0 port C.
  setDish(satDB.item[2], {LNB_SINGLE, 3, 7, 0, PWR_13V, 1, 1, SW_10, 2, 0, MOTOR_OFF, 0});
  // C-band LO (5150/10600), DiSEqC 1.1 with its 1.0 port B, DiSEqC 1.2 motor, positioner 7.
  setDish(satDB.item[3], {LNB_OCS, 0, 6, 0, PWR_18V, 0, 0, SW_11, 1, 5, MOTOR_12, 7});
  // A combined switch without motor: port D; the 1.1 port 16; power off, the last positioner.
  addSatBeforeZone(100, "Combined Switch", 100, {LNB_UNIVERSAL, 3, 6, 0, PWR_OFF, 1, 0, SW_COMB, 3, 15, MOTOR_OFF, 255});
  // USALS, LO 11200/11475 (LNB byte 8), west.
  addSatBeforeZone(101, "Usals West", 3300, {LNB_SINGLE, 8, 9, 0, PWR_AUTO, 0, 0, SW_OFF, 0, 0, MOTOR_USALS, 1});
  // A combined switch with a DiSEqC 1.2 and USALS motor: the motor's switch byte 5.
  addSatBeforeZone(102, "Switch Motor", 90, {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 1, SW_COMB, 0, 0, MOTOR_12_USALS, 12});
  // DiSEqC 1.0 port A with a motor: the port wins.
  addSatBeforeZone(103, "Port A Motor", 235, {LNB_SINGLE, 3, 5, 0, PWR_18V, 1, 0, SW_10, 0, 0, MOTOR_12, 3});

  // CA codes: 0 and 2; 3 and 4 (one bit); 1, 7, 8, 9 and 10; codes that set nothing in the
  // .bin and 6 and 14 in the .udb; a code twice; 14 on a DVB-T channel.
  setCas(1, {0, 2});
  setCas(2, {3, 4});
  setCas(5, {1, 7, 8, 9, 10});
  setCas(9, {5, 6, 11, 12, 13, 14, 15});
  setCas(7, {2, 2});
  setCas(17, {14});
  chDB.item[2].subtitle = 1;
  for (int c : {2, 5, 9}) chDB.item[c].scrambled = 1;

  // The satellite channels take the categories 1 to 12 (fake channels 0), a bouquet of themes
  // on Amos the others up to 38, the first without a code; it goes before the zone's channels.
  constexpr int ZONE_KEY = 9001;
  int category = 1;
  for (int c = 1; c <= chDB.count; c++)
    if (!chDB.item[c].fake && chDB.item[c].satKey != ZONE_KEY) chDB.item[c].catId = category++;
  int first = 1;
  while (chDB.item[first].satKey != ZONE_KEY) first++;
  const std::vector<T_dbChItem> zone(chDB.item + first, chDB.item + chDB.count + 1);
  chDB.count = first - 1;
  addFake(50, 4, 14, "Themes");
  char name[32], sid[8];
  for (; category <= 38; category++) {
    snprintf(name, sizeof name, category == 38 ? "A Theme Name Of 24 Chars" : "Theme %d", category);
    snprintf(sid, sizeof sid, "%04X", 0x100 + category);
    addCh({50, 50, 4, 14, "Themes", CH_TV, 0, name, sid, "0700", "0701", "0000", "0702", 0, 0, 0, 0, 0, 0});
    chDB.item[chDB.count].catId = category;
  }
  const int moved = chDB.count + 1 - first;
  for (const T_dbChItem &ch : zone) chDB.item[++chDB.count] = ch;
  for (int f = 1; f <= chFavDB.count; f++)
    if (chFavDB.item[f].chIdx >= first - 1) chFavDB.item[f].chIdx += moved;

  // A fake channel carries the transponder of the run it precedes.
  for (int c = 1; c < chDB.count; c++)
    if (chDB.item[c].fake) chDB.item[c].stpId = chDB.item[c + 1].stpId;

  // Provider names: the first record of an id wins; the zone's bouquet 13 has none.
  bouIParam.count = 0;
  addBouquet(10, "Rai");
  addBouquet(11, "Sky Italia");
  addBouquet(12, "Yes & No");
  addBouquet(11, "Sky again");
  addBouquet(14, "Themes");

  countChannels();
}

void fillBigGroup(int tv, int radio, bool reversed) {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "", 130);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0002", 0);
  char sid[16];
  for (int c = 1; c <= tv + radio; c++) {
    snprintf(sid, sizeof sid, "%04X", c);
    addCh({1, 1, 1, 1, "B", c > tv ? CH_RADIO : CH_TV, 0, "C", sid, "0100", "0101", "0000", "0102", 0, 0, 0, 0, 0, 0});
  }
  addFavGroup(3, "Big");
  for (int k = 1; k <= tv + radio; k++) addFav(3, reversed ? tv + radio + 1 - k : k);
}

void CodeSampleTest::SetUp() {
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.lang = LANG_ENGLISH;
  fillCodeSample();
}
