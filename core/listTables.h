// The downloaded list: seven global tables used from index 1, and the counters of the last
// download. A table of N slots holds at most N - 1 records; `count` follows the last slot.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

constexpr int DBSAT_SLOTS = 254, DBTP_SLOTS = 5000, DBCH_SLOTS = 20000, DBFAV_SLOTS = 48,
              DBCHFAV_SLOTS = 20000, DBALLSAT_SLOTS = 254, DBALLTP_SLOTS = 5000;
constexpr int AUDIO_SLOTS = 30, CAS_SLOTS = 30;  // entries used 1-based, 29 at most

struct T_dbSatItem {
  int type;
  int satKey;
  int satId;
  char name[30];
  char satName[30];
  char location[12];
  int grpId;
  int position;
  int lnb;
  int frqLo;
  int frqHi;
  int frqUn;
  int power;
  int khz22;
  int volt12;
  int swMode;
  int sw10;
  int sw11;
  int swComb;
  int diseqc;
  int posId;
  int skew;
  int tpFeed;
  int tpS2;
  int pc;
  char rCfg[4];
  char tCfg[6];
  char catCfg[50];
};

// The list tables hold a satellite transponder's frequency in MHz, a DVB-T one's in units of
// 100 kHz and symbol rates in ksymbols/s; the files want kHz, Hz and symbols/s.
constexpr int64_t SAT_FREQUENCY_SCALE = 1000;    // MHz to kHz
constexpr int64_t SYMBOL_RATE_SCALE = 1000;      // ksymbols/s to symbols/s
constexpr int64_t DTT_FREQUENCY_SCALE = 100000;  // 100 kHz to Hz
constexpr int64_t DTT_FREQUENCY_KHZ_SCALE = 100;   // 100 kHz to kHz

struct T_dbTpItem {
  int satKey;
  int satId;
  int stpId;
  int grpId;
  char tpName[16];
  int frequency;
  int polarity;
  int sr;
  int fec;
  int modulation;
  char nid[5];
  char tid[7];
  int bandwidth;
  int chNum;
  int pilot;
};

struct T_dbAudio {
  char apid[8];
  int langId;
  char langName[8];
  int dts;
  int ac3;
};

struct T_dbChItem {
  int fake;
  int satKey;
  int satId;
  int stpId;
  int grpId;
  int bouId;
  char grpName[28];
  int natId;
  int catId;
  int chType;
  int hd;
  int d3;
  char chName[25];
  char sid[5];
  char vpid[5];
  char pmtPid[5];
  char pcrPid[5];
  char txtPid[5];
  int audioCount;
  T_dbAudio audio[AUDIO_SLOTS];
  int casCount;
  int casId[CAS_SLOTS];
  int subtitle;
  int scrambled;
  int locked;
  int skip;
  int dupdPid;
  int dupdName;
  int dupdSid;
  char updDate[28];
};

struct T_dbFavItem {
  int favId;
  char favName[28];
};

struct T_dbChFavItem {
  int satKey;
  int satId;
  int stpId;
  int grpId;
  char sid[8];
  int chType;
  int favId;
  int chIdx;  // chDB index - 1
};

struct T_dbAllSatItem {
  int satId;
  char satName[30];
  char location[10];
  int position;
};

struct T_dbAllTpItem {
  int satId;
  int stpId;
  int frequency;
  int polarity;
  int sr;
  int fec;
  int modulation;
  char nid[5];
  char tid[7];
  int bandwidth;
  int pilot;
};

struct T_dbSat { T_dbSatItem item[DBSAT_SLOTS]; int32_t count; };
struct T_dbTp { T_dbTpItem item[DBTP_SLOTS]; int32_t count; };
struct T_dbCh { T_dbChItem item[DBCH_SLOTS]; int32_t count; };
struct T_dbFav { T_dbFavItem item[DBFAV_SLOTS]; int32_t count; };
struct T_dbChFav { T_dbChFavItem item[DBCHFAV_SLOTS]; int32_t count; };
struct T_dbAllSat { T_dbAllSatItem item[DBALLSAT_SLOTS]; int32_t count; };
struct T_dbAllTp { T_dbAllTpItem item[DBALLTP_SLOTS]; int32_t count; };

// The records 1 to count of a table, held to its slots: a count set past them (a limit above the
// table's capacity, tested with the count alone) reads no record beyond the table.
template <class Table>
int recordsOf(const Table &t) {
  return std::clamp(int(t.count), 0, int(std::size(t.item)) - 1);
}

struct T_Report {
  int32_t satReal;
  int32_t satFake;
  int32_t tp;
  int32_t bou;
  int32_t tv;
  int32_t tvFake;
  int32_t tvFta;
  int32_t tvCod;
  int32_t tvHd;
  int32_t tv3d;
  int32_t radio;
  int32_t radioFta;
  int32_t radioCod;
  int32_t favGrp;
  int32_t favCh;
};

extern T_dbSat satDB;
extern T_dbTp tpDB;
extern T_dbCh chDB;
extern T_dbFav favDB;
extern T_dbChFav chFavDB;
extern T_dbAllSat AllSatDB;
extern T_dbAllTp AllTpDB;
extern T_Report Report;

// Has the system give the download's tables their pages now, zeroed and writable, so that the
// first download does not wait for tens of megabytes of them page by page; a later one finds
// them so anyway. Nothing of the tables' bytes changes, so a download that runs meanwhile keeps
// what it writes. Takes milliseconds: for the start's readying thread, after the heap.
void readyListTables();

// The dummy TV channel that separates bouquets; filled as the download and the tree editor make it.
void makeFakeChannel(T_dbChItem &ch, int satId, int stpId, int bouId, const char *bouName, int natId);
// The fake channel's one placeholder audio track and no CA system.
void makeFakeAudio(T_dbChItem &ch);
