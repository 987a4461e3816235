// The application configuration file "OVconfig.ovc": the server's categories, favourite groups,
// bouquets and nations, from which the user picks.
#pragma once
#include <sys/types.h>

#include <cstdio>
#include <string>

#include "core/cfgNotices.h"
#include "core/tables.h"

constexpr const char *OVC_FILE_NAME = "OVconfig.ovc";
// The permissions of the file when it is written for the first time.
constexpr mode_t OVC_NEW_FILE_MODE = 0644;

// Reads the file into the tables from count 0; the bouquets go to ALLBOU, from which
// buildIncludedBouquets makes the included list once the user's exclusions are known. Sections
// with more records than their table holds are noted in NOTICES.
void readOvc(FILE *f, T_idxCat *cat, T_idxFav *fav, T_idxBou *allBou, T_idxNat *nat,
             CfgNotices *notices = nullptr);

// Every bouquet of ALLBOU that EXCL does not name by its id, in ALLBOU's order, appended to INCL.
void buildIncludedBouquets(const T_idxBou &allBou, const T_idxBou &excl, T_idxBou *incl);

// The whole file from the categories, the favourite groups, every bouquet of the server and the
// nations, each table used from index 0. A name that holds the field separator '#' or a line
// break has them written as blanks, so that readOvc takes back the fields as written.
std::string ovcText(const T_idxCat &cat, const T_idxFav &fav, const T_idxBou &allBou, const T_idxNat &nat);
