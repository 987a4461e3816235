// What the preview builders share: the common start and appending a node.
#pragma once
#include <unordered_map>
#include <vector>

#include "core/fnParam.h"
#include "platform/win.h"

// Empties the tree, sets currPreview and the caption of the preview group box.
void startPreview(HWND tree, T_FnPARAM *fn, int preview, const char *caption);
// Appends a node as the last child of parent (TVI_ROOT for a top-level node).
HTREEITEM addNode(HWND tree, HTREEITEM parent, const char *text, int image, int index);

// The chDB records of each key, in table order.
typedef std::unordered_map<int, std::vector<int>> RecordsByKey;
template <typename KeyOf>
RecordsByKey chRecordsBy(const T_dbCh &ch, KeyOf keyOf) {
  RecordsByKey out;
  for (int j = 1; j <= ch.count; j++) out[keyOf(ch.item[j])].push_back(j);
  return out;
}
