#include "tests/writers/sampleList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/codes.h"

using listRecords::put;

void clearList() {
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = 0;
  AllSatDB.count = AllTpDB.count = 0;
  Report = T_Report{};
  put(cfgParam.appName, "Ostravell");
  put(cfgParam.appVersion, " 2.1");
}

void addCh(const Ch &c) {
  T_dbChItem &ch = chDB.item[++chDB.count];
  ch = T_dbChItem{};
  ch.satKey = c.key;
  ch.satId = c.satId;
  ch.stpId = c.stpId;
  ch.grpId = c.grpId;
  ch.bouId = c.grpId;
  put(ch.grpName, c.grpName);
  ch.chType = c.type;
  ch.hd = c.hd;
  put(ch.chName, c.name);
  put(ch.sid, c.sid);
  put(ch.vpid, c.vpid);
  put(ch.pmtPid, "0100");
  put(ch.pcrPid, c.pcr);
  put(ch.txtPid, c.txt);
  if (c.apid) {
    ch.audioCount = 1;
    put(ch.audio[1].apid, c.apid);
    ch.audio[1].ac3 = c.ac3;
  }
  ch.locked = c.locked;
  ch.skip = c.skip;
  ch.dupdPid = c.dupdPid;
  ch.dupdName = c.dupdName;
  ch.dupdSid = c.dupdSid;
}

void fillSampleList() {
  clearList();

  // Satellites: east, west (stored 3600 - W) and the DVB-T zone last; accented names and "&".
  addSat(SATTYPE_SAT, 130, 130, "Hot Bird", "13.0E", 130);
  addSat(SATTYPE_SAT, 192, 192, "Astra \xE9toil\xE9", "19.2E", 192);
  addSat(SATTYPE_SAT, 50, 50, "Amos & Co", "4.0W", 3560);
  addSat(SATTYPE_DTT, 9001, 9001, "DVB-T Citt\xE0", "Italia", 0);

  // Transponders: every polarity, FEC code (with one out of range), modulation and pilot value.
  addTp(130, 130, 1, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B", 0);   // 1 V, QPSK
  addTp(130, 130, 2, 11495, POL_H, 22000, FEC_2_3, MOD_DVBS2_8PSK, "013E", "0456", 2);   // 2 H, 8PSK, pilot 2
  addTp(130, 130, 3, 11766, POL_R, 27500, FEC_1_2, MOD_DVBS2_QPSK, "0000", "0000", 1);   // 3 R, ids repaired
  addTp(130, 130, 4, 12000, POL_L, 29900, FEC_3_4, MOD_DVBS_QPSK, "1111", "0001", 0);    // 4 L, onid refused
  addTp(130, 130, 5, 12111, POL_V, 27500, FEC_5_6, MOD_DVBS_QPSK, "013E", "0999", 0);    // 5 no channel
  addTp(192, 192, 1, 11170, POL_H, 22000, FEC_7_8, MOD_DVBS_QPSK, "0001", "03F2", 0);    // 6 Astra onid 1
  addTp(192, 192, 2, 11200, POL_V, 22000, FEC_8_9, MOD_DVBS2_8PSK, "0001", "03F3", 0);   // 7 pilot 0
  addTp(50, 50, 1, 10800, POL_H, 30000, FEC_3_5, MOD_DVBS_QPSK, "00b1", "00B0", 0);      // 8 west, 00B1/00B0
  addTp(50, 50, 2, 10900, POL_V, 30000, FEC_4_5, MOD_DVBS2_QPSK, "FF00", "0010", 0);     // 9 onid >= FF00
  addTp(50, 50, 3, 11000, POL_H, 30000, FEC_9_10, MOD_DVBS_QPSK, "0000", "0033", 0);     // 10 one id 0000
  addTp(50, 50, 4, 11100, POL_V, 30000, 12, MOD_DVBS_QPSK, "0022", "0034", 0);           // 11 FEC "15"
  addTp(9001, 9001, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0, BW_8MHZ);                    // 12 DVB-T
  addTp(9001, 9001, 2, 5140, 0, 0, 0, 0, "217C", "0002", 0, BW_7MHZ);                    // 13
  addTp(9001, 9001, 3, 1770, 0, 0, 0, 0, "217C", "0003", 0, BW_6MHZ);                    // 14
  addTp(9001, 9001, 4, 1850, 0, 0, 0, 0, "217C", "0004", 0, BW_5MHZ);                    // 15 no channel

  // Channels: bouquet runs with fake channels between them, TV before radio in a run.
  // Rai: plain TV, HD TV locked with every flag, radio with AC3 audio.
  addCh({130, 130, 1, 10, "Rai", CH_TV, 0, "Rai 1", "0d49", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
  addCh({130, 130, 2, 10, "Rai", CH_TV, 1, "Rai HD", "0E4A", "1000", "1000", "0000", "1001", 0, 1, 1, 1, 1, 1});
  addCh({130, 130, 2, 10, "Rai", CH_RADIO, 0, "Radio 1", "0F01", "0000", "0300", "0000", "0301", 1, 0, 0, 0, 0, 0});
  addFake(130, 3, 11, "Sky");
  // Sky: TV without audio, locked radio, TV after the radio (a new TV userbouquet).
  addCh({130, 130, 3, 11, "Sky", CH_TV, 0, "Sky Uno", "0010", "0400", "0401", "0000", nullptr, 0, 0, 0, 1, 0, 0});
  addCh({130, 130, 4, 11, "Sky", CH_RADIO, 0, "Sky Radio", "0011", "0000", "0402", "0000", "0403", 0, 1, 0, 0, 1, 0});
  addCh({130, 130, 4, 11, "Sky", CH_TV, 0, "Sky Due", "0012", "0410", "0411", "0412", "0413", 1, 0, 1, 0, 0, 0});
  addFake(192, 1, 11, "Sky");
  // The same bouquet on the next satellite: its own userbouquet named after that location.
  addCh({192, 192, 1, 11, "Sky", CH_TV, 1, "Sky Cinema HD", "0020", "0500", "0501", "0000", "0502", 1, 0, 0, 0, 0, 0});
  addCh({192, 192, 2, 11, "Sky", CH_TV, 0, "Sky Atlantic", "0021", "0510", "0511", "0000", "0512", 0, 0, 0, 0, 0, 0});
  addFake(50, 1, 12, "Yes & No");
  addCh({50, 50, 1, 12, "Yes & No", CH_TV, 0, "Yes \xE9t\xE9", "0030", "0600", "0601", "0000", "0602", 0, 0, 0, 0, 0, 0});
  addCh({50, 50, 2, 12, "Yes & No", CH_TV, 0, "Yes 2", "0031", "0610", "0611", "0000", "0612", 0, 0, 0, 0, 0, 0});
  addCh({50, 50, 3, 12, "Yes & No", CH_TV, 0, "Yes 3", "0032", "0620", "0621", "0000", "0622", 0, 0, 0, 0, 0, 0});
  addCh({50, 50, 4, 12, "Yes & No", CH_RADIO, 0, "Yes FM", "0033", "0000", "0630", "0000", "0631", 0, 0, 0, 0, 0, 0});
  addFake(9001, 1, 13, "DVB-T");
  // The DVB-T zone's channels: a locked HD one among them.
  addCh({9001, 9001, 1, 13, "DVB-T", CH_TV, 0, "Rai 1 T", "0E41", "0200", "0201", "0202", "0280", 0, 0, 0, 0, 0, 0});
  addCh({9001, 9001, 2, 13, "DVB-T", CH_TV, 1, "Rai HD T", "0E42", "0210", "0211", "0000", "0212", 0, 1, 0, 0, 0, 0});
  addCh({9001, 9001, 3, 13, "DVB-T", CH_RADIO, 0, "Radio T", "0E43", "0000", "0220", "0000", "0221", 0, 0, 0, 0, 0, 0});

  // What only the Neutrino, plain-text and 9701s files carry: coded channels, categories and
  // the server's update dates.
  for (int c = 1; c <= chDB.count; c++) {
    T_dbChItem &ch = chDB.item[c];
    if (!ch.fake) put(ch.updDate, ch.satKey == 9001 ? "2024-11-30 08:00:00" : "2025-03-01 20:15:00");
  }
  chDB.item[2].scrambled = chDB.item[6].scrambled = chDB.item[9].scrambled = 1;  // Rai HD, Sky Radio, Sky Cinema HD
  chDB.item[1].catId = 3;
  chDB.item[9].catId = 5;

  // Favourites: group 1 spans two satellites and both kinds; group 2 holds TV only.
  addFavGroup(5, "Sport");
  addFavGroup(7, "Cin\xE9ma");
  addFav(5, 1);   // Rai 1, Hot Bird: first marker
  addFav(5, 2);   // Rai HD: same satellite, no marker, type 19
  addFav(5, 3);   // Radio 1: radio file, same satellite, no marker
  addFav(5, 9);   // Sky Cinema HD, Astra: second marker
  addFav(5, 6);   // Sky Radio, Hot Bird again: marker in the radio file
  addFav(7, 10);  // Sky Atlantic: first entry of the next group, marker numbers go on
  addFav(7, 17);  // Rai 1 T: the DVB-T zone, its location in the marker

  Report.bou = 5;
  Report.tp = tpDB.count;
  Report.tv = 10;
  Report.tvFake = 4;
  Report.radio = 4;
  Report.favGrp = favDB.count;

  // The server's satellites, listed in another order than their transponders.
  addAllSat(192, "Astra \xE9toil\xE9", "19.2E", 192);
  addAllSat(130, "Hot Bird", "13.0E", 130);
  addAllSat(50, "Amos & Co", "4.0W", 3560);
  addAllSat(999, "Unused Sat", "1.0E", 10);
  addAllTp(130, 10719, POL_V, 27500, FEC_AUTO, MOD_DVBS_QPSK, "013E", "1A2B");
  addAllTp(130, 11495, POL_H, 22000, FEC_2_3, MOD_DVBS2_8PSK, "013E", "0456");
  addAllTp(130, 11766, POL_R, 27500, FEC_1_2, MOD_DVBS2_QPSK, "0000", "0000");
  addAllTp(130, 12000, POL_L, 29900, FEC_9_10, MOD_DVBS_QPSK, "1111", "0001");
  addAllTp(192, 11170, POL_H, 22000, FEC_7_8, MOD_DVBS_QPSK, "0001", "03F2");
  addAllTp(50, 10800, POL_H, 30000, FEC_3_5, MOD_DVBS2_QPSK, "00B1", "00B0");
}

void fillListWithMissingLinks() {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "13.0E", 130);
  addTp(1, 1, 1, 11000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0033", 0);
  addTp(2, 2, 1, 12000, POL_V, 27500, FEC_3_4, MOD_DVBS_QPSK, "0022", "0034", 0);  // satellite 2 missing
  addCh({1, 1, 1, 1, "B", CH_TV, 0, "Good", "0001", "0200", "0200", "0000", "0280", 0, 1, 0, 0, 0, 0});
  addCh({1, 1, 9, 1, "B", CH_TV, 0, "NoTp", "0002", "0200", "0200", "0000", "0280", 0, 1, 0, 0, 0, 0});
  addCh({2, 2, 1, 1, "B", CH_TV, 0, "NoSat", "0003", "0200", "0200", "0000", "0280", 0, 1, 0, 0, 0, 0});
  addFake(1, 9, 4, "C");
  addFavGroup(5, "Fav");
  addFav(5, 1);
  addFav(5, 2);
  addFav(5, 1);
  chFavDB.item[3].stpId = 42;  // its channel is gone from the list
}

struct tm sampleStamp() {
  struct tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 14;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

int xmllint(const std::string &args, const std::string &file, std::string &out) {
  static const char XMLLINT[] = "/usr/bin/xmllint";
  out.clear();
  if (access(XMLLINT, X_OK) != 0) return -1;
  FILE *p = popen((std::string(XMLLINT) + " " + args + " '" + file + "' 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  return pclose(p);
}

int xmllintText(const std::string &args, std::string_view content, std::string &out) {
  char path[] = "/tmp/ov_xml_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return -1;
  const bool written = write(fd, content.data(), content.size()) == ssize_t(content.size());
  close(fd);
  const int status = written ? xmllint(args, path, out) : -1;
  unlink(path);
  return status;
}
