// A small list that carries every code value the Enigma files map, shared by the writer tests.
#pragma once
#include <ctime>
#include <string>

#include "core/listTables.h"
#include "core/tables.h"

// Empties the list tables; the add functions append one record each.
void clearList();
void addSat(int type, int key, int satId, const char *name, const char *location, int position);
void addTp(int key, int satId, int stpId, int freq, int pol, int sr, int fec, int mod, const char *nid,
           const char *tid, int pilot, int bandwidth = 0);
struct Ch {
  int key, satId, stpId, grpId;
  const char *grpName;
  int type, hd;
  const char *name, *sid, *vpid, *pcr, *txt, *apid;
  int ac3, locked, skip, dupdPid, dupdName, dupdSid;
};
void addCh(const Ch &c);
void addFake(int satId, int stpId, int bouId, const char *bouName);
void addFavGroup(int favId, const char *name);
void addFav(int favId, int chIdx);  // chIdx: the member's chDB record
void addAllSat(int satId, const char *name, const char *location, int position);
void addAllTp(int satId, int freq, int pol, int sr, int fec, int mod, const char *nid, const char *tid);

// Fills the global list tables (and cfgParam's name and version) with the sample list.
void fillSampleList();
// The time stamp the golden files were printed with.
struct tm sampleStamp();

std::string readFile(const std::string &path);
std::string goldenPath(const std::string &name);
// Runs the strict XML parser (/usr/bin/xmllint) with args on file; its exit status, its output
// in out. -1 when xmllint is not installed.
int xmllint(const std::string &args, const std::string &file, std::string &out);

// Compares with the golden file; OV_UPDATE_GOLDEN=1 rewrites it instead.
void expectGolden(const std::string &name, const std::string &content);
