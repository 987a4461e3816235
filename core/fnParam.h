// T_FnPARAM: the parameter block every job gets, twenty pointers in a fixed order.
#pragma once
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widgetTable.h"

struct LangStruct;

struct T_FnPARAM {
  char *cfgFile;
  T_cfgStruct *cfgParam;
  T_idxSat *satParam;
  T_idxDTT *dttParam;
  T_idxBou *bouIParam;
  T_idxBou *bouEParam;
  T_idxCat *catParam;
  T_idxFav *favParam;
  T_idxFav *favEParam;
  T_idxNat *natParam;
  LangStruct *MsgLang;
  T_dbSat *satDB;
  T_dbTp *tpDB;
  T_dbCh *chDB;
  T_dbFav *favDB;
  T_dbChFav *chFavDB;
  T_Report *Report;
  T_Widget *Widget;
  T_dbAllSat *AllSatDB;
  T_dbAllTp *AllTpDB;
};
