#include "tests/writers/azboxSample.h"

#include "core/codes.h"
#include "tests/listRecords.h"
#include "tests/writers/sampleList.h"

using listRecords::put;

T_dbChItem &addAzCh(const AzCh &c) {
  addCh({c.key, c.satId, c.stpId, c.grpId, "", c.type, c.hd, c.name, c.sid, c.vpid, c.pcr, c.txt,
         c.audio ? c.audio->apid : nullptr, c.audio ? c.audio->ac3 : 0, c.locked, c.skip, 0, 0, 0});
  T_dbChItem &ch = chDB.item[chDB.count];
  ch.bouId = c.grpId + 100;  // told apart from grpId by the list types that write bouId
  ch.natId = c.natId;
  ch.catId = c.catId;
  put(ch.pmtPid, c.pmt);
  if (c.audio) {
    ch.audioCount = 2;  // only the first track is written
    put(ch.audio[1].langName, c.audio->lang);
    ch.audio[1].dts = c.audio->dts;
    put(ch.audio[2].apid, "1FFE");
    put(ch.audio[2].langName, "xyz");
    ch.audio[2].ac3 = 1;
  }
  ch.subtitle = c.subtitle;
  ch.scrambled = c.scrambled;
  return ch;
}

namespace {

void fillSelectionTables() {
  bouIParam.count = 0;
  for (const auto &[id, name] : {std::pair{10, "Rai"}, {11, "Sky Italia Bouquet with a long name"}, {12, "Yes & No"},
                                 {13, "DVB-T"}}) {
    T_bouItem &b = bouIParam.item[++bouIParam.count];
    b = T_bouItem{};
    b.bouId = id;
    put(b.bouName, name);
  }
  catParam.count = 0;
  for (const auto &[id, name] : {std::pair{0, "Unknown"}, {2, "News"}, {5, "Sport"}}) {
    T_catItem &c = catParam.item[catParam.count++];
    c.catId = id;
    put(c.catName, name);
  }
  natParam.count = 0;
  for (const auto &[id, name] : {std::pair{1, "Italia"}, {2, "Deutschland"}, {3, "Espa\xF1" "a"}}) {
    T_natItem &n = natParam.item[++natParam.count];
    n.natId = id;
    put(n.natName, name);
  }
  favParam.count = 2;
}

// Every antenna code: the three satellites with transponders, two without, and one Unicable
// satellite for each user band (switch and motor set, and still written as zero).
void addSatellites() {
  setDish(addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130),
          {LNB_SINGLE, 3, 6, 0, PWR_OFF, 1, 0, SW_10, 2, 0, MOTOR_OFF, 0, 0});  // 9750 MHz, port C
  setDish(addSat(SATTYPE_SAT, 192, 192, "Astra \xE9toil\xE9", "19.2E", 192),
          {LNB_UNIVERSAL, 3, 6, 0, PWR_13V, 0, 1, SW_11, 0, 13, MOTOR_12, 7, 0});
  setDish(addSat(SATTYPE_SAT, 50, 50, "Amos & Co", "4.0W", 3560),  // west: -40
          {LNB_OCS, 6, 6, 0, PWR_18V, 0, 0, SW_COMB, 1, 13, MOTOR_12, 12, SWCOMB_UNCOMM_COMMIT});  // 0x1D, 0x21
  setDish(addSat(SATTYPE_SAT, 19, 19, "Eutelsat 180", "180.0E", 1800),  // no transponder; 1800 stays
          {LNB_UNIVERSAL, 0, 6, 0, PWR_AUTO, 1, 1, SW_COMB, 3, 2, MOTOR_USALS, 999, SWCOMB_COMMIT_UNCOMM});  // 0x32, 0x12
  setDish(addSat(SATTYPE_SAT, 1, 1, "Thor", "1.0W", 3590),  // no transponder; -10
          {LNB_SINGLE, 9, 6, 0, PWR_18V, 0, 1, SW_OFF, 3, 15, MOTOR_12_USALS, 3, 0});  // 11475 MHz
  for (int band = 0; band < 8; band++) {
    char name[20];
    snprintf(name, sizeof name, "Unicable %d", band + 1);
    setDish(addSat(SATTYPE_SAT, 60 + band, 60 + band, name, "1.0E", 10 + band),
            {LNB_UNICABLE, 3, 6, band, band % 4, band % 2, 0, band % 4, 1, 13, band % 4, band, band % 2});
  }
}

// Hot Bird: networks 013E (transponders 1, 3 and the empty 4) and 0001 (2); Astra: 013E again
// (its own network) and 0001; Amos: one network, one transponder per FEC and polarisation left.
void addTransponders(bool withZone) {
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B", 0);
  addTp(130, 130, 2, 11495, POL_H, 22000, FEC_1_2, MOD_DVBS2_8PSK, "0001", "0456", 2);
  addTp(130, 130, 3, 11766, POL_R, 27500, FEC_2_3, MOD_DVBS2_QPSK, "013E", "0457", 1);
  addTp(130, 130, 4, 12000, POL_L, 29900, FEC_3_4, MOD_DVBS_QPSK, "013e", "0458", 0);  // no channel
  addTp(192, 192, 5, 11170, POL_H, 22000, FEC_5_6, MOD_DVBS_QPSK, "013E", "03F2", 0);
  addTp(192, 192, 6, 11200, POL_V, 22000, FEC_7_8, MOD_DVBS2_8PSK, "0001", "03f3", 1);
  addTp(50, 50, 7, 10800, POL_H, 30000, FEC_8_9, MOD_DVBS_QPSK, "00B1", "00B0", 0);
  addTp(50, 50, 8, 10900, POL_V, 30000, FEC_3_5, MOD_DVBS2_QPSK, "00B1", "0010", 0);
  addTp(50, 50, 9, 11000, POL_L, 30000, FEC_4_5, MOD_DVBS_QPSK, "00B1", "0011", 0);
  addTp(50, 50, 10, 11100, POL_R, 30000, FEC_9_10, MOD_DVBS_QPSK, "00B1", "0012", 0);
  if (!withZone) return;
  // The zone: 474.0 MHz as 4740, every bandwidth, one multiplex without channels.
  addTp(SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 11, 4740, 0, 0, 0, 0, "22D4", "0A1B", 0, BW_8MHZ).chNum = 21;
  addTp(SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 12, 5060, 0, 0, 0, 0, "22D4", "0A1C", 0, BW_7MHZ).chNum = 25;
  addTp(SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 13, 1770, 0, 0, 0, 0, "22D4", "0A1D", 0, BW_6MHZ).chNum = 5;  // no channel
  addTp(SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 14, 1850, 0, 0, 0, 0, "22D4", "0A1E", 0, BW_5MHZ).chNum = 6;
}

const Audio mpeg{"0280", "ita", 0, 0};   // stream type 0x04
const Audio both{"1001", "en", 1, 1};    // AC-3 wins over DTS: 0x81; a two-letter language
const Audio dts{"0301", "deu", 0, 1};    // 0x82
const Audio ac3{"0512", "ital", 1, 0};   // 0x81; only three letters of the language
const Audio lower{"0a0b", "fra", 0, 0};  // lower-case hex

void addChannels(bool withZone) {
  // Rai: teletext with a PID, teletext PID 0 ("0000" is not "0"), a radio whose PID does not count.
  addAzCh({130, 130, 1, 10, 1, 2, CH_TV, 0, "Rai 1", "0d49", "0200", "0100", "0201", "0202", &mpeg, 1, 0, 0, 0});
  addAzCh({130, 130, 2, 10, 1, 5, CH_TV, 1, "Rai HD", "0E4A", "1000", "1010", "1000", "0000", &both, 0, 1, 1, 1});
  addAzCh({130, 130, 2, 10, 2, 0, CH_RADIO, 0, "Radio 1", "0F01", "0000", "0110", "0300", "0123", &dts, 0, 0, 1, 0});
  addFake(130, 3, 11, "Sky");
  // Sky: no teletext ("0"), no audio; the same service twice on one transponder.
  addAzCh({130, 130, 3, 11, 1, 2, CH_TV, 0, "Sky Uno", "0010", "0400", "0120", "0401", "0", nullptr, 0, 1, 0, 0});
  addAzCh({130, 130, 3, 11, 3, 5, CH_TV, 0, "Sky Uno +1", "0010", "0410", "0121", "0411", "0", &mpeg, 0, 0, 0, 0});
  addAzCh({130, 130, 3, 11, 1, 0, CH_RADIO, 0, "Sky Radio", "0011", "0000", "0122", "0402", "0", &ac3, 1, 1, 0, 0});
  addFake(192, 5, 11, "Sky");
  addAzCh({192, 192, 5, 11, 1, 5, CH_TV, 1, "Sky Cinema HD", "0020", "0500", "0130", "0501", "0502", &ac3, 0, 1, 0, 0});
  addAzCh({192, 192, 6, 11, 1, 5, CH_TV, 0, "Sky Atlantic", "0021", "0510", "0131", "0511", "0", &lower, 0, 0, 0, 0});
  addFake(50, 7, 12, "Yes & No");
  addAzCh({50, 50, 7, 12, 3, 0, CH_TV, 0, "Yes \xE9t\xE9", "0030", "0600", "0140", "0601", "0", &mpeg, 0, 0, 0, 0});
  addAzCh({50, 50, 8, 12, 3, 0, CH_TV, 0, "Yes 2", "0031", "0610", "0141", "0611", "0", &mpeg, 0, 0, 0, 0});
  addAzCh({50, 50, 9, 12, 3, 0, CH_RADIO, 0, "Yes FM", "0032", "0000", "0142", "0630", "0", &mpeg, 0, 0, 0, 0});
  addAzCh({50, 50, 10, 12, 3, 2, CH_TV, 0, "Yes 3", "0033", "0620", "0143", "0621", "0", &mpeg, 0, 0, 0, 1});
  if (!withZone) return;
  addFake(SAMPLE_ZONE_KEY, 11, 13, "DVB-T");
  addAzCh({SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 11, 13, 1, 2, CH_TV, 0, "Rai 1 T", "0E41", "0200", "0150", "0201", "0202", &mpeg, 0, 0, 0, 0});
  addAzCh({SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 12, 13, 1, 2, CH_TV, 1, "Rai HD T", "0E42", "0210", "0151", "0211", "0", &both, 1, 0, 1, 0});
  addAzCh({SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, 14, 13, 1, 0, CH_RADIO, 0, "Radio T", "0E43", "0000", "0152", "0220", "0", &dts, 0, 0, 0, 0});
}

}  // namespace

void fillAzboxSample(bool withZone) {
  clearList();
  fillSelectionTables();
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.longDeg = 12;  // 12.5 east
  cfgParam.longDec = 5;
  cfgParam.longWE = 1;
  cfgParam.latDeg = 41;  // 41.9
  cfgParam.latDec = 9;

  addSatellites();
  if (withZone) addSat(SATTYPE_DTT, SAMPLE_ZONE_KEY, SAMPLE_ZONE_KEY, "DVB-T Citt\xE0", "Italia", 0);
  addTransponders(withZone);
  addChannels(withZone);

  // Group 5 spans satellites and kinds (and the zone); group 7 holds the second of the two
  // channels that share one service, which the first one's node carries in generation 0A.
  addFavGroup(5, "Sport");
  addFavGroup(7, "Cin\xE9ma");
  for (int ch : {1, 2, 3, 9}) addFav(5, ch);
  if (withZone) addFav(5, 17);
  for (int ch : {10, 6}) addFav(7, ch);

  Report.tp = tpDB.count;
  Report.favGrp = favDB.count;
}
