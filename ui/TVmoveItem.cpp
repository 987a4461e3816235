// Moving a channel node onto a sibling: the slots keep their places and record indices, their
// contents (text, image and the record at the slot's index) rotate by one.
#include <vector>

#include "ui/TreeEdit.h"
#include "ui/TreeEditNodes.h"
#include "ui/uiGlobals.h"

namespace {

// A channel stays in its own run: every channel concerned is real and of one satellite key and
// group. (The fake preview's groups are runs already; the plain satellite preview and the
// bouquet preview put several runs under one node.)
bool oneRun(const T_dbCh &ch, const std::vector<unsigned> &idx) {
  const T_dbChItem &head = ch.item[idx.front()];
  for (unsigned i : idx) {
    const T_dbChItem &c = ch.item[i];
    if (c.fake || c.satKey != head.satKey || c.grpId != head.grpId) return false;
  }
  return true;
}

}  // namespace

void TVmoveItem(HWND tree, T_FnPARAM *fn, HTREEITEM source, HTREEITEM destination) {
  bool down;
  std::vector<HTREEITEM> slots = siblingsBetween(tree, source, destination, &down);
  if (!fn || slots.empty()) return;
  bool fav = currPreview == PREVIEW_FAV;
  unsigned count = (unsigned)(fav ? fn->chFavDB->count : fn->chDB->count);
  std::vector<NodeContent> contents;
  std::vector<unsigned> idx;
  for (HTREEITEM h : slots) {
    contents.push_back(readNode(tree, h));
    idx.push_back(getChStructIndexFromString(contents.back().text));
    if (idx.back() == 0 || idx.back() > count) return;
  }
  if (fav) {
    rotateSlots(fn->chFavDB->item, idx);
  } else {
    if (!oneRun(*fn->chDB, idx)) return;
    rotateSlots(fn->chDB->item, idx);
  }
  for (size_t k = 0; k < slots.size(); k++) {
    NodeContent &from = contents[(k + 1) % slots.size()];
    setChStructIndexIntoString(from.text, idx[k]);
    writeNode(tree, slots[k], from.text, from.image);
  }
  if (!fav) renumChPositioninFavCH(fn);
  TreeView_SelectItem(tree, destination);
}
