// The item list that combo boxes and list boxes share: texts with their item data, sorted
// insertion, searching and one selected entry.
#pragma once
#include <string>
#include <vector>

#include "platform/win.h"

namespace platform {

struct ItemList {
  struct Item {
    std::string text;
    LPARAM data = 0;
  };
  std::vector<Item> items;
  int selected = -1;

  // Appends, or inserts in case-insensitive order when `sorted`; returns the index.
  int add(const std::string &text, bool sorted);
  // Inserts at `index` (-1: at the end); -1 when the index is out of range.
  int insert(int index, const std::string &text);
  // Removes the entry; returns the remaining count or -1.
  int remove(int index);
  // First entry after `start` (wrapping) that begins with `text`, or equals it; -1 for none.
  int find(int start, const std::string &text, bool exact) const;
  bool valid(int index) const { return index >= 0 && index < (int)items.size(); }
};

// The message numbers of one control's family of list messages.
struct ListMessages {
  UINT addString, insertString, deleteString, resetContent, getCount, getCurSel, setCurSel,
      getText, getTextLen, findString, findStringExact, selectString, getItemData, setItemData;
};

// The list messages both controls answer alike; false when `msg` is not one of them. `*altered`
// tells whether the message changed the list or its selection.
bool answerListMessage(ItemList &list, const ListMessages &m, UINT msg, WPARAM wParam, LPARAM lParam,
                       bool sorted, LRESULT *result, bool *altered);

}  // namespace platform
