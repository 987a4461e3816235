// Tree items and the tree view's layout.
#include "platform/treeModel.h"

#include <algorithm>

namespace platform {

namespace {

// Allocated with new and never deleted, so the table still exists while static objects are
// destroyed.
HandleTable<TreeItem> &items() {
  static auto *table = new HandleTable<TreeItem>;
  return *table;
}

// Walks one sibling chain and descends into a child list only under TVIS_EXPANDED, which gives
// display order: roots A (expanded, children A1 and A2) and B yield A, A1, A2, B.
void addRows(HTREEITEM first, std::vector<HTREEITEM> &rows) {
  for (std::shared_ptr<TreeItem> item = findTreeItem(first); item; item = findTreeItem(item->next)) {
    rows.push_back(item->self);
    if (item->state & TVIS_EXPANDED) addRows(item->firstChild, rows);
  }
}

// 0 when ImageList_GetIconSize fails, so the text then starts right at the content edge.
int iconWidth(const TreeData &d) {
  int cx = 0, cy = 0;
  return ImageList_GetIconSize(d.normalImages, &cx, &cy) ? cx : 0;
}

// The left edge of an item's icon: one indent per level, and one more for the root's lines.
int contentLeft(HWND tree, const TreeData &d, HTREEITEM item) {
  // With indent 19, an item at depth 2 and TVS_LINESATROOT gives (2 + 1) * 19 = 57.
  DWORD style = (DWORD)GetWindowLongA(tree, GWL_STYLE);
  int rootStep = (style & TVS_LINESATROOT) ? 1 : 0;
  return (depthOf(item) + rootStep) * d.indent;
}

}  // namespace

// Drops every item of every tree at once.
void clearTreeItems() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  items().clear();
}

std::shared_ptr<TreeItem> findTreeItem(HTREEITEM item) {
  return lookUp(items(), item);
}

// An item of another tree yields null, so messages to one tree cannot reach the items of another.
std::shared_ptr<TreeItem> itemOf(HWND tree, HTREEITEM item) {
  std::shared_ptr<TreeItem> found = findTreeItem(item);
  return found && found->tree == tree ? found : nullptr;
}

HTREEITEM addTreeItem(std::shared_ptr<TreeItem> item) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // The handle exists only once the table has assigned it, so self is set after add.
  HTREEITEM h = (HTREEITEM)items().add(item);
  item->self = h;
  return h;
}

void removeTreeItem(HTREEITEM item) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  items().remove((uintptr_t)item);
}

// A null parent means the top level, whose ends live in the TreeData rather than in an item.
HTREEITEM firstChildOf(const TreeData &d, HTREEITEM parent) {
  if (!parent) return d.firstRoot;
  std::shared_ptr<TreeItem> p = findTreeItem(parent);
  return p ? p->firstChild : nullptr;
}

HTREEITEM lastChildOf(const TreeData &d, HTREEITEM parent) {
  if (!parent) return d.lastRoot;
  std::shared_ptr<TreeItem> p = findTreeItem(parent);
  return p ? p->lastChild : nullptr;
}

// `after` must be a sibling under item.parent. When the list is empty, the item becomes both first
// and last. When `after` is null, the item takes the old first's place and that item's previous
// points back to it.
void linkItem(TreeData &d, TreeItem &item, HTREEITEM after) {
  std::shared_ptr<TreeItem> parent = findTreeItem(item.parent);
  HTREEITEM &first = parent ? parent->firstChild : d.firstRoot;
  HTREEITEM &last = parent ? parent->lastChild : d.lastRoot;
  std::shared_ptr<TreeItem> before = findTreeItem(after);
  item.previous = before ? before->self : nullptr;
  item.next = before ? before->next : first;
  if (std::shared_ptr<TreeItem> next = findTreeItem(item.next))
    next->previous = item.self;
  else
    last = item.self;
  if (before)
    before->next = item.self;
  else
    first = item.self;
}

// Uses the same parent lookup as linkItem; when item.parent no longer resolves, the top-level ends
// are the ones edited.
void unlinkItem(TreeData &d, TreeItem &item) {
  std::shared_ptr<TreeItem> parent = findTreeItem(item.parent);
  HTREEITEM &first = parent ? parent->firstChild : d.firstRoot;
  HTREEITEM &last = parent ? parent->lastChild : d.lastRoot;
  if (std::shared_ptr<TreeItem> previous = findTreeItem(item.previous))
    previous->next = item.next;
  else
    first = item.next;
  if (std::shared_ptr<TreeItem> next = findTreeItem(item.next))
    next->previous = item.previous;
  else
    last = item.previous;
  // Clears the item's own links so it no longer points into its old list.
  item.previous = item.next = nullptr;
}

// Counts parent steps: a top-level item is 0 and its child is 1.
int depthOf(HTREEITEM item) {
  int depth = 0;
  for (std::shared_ptr<TreeItem> i = findTreeItem(item); i && i->parent; i = findTreeItem(i->parent)) depth++;
  return depth;
}

std::vector<HTREEITEM> visibleRows(const TreeData &d) {
  std::vector<HTREEITEM> rows;
  addRows(d.firstRoot, rows);
  return rows;
}

// Without a set height, icons 20 high give max(16, 20) = 20, and icons 12 high give 16.
int rowHeightOf(const TreeData &d) {
  if (d.rowHeight > 0) return d.rowHeight;
  int cx = 0, cy = 0;
  ImageList_GetIconSize(d.normalImages, &cx, &cy);
  return std::max(TREE_DEFAULT_ROW_HEIGHT, cy);
}

bool itemRect(HWND tree, const TreeData &d, HTREEITEM item, bool textOnly, RECT *rect) {
  std::vector<HTREEITEM> rows = visibleRows(d);
  auto at = std::find(rows.begin(), rows.end(), item);
  std::shared_ptr<TreeItem> i = findTreeItem(item);
  if (at == rows.end() || !i) return false;
  int h = rowHeightOf(d);
  // Rows above `top` get negative y: index 2 with top 1 and height 16 gives y = 16.
  int y = ((int)(at - rows.begin()) - d.top) * h;
  RECT client;
  GetClientRect(tree, &client);
  if (!textOnly) {
    *rect = RECT{0, y, client.right, y + h};
    return true;
  }
  // The text width is the character count times TREE_CHAR_WIDTH plus 4, so "abc" spans 3 * 6 + 4 =
  // 22.
  int left = contentLeft(tree, d, item) + iconWidth(d);
  *rect = RECT{left, y, left + (int)i->text.size() * TREE_CHAR_WIDTH + 4, y + h};
  return true;
}

HTREEITEM hitTest(HWND tree, const TreeData &d, POINT pt, UINT *flags) {
  RECT client;
  GetClientRect(tree, &client);
  UINT f = 0;
  // A point outside the client gets only the outside flags and no item.
  if (pt.x < 0) f |= TVHT_TOLEFT;
  if (pt.x >= client.right) f |= TVHT_TORIGHT;
  if (pt.y < 0) f |= TVHT_ABOVE;
  if (pt.y >= client.bottom) f |= TVHT_BELOW;
  HTREEITEM found = nullptr;
  if (!f) {
    std::vector<HTREEITEM> rows = visibleRows(d);
    // The row index counts from the first shown row: y 40, height 16 and top 1 give row 1 + 2 = 3.
    int row = d.top + pt.y / rowHeightOf(d);
    if (row >= (int)rows.size()) {
      f = TVHT_NOWHERE;
    } else {
      found = rows[row];
      std::shared_ptr<TreeItem> i = findTreeItem(found);
      int left = contentLeft(tree, d, found);
      int textLeft = left + iconWidth(d);
      int textRight = textLeft + (int)i->text.size() * TREE_CHAR_WIDTH + 4;
      DWORD style = (DWORD)GetWindowLongA(tree, GWL_STYLE);
      // The button zone is the one indent just left of the icon, and only for an item with a real
      // child under TVS_HASBUTTONS; anything further left is indent.
      if (pt.x < left)
        f = (pt.x >= left - d.indent && (style & TVS_HASBUTTONS) && i->firstChild) ? TVHT_ONITEMBUTTON
                                                                                            : TVHT_ONITEMINDENT;
      else if (pt.x < textLeft)
        f = TVHT_ONITEMICON;
      else if (pt.x < textRight)
        f = TVHT_ONITEMLABEL;
      else
        f = TVHT_ONITEMRIGHT;
    }
  }
  if (flags) *flags = f;
  return found;
}

}  // namespace platform
