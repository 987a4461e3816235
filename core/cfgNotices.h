// What a load of the configuration could not take as it stood: values longer than their field
// (refused whole, since a cut login, password or address would only fail later without a word),
// waits outside their range, and blocks with more records than their table holds. loadCfg tells
// the user in one box.
#pragma once
#include <string>
#include <vector>

struct CfgNotices {
  struct Item {
    std::string name;  // the key, or the block's tag
    int limit;         // the characters the key may hold, or the records the block kept
  };
  std::vector<Item> longValues;
  std::vector<Item> cutBlocks;
  std::vector<std::string> refusedWaits;  // lines of refusedTimeSettings()

  void longValue(const std::string &key, int maxChars) { longValues.push_back({key, maxChars}); }
  void cutBlock(const std::string &tag, int kept) {
    for (const Item &i : cutBlocks)
      if (i.name == tag) return;
    cutBlocks.push_back({tag, kept});
  }
  bool empty() const { return longValues.empty() && cutBlocks.empty() && refusedWaits.empty(); }
};
