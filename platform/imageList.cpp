// Image lists and the drag image.
#include "platform/icons.h"
#include "platform/model.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// One image list: the size given at creation, its flags, and copies of the icon images, indexed
// from 0.
struct ImageList {
  int cx = 16, cy = 16;
  UINT flags = 0;
  std::vector<IconImage> images;
};

// Never destroyed, so the table stays usable during static destruction.
HandleTable<ImageList> &lists() {
  static auto *table = new HandleTable<ImageList>;
  return *table;
}

std::shared_ptr<ImageList> findList(HIMAGELIST list) {
  return lookUp(lists(), list);
}

// The single drag image shared by all lists, guarded by the model lock.
DragImage drag;

}  // namespace

namespace platform {

void clearImageLists() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  lists().clear();
  drag = DragImage{};
}

// Returns -1 for an unknown handle, whereas ImageList_GetImageCount returns 0 for one.
int imageListCount(HIMAGELIST list) {
  std::shared_ptr<ImageList> l = findList(list);
  return l ? (int)l->images.size() : -1;
}

DragImage dragImage() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return drag;
}

}  // namespace platform

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  // A zero or negative size yields no list.
  if (cx <= 0 || cy <= 0) return nullptr;
  auto l = std::make_shared<ImageList>();
  l->cx = cx;
  l->cy = cy;
  l->flags = flags;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return (HIMAGELIST)lists().add(l);
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (!findList(list)) return FALSE;
  lists().remove((uintptr_t)list);
  return TRUE;
}

// Copies the icon's pixels into the list, so destroying the icon later leaves the list unchanged.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<ImageList> l = findList(list);
  std::shared_ptr<Icon> i = findIcon(icon);
  if (!l || !i) return -1;
  // Index -1 appends: a list holding 2 images gets the icon at index 2 and returns 2.
  if (index == -1) {
    l->images.push_back(i->image);
    return (int)l->images.size() - 1;
  }
  // Any other index must name an existing image, which is then replaced in place.
  if (index < 0 || index >= (int)l->images.size()) return -1;
  l->images[index] = i->image;
  return index;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  std::shared_ptr<ImageList> l = findList(list);
  return l ? (int)l->images.size() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int *cx, int *cy) {
  std::shared_ptr<ImageList> l = findList(list);
  if (!l || !cx || !cy) return FALSE;
  *cx = l->cx;
  *cy = l->cy;
  return TRUE;
}

// Each call creates a new icon record with its own handle, even for the same image.
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
  std::shared_ptr<ImageList> l = findList(list);
  if (!l || index < 0 || index >= (int)l->images.size()) return nullptr;
  auto icon = std::make_shared<Icon>();
  icon->image = l->images[index];
  return addIcon(icon);
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<ImageList> l = findList(list);
  if (!l) return FALSE;
  // Index -1 removes every image; later images move down by one after a single removal.
  if (index == -1) {
    l->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= (int)l->images.size()) return FALSE;
  l->images.erase(l->images.begin() + index);
  return TRUE;
}

// Starts a drag from scratch: any earlier drag state is discarded, and the index need only name an
// existing image.
BOOL ImageList_BeginDrag(HIMAGELIST track, int index, int dxHotspot, int dyHotspot) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<ImageList> l = findList(track);
  if (!l || index < 0 || index >= (int)l->images.size()) return FALSE;
  drag = DragImage{};
  drag.dragging = true;
  drag.hotspotX = dxHotspot;
  drag.hotspotY = dyHotspot;
  return TRUE;
}

// Only valid between ImageList_BeginDrag and ImageList_EndDrag; records the window and the
// position and shows the image.
BOOL ImageList_DragEnter(HWND lock, int x, int y) {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  if (!drag.dragging) return FALSE;
  drag.lockWindow = lock;
  drag.x = x;
  drag.y = y;
  drag.shown = true;
  return TRUE;
}

BOOL ImageList_DragMove(int x, int y) {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  if (!drag.dragging) return FALSE;
  drag.x = x;
  drag.y = y;
  return TRUE;
}

BOOL ImageList_DragShowNolock(BOOL show) {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  if (!drag.dragging) return FALSE;
  drag.shown = show != FALSE;
  return TRUE;
}

// Hides the image but keeps `dragging`, so a later ImageList_DragEnter can show it again.
BOOL ImageList_DragLeave(HWND) {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  drag.shown = false;
  drag.lockWindow = nullptr;
  return TRUE;
}

// Ends the drag; every drag call except ImageList_DragLeave then fails until the next
// ImageList_BeginDrag.
void ImageList_EndDrag() {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  drag = DragImage{};
}
