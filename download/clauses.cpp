/*
 * Builds SQL fragments that the download queries append, from the user's exclusion tables and flag
 * strings, where '1' means on and '0' means off. Each fragment comes with its own leading AND, and
 * an empty string leaves the query unrestricted. The exclusion tables are read from index 1. The
 * category flags are read by the category table's index from 0. freeCodedAdmits applies the
 * free/coded choice to each fetched row, in code rather than in SQL.
 */
#include "download/clauses.h"

#include "core/codes.h"

namespace {

constexpr char FLAG_ON = '1', FLAG_OFF = '0';

// Ids 1..count of a 1-based table as "<one><id>" or "<many><id>,...,<id><close>".
template <typename Table, typename Id>
std::string idList(const Table &t, int slots, const char *one, const char *many, const char *close, Id id) {
  // For example, ids 3, 8, 9 give " AND b.bou_id not in (3,8,9)", and a single id 3 gives " AND
  // b.bou_id != 3".
  int n = usedCount(t.count, slots);
  if (n == 0) return "";
  if (n == 1) return one + std::to_string(id(t.item[1]));
  std::string s = many;
  for (int i = 1; i < n; ++i) s += std::to_string(id(t.item[i])) + ",";
  return s + std::to_string(id(t.item[n])) + close;
}

int favId(const T_favItem &f) { return f.favId; }

}  // namespace

std::string excludedBouquetClause(const T_idxBou &bouE) {
  return idList(bouE, BOU_SLOTS, " AND b.bou_id != ", " AND b.bou_id not in (", ")",
                [](const T_bouItem &b) { return b.bouId; });
}

// This variant has no AND and no table prefix, so the caller places it.
std::string excludedFavCondition(const T_idxFav &favE) {
  return idList(favE, FAV_SLOTS, "fav_id != ", "fav_id not in (", ") ", favId);
}

std::string excludedFavClause(const T_idxFav &favE) {
  return idList(favE, FAV_SLOTS, " AND f.fav_id != ", " AND f.fav_id not in (", ") ", favId);
}

std::string excludedCategoryClause(const char *catCfg, const T_idxCat &cat) {
  // Every category can be excluded, so the list holds as many ids as the category table.
  int ids[CAT_SLOTS];
  int n = 0;
  int cats = cat.count < 0 ? 0 : cat.count < CAT_SLOTS ? cat.count : CAT_SLOTS;
  // The walk stops at the end of the table or at the flag string's terminator. For example, "1010"
  // over ids 0, 4, 7, 9 gives " AND c.cat_id not in (4,9)".
  for (int p = 0; p < cats && catCfg[p]; ++p)
    if (catCfg[p] == FLAG_OFF) ids[n++] = cat.item[p].catId;
  if (n == 0) return "";
  if (n == 1) return " AND c.cat_id != " + std::to_string(ids[0]);
  std::string s = " AND c.cat_id not in (";
  for (int i = 0; i < n - 1; ++i) s += std::to_string(ids[i]) + ",";
  return s + std::to_string(ids[n - 1]) + ")";
}

ChTypes wantedTypes(const char *rCfg, const char *tCfg) {
  bool radio = rCfg[0] == FLAG_ON, tv = tCfg[0] == FLAG_ON;
  return radio && tv ? ChTypes::BOTH : tv ? ChTypes::TV : radio ? ChTypes::RADIO : ChTypes::NONE;
}

std::string typeClause(ChTypes types, int gRad) {
  // A gRad of 0 forces TV only. BOTH and NONE both add no restriction.
  if (gRad == 0 || types == ChTypes::TV) return "AND c.ch_type='0' ";
  if (types == ChTypes::RADIO) return "AND c.ch_type='1' ";
  return "";
}

SatClauses satClauses(const T_cfgStruct &cfg, int tpFeed, int tpS2, const char *tCfg,
                      const char *feedColumn) {
  SatClauses c;
  if (cfg.tpOf == 0 || tpFeed == 0) c.feed = std::string("AND ") + feedColumn + "='0'";
  if (cfg.tpS2 == 0 || tpS2 == 0) c.s2 = "AND modulation not in ('1','2')";
  // tCfg[3] is the HD flag and tCfg[4] is the 3D flag. A fragment that is left empty admits all.
  if (cfg.gHd == 0 || tCfg[3] == FLAG_OFF) c.hd = "AND c.hd='0'";
  if (cfg.g3d == 0 || tCfg[4] == FLAG_OFF) c.d3 = "AND c.d3='0'";
  return c;
}

bool freeCodedAdmits(const char *rCfg, const char *tCfg, int chType, int scrambled) {
  const char *flags = chType == CH_TV ? tCfg : rCfg;
  // A channel is admitted when free and coded are both on or both off.
  char wantFree = flags[1], wantCoded = flags[2];
  if (wantFree == FLAG_OFF && wantCoded == FLAG_ON) return scrambled != 0;
  if (wantFree == FLAG_ON && wantCoded == FLAG_OFF) return scrambled == 0;
  return true;
}
