// The tree-view list editor: moving channels and groups by drag and drop, and deleting with the
// Delete key. It changes the list tables in place, keeps the favourite positions (chIdx) in step
// with the channel table and rebuilds the preview where the tree no longer matches.
//
// The main window routes to it, while currPreview is not PREVIEW_CAT: TVN_BEGINDRAG to
// Main_OnBeginDrag, WM_MOUSEMOVE to Main_OnMouseMove, WM_LBUTTONUP to Main_OnLButtonUp,
// WM_CAPTURECHANGED to Main_OnCaptureChanged (always) and TVN_KEYDOWN with VK_DELETE to
// TVdeleteItem. A null block (no job started yet) does nothing, and so does the category
// preview, which cannot be edited.
#pragma once
#include <cstdint>

#include "core/fnParam.h"
#include "platform/win.h"

// Drag state.
extern bool g_fDragging;
extern HTREEITEM hItemSource;
extern HTREEITEM hItemDestination;

void Main_OnBeginDrag(HWND tree, NMTREEVIEWA *info);
// x, y: the pointer in the main window's client coordinates.
void Main_OnMouseMove(HWND mainWnd, HWND tree, long x, long y);
// Ends the drag and moves the dragged node onto the last sibling that was highlighted.
void Main_OnLButtonUp(HWND tree, T_FnPARAM *fn);
// The main window lost the mouse capture: the drag ends without a drop.
void Main_OnCaptureChanged(HWND tree);

// The record index in a channel node's text: the four characters in front of the closing bracket,
// read as hexadecimal up to the first other character (0 when there is no digit).
unsigned getChStructIndexFromString(const char *text);
// Writes idx as "%04X" over those four characters.
void setChStructIndexIntoString(char *text, unsigned idx);
// Every favourite entry points (chIdx = index - 1) to the first chDB record with its satKey,
// stpId, grpId and sid; an entry without such a record keeps its chIdx.
void renumChPositioninFavCH(T_FnPARAM *fn);

// Moves a channel node onto a sibling: the channel takes the destination's place (below it when
// moving down, above it when moving up) and the channels between shift by one.
void TVmoveItem(HWND tree, T_FnPARAM *fn, HTREEITEM source, HTREEITEM destination);
// Moves a group node (a bouquet group of the fake preview, a list satellite of the list types
// LIST_BOU_AS_SAT and LIST_FAV_AS_SAT, a favourite group) onto a sibling, with its records.
void TVmoveGroupItem(HWND tree, T_FnPARAM *fn, HTREEITEM source, HTREEITEM destination);

struct T_ItemInfo {
  uint32_t index;
  HTREEITEM item;
};

// Deletes what the selected node stands for: a channel, a favourite member, an empty bouquet
// group of the fake preview or an empty favourite group.
void TVdeleteItem(HWND tree, T_FnPARAM *fn);
// The record a node stands for: a channel node's index, a fake-preview group node's fake
// channel; 0 for any other node.
unsigned FindRecordIndex(HWND tree, T_FnPARAM *fn, HTREEITEM node);
// The first node, from the top-level node `first` on (each with its descendants), whose
// FindRecordIndex is `index`.
bool FindItem(HWND tree, T_FnPARAM *fn, HTREEITEM first, unsigned index, T_ItemInfo *info);
HTREEITEM GetLastItemOfGroup(HWND tree, HTREEITEM node);
HTREEITEM GetLastItemOfTV(HWND tree, HTREEITEM node);
