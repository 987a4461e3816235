// Drag and drop in the tree view: the drag image follows the pointer, a sibling of the dragged
// node under the pointer becomes the drop target, the release moves the node onto the last target.
#include "ui/TreeEdit.h"
#include "ui/TreeEditNodes.h"
#include "ui/uiGlobals.h"

bool g_fDragging;
HTREEITEM hItemSource;
HTREEITEM hItemDestination;

namespace {

HIMAGELIST dragImage;

// Leaves the drag: the flag goes first, so that the capture change that ReleaseCapture reports
// finds no drag to cancel.
void endDrag(HWND tree) {
  g_fDragging = false;
  ImageList_EndDrag();
  if (dragImage) ImageList_Destroy(dragImage);
  dragImage = nullptr;
  TreeView_SelectDropTarget(tree, nullptr);
  ReleaseCapture();
  ShowCursor(TRUE);
}

}  // namespace

void Main_OnBeginDrag(HWND tree, NMTREEVIEWA *info) {
  if (g_fDragging || !info->itemNew.hItem || currPreview == PREVIEW_CAT) return;
  hItemSource = info->itemNew.hItem;
  hItemDestination = nullptr;
  dragImage = TreeView_CreateDragImage(tree, hItemSource);
  ImageList_BeginDrag(dragImage, 0, 0, 0);
  ImageList_DragEnter(tree, info->ptDrag.x, info->ptDrag.y);
  ShowCursor(FALSE);
  SetCapture(GetParent(tree));
  g_fDragging = true;
}

void Main_OnMouseMove(HWND mainWnd, HWND tree, long x, long y) {
  if (!g_fDragging) return;
  POINT pt{(LONG)x, (LONG)y};
  MapWindowPoints(mainWnd, tree, &pt, 1);
  ImageList_DragMove(pt.x, pt.y);
  ImageList_DragShowNolock(FALSE);
  TVHITTESTINFO hit{};
  hit.pt = pt;
  HTREEITEM target = TreeView_HitTest(tree, &hit);
  if (target && TreeView_GetParent(tree, target) == TreeView_GetParent(tree, hItemSource)) {
    TreeView_SelectDropTarget(tree, target);
    TreeView_EnsureVisible(tree, target);
  }
  ImageList_DragShowNolock(TRUE);
}

void Main_OnLButtonUp(HWND tree, T_FnPARAM *fn) {
  if (!g_fDragging) return;
  hItemDestination = TreeView_GetDropHilight(tree);
  endDrag(tree);
  if (!hItemDestination || !fn) return;
  if (nodeDepth(tree, hItemDestination) == channelDepth())
    TVmoveItem(tree, fn, hItemSource, hItemDestination);
  else if (currPreview == PREVIEW_SAT_FAKE || currPreview == PREVIEW_SAT || currPreview == PREVIEW_FAV)
    TVmoveGroupItem(tree, fn, hItemSource, hItemDestination);
}

void Main_OnCaptureChanged(HWND tree) {
  if (g_fDragging) endDrag(tree);
}
