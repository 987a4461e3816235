// The window procedures of the control classes, one file each.
#pragma once
#include <string>

#include "platform/win.h"

namespace platform {

// The window class of the folder dialog, which receives BFFM_ messages from its callback.
#define FOLDER_DIALOG_CLASS "OvFolderDialog"

// The user's picks as the controls receive them from platform/input (wParam: the entry):
// a mouse pick in a combo box's list, a click and a double click on a list box entry.
constexpr UINT OV_CB_CHOOSE = WM_APP + 0x3F00;
constexpr UINT OV_LB_CLICK = WM_APP + 0x3F01;
constexpr UINT OV_LB_DBLCLK = WM_APP + 0x3F02;
// The user's click on tab wParam of a tab control.
constexpr UINT OV_TC_CHOOSE = WM_APP + 0x3F03;
// The user's click on tree item lParam, and the start of a drag of item lParam from the point
// wParam (MAKEWPARAM of the tree's client coordinates).
constexpr UINT OV_TV_CLICK = WM_APP + 0x3F04;
constexpr UINT OV_TV_BEGINDRAG = WM_APP + 0x3F05;

LRESULT buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT comboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT tabControlProc(HWND, UINT, WPARAM, LPARAM);
LRESULT statusBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT progressBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT treeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT toolTipsProc(HWND, UINT, WPARAM, LPARAM);
LRESULT folderDialogProc(HWND, UINT, WPARAM, LPARAM);

// Copies `text` into a caller's buffer of `size` characters, cut to fit; returns the length copied.
int copyText(const std::string &text, char *buffer, size_t size);

}  // namespace platform
