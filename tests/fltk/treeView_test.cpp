// The tree view on a real display: rows with their images, a click that selects, a drag that
// the parent receives as Windows delivers it (TVN_BEGINDRAG, then the mouse messages at the
// captured parent, the release over the target row), and the keys of the tree the user clicked:
// Up and Down move the selection, Left and Right close and open a group, and Delete reaches the
// parent as TVN_KEYDOWN, where the program's list editor deletes.
#include "displayTest.h"
#include "platform/fltk/treeWidget.h"
#include "platform/platform.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <functional>

namespace {

constexpr int TREE_SIZE = 300;

struct Seen {
  HTREEITEM dragged = nullptr;
  HTREEITEM released = nullptr;
  HWND tree = nullptr;
  int deleteKeys = 0;
};
Seen seen;

// The parent does what the program's list editor does: it captures the mouse when a drag
// begins and looks up the row under the pointer when the button is released.
LRESULT CALLBACK parentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY && ((NMHDR *)lParam)->code == TVN_BEGINDRAGA) {
    seen.dragged = ((NMTREEVIEWA *)lParam)->itemNew.hItem;
    SetCapture(hwnd);
  }
  if (msg == WM_LBUTTONUP && GetCapture() == hwnd) {
    TVHITTESTINFO hit{};
    hit.pt = POINT{(LONG)(short)LOWORD(lParam), (LONG)(short)HIWORD(lParam)};
    MapWindowPoints(hwnd, seen.tree, &hit.pt, 1);
    seen.released = (HTREEITEM)SendMessageA(seen.tree, TVM_HITTEST, 0, (LPARAM)&hit);
    ReleaseCapture();
  }
  if (msg == WM_NOTIFY && ((NMHDR *)lParam)->code == TVN_KEYDOWN && ((NMTVKEYDOWN *)lParam)->wVKey == VK_DELETE)
    seen.deleteKeys++;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HTREEITEM addItem(HWND tree, HTREEITEM parent, const char *text, int image) {
  TVINSERTSTRUCTA is{};
  is.hParent = parent;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  is.item.pszText = (LPSTR)text;
  is.item.iImage = is.item.iSelectedImage = image;
  return (HTREEITEM)SendMessageA(tree, TVM_INSERTITEMA, 0, (LPARAM)&is);
}

bool expanded(HWND tree, HTREEITEM item) {
  TVITEMA it{};
  it.mask = TVIF_HANDLE | TVIF_STATE;
  it.hItem = item;
  it.stateMask = TVIS_EXPANDED;
  return SendMessageA(tree, TVM_GETITEMA, 0, (LPARAM)&it) && (it.state & TVIS_EXPANDED);
}

TEST_F(DisplayTest, TreeViewShowsItsRowsAndTakesClicksDragsAndKeys) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = parentProc;
  wc.lpszClassName = "OvTreeTest";
  wc.hbrBackground = CreateSolidBrush(RGB(255, 250, 245));
  ASSERT_TRUE(RegisterClassExA(&wc));
  HWND parent = CreateWindowExA(0, "OvTreeTest", "Tree", WS_CAPTION | WS_VISIBLE, 10, 10, TREE_SIZE, TREE_SIZE,
                                nullptr, nullptr, nullptr, nullptr);
  HWND tree = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEW, "",
                              WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 10, 10,
                              TREE_SIZE - 20, TREE_SIZE - 20, parent, nullptr, nullptr, nullptr);
  seen = Seen{nullptr, nullptr, tree};
  HMODULE icons = LoadLibraryA("Ostravell.icl");
  ASSERT_NE(icons, nullptr);
  HIMAGELIST images = ImageList_Create(24, 24, ILC_COLOR32 | ILC_MASK, 1, 1);
  for (int id = 1; id <= 2; id++) ImageList_AddIcon(images, (HICON)LoadImageA(icons, MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, 0));
  SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, (LPARAM)images);
  HTREEITEM root = addItem(tree, TVI_ROOT, "Hot Bird 13.0E", 0);
  HTREEITEM alpha = addItem(tree, root, "Alpha", 1);
  HTREEITEM beta = addItem(tree, root, "Beta \xE8", 1);  // e grave, a Windows-1252 byte
  HTREEITEM gamma = addItem(tree, root, "Gamma", 1);
  SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)root);

  host.sync();
  auto *window = dynamic_cast<Fl_Window *>(host.widgetOf(parent));
  auto *view = dynamic_cast<platform::fltk::TreeWidget *>(host.widgetOf(tree));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(loopUntil([&] { return window->shown() && window->visible(); }));
  settle();

  int bx = 0, by = 0;
  ASSERT_TRUE(view->rowCentre(beta, &bx, &by));
  xsession::clickAt(window, bx, by);
  EXPECT_TRUE(loopUntil([&] { return (HTREEITEM)SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) == beta; }));
  settle();
  EXPECT_EQ(xsession::pngSize(xsession::screenshot(x, window, "tree")), std::make_pair(TREE_SIZE, TREE_SIZE));

  int ax = 0, ay = 0, gx = 0, gy = 0;
  ASSERT_TRUE(view->rowCentre(alpha, &ax, &ay));
  ASSERT_TRUE(view->rowCentre(gamma, &gx, &gy));
  // Each step handled before the next is sent.
  xsession::pressAt(window, ax, ay);
  ASSERT_TRUE(loopUntil([&] { return Fl::pushed() == view; })) << "the press did not reach the tree";
  xsession::moveTo(window, gx, gy);
  ASSERT_TRUE(loopUntil([&] { return Fl::event_x() == gx && Fl::event_y() == gy; })) << "the move did not reach the tree";
  xsession::releaseAt(window, gx, gy);
  EXPECT_TRUE(loopUntil([&] { return seen.released != nullptr; }));
  EXPECT_EQ(seen.dragged, alpha);
  EXPECT_EQ(seen.released, gamma);

  const auto caret = [&] { return (HTREEITEM)SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0); };
  xsession::clickAt(window, bx, by);
  ASSERT_TRUE(loopUntil([&] { return caret() == beta && Fl::focus() == view; }));
  const struct {
    unsigned long keysym;
    std::function<bool()> after;
  } keys[] = {
      {XK_Down, [&] { return caret() == gamma; }},
      {XK_Up, [&] { return caret() == beta; }},
      {XK_Up, [&] { return caret() == alpha; }},
      {XK_Up, [&] { return caret() == root; }},
      {XK_Left, [&] { return !expanded(tree, root); }},
      {XK_Right, [&] { return expanded(tree, root); }},
      {XK_Delete, [&] { return seen.deleteKeys == 1 && caret() == root; }},
  };
  for (const auto &k : keys) {
    xsession::pressKey(window, k.keysym);
    EXPECT_TRUE(loopUntil(k.after)) << "keysym " << k.keysym;
  }

  DestroyWindow(parent);
  FreeLibrary(icons);
}

}  // namespace
