// A control changes only when what it holds or shows changes: the messages that read it, and the
// ones that set it to what it holds already, tell the host nothing, so a display that reads the
// controls back after each change comes to rest. A real change still tells it.
#include <functional>
#include <map>

#include "fixture.h"
#include "platform/headlessHost.h"

namespace {

// The headless host, counting the change notifications per window (null: a menu).
class CountingHost : public platform::HeadlessHost {
 public:
  // Counts are kept per window; operator[] starts an unseen window at 0. Menu changes are counted
  // under the null key.
  void modelChanged(HWND hwnd) override { counts[hwnd]++; }
  std::map<HWND, int> counts;
};

struct Case {
  const char *what;
  // Makes and fills the control; the window whose notifications count.
  std::function<HWND(HWND main)> make;
  // Reads it and sets it to what it holds: no notification.
  std::function<void(HWND)> quiet;
  // A change: a notification.
  std::function<void(HWND)> change;
};

// Default arguments keep the read messages short; the result is returned so a reader's value can
// be sent straight back.
LRESULT send(HWND h, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessageA(h, msg, wParam, lParam); }

template <size_t N>
LRESULT sendText(HWND h, UINT msg, WPARAM wParam, const char (&text)[N]) {
  // The array reference accepts only literals and char arrays, whose address becomes the lParam.
  return SendMessageA(h, msg, wParam, (LPARAM)text);
}

// The readers and same-value setters that combo boxes and list boxes share, by their messages.
void quietList(HWND h, UINT getCount, UINT getCurSel, UINT setCurSel, UINT getText, UINT getTextLen, UINT find,
               UINT findExact, UINT selectString, UINT getData, UINT setData) {
  char text[16];
  send(h, getCount);
  send(h, getCurSel);
  send(h, getText, 1, (LPARAM)text);
  send(h, getTextLen, 1);
  // A start index of -1 searches the whole list.
  sendText(h, find, -1, "b");
  sendText(h, findExact, -1, "b");
  send(h, getData, 0);
  // Index 1, data 7 on item 0 and the string "b" are the values filledList already set, so each of
  // these setters must change nothing.
  send(h, setCurSel, 1);
  send(h, setData, 0, 7);
  sendText(h, selectString, -1, "b");
}

// Adds "a" then "b", selects index 1 ("b") and gives item 0 the data 7; quietList sends the same
// values again.
HWND filledList(HWND main, const char *cls, DWORD style, UINT add, UINT setCurSel, UINT setData) {
  HWND h = rec::makeControl(main, cls, "", style, 700);
  sendText(h, add, 0, "a");
  sendText(h, add, 0, "b");
  send(h, setCurSel, 1);
  send(h, setData, 0, 7);
  return h;
}

HTREEITEM treeItem(HWND tree, const char *text) {
  TVINSERTSTRUCTA is{};
  is.hParent = TVI_ROOT;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = (LPSTR)text;
  // Each item is inserted at the root after the last item; the returned handle is the new item.
  return (HTREEITEM)send(tree, TVM_INSERTITEMA, 0, (LPARAM)&is);
}

void setTreeText(HWND tree, const char *text) {
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  // TVGN_ROOT gives the first root item, so only the first item is renamed.
  item.hItem = (HTREEITEM)send(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  item.pszText = (LPSTR)text;
  send(tree, TVM_SETITEMA, 0, (LPARAM)&item);
}

TOOLINFO tool(HWND main, const char *text) {
  // With TTF_IDISHWND and uId set to the window itself, a tool is identified by that window, so
  // info for main names the tool that was added.
  TOOLINFO info{};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND;
  info.hwnd = main;
  info.uId = (UINT_PTR)main;
  info.lpszText = (LPSTR)text;
  return info;
}

TCITEMA tab(const char *text) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = (LPSTR)text;
  return item;
}

constexpr UINT MENU_ITEM = 40;
// The window the controls are made in.
HWND recorder = nullptr;

// Each case makes a control, counts its notifications, runs the quiet steps and expects no new
// count, then makes one change and expects at least one.
const Case CASES[] = {
    {"combo box",
     [](HWND main) {
       return filledList(main, WC_COMBOBOX, CBS_DROPDOWNLIST, CB_ADDSTRING, CB_SETCURSEL, CB_SETITEMDATA);
     },
     [](HWND h) {
       quietList(h, CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_FINDSTRING,
                 CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA, CB_SETITEMDATA);
       char text[16];
       GetWindowTextA(h, text, sizeof text);
       // Closing the drop list of a closed combo box changes nothing.
       send(h, CB_GETDROPPEDSTATE);
       send(h, CB_SHOWDROPDOWN, FALSE);
     },
     [](HWND h) { send(h, CB_SETCURSEL, 0); }},
    {"list box",
     [](HWND main) { return filledList(main, WC_LISTBOX, LBS_NOTIFY, LB_ADDSTRING, LB_SETCURSEL, LB_SETITEMDATA); },
     [](HWND h) {
       quietList(h, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRING,
                 LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA, LB_SETITEMDATA);
       send(h, LB_GETSEL, 1);
       send(h, LB_GETTOPINDEX);
     },
     [](HWND h) { sendText(h, LB_ADDSTRING, 0, "c"); }},
    {"check box and the window it is",
     [](HWND main) {
       // The same position and size are given again by MoveWindow in the quiet steps.
       HWND h = rec::makeControl(main, WC_BUTTON, "box", BS_AUTOCHECKBOX, 701, 5, 5, 50, 20);
       send(h, BM_SETCHECK, BST_CHECKED);
       return h;
     },
     [](HWND h) {
       char text[16];
       GetWindowTextA(h, text, sizeof text);
       send(h, BM_GETCHECK);
       send(h, BM_GETSTATE);
       send(h, BM_SETCHECK, BST_CHECKED);
       send(h, BM_SETSTYLE, BS_AUTOCHECKBOX);
       SetWindowTextA(h, "box");
       // The font the control already has is sent back to it.
       send(h, WM_SETFONT, send(h, WM_GETFONT));
       MoveWindow(h, 5, 5, 50, 20, TRUE);
       // The style and the class cursor are read and written back unchanged.
       SetWindowLongPtrA(h, GWL_STYLE, GetWindowLongPtrA(h, GWL_STYLE));
       SetClassLongPtrA(h, GCL_HCURSOR, GetClassLongPtrA(h, GCL_HCURSOR));
       EnableWindow(h, TRUE);
       ShowWindow(h, SW_SHOW);
     },
     [](HWND h) { send(h, BM_SETCHECK, BST_UNCHECKED); }},
    {"edit",
     [](HWND main) { return rec::makeControl(main, WC_EDIT, "12", ES_NUMBER, 702); },
     [](HWND h) {
       char text[16];
       DWORD start, end;
       GetWindowTextA(h, text, sizeof text);
       send(h, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
       send(h, EM_GETLIMITTEXT);
       send(h, EM_GETMODIFY);
       send(h, EM_GETLINECOUNT);
       send(h, EM_GETFIRSTVISIBLELINE);
       // Replacing an empty selection with empty text, and clearing read-only on an edit that is
       // not read-only, leave the control as it is.
       sendText(h, EM_REPLACESEL, FALSE, "");
       send(h, EM_SETREADONLY, FALSE);
       SetWindowTextA(h, "12");
     },
     [](HWND h) { SetWindowTextA(h, "13"); }},
    {"label",
     [](HWND main) { return rec::makeControl(main, WC_STATIC, "label", SS_LEFT, 703); },
     [](HWND h) {
       char text[16];
       GetWindowTextA(h, text, sizeof text);
       SetWindowTextA(h, "label");
     },
     [](HWND h) { SetWindowTextA(h, "other"); }},
    {"progress bar",
     [](HWND main) {
       HWND h = rec::makeControl(main, PROGRESS_CLASS, "", 0, 704);
       // The quiet steps resend position 40. The test can only treat the 0–100 range as quiet if
       // the bar already has that range when made, because nothing here sets it.
       send(h, PBM_SETPOS, 40);
       return h;
     },
     [](HWND h) {
       send(h, PBM_GETPOS);
       send(h, PBM_GETRANGE, TRUE);
       send(h, PBM_SETPOS, 40);
       send(h, PBM_DELTAPOS, 0);
       send(h, PBM_SETRANGE32, 0, 100);
     },
     [](HWND h) { send(h, PBM_SETRANGE32, 0, 200); }},
    {"status bar",
     [](HWND main) {
       HWND h = rec::makeControl(main, STATUSCLASSNAME, "", 0, 705);
       // -1 makes the last part reach the right edge; the quiet steps read these edges and set
       // them back.
       int edges[] = {80, -1};
       send(h, SB_SETPARTS, 2, (LPARAM)edges);
       sendText(h, SB_SETTEXTA, 1, "state");
       return h;
     },
     [](HWND h) {
       int edges[] = {80, -1};
       char text[16];
       send(h, SB_GETPARTS, 2, (LPARAM)edges);
       send(h, SB_GETTEXTA, 1, (LPARAM)text);
       send(h, SB_GETTEXTLENGTHA, 1);
       send(h, SB_SETPARTS, 2, (LPARAM)edges);
       sendText(h, SB_SETTEXTA, 1, "state");
     },
     [](HWND h) { sendText(h, SB_SETTEXTA, 1, "other"); }},
    {"tab control",
     [](HWND main) {
       HWND h = rec::makeControl(main, WC_TABCONTROL, "", 0, 706);
       TCITEMA first = tab("first"), second = tab("second");
       send(h, TCM_INSERTITEMA, 0, (LPARAM)&first);
       send(h, TCM_INSERTITEMA, 1, (LPARAM)&second);
       return h;
     },
     [](HWND h) {
       char text[16];
       // The read item points at the local buffer, with cchTextMax giving its size, so the tab
       // text is copied into it.
       TCITEMA read = tab(text);
       read.cchTextMax = sizeof text;
       TCITEMA same = tab("first");
       send(h, TCM_GETITEMCOUNT);
       send(h, TCM_GETITEMA, 0, (LPARAM)&read);
       send(h, TCM_GETCURSEL);
       // Selecting index 0 counts as no change only while the first tab is already the selected
       // one; the change case selects index 1.
       send(h, TCM_SETCURSEL, 0);
       send(h, TCM_SETITEMA, 0, (LPARAM)&same);
     },
     [](HWND h) { send(h, TCM_SETCURSEL, 1); }},
    {"tooltips",
     [](HWND main) {
       HWND h = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, main, nullptr, nullptr, nullptr);
       TOOLINFO info = tool(main, "tip");
       send(h, TTM_ADDTOOLA, 0, (LPARAM)&info);
       return h;
     },
     [](HWND h) {
       char text[16];
       // recorder is the main window, so read and same name the tool that was added. unknown names
       // a tool never added, so deleting it changes nothing.
       TOOLINFO read = tool(recorder, text), same = tool(recorder, "tip"), unknown = tool(h, "");
       send(h, TTM_GETTEXTA, sizeof text, (LPARAM)&read);
       send(h, TTM_GETTOOLCOUNT);
       send(h, TTM_UPDATETIPTEXTA, 0, (LPARAM)&same);
       send(h, TTM_DELTOOLA, 0, (LPARAM)&unknown);
     },
     [](HWND h) {
       TOOLINFO other = tool(recorder, "other");
       send(h, TTM_UPDATETIPTEXTA, 0, (LPARAM)&other);
     }},
    {"tree view",
     [](HWND main) {
       HWND h = rec::makeControl(main, WC_TREEVIEW, "", 0, 707, 0, 0, 200, 100);
       // The first item is selected when made, so selecting it again as the caret changes nothing.
       send(h, TVM_SELECTITEM, TVGN_CARET, (LPARAM)treeItem(h, "first"));
       treeItem(h, "second");
       send(h, TVM_SETITEMHEIGHT, 18);
       return h;
     },
     [](HWND h) {
       HTREEITEM first = (HTREEITEM)send(h, TVM_GETNEXTITEM, TVGN_ROOT);
       char text[16];
       TVITEMA read{};
       read.mask = TVIF_TEXT;
       read.hItem = first;
       read.pszText = text;
       read.cchTextMax = sizeof text;
       send(h, TVM_GETCOUNT);
       send(h, TVM_GETITEMA, 0, (LPARAM)&read);
       send(h, TVM_SELECTITEM, TVGN_CARET, (LPARAM)first);
       // First-visible is already the first item, and clearing the drop highlight when none is set
       // changes nothing.
       send(h, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, (LPARAM)first);
       send(h, TVM_SELECTITEM, TVGN_DROPHILITE, 0);
       send(h, TVM_EXPAND, TVE_COLLAPSE, (LPARAM)first);
       send(h, TVM_ENSUREVISIBLE, 0, (LPARAM)first);
       // The indent, item height and background colour are read and written back unchanged.
       send(h, TVM_SETINDENT, send(h, TVM_GETINDENT));
       send(h, TVM_SETITEMHEIGHT, 18);
       send(h, TVM_SETBKCOLOR, 0, send(h, TVM_GETBKCOLOR));
       setTreeText(h, "first");
     },
     [](HWND h) { setTreeText(h, "renamed"); }},
    {"menu",
     [](HWND main) -> HWND {
       HMENU bar = CreateMenu();
       AppendMenuA(bar, MF_STRING, MENU_ITEM, "Item");
       SetMenu(main, bar);
       CheckMenuItem(bar, MENU_ITEM, MF_CHECKED);
       // No control is made; returning null makes the menu's notifications count under the null
       // key.
       return nullptr;
     },
     [](HWND) {
       // The quiet steps get only a null handle, so they reach the menu through recorder.
       HMENU bar = GetMenu(recorder);
       SetMenu(recorder, bar);
       CheckMenuItem(bar, MENU_ITEM, MF_CHECKED);
       EnableMenuItem(bar, MENU_ITEM, MF_ENABLED);
     },
     [](HWND) { CheckMenuItem(GetMenu(recorder), MENU_ITEM, MF_UNCHECKED); }},
};

class QuietControlsTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    // The counting host is set after the layer fixture's setup and removed before its teardown, so
    // it sees only this test's messages.
    platform::setHost(&host);
  }
  void TearDown() override {
    platform::setHost(nullptr);
    LayerTest::TearDown();
  }
  CountingHost host;
};

TEST_F(QuietControlsTest, ReadingAControlOrSettingWhatItHoldsChangesNothing) {
  // Set before any case runs, because the tooltip and menu steps reach the main window through
  // recorder.
  recorder = main;
  for (const Case &c : CASES) {
    HWND h = c.make(main);
    // Making the control may already notify the host; that count is the baseline for both checks
    // below.
    const int made = host.counts[h];
    c.quiet(h);
    EXPECT_EQ(host.counts[h], made) << c.what << ": a message that changes nothing told the host";
    c.change(h);
    EXPECT_GT(host.counts[h], made) << c.what << ": a change went untold";
  }
}

}  // namespace
