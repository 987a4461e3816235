// Setting state from code sends no command notification; the state is there to read.
#include "fixture.h"

namespace {

class CodeStateTest : public LayerTest {};

// Each control is changed only through the messages and calls a program makes from code, and none
// of them may add a recorded event. The items, the focus and the tab entries are set up before
// rec::events.clear(), so any notification they cause is not counted.
TEST_F(CodeStateTest, SettersSendNoCommand) {
  HWND check = rec::makeControl(main, WC_BUTTON, "c", BS_AUTOCHECKBOX, 1);
  HWND radio = rec::makeControl(main, WC_BUTTON, "r", BS_AUTORADIOBUTTON | WS_GROUP, 2);
  HWND combo = rec::makeControl(main, WC_COMBOBOX, "", CBS_DROPDOWNLIST, 3);
  HWND list = rec::makeControl(main, WC_LISTBOX, "", LBS_NOTIFY, 4);
  HWND edit = rec::makeControl(main, WC_EDIT, "", 0, 5);
  HWND tab = rec::makeControl(main, WC_TABCONTROL, "", 0, 6);
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "a");
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "b");
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "x");
  TCITEMA item{TCIF_TEXT, 0, 0, (LPSTR) "one", 0, 0, 0};
  TabCtrl_InsertItem(tab, 0, &item);
  TabCtrl_InsertItem(tab, 1, &item);
  SetFocus(edit);
  rec::events.clear();

  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SetWindowTextA(edit, "123");
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_REPLACESEL, 0, (LPARAM) "9");
  TabCtrl_SetCurSel(tab, 1);
  EnableWindow(check, FALSE);
  ShowWindow(radio, SW_HIDE);

  // googletest evaluates the streamed message only when the expectation fails, so front() is read
  // only from a list that is not empty.
  EXPECT_TRUE(rec::events.empty()) << rec::events.front();
  EXPECT_EQ(ui.checkState(check), BST_CHECKED);
  EXPECT_EQ(ui.selection(combo), 1);
  EXPECT_EQ(ui.text(combo), "b");
  EXPECT_EQ(ui.selection(list), 0);
  EXPECT_EQ(ui.text(edit), "9");
  EXPECT_EQ(ui.selection(tab), 1);
  EXPECT_FALSE(ui.isEnabled(check));
  EXPECT_FALSE(ui.isVisible(radio));
}

TEST_F(CodeStateTest, ComboSelectionOutOfRangeIsNone) {
  HWND combo = rec::makeControl(main, WC_COMBOBOX, "", CBS_DROPDOWNLIST, 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "a");
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 0, 0), 0);
  // With a single item, index 5 is out of range: the call returns CB_ERR and also drops the
  // earlier selection of 0, so the read-back gives CB_ERR and the text is empty.
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 5, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ui.text(combo), "");
  EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 3, 0), CB_ERR);
}

TEST_F(CodeStateTest, SortedListKeepsOrderAndSelectionFollowsItsEntry) {
  HWND list = rec::makeControl(main, WC_LISTBOX, "", LBS_SORT, 4);
  // LBS_SORT compares without case, so the order is Alpha, charlie, delta, and index 1 is charlie.
  for (const char *s : {"delta", "Alpha", "charlie"}) SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)s);
  SendMessageA(list, LB_SETCURSEL, 1, 0);  // charlie
  // "bravo" is sorted in at index 1 and moves charlie to 2. The selection moves with its entry
  // instead of staying on index 1.
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "bravo");
  EXPECT_EQ(ui.items(list), (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
  EXPECT_EQ(ui.selectedText(list), "charlie");
  // Index 2 is the selected charlie, so deleting it leaves no selection. With a start of -1,
  // LB_FINDSTRINGEXACT searches from the top without case and finds delta, which has moved up to
  // 2.
  SendMessageA(list, LB_DELETESTRING, 2, 0);
  EXPECT_EQ(ui.selection(list), LB_ERR);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "DELTA"), 2);
}

}  // namespace
