// The tree view's items and layout. Items live in one table of their own (index plus
// generation, like windows), each naming its tree. The layout is deterministic: rows of a fixed
// height in display order, each level indented by a fixed step, the icon and then the text with
// a fixed character width, so points for hit tests and drags can be computed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/model.h"

namespace platform {

constexpr int TREE_DEFAULT_INDENT = 19;
constexpr int TREE_DEFAULT_ROW_HEIGHT = 16;
constexpr int TREE_CHAR_WIDTH = 6;

struct TreeItem {
  HWND tree = nullptr;
  HTREEITEM self = nullptr;
  HTREEITEM parent = nullptr;
  HTREEITEM firstChild = nullptr, lastChild = nullptr;
  HTREEITEM previous = nullptr, next = nullptr;  // siblings
  std::string text;
  int image = 0;
  int selectedImage = 0;
  LPARAM param = 0;
  UINT state = 0;
  int childrenFlag = 0;
};

struct TreeData : ControlData {
  HTREEITEM firstRoot = nullptr, lastRoot = nullptr;
  HTREEITEM caret = nullptr;
  HTREEITEM drop = nullptr;
  HIMAGELIST normalImages = nullptr;
  HIMAGELIST stateImages = nullptr;
  int indent = TREE_DEFAULT_INDENT;
  int rowHeight = 0;  // 0: the default, or the image height when taller
  int top = 0;        // the first row shown
  COLORREF background = CLR_INVALID;
  COLORREF textColour = CLR_INVALID;
};

std::shared_ptr<TreeItem> findTreeItem(HTREEITEM item);
// The item when it belongs to `tree`.
std::shared_ptr<TreeItem> itemOf(HWND tree, HTREEITEM item);
HTREEITEM addTreeItem(std::shared_ptr<TreeItem> item);
void removeTreeItem(HTREEITEM item);

// Links `item` into the children of its parent (or the top level) after `after`, or first when
// `after` is null; unlinks it again. Siblings are a linked list, so walking them costs nothing.
void linkItem(TreeData &d, TreeItem &item, HTREEITEM after);
void unlinkItem(TreeData &d, TreeItem &item);
HTREEITEM firstChildOf(const TreeData &d, HTREEITEM parent);
HTREEITEM lastChildOf(const TreeData &d, HTREEITEM parent);
int depthOf(HTREEITEM item);
// The items shown: the top-level items and the children of expanded items, in display order.
std::vector<HTREEITEM> visibleRows(const TreeData &d);
int rowHeightOf(const TreeData &d);
// The row rectangle, or with `textOnly` the text rectangle, of a shown item; false otherwise.
bool itemRect(HWND tree, const TreeData &d, HTREEITEM item, bool textOnly, RECT *rect);
HTREEITEM hitTest(HWND tree, const TreeData &d, POINT pt, UINT *flags);

}  // namespace platform
