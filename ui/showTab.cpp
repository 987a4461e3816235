// Showing one page: its controls are made visible and those of the other pages hidden.
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {

constexpr int PAGE_COUNT = 6;
constexpr int PREVIEW_PAGE = 4;
constexpr int TREE_X = 40, TREE_Y = 100, TREE_W = 835, TREE_H = 450;

// Which control groups each page shows, in the order they are handled.
struct PageGroups {
  bool satList, curSatGroup, satSetup, satFilter, filterFrame, generalFilter, downloadGenerate,
      listPreview, ftp;
};
const PageGroups pages[PAGE_COUNT] = {
    {true, true, true, false, false, false, false, false, false},
    {true, true, false, true, false, false, false, false, false},
    {false, false, false, false, true, true, false, false, false},
    // The frame of pages 2 and 3 is shown for page 3 after the general filters were hidden.
    {false, false, false, false, false, false, true, false, false},
    {false, false, false, false, false, false, false, true, false},
    {false, false, false, false, false, false, false, false, true},
};

int cmdOf(bool on) { return on ? SW_SHOW : SW_HIDE; }

}  // namespace

int CppWnd::showTab(HWND, int tab) {
  if (tab >= 0 && tab < PAGE_COUNT) {
    const PageGroups &p = pages[tab];
    SHsatList(cmdOf(p.satList));
    ShowWindow(curSatGroup.hwnd, cmdOf(p.curSatGroup));
    SHsatSetup(cmdOf(p.satSetup));
    SHsatFilter(cmdOf(p.satFilter));
    ShowWindow(filterFrame.hwnd, cmdOf(p.filterFrame));
    SHgeneralFilter(cmdOf(p.generalFilter));
    if (p.downloadGenerate) ShowWindow(filterFrame.hwnd, SW_SHOW);
    SHDownloadGenerate(cmdOf(p.downloadGenerate));
    SHListPreview(cmdOf(p.listPreview));
    SHFTP(cmdOf(p.ftp));
    // Off page 4 the tree view is given no size rather than hidden.
    if (tab == PREVIEW_PAGE)
      MoveWindow(hTreeView, TREE_X, TREE_Y, TREE_W, TREE_H, TRUE);
    else
      MoveWindow(hTreeView, 0, 0, 0, 0, TRUE);
  }
  SendMessage(hStatusBar, SB_SETTEXT, 0, (LPARAM) "");
  SendMessage(hStatusBar, SB_SETTEXT, 1, (LPARAM) "");
  return 1;
}
