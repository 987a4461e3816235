// The server rows a download leaves out because no list can hold one of their values, and the
// closing sentences that name the first few of each kind.
#pragma once
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "download/listRecords.h"

struct LangStruct;

enum LeftOutKind {
  LEFT_OUT_TRANSPONDER,  // with every channel on it
  LEFT_OUT_CHANNEL,      // with its audio tracks, CA systems and memberships
  LEFT_OUT_AUDIO,        // one audio track; its channel stays
  LEFT_OUT_KINDS
};

class LeftOutRows {
 public:
  // A row of satellite SATID and transponder STPID; WHY names the value. Noted once: a transponder
  // by its keys, the others by their keys and WHY.
  void note(LeftOutKind kind, int satId, int stpId, const Refusal &why);
  bool transponderLeftOut(int satId, int stpId) const { return transponders.count({satId, stpId}) != 0; }
  // "" when no row was left out, else a sentence per kind in LANG naming its first rows.
  std::string notice(const LangStruct &lang) const;

 private:
  struct Kind {
    std::vector<std::string> named;  // the first rows, as the sentence names them
    size_t count = 0;
    std::set<std::tuple<int, int, std::string>> seen;
  };
  Kind kinds[LEFT_OUT_KINDS];
  std::set<std::pair<int, int>> transponders;
};
