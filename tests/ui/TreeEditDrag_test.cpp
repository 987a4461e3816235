// The drag itself: the drop goes to the last sibling that was highlighted, and a drag whose mouse
// capture is taken away ends without a drop.
#include "ListPreviewFixture.h"
#include "platform/platform.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"

namespace {

using Names = std::vector<std::string>;

// Each test starts in the satellite preview with fake channels and every node expanded, so channel
// nodes can be found by text.
class TreeEditDrag : public PreviewTest {
 protected:
  void SetUp() override {
    PreviewTest::SetUp();
    showSatPreviewChFake(tree, &fn);
    expandAll();
  }
  // Sends the main window the same TVN_BEGINDRAG the tree would send; pointOf gives main-window
  // coordinates, so the point is mapped into the tree's client area.
  void beginDrag(HTREEITEM item) {
    NMTREEVIEWA nm{};
    nm.hdr.hwndFrom = tree;
    nm.hdr.code = TVN_BEGINDRAG;
    nm.itemNew.hItem = item;
    POINT pt = pointOf(item);
    MapWindowPoints(main, tree, &pt, 1);
    nm.ptDrag = pt;
    SendMessage(main, WM_NOTIFY, 0, (LPARAM)&nm);
  }
  // After a drag, the flag, capture, cursor show count, drag image and highlight must all be back
  // to rest.
  void expectIdle() {
    EXPECT_FALSE(g_fDragging);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(platform::cursorShowCount(), 0);
    EXPECT_FALSE(platform::dragImage().dragging);
    EXPECT_EQ(TreeView_GetDropHilight(tree), nullptr);
  }
};

TEST_F(TreeEditDrag, DropGoesToTheLastHighlightedSibling) {
  beginDrag(node("[0005]"));
  EXPECT_TRUE(g_fDragging);
  EXPECT_EQ(GetCapture(), main);
  // The cursor is hidden during the drag, which drives its show count below zero.
  EXPECT_LT(platform::cursorShowCount(), 0);
  mouseTo(WM_MOUSEMOVE, node("[0007]"));
  EXPECT_EQ(TreeView_GetDropHilight(tree), node("[0007]"));
  // Records 5 to 8 end as Italia 1, Rete 4, Canale 5, R101: Canale 5 took record 7's place and the
  // two between moved up.
  mouseTo(WM_MOUSEMOVE, node("[000C]"));  // another group: the highlight stays
  mouseTo(WM_LBUTTONUP, node("[000C]"));
  expectIdle();
  Names names = chNames();
  EXPECT_EQ(Names(names.begin() + 4, names.begin() + 8), (Names{"Italia 1", "Rete 4", "Canale 5", "R101"}));
}

TEST_F(TreeEditDrag, LostCaptureEndsTheDragWithoutDrop) {
  Names before = chNames();
  beginDrag(node("[0005]"));
  mouseTo(WM_MOUSEMOVE, node("[0008]"));
  HWND other = CreateWindowEx(0, WC_STATIC, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main, nullptr, nullptr, nullptr);
  // Taking the capture away ends the drag at once, so the later moves and the release change
  // nothing.
  SetCapture(other);
  EXPECT_FALSE(g_fDragging);
  EXPECT_EQ(TreeView_GetDropHilight(tree), nullptr);
  ReleaseCapture();
  mouseTo(WM_MOUSEMOVE, node("[0008]"));
  mouseTo(WM_LBUTTONUP, node("[0008]"));
  expectIdle();
  EXPECT_EQ(chNames(), before);
}

TEST_F(TreeEditDrag, ReleaseWithoutDragOrHighlightDoesNothing) {
  Names before = chNames();
  // A release with no drag running, then a drag released on its own node with nothing highlighted.
  mouseTo(WM_LBUTTONUP, node("[0008]"));
  beginDrag(node("[0005]"));
  mouseTo(WM_LBUTTONUP, node("[0005]"));
  expectIdle();
  EXPECT_EQ(chNames(), before);
}

}  // namespace
