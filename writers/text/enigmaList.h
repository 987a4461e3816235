// The list as the Enigma files see it: the list tables, the lookups between them resolved once
// per run (a channel's transponder, a transponder's satellite and namespace, a favourite entry's
// channel), the DVB-T zone and what differs between the two Enigma generations.
#pragma once
#include <ctime>
#include <vector>

#include "core/fnParam.h"

// What sets the Enigma1 files apart from the Enigma2 ones.
struct T_EnigmaForm {
  const char *folderPrefix;
  const char *serviceDbName;
  const char *serviceDbHeader;
  const char *parentalName;
  const char *parentalHeader;  // "" when the file has none
  const char *servicePrefix;   // the start of a userbouquet entry
  const char *descPrefix;      // the start of the description line of a marker
  const char *tvIndexName;
  const char *radioIndexName;
  bool configPathIndex;     // index entries point at the receiver's config folder (three lines each)
  bool bouquetDb;    // the "bouquets" database is written
  bool warn10000;    // more than 10000 channels get a warning
};

extern const T_EnigmaForm enigma1Form;
extern const T_EnigmaForm enigma2Form;

constexpr unsigned DTT_NAMESPACE = 0xEEEE0000u;

struct T_EnigmaList {
  const T_EnigmaForm *form;
  const T_cfgStruct *cfg;
  const T_dbSat *satDB;
  const T_dbTp *tpDB;
  const T_dbCh *chDB;
  const T_dbFav *favDB;
  const T_dbChFav *chFavDB;
  const T_dbAllSat *AllSatDB;
  const T_dbAllTp *AllTpDB;
  const T_Report *Report;
  struct tm stamp;
  int zoneKey;   // satKey of the DVB-T zone, 0 without one

  // Resolved lookups; 0 where the record is missing from the tables.
  std::vector<int> chTp;    // chDB index -> tpDB index
  std::vector<int> tpSat;   // tpDB index -> satDB index
  std::vector<unsigned> tpNs;  // tpDB index -> namespace
  std::vector<int> favCh;   // chFavDB index -> chDB index
  std::vector<int> favTp;   // chFavDB index -> tpDB index
  int skippedCh;   // real channels left out: transponder or satellite missing
  int skippedFav;  // favourite entries left out: channel, transponder or satellite missing
};

// One key for a pair of server ids (satellite id and transponder id).
inline long long idPair(int satId, int stpId) {
  return (static_cast<long long>(satId) << 32) ^ static_cast<unsigned>(stpId);
}

// Points the list at the tables of the job's parameter block and resolves the lookups.
void prepareEnigmaList(T_EnigmaList &list, const T_FnPARAM &p, const T_EnigmaForm &form,
                       const struct tm &stamp, int zoneKey);

// Whether a real channel, or a favourite entry, can be written (everything it names exists).
bool channelResolved(const T_EnigmaList &list, int ch);
bool favResolved(const T_EnigmaList &list, int fav);

// Service type of a channel: the service database's decimal value (25, 1, 2); references carry
// the same number printed in hex (19, 1, 2).
int serviceType(const T_dbChItem &ch);

// "Produced with ..." closing line of the service and bouquet databases, LF included.
class OutBuf;
void addClosingLine(OutBuf &out, const T_EnigmaList &list);
