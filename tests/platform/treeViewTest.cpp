// The tree view: structure, navigation, items, selection, layout and hit test, the Delete key
// and dragging one item onto another as the program's editor does it.
#include "fixture.h"

namespace {

class TreeViewTest : public LayerTest {
 protected:
  // Each test gets a new 835×450 tree view as a child of the fixture's main window. Its WM_NOTIFY
  // messages therefore go to main.
  void SetUp() override {
    LayerTest::SetUp();
    tree = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                           40, 100, 835, 450, main, nullptr, nullptr, nullptr);
  }

  // The same image is used for the normal and the selected state, so selecting an item does not
  // change its icon. after defaults to TVI_LAST.
  HTREEITEM add(HTREEITEM parent, const char *text, int image = 0, HTREEITEM after = TVI_LAST) {
    TVINSERTSTRUCTA is{};
    is.hParent = parent;
    is.hInsertAfter = after;
    is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    is.item.pszText = (LPSTR)text;
    is.item.iImage = is.item.iSelectedImage = image;
    return TreeView_InsertItem(tree, &is);
  }

  std::vector<std::string> texts() {
    std::vector<std::string> out;
    // Indents by two spaces per depth, so a child of a root item reads "  a".
    for (const uitest::TreeRow &row : ui.treeRows(tree)) out.push_back(std::string(row.depth * 2, ' ') + row.text);
    return out;
  }

  HWND tree = nullptr;
};

// b is appended, a goes first and c goes after b, which gives a, b, c. TVI_SORT puts k before m.
TEST_F(TreeViewTest, InsertAndWalkEveryRelation) {
  HTREEITEM sat = add(TVI_ROOT, "Astra");
  HTREEITEM dtt = add(TVI_ROOT, "DVB-T");
  HTREEITEM b = add(sat, "b", 8);
  HTREEITEM a = add(sat, "a", 8, TVI_FIRST);
  HTREEITEM c = add(sat, "c", 8, b);
  HTREEITEM s = add(dtt, "m", 1, TVI_SORT);
  add(dtt, "k", 1, TVI_SORT);
  // The children appear here while Astra is still collapsed, so treeRows lists collapsed items
  // too.
  EXPECT_EQ(texts(), (std::vector<std::string>{"Astra", "  a", "  b", "  c", "DVB-T", "  k", "  m"}));
  EXPECT_EQ(TreeView_GetRoot(tree), sat);
  // A null parent makes GetChild return the first root item.
  EXPECT_EQ(TreeView_GetChild(tree, nullptr), sat);
  EXPECT_EQ(TreeView_GetNextSibling(tree, sat), dtt);
  EXPECT_EQ(TreeView_GetPrevSibling(tree, dtt), sat);
  EXPECT_EQ(TreeView_GetChild(tree, sat), a);
  EXPECT_EQ(TreeView_GetParent(tree, c), sat);
  EXPECT_EQ(TreeView_GetParent(tree, sat), nullptr);
  EXPECT_EQ(TreeView_GetNextSibling(tree, c), nullptr);
  EXPECT_EQ(TreeView_GetCount(tree), 7u);
  // Astra is still collapsed, so the next visible item skips its children.
  EXPECT_EQ(TreeView_GetNextVisible(tree, sat), dtt);  // collapsed
  TreeView_Expand(tree, sat, TVE_EXPAND);
  EXPECT_EQ(TreeView_GetNextVisible(tree, sat), a);
  // DVB-T was never expanded, so it is the last visible row.
  EXPECT_EQ(TreeView_GetLastVisible(tree), dtt);
  EXPECT_EQ(TreeView_GetPrevVisible(tree, dtt), c);
  EXPECT_EQ(TreeView_GetFirstVisible(tree), sat);
  // s is "m", and the sorted insert put "k", the first child, before it.
  EXPECT_EQ(TreeView_GetNextItem(tree, s, TVGN_PREVIOUS), TreeView_GetChild(tree, dtt));
}

TEST_F(TreeViewTest, GetAndSetItemTextImageAndState) {
  HTREEITEM item = add(TVI_ROOT, "channel [0005]", 4);
  // Eight bytes hold the seven letters of "channel" plus the terminator. The text is cut to
  // cchTextMax - 1 characters.
  char text[8];
  TVITEMA get{};
  get.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_CHILDREN;
  get.hItem = item;
  get.pszText = text;
  get.cchTextMax = sizeof text;
  ASSERT_TRUE(TreeView_GetItem(tree, &get));
  EXPECT_STREQ(text, "channel");  // cut to the buffer
  EXPECT_EQ(get.iImage, 4);
  EXPECT_EQ(get.cChildren, 0);
  TVITEMA set{};
  set.mask = TVIF_TEXT | TVIF_IMAGE;
  set.hItem = item;
  set.pszText = (LPSTR) "other [0006]";
  set.iImage = 5;
  ASSERT_TRUE(TreeView_SetItem(tree, &set));
  EXPECT_EQ(ui.treeRows(tree).at(0).text, "other [0006]");
  EXPECT_EQ(ui.treeRows(tree).at(0).image, 5);
  TreeView_DeleteItem(tree, item);
  // After deletion both GetItem and SetItem fail on the stale handle.
  EXPECT_FALSE(TreeView_GetItem(tree, &get));
  EXPECT_FALSE(TreeView_SetItem(tree, &set));
}

TEST_F(TreeViewTest, SelectionAndDropHighlightAndDeletion) {
  HTREEITEM g = add(TVI_ROOT, "group");
  HTREEITEM x = add(g, "x"), y = add(g, "y"), z = add(g, "z");
  ASSERT_TRUE(TreeView_SelectItem(tree, y));
  EXPECT_EQ(TreeView_GetSelection(tree), y);
  // y is a child of the collapsed group, so selecting it expands row 0.
  EXPECT_TRUE(ui.treeRows(tree).at(0).expanded);  // selecting reveals the item
  TreeView_SelectDropTarget(tree, z);
  EXPECT_EQ(TreeView_GetDropHilight(tree), z);
  // The rows are group 0, x 1, y 2 and z 3.
  EXPECT_TRUE(ui.treeRows(tree).at(3).dropTarget);
  TreeView_DeleteItem(tree, y);
  EXPECT_EQ(TreeView_GetSelection(tree), z);  // the next sibling takes the selection
  TreeView_DeleteItem(tree, z);
  // z has no next sibling, so the previous sibling x takes the selection. Deleting z also clears
  // the drop highlight.
  EXPECT_EQ(TreeView_GetSelection(tree), x);
  EXPECT_EQ(TreeView_GetDropHilight(tree), nullptr);
  TreeView_DeleteAllItems(tree);
  EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
  EXPECT_EQ(TreeView_GetCount(tree), 0u);
  EXPECT_EQ(TreeView_GetRoot(tree), nullptr);
}

// Rows are h pixels high from the top. Each level shifts the label right by one indent, so the
// child's label starts at 2 * indent. Points left of a label fall on the indent, or on the button
// for a root item. Points right of it fall on the row's right part. Points below the last row hit
// nothing, and y = 451 lies past the window's 450-pixel height.
TEST_F(TreeViewTest, HitTestOnTheFixedLayout) {
  HTREEITEM g = add(TVI_ROOT, "group");
  HTREEITEM ch = add(g, "ch");
  TreeView_Expand(tree, g, TVE_EXPAND);
  int h = TreeView_GetItemHeight(tree);
  int indent = (int)TreeView_GetIndent(tree);
  RECT label;
  ASSERT_TRUE(TreeView_GetItemRect(tree, ch, &label, TRUE));
  EXPECT_EQ(label.top, h);
  EXPECT_EQ(label.left, 2 * indent);
  struct Case {
    POINT pt;
    HTREEITEM item;
    UINT flags;
  } cases[] = {
      {{2 * indent + 1, h + 1}, ch, TVHT_ONITEMLABEL},
      {{indent + 1, h + 1}, ch, TVHT_ONITEMINDENT},
      {{1, 1}, g, TVHT_ONITEMBUTTON},
      {{indent + 2, 1}, g, TVHT_ONITEMLABEL},
      {{700, 1}, g, TVHT_ONITEMRIGHT},
      {{10, 5 * h}, nullptr, TVHT_NOWHERE},
      {{10, -1}, nullptr, TVHT_ABOVE},
      {{10, 451}, nullptr, TVHT_BELOW},
  };
  for (const Case &c : cases) {
    TVHITTESTINFO info{c.pt, 0, nullptr};
    EXPECT_EQ(TreeView_HitTest(tree, &info), c.item) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(info.flags, c.flags) << c.pt.x << "," << c.pt.y;
  }
}

// The group starts collapsed with 100 children, so EnsureVisible must expand it and then scroll.
TEST_F(TreeViewTest, EnsureVisibleExpandsAndScrolls) {
  HTREEITEM g = add(TVI_ROOT, "group");
  HTREEITEM last = nullptr;
  for (int i = 0; i < 100; i++) last = add(g, ("ch" + std::to_string(i)).c_str());
  ASSERT_TRUE(TreeView_EnsureVisible(tree, last));
  RECT r;
  ASSERT_TRUE(TreeView_GetItemRect(tree, last, &r, FALSE));
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.bottom, 450);
  // The first visible row is no longer the group, so the view scrolled.
  EXPECT_NE(TreeView_GetFirstVisible(tree), g);
}

// The hook returns false, so the notification is still recorded after the key is read.
TEST_F(TreeViewTest, DeleteKeyReachesTheParentAsKeyDown) {
  HTREEITEM item = add(TVI_ROOT, "x");
  WORD key = 0;
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM l, LRESULT *) {
    if (msg == WM_NOTIFY && ((NMHDR *)l)->code == TVN_KEYDOWN) key = ((NMTVKEYDOWN *)l)->wVKey;
    return false;
  };
  ASSERT_TRUE(ui.selectTreeItem(tree, item));
  EXPECT_TRUE(ui.treeRows(tree).at(0).selected);
  ui.pressDelete(tree);
  EXPECT_EQ(key, VK_DELETE);
}

// The program's drag editor: begin-drag makes a drag image, hides the cursor and captures the
// mouse for the main window; moves hit-test the tree and highlight siblings; the release drops.
class DragEditor {
 public:
  // Replaces any earlier rec::hook. TVN_BEGINDRAG arrives at main as WM_NOTIFY. Moves and the
  // release reach main because begin captures the mouse there. The coordinates are main's client
  // coordinates.
  DragEditor(HWND tree) : tree(tree) {
    rec::hook = [this](HWND hwnd, UINT msg, WPARAM, LPARAM l, LRESULT *) {
      if (msg == WM_NOTIFY && ((NMHDR *)l)->code == TVN_BEGINDRAG) begin(hwnd, (NMTREEVIEWA *)l);
      if (msg == WM_MOUSEMOVE && dragging) move(hwnd, GET_X_LPARAM(l), GET_Y_LPARAM(l));
      if (msg == WM_LBUTTONUP && dragging) drop();
      return false;
    };
  }

  // source is set when the drag begins. dropped is read on release and stays null when nothing was
  // highlighted.
  HTREEITEM source = nullptr, dropped = nullptr;
  bool cursorHiddenDuringDrag = false;

 private:
  void begin(HWND mainWnd, NMTREEVIEWA *info) {
    source = info->itemNew.hItem;
    HIMAGELIST image = TreeView_CreateDragImage(tree, source);
    // The hotspot is 0,0. DragEnter shows the image on the tree at the drag point in tree
    // coordinates.
    ImageList_BeginDrag(image, 0, 0, 0);
    ImageList_DragEnter(tree, info->ptDrag.x, info->ptDrag.y);
    ShowCursor(FALSE);
    SetCapture(mainWnd);
    dragging = true;
  }
  void move(HWND mainWnd, int x, int y) {
    POINT pt{x, y};
    // Converts from main's client coordinates into the tree's, where hit testing and the drag
    // image work.
    MapWindowPoints(mainWnd, tree, &pt, 1);
    ImageList_DragMove(pt.x, pt.y);
    // The drag image is hidden while the tree changes its highlight and scrolls, then shown again.
    ImageList_DragShowNolock(FALSE);
    TVHITTESTINFO info{pt, 0, nullptr};
    HTREEITEM target = TreeView_HitTest(tree, &info);
    // Only siblings of the source are highlighted. A target at another level keeps the previous
    // highlight, or none.
    if (target && TreeView_GetParent(tree, target) == TreeView_GetParent(tree, source)) {
      TreeView_SelectDropTarget(tree, target);
      TreeView_EnsureVisible(tree, target);
    }
    ImageList_DragShowNolock(TRUE);
    // Records whether, during the move, the layer's cursor count was negative and its drag image
    // active.
    cursorHiddenDuringDrag = platform::cursorShowCount() < 0 && platform::dragImage().dragging;
  }
  void drop() {
    // The highlight must be read before the drop target is cleared two lines further on.
    dropped = TreeView_GetDropHilight(tree);
    ImageList_EndDrag();
    TreeView_SelectDropTarget(tree, nullptr);
    ReleaseCapture();
    // This balances ShowCursor(FALSE) from begin, returning the count to 0 as the drag test
    // asserts.
    ShowCursor(TRUE);
    dragging = false;
  }

  HWND tree;
  bool dragging = false;
};

TEST_F(TreeViewTest, DragOneItemOntoASibling) {
  HTREEITEM g = add(TVI_ROOT, "group");
  std::vector<HTREEITEM> channels;
  // Sixty rows, so the target may need scrolling into view through EnsureVisible during the drag.
  for (int i = 0; i < 60; i++) channels.push_back(add(g, ("channel " + std::to_string(i)).c_str()));
  TreeView_Expand(tree, g, TVE_EXPAND);
  DragEditor editor(tree);
  ASSERT_TRUE(ui.drag(tree, channels[3], channels[50]));
  EXPECT_EQ(editor.source, channels[3]);
  EXPECT_EQ(editor.dropped, channels[50]);
  EXPECT_TRUE(editor.cursorHiddenDuringDrag);
  // After the drop, capture, cursor count, drag image and highlight are all back to their state
  // before the drag.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(platform::cursorShowCount(), 0);
  EXPECT_FALSE(platform::dragImage().dragging);
  EXPECT_EQ(TreeView_GetDropHilight(tree), nullptr);
}

// ch has group as its parent and other is a root, so move never highlights the target and the drop
// yields null.
TEST_F(TreeViewTest, DragOntoAnotherLevelKeepsNoHighlight) {
  HTREEITEM g = add(TVI_ROOT, "group");
  HTREEITEM ch = add(g, "channel");
  HTREEITEM other = add(TVI_ROOT, "other");
  TreeView_Expand(tree, g, TVE_EXPAND);
  DragEditor editor(tree);
  ASSERT_TRUE(ui.drag(tree, ch, other));
  EXPECT_EQ(editor.dropped, nullptr);
}

}  // namespace
