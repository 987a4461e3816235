// The tables "Update Application Cfg" replaces or adds to, as a test saw them before a run, and
// the check that a run that concluded nothing left every one of them as it was.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "core/tables.h"

struct UpdateTables {
  static UpdateTables now() { return {satParam, dttParam, catParam, favParam, favEParam, bouIParam, natParam}; }
  void restore() const {
    satParam = sat, dttParam = dtt, catParam = cat, favParam = fav;
    favEParam = favE, bouIParam = bou, natParam = nat;
  }
  void expectUnchanged() const {
    EXPECT_EQ(std::memcmp(&sat, &satParam, sizeof sat), 0) << "satellites";
    EXPECT_EQ(std::memcmp(&dtt, &dttParam, sizeof dtt), 0) << "zones";
    EXPECT_EQ(std::memcmp(&cat, &catParam, sizeof cat), 0) << "categories";
    EXPECT_EQ(std::memcmp(&fav, &favParam, sizeof fav), 0) << "favourite groups";
    EXPECT_EQ(std::memcmp(&favE, &favEParam, sizeof favE), 0) << "excluded favourite groups";
    EXPECT_EQ(std::memcmp(&bou, &bouIParam, sizeof bou), 0) << "bouquets";
    EXPECT_EQ(std::memcmp(&nat, &natParam, sizeof nat), 0) << "nations";
  }

  T_idxSat sat;
  T_idxDTT dtt;
  T_idxCat cat;
  T_idxFav fav, favE;
  T_idxBou bou;
  T_idxNat nat;
};
