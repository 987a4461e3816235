// Reading and writing tree nodes for the editor.
#pragma once
#include <vector>

#include "platform/win.h"
#include "ui/ListPreview.h"

struct NodeContent {
  char text[NODE_TEXT_LEN];
  int image;
  int index;  // the item data
};

NodeContent readNode(HWND tree, HTREEITEM node);
int nodeIndex(HWND tree, HTREEITEM node);
void writeNode(HWND tree, HTREEITEM node, const char *text, int image);
// 0 for a top-level node.
int nodeDepth(HWND tree, HTREEITEM node);
// The depth of the channel nodes in the current preview.
int channelDepth();
// The siblings from source to destination, both included, in that order; empty when they are
// the same node or not siblings. down: the source lies above the destination.
std::vector<HTREEITEM> siblingsBetween(HWND tree, HTREEITEM source, HTREEITEM destination, bool *down);
// The top-level node with item data `index`, or with `childIndex` its child with that item data.
HTREEITEM findNodeByIndex(HWND tree, int index, int childIndex = -1);

// The records of a move's slots (source first, destination last, by their table index) rotate
// as the node contents do: slot k takes the record of slot k + 1, the last slot the source's.
template <typename Record, typename Index>
void rotateSlots(Record *items, const std::vector<Index> &idx) {
  Record first = items[idx.front()];
  for (size_t k = 1; k < idx.size(); k++) items[idx[k - 1]] = items[idx[k]];
  items[idx.back()] = first;
}
