// The configuration record and the eight selection tables: global, fixed capacity, for the
// life of the process.
#pragma once
#include <cstdint>

struct T_cfgStruct {
  char appName[20];
  char appVersion[12];
  int lang;
  int latDeg;
  int latDec;
  int longDeg;
  int longDec;
  int longWE;
  int list;
  int file;
  int e1Type;
  int e2Type;
  int chFake;
  int logFile;
  int maxBou;
  int maxCtv;
  int maxCra;
  int gHd;
  int g3d;
  int gRad;
  int tpOf;
  int tpS2;
  int gPc;
  char ip[50];
  char usr[50];
  char pwd[50];
  char path[150];
  char mySqlIP[50];
  char mySqlUsr[50];
  char mySqlPwd[50];
  char mySqlDB[50];
  char forumUrl1[150];
  char forumUrl2[150];
  int showForum;
  int testFavorite;
  int exportTXT;
  char pVer[16];
};

struct T_satItem {
  int type;
  int satId;
  char name[32];
  int enable;
  int lnb;
  int frqLo;
  int frqHi;
  int frqUn;
  int power;
  int khz22;
  int volt12;
  int swMode;
  int diseqc;
  int sw10;
  int sw11;
  int swComb;
  int posId;
  int skew;
  int tpFeed;
  int tpS2;
  int pc;
  char rCfg[4];
  char tCfg[6];
  char catCfg[50];
};

struct T_dttItem {
  int satId;
  char satName[32];
  int selected;
};

struct T_catItem {
  int catId;
  char catName[32];
};

struct T_bouItem {
  int bouId;
  char bouName[32];
  int natId;
  char natName[52];
};

struct T_favItem {
  int favId;
  char favName[32];
  int isNew;
};

struct T_natItem {
  int natId;
  char natName[52];
};

// Slots of each table; the usable limits are below the slot counts (see the *_LIMIT values).
constexpr int SAT_SLOTS = 254, DTT_SLOTS = 150, CAT_SLOTS = 40, BOU_SLOTS = 500, FAV_SLOTS = 48,
              NAT_SLOTS = 250;
constexpr int SAT_LIMIT = 60;       // rows of the satellite page; base 1
constexpr int DTT_LIMIT = 60;       // the update adds zones only while count <= 59
constexpr int CAT_LIMIT = 40;       // base 0
constexpr int BOU_LIMIT = 499;      // base 1
constexpr int FAV_LIMIT = 48;       // favParam, base 0
constexpr int FAV_EXCL_LIMIT = 47;  // favEParam, base 1
constexpr int NAT_LIMIT = 249;      // base 1

struct T_idxSat { T_satItem item[SAT_SLOTS]; int32_t count; };
struct T_idxDTT { T_dttItem item[DTT_SLOTS]; int32_t count; };
struct T_idxCat { T_catItem item[CAT_SLOTS]; int32_t count; };
struct T_idxBou { T_bouItem item[BOU_SLOTS]; int32_t count; };
struct T_idxFav { T_favItem item[FAV_SLOTS]; int32_t count; };
struct T_idxNat { T_natItem item[NAT_SLOTS]; int32_t count; };

extern T_cfgStruct cfgParam;
extern T_idxSat satParam;
extern T_idxDTT dttParam;
extern T_idxCat catParam;
extern T_idxBou bouIParam;
extern T_idxBou bouEParam;
extern T_idxFav favParam;
extern T_idxFav favEParam;
extern T_idxNat natParam;
extern T_bouItem tmpBouquet[BOU_SLOTS];
