// What the layer offers beyond the Windows names: the process set-up that main() does, the
// reset between tests, and the read-outs of recorded state (colours, cursors, menus, tooltips,
// drag image) for hosts and the test driver.
#pragma once
#include <string>
#include <vector>

#include "platform/win.h"

namespace platform {

// The command line that GetCommandLineA returns; main() hands in its arguments.
void setCommandLine(int argc, char **argv);
void setCommandLine(const std::string &commandLine);

// ExitProcess throws this instead of ending the process while interception is on; a thread
// started with CreateThread that ends this way ends quietly.
struct ExitProcessCalled {
  UINT code;
};
void interceptExitProcess(bool on);
// The exit codes that intercepted ExitProcess calls asked for, oldest first.
std::vector<UINT> interceptedExits();

// Make the next HeapAlloc or CreateThread fail, to exercise the failure paths.
void failNextHeapAlloc();
void failNextCreateThread();

// Removes every window, menu, object, queued message and call, and every dialog script and
// record, without sending any message; the built-in control classes stay registered.
void reset();

// The show count of the cursor (ShowCursor): below 0 the cursor is hidden.
int cursorShowCount();
// The system cursor resource number of a cursor from LoadCursor(NULL, IDC_...), else 0.
int stockCursorId(HCURSOR cursor);

// A colour request as painting would make it: WM_CTLCOLORSTATIC (static texts, group boxes,
// check boxes, radio buttons, read-only or disabled edits), WM_CTLCOLORBTN (push buttons) or
// WM_CTLCOLOREDIT to the control's parent; the colours it set on the control's device context
// and the brush it returned are recorded on the control.
struct ControlColours {
  bool answered = false;  // the parent returned a brush
  COLORREF text = 0;
  COLORREF background = 0;
  int backgroundMode = 0;
  HBRUSH brush = nullptr;
};
ControlColours paintControl(HWND control);
// The colour of a solid brush; false for a handle that is no brush.
bool brushColour(HBRUSH brush, COLORREF *colour);
// The font record behind a font handle; false for a handle that is no font.
bool fontInfo(HFONT font, LOGFONTA *info);

// Menus.
struct MenuItem {
  UINT flags = 0;
  UINT_PTR id = 0;
  std::string text;
  HMENU popup = nullptr;
};
std::vector<MenuItem> menuItems(HMENU menu);
// Finds a command item in the menu or its pop-ups; false when there is none.
bool findMenuItem(HMENU menu, UINT id, MenuItem *item);

// Tooltips: the text registered for a control in any tooltip window, and every tool.
struct ToolTip {
  HWND toolTipWindow = nullptr;
  HWND owner = nullptr;
  UINT_PTR id = 0;
  UINT flags = 0;
  std::string text;
};
std::vector<ToolTip> toolTips();
int toolTipMaxWidth(HWND toolTipWindow);

// The drag image of ImageList_BeginDrag and its companions.
struct DragImage {
  bool dragging = false;
  bool shown = false;
  HWND lockWindow = nullptr;
  int x = 0, y = 0;
  int hotspotX = 0, hotspotY = 0;
};
DragImage dragImage();

// Icons: size and pixels (RGBA, row by row) of an icon handle; false for a handle that is none.
bool iconPixels(HICON icon, int *width, int *height, std::vector<uint32_t> *rgba);
int imageListCount(HIMAGELIST list);

// Texts are Windows-1252 bytes. A path is the file system's bytes (UTF-8) instead: inside a text
// shown to the user (a title, a status part, a message box) it stands between these two marks,
// which no other text holds, and a host shows it as it is. markPath puts them around a path.
constexpr char PATH_START = '\x0E', PATH_END = '\x0F';
std::string markPath(const std::string &path);
// The text without the marks, for a host that shows bytes as they are.
std::string withoutPathMarks(std::string text);
// Whether every text of the control is the file system's bytes: an edit made with ES_OEMCONVERT,
// a list box that DlgDirList filled with file names.
bool holdsPaths(HWND control);

// The text that a paste inserts.
void setClipboardText(const std::string &text);
std::string clipboardText();

// The fixed virtual screen of the headless host.
constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;

}  // namespace platform
