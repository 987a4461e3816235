// A small list that carries every code value the Enigma files map, shared by the writer tests.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

#include "core/listTables.h"
#include "core/tables.h"
#include "tests/listRecords.h"
#include "tests/readFile.h"

using listRecords::addAllSat;
using listRecords::addAllTp;
using listRecords::addBouquet;
using listRecords::addFake;
using listRecords::addFav;
using listRecords::countChannels;
using listRecords::addFavGroup;
using listRecords::addSat;
using listRecords::addTp;

// Empties the list tables; the add functions append one record each.
void clearList();
struct Ch {
  int key, satId, stpId, grpId;
  const char *grpName;
  int type, hd;
  const char *name, *sid, *vpid, *pcr, *txt, *apid;
  int ac3, locked, skip, dupdPid, dupdName, dupdSid;
};
void addCh(const Ch &c);

// Fills the global list tables (and cfgParam's name and version) with the sample list.
void fillSampleList();
// A list whose links break (after an edit): the locked channels "Good", "NoTp" (its transponder
// is missing) and "NoSat" (its transponder's satellite is missing), a fake channel without its
// transponder, and the favourite group "Fav" with entries on Good, on NoTp and on a channel gone
// from the list. Two real channels and two entries cannot be written.
void fillListWithMissingLinks();
// The time stamp the golden files were printed with.
struct tm sampleStamp();

// Runs the strict XML parser (/usr/bin/xmllint) with args on file; its exit status, its output
// in out. -1 when xmllint is not installed.
int xmllint(const std::string &args, const std::string &file, std::string &out);
// The same on content, through a scratch file.
int xmllintText(const std::string &args, std::string_view content, std::string &out);

