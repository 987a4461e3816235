// The key lines of the user configuration file: the configuration record's and a satellite
// record's, in the order they are written, with how each value is read and written.
#pragma once
#include <cstddef>

#include "core/cfgFileLines.h"
#include "core/tables.h"

// The receiver's address (IP), login (USR, PWD) and folder (PATH) as the file keeps them; the FTP
// page's edits take as many characters, so a value typed is the value saved and loaded.
constexpr int CFG_IP_CHARS = 15, CFG_LOGIN_CHARS = 31, CFG_PATH_CHARS = 131;

// The DVB-T zones of the file: every slot of the table from index 1.
constexpr int DTT_CAPACITY = DTT_SLOTS - 1;

enum class CfgTake {
  DIGITS,      // a number from at most `chars` characters, written with at least `chars` digits
  ALL_DIGITS,  // a number from the rest of the line
  DEG_DEC,     // degrees: `chars` digits of whole degrees, a point, one digit of tenths
  TEXT,        // a text of at most `chars` characters
  LOGIN_TEXT,  // the same, but keeping its blanks when the line stands as it was written
};

struct CfgKey {
  const char *name;
  CfgTake take;
  int chars;
  size_t offset;  // of the field in its record
  size_t size;    // TEXT: of the field
  size_t tenths;  // DEG_DEC: offset of the tenths field
  // A longer text is refused, not cut: a cut address, login or folder would reach the receiver.
  bool whole = false;
};

#define CFG_NUM(rec, key, chars, m) CfgKey{key, CfgTake::DIGITS, chars, offsetof(rec, m), 0, 0}
#define CFG_ALL(rec, key, m) CfgKey{key, CfgTake::ALL_DIGITS, 0, offsetof(rec, m), 0, 0}
#define CFG_TXT(rec, key, take, chars, m) \
  CfgKey{key, take, chars, offsetof(rec, m), sizeof(rec::m), 0}
#define CFG_WHOLE(rec, key, take, chars, m) \
  CfgKey{key, take, chars, offsetof(rec, m), sizeof(rec::m), 0, true}
#define CFG_DEG(rec, key, deg, dec) \
  CfgKey{key, CfgTake::DEG_DEC, 2, offsetof(rec, deg), 0, offsetof(rec, dec)}

inline constexpr CfgKey CFG_KEYS[] = {
    CFG_NUM(T_cfgStruct, "LANG", 1, lang),
    CFG_NUM(T_cfgStruct, "LIST", 1, list),
    CFG_NUM(T_cfgStruct, "FILE", 2, file),
    CFG_NUM(T_cfgStruct, "CHFAKE", 1, chFake),
    CFG_NUM(T_cfgStruct, "LOGFILE", 1, logFile),
    CFG_DEG(T_cfgStruct, "LAT", latDeg, latDec),
    CFG_DEG(T_cfgStruct, "LONG", longDeg, longDec),
    CFG_NUM(T_cfgStruct, "LONGWE", 1, longWE),
    CFG_NUM(T_cfgStruct, "E1TYPE", 1, e1Type),
    CFG_NUM(T_cfgStruct, "E2TYPE", 1, e2Type),
    CFG_NUM(T_cfgStruct, "MAXBOU", 3, maxBou),
    CFG_NUM(T_cfgStruct, "MAXCTV", 5, maxCtv),
    CFG_NUM(T_cfgStruct, "MAXCRA", 5, maxCra),
    CFG_NUM(T_cfgStruct, "GHD", 1, gHd),
    CFG_NUM(T_cfgStruct, "G3D", 1, g3d),
    CFG_NUM(T_cfgStruct, "GRAD", 1, gRad),
    CFG_NUM(T_cfgStruct, "TPOF", 1, tpOf),
    CFG_NUM(T_cfgStruct, "TPS2", 1, tpS2),
    CFG_NUM(T_cfgStruct, "GPC", 1, gPc),
    CFG_WHOLE(T_cfgStruct, "IP", CfgTake::TEXT, CFG_IP_CHARS, ip),
    CFG_WHOLE(T_cfgStruct, "USR", CfgTake::LOGIN_TEXT, CFG_LOGIN_CHARS, usr),
    CFG_WHOLE(T_cfgStruct, "PWD", CfgTake::LOGIN_TEXT, CFG_LOGIN_CHARS, pwd),
    CFG_WHOLE(T_cfgStruct, "PATH", CfgTake::LOGIN_TEXT, CFG_PATH_CHARS, path),
    CFG_TXT(T_cfgStruct, "PVER", CfgTake::TEXT, 6, pVer),
};

inline constexpr CfgKey SAT_KEYS[] = {
    CFG_ALL(T_satItem, "TYPE", type),
    CFG_ALL(T_satItem, "SATID", satId),
    CFG_TXT(T_satItem, "NAME", CfgTake::TEXT, 31, name),
    CFG_NUM(T_satItem, "ENABLE", 1, enable),
    CFG_NUM(T_satItem, "LNB", 1, lnb),
    CFG_NUM(T_satItem, "FRQLO", 1, frqLo),
    CFG_NUM(T_satItem, "FRQHI", 1, frqHi),
    CFG_NUM(T_satItem, "FRQUN", 1, frqUn),
    CFG_NUM(T_satItem, "POWER", 1, power),
    CFG_NUM(T_satItem, "22KHZ", 1, khz22),
    CFG_NUM(T_satItem, "12V", 1, volt12),
    CFG_NUM(T_satItem, "SWMODE", 1, swMode),
    CFG_NUM(T_satItem, "SW10", 1, sw10),
    CFG_ALL(T_satItem, "SW11", sw11),
    CFG_NUM(T_satItem, "SWCOMB", 1, swComb),
    CFG_NUM(T_satItem, "DISEQC", 1, diseqc),
    CFG_ALL(T_satItem, "POSID", posId),
    CFG_NUM(T_satItem, "SKEW", 1, skew),
    CFG_NUM(T_satItem, "TPFEED", 1, tpFeed),
    CFG_NUM(T_satItem, "TPS2", 1, tpS2),
    CFG_NUM(T_satItem, "PC", 1, pc),
    CFG_TXT(T_satItem, "RCFG", CfgTake::TEXT, 3, rCfg),
    CFG_TXT(T_satItem, "TCFG", CfgTake::TEXT, 5, tCfg),
    CFG_TXT(T_satItem, "CATCFG", CfgTake::TEXT, 49, catCfg),
};

// The part of LINE after "KEY=", or nullptr when LINE does not begin with it.
const char *keyValue(const CfgKey &key, const char *line);
// Sets the key's field of RECORD from VALUE, the text after the "="; false, with the field
// emptied, when the value is longer than a key that takes only whole values may hold: a value
// left from an earlier configuration would be saved with this one.
bool takeValue(const CfgKey &key, void *record, const char *value);
// Appends the key line of RECORD's field.
void writeKey(CfgText &out, const CfgKey &key, const void *record);
