/*
 * Thin wrappers over the tree-view control: a node's item data (lParam) serves as its record
 * index, text and image go through fixed buffers, and the sibling walk yields the ordered slots a
 * move works on.
 */
#include "ui/TreeEditNodes.h"

#include "ui/uiGlobals.h"

NodeContent readNode(HWND tree, HTREEITEM node) {
  NodeContent out{};
  TVITEM item{};
  item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM;
  item.hItem = node;
  item.pszText = out.text;
  item.cchTextMax = sizeof out.text;
  TreeView_GetItem(tree, &item);
  out.image = item.iImage;
  out.index = (int)item.lParam;
  return out;
}

int nodeIndex(HWND tree, HTREEITEM node) {
  TVITEM item{};
  item.mask = TVIF_PARAM;
  item.hItem = node;
  TreeView_GetItem(tree, &item);
  return (int)item.lParam;
}

void writeNode(HWND tree, HTREEITEM node, const char *text, int image) {
  TVITEM item{};
  item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = node;
  item.pszText = (LPSTR)text;
  // Setting the selected image too keeps the node's icon the same while it is selected.
  item.iImage = item.iSelectedImage = image;
  TreeView_SetItem(tree, &item);
}

int nodeDepth(HWND tree, HTREEITEM node) {
  int depth = 0;
  for (HTREEITEM p = TreeView_GetParent(tree, node); p; p = TreeView_GetParent(tree, p)) depth++;
  return depth;
}

// The fake preview has a group level under each satellite, so its channels sit one level deeper.
int channelDepth() { return currPreview == PREVIEW_SAT_FAKE ? 2 : 1; }

std::vector<HTREEITEM> siblingsBetween(HWND tree, HTREEITEM source, HTREEITEM destination, bool *down) {
  if (!source || !destination || source == destination ||
      TreeView_GetParent(tree, source) != TreeView_GetParent(tree, destination))
    return {};
  *down = false;
  // Looks above the destination for the source; finding it means a move down. With siblings A, B,
  // C, D, source B and destination D give C, then B, so down is true and the slots are B, C, D;
  // source D and destination B give D, C, B.
  for (HTREEITEM h = TreeView_GetPrevSibling(tree, destination); h && !*down; h = TreeView_GetPrevSibling(tree, h))
    *down = h == source;
  std::vector<HTREEITEM> slots;
  for (HTREEITEM h = source; h; h = *down ? TreeView_GetNextSibling(tree, h) : TreeView_GetPrevSibling(tree, h)) {
    slots.push_back(h);
    if (h == destination) return slots;
  }
  return {};
}

namespace {
HTREEITEM childWithIndex(HWND tree, HTREEITEM first, int index) {
  for (HTREEITEM h = first; h; h = TreeView_GetNextSibling(tree, h))
    if (nodeIndex(tree, h) == index) return h;
  return nullptr;
}
}  // namespace

HTREEITEM findNodeByIndex(HWND tree, int index, int childIndex) {
  HTREEITEM top = childWithIndex(tree, TreeView_GetRoot(tree), index);
  // A negative childIndex, the default, asks for the top-level node itself.
  if (!top || childIndex < 0) return top;
  return childWithIndex(tree, TreeView_GetChild(tree, top), childIndex);
}
