// The item list shared by combo boxes and list boxes.
#include "platform/itemList.h"

#include <strings.h>

#include <cstring>


namespace platform {

// With `sorted`, the new text goes after every entry that compares less or equal, ignoring case:
// adding "banana" to ["apple","Banana"] places it at index 2, after the existing equal entry.
int ItemList::add(const std::string &text, bool sorted) {
  size_t at = items.size();
  if (sorted) {
    at = 0;
    while (at < items.size() && strcasecmp(items[at].text.c_str(), text.c_str()) <= 0) at++;
  }
  items.insert(items.begin() + at, Item{text, 0});
  // Moving the selection index along keeps the same entry selected; with no selection (-1) nothing
  // changes.
  if (selected >= (int)at) selected++;
  return (int)at;
}

int ItemList::insert(int index, const std::string &text) {
  // Index -1, or exactly the current count, appends.
  if (index == -1) index = (int)items.size();
  if (index < 0 || index > (int)items.size()) return -1;
  items.insert(items.begin() + index, Item{text, 0});
  if (selected >= index) selected++;
  return index;
}

int ItemList::remove(int index) {
  if (!valid(index)) return -1;
  items.erase(items.begin() + index);
  // Removing the selected entry clears the selection; removing one before it shifts the index
  // down.
  if (selected == index)
    selected = -1;
  else if (selected > index)
    selected--;
  return (int)items.size();
}

int ItemList::find(int start, const std::string &text, bool exact) const {
  int n = (int)items.size();
  if (n == 0) return -1;
  // Starts after `start`, or at entry 0 when `start` is -1 or out of range; the search wraps,
  // checking each entry once: in ["a","ab","b"], start 1 with text "a" checks 2 and then finds 0.
  int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; k++) {
    int i = (first + k) % n;
    const std::string &item = items[i].text;
    bool hit = exact ? strcasecmp(item.c_str(), text.c_str()) == 0
                     : strncasecmp(item.c_str(), text.c_str(), text.size()) == 0;
    if (hit) return i;
  }
  return -1;
}

bool answerListMessage(ItemList &list, const ListMessages &m, UINT msg, WPARAM wParam, LPARAM lParam,
                       bool sorted, LRESULT *result, bool *altered) {
  // A null text pointer counts as the empty string in every message that takes one.
  const char *text = (const char *)lParam;
  int index = (int)wParam;
  LRESULT r;
  bool change = false;
  if (msg == m.addString) {
    r = list.add(text ? text : "", sorted);
    change = true;
  } else if (msg == m.insertString) {
    r = list.insert(index, text ? text : "");
    change = r != -1;
  } else if (msg == m.deleteString) {
    r = list.remove(index);
    change = r != -1;
  } else if (msg == m.resetContent) {
    // Reports a change only when there was something to clear.
    change = !list.items.empty() || list.selected != -1;
    list.items.clear();
    list.selected = -1;
    r = 0;
  } else if (msg == m.getCount) {
    r = (LRESULT)list.items.size();
  } else if (msg == m.getCurSel) {
    r = list.selected;
  } else if (msg == m.setCurSel) {
    // An index out of range clears the selection and returns -1.
    r = list.valid(index) ? index : -1;
    change = list.selected != r;
    list.selected = (int)r;
  } else if (msg == m.getText) {
    if (!list.valid(index) || !lParam) {
      r = -1;
    } else {
      const std::string &s = list.items[index].text;
      // Copies the text with its terminator; the caller's buffer must hold at least the length
      // plus one.
      memcpy((char *)lParam, s.c_str(), s.size() + 1);
      r = (LRESULT)s.size();
    }
  } else if (msg == m.getTextLen) {
    r = list.valid(index) ? (LRESULT)list.items[index].text.size() : -1;
  } else if (msg == m.findString || msg == m.findStringExact) {
    r = list.find(index, text ? text : "", msg == m.findStringExact);
  } else if (msg == m.selectString) {
    // A prefix search, like findString; on no match the selection stays as it was.
    int found = list.find(index, text ? text : "", false);
    change = found >= 0 && found != list.selected;
    if (found >= 0) list.selected = found;
    r = found;
  } else if (msg == m.getItemData) {
    r = list.valid(index) ? list.items[index].data : -1;
  } else if (msg == m.setItemData) {
    // Counts as a change only when the stored value actually differs.
    change = list.valid(index) && list.items[index].data != lParam;
    if (list.valid(index)) list.items[index].data = lParam;
    r = list.valid(index) ? 0 : -1;
  } else {
    // Unknown messages leave `*result` and `*altered` untouched.
    return false;
  }
  *result = r;
  *altered = change;
  return true;
}

}  // namespace platform
