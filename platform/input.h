// User actions turned into the messages Windows sends, in Windows' order: focus moves first,
// automatic buttons change state before the parent hears of the click, typing goes character by
// character. An action on a control that is hidden or disabled (itself or an ancestor), or whose
// window is modal-disabled, is dropped and reports false. Every action runs on the thread that
// owns the control. The test driver and a display host both act through these calls.
#pragma once
#include <string>

#include "platform/win.h"

namespace platform::input {

bool click(HWND control);
bool typeText(HWND edit, const std::string &text);
// The user selects the whole text of an edit (no notification).
bool selectAll(HWND edit);
bool paste(HWND edit, const std::string &text);
bool pressKey(HWND control, int virtualKey);
bool chooseComboItem(HWND combo, int index);
bool clickListItem(HWND list, int index);
bool doubleClickListItem(HWND list, int index);
bool chooseTab(HWND tab, int index);
// A command item of the window's menu bar or its pop-ups; posts WM_COMMAND like Windows.
bool chooseMenuItem(HWND window, UINT id);
bool clickTreeItem(HWND tree, HTREEITEM item);
// Presses the mouse on `source`, moves to `destination` and releases it there.
bool dragTreeItem(HWND tree, HTREEITEM source, HTREEITEM destination);
// The close box of a top-level window.
bool closeWindow(HWND window);

}  // namespace platform::input
