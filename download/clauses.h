// The filter clauses that the download queries are built from. Every value placed in them is an
// integer id from the configuration tables, written in decimal.
#pragma once
#include <string>

#include "core/tables.h"

// " AND b.bou_id != %d" or " AND b.bou_id not in (...)" from the excluded bouquets (1-based).
std::string excludedBouquetClause(const T_idxBou &bouE);
// From the excluded favourite groups (1-based): the Favorites condition "fav_id != %d" /
// "fav_id not in (...) ", and the membership clause " AND f.fav_id != %d" / " AND f.fav_id not in (...) ".
std::string excludedFavCondition(const T_idxFav &favE);
std::string excludedFavClause(const T_idxFav &favE);
// The ids of the categories that CATCFG excludes, in position order, as a clause on c.cat_id.
std::string excludedCategoryClause(const char *catCfg, const T_idxCat &cat);

// What a satellite record wants of channel types, from its radio and TV flags.
enum class ChTypes { NONE, TV, RADIO, BOTH };
ChTypes wantedTypes(const char *rCfg, const char *tCfg);
// "AND c.ch_type='0' ", "AND c.ch_type='1' " or empty; with the general radio option off always TV.
std::string typeClause(ChTypes types, int gRad);

// The per-satellite clauses of the channel and transponder queries. FEED_COLUMN is "t.flag_feed"
// or "flag_feed" as the query names it.
struct SatClauses {
  std::string feed, s2, hd, d3;
};
SatClauses satClauses(const T_cfgStruct &cfg, int tpFeed, int tpS2, const char *tCfg,
                      const char *feedColumn);

// The free/coded choice of a row: characters 1 and 2 of tCfg (TV) or rCfg (any other type).
bool freeCodedAdmits(const char *rCfg, const char *tCfg, int chType, int scrambled);

// Count of a 1-based table, never beyond its slots.
inline int usedCount(int count, int slots) { return count < 0 ? 0 : count < slots ? count : slots - 1; }
