// Lookups of the preview and the editor, built once per use so that a whole list costs one pass:
// each answers the first record in table order that matches, as a walk over the table would.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/listTables.h"

// The first record of a table by one or two integer keys.
class FirstIndex {
 public:
  void add(int a, int b, int idx) { first.emplace(key(a, b), idx); }
  int find(int a, int b = 0) const {
    auto it = first.find(key(a, b));
    return it == first.end() ? 0 : it->second;
  }

 private:
  static uint64_t key(int a, int b) { return ((uint64_t)(uint32_t)a << 32) | (uint32_t)b; }
  std::unordered_map<uint64_t, int> first;
};

// The transponder of a channel: by satKey and stpId, or by satId and stpId.
FirstIndex tpBySatKey(const T_dbTp &tp);
FirstIndex tpBySatId(const T_dbTp &tp);
// The list satellite by satKey, or by satId.
FirstIndex satBySatKey(const T_dbSat &sat);
FirstIndex satBySatId(const T_dbSat &sat);

// The first chDB record of a channel key: satKey, stpId, grpId and the exact sid text.
class ChKeyIndex {
 public:
  explicit ChKeyIndex(const T_dbCh &ch);
  int find(int satKey, int stpId, int grpId, const char *sid) const;

 private:
  std::unordered_map<std::string, int> first;
};
