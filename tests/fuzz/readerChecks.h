// What no reader may leave behind, whatever it was given: a count past its table's capacity, or
// a text field without its end inside the field. Each check returns nullptr or what is wrong.
#pragma once
#include <cstring>
#include <string>

#include "core/tables.h"

namespace readerChecks {

template <size_t N>
bool ended(const char (&field)[N]) {
  return std::memchr(field, '\0', N) != nullptr;
}

template <class Table>
bool countWithin(const Table &t, int capacity) {
  return t.count >= 0 && t.count <= capacity;
}

inline const char *userCfgFault(const T_cfgStruct &c, const T_idxSat &sat, const T_idxDTT &dtt,
                                const T_idxFav &favE, const T_idxBou &bouE) {
  if (!ended(c.ip) || !ended(c.usr) || !ended(c.pwd) || !ended(c.path) || !ended(c.pVer))
    return "a text of the configuration record has no end";
  if (!countWithin(sat, SAT_LIMIT)) return "satellites past the capacity";
  if (!countWithin(dtt, DTT_SLOTS - 1)) return "DVB-T zones past the capacity";
  if (!countWithin(favE, FAV_EXCL_LIMIT)) return "excluded groups past the capacity";
  if (!countWithin(bouE, BOU_LIMIT)) return "excluded bouquets past the capacity";
  for (int i = 1; i <= sat.count; i++) {
    const T_satItem &s = sat.item[i];
    if (!ended(s.name) || !ended(s.rCfg) || !ended(s.tCfg) || !ended(s.catCfg))
      return "a satellite text has no end";
  }
  for (int i = 1; i <= dtt.count; i++)
    if (!ended(dtt.item[i].satName)) return "a zone name has no end";
  for (int i = 1; i <= favE.count; i++)
    if (!ended(favE.item[i].favName)) return "a group name has no end";
  for (int i = 1; i <= bouE.count; i++)
    if (!ended(bouE.item[i].bouName) || !ended(bouE.item[i].natName))
      return "a bouquet text has no end";
  return nullptr;
}

inline const char *ovcFault(const T_idxCat &cat, const T_idxFav &fav, const T_idxBou &bou,
                            const T_idxNat &nat) {
  if (!countWithin(cat, CAT_SLOTS)) return "categories past the capacity";
  if (!countWithin(fav, FAV_SLOTS)) return "groups past the capacity";
  if (!countWithin(bou, BOU_LIMIT)) return "bouquets past the capacity";
  if (!countWithin(nat, NAT_LIMIT)) return "nations past the capacity";
  for (int i = 0; i < cat.count; i++)
    if (!ended(cat.item[i].catName)) return "a category name has no end";
  for (int i = 0; i < fav.count; i++)
    if (!ended(fav.item[i].favName)) return "a group name has no end";
  for (int i = 1; i <= bou.count; i++)
    if (!ended(bou.item[i].bouName) || !ended(bou.item[i].natName))
      return "a bouquet text has no end";
  for (int i = 1; i <= nat.count; i++)
    if (!ended(nat.item[i].natName)) return "a nation name has no end";
  return nullptr;
}

// A web address of scheme and host that the settings let through: only characters no shell or
// URL parser acts on beyond the address itself.
inline const char *schemeAndHostFault(const std::string &url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return "an address without its scheme";
  const size_t host = url.find("://") + 3;
  if (url.size() == host) return "an address without a host";
  if (url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-", host) !=
      std::string::npos)
    return "an address with more than a host";
  return nullptr;
}

}  // namespace readerChecks
