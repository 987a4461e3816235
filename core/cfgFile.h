// The user configuration file (".cfg", by default "Default.cfg" in the working folder): every
// choice of the user, read together with the application configuration file.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "core/cfgNotices.h"
#include "core/fnParam.h"
#include "core/tables.h"

class StagedFile;
struct LangStruct;

constexpr const char *DEFAULT_CFG_NAME = "Default.cfg";
// Holds the text of full tables.
constexpr size_t CFG_TEXT_SIZE = 200000;

// Reads "OVconfig.ovc" in APPDIR and the user configuration file CFGFILE into the tables, and
// sets the server settings of CFG. False, after an error box, when a file cannot be read. What
// could not be taken as it stood (an over-long value, records past a table's capacity) is told
// in one box.
bool loadCfg(char *cfgFile, char *appDir, T_cfgStruct *cfg, T_idxSat *sat, T_idxDTT *dtt,
             T_idxBou *bouIncl, T_idxBou *bouExcl, T_idxCat *cat, T_idxFav *fav,
             T_idxFav *favExcl, T_idxNat *nat);

// Writes the user configuration file p->cfgFile from the tables of P; a link is kept, and the file
// it leads to replaced. On any failure the file that was there stays as it was, the result is
// false, and a box tells it with the text cfgOpenErr and cfgFileFailure.
bool saveCfg(T_FnPARAM *p);
// A configuration file PATH not written for ERROR, as a box tells it: the path, and on the next
// line why; for a link, the file it leads to and that file's folder, where the new file was to be
// made, or that it leads to nothing.
std::string cfgFileFailure(const LangStruct &lang, const std::string &path, int error);

// The user configuration file alone, from an open file: the tables SAT, DTT, FAVEXCL and BOUEXCL
// from count 0, and the keys the file holds into CFG. Refused values and blocks cut at their
// table's capacity are noted in NOTICES.
void readUserCfg(FILE *f, T_cfgStruct *cfg, T_idxSat *sat, T_idxDTT *dtt, T_idxFav *favExcl,
                 T_idxBou *bouExcl, CfgNotices *notices = nullptr);

// The values a "[SAT]" record of the file starts from; its name and LNB type are left as the
// record held them.
void satRecordDefaults(T_satItem &s);

// The text saveCfg writes, into BUF of CFG_TEXT_SIZE bytes; returns its length.
size_t buildCfgText(char *buf, const T_cfgStruct *cfg, const T_idxSat *sat, const T_idxDTT *dtt,
                    const T_idxFav *favExcl, const T_idxBou *bouExcl);
// LEN bytes of TEXT, as buildCfgText gives them for CFG, staged beside CFGFILE with the
// permissions saveCfg gives the file. False with errno.
bool stageCfgText(StagedFile &staged, const char *cfgFile, const T_cfgStruct &cfg, const char *text, size_t len);
