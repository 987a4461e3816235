// User actions through the driver send what Windows sends, in Windows' order.
#include "fixture.h"

namespace {

using Events = std::vector<std::string>;

// Formats a WM_COMMAND the way the recorder logs it, as control id then notification code, so
// cmd(20, BN_CLICKED) gives "command 20 0".
std::string cmd(int id, UINT code) { return "command " + std::to_string(id) + " " + std::to_string(code); }

// Takes the main window, the ui driver and the recorded events from LayerTest and adds nothing of
// its own.
class UserInputTest : public LayerTest {};

// Typing gives the edit the focus, and the events are then cleared, so the expected list holds
// only what the click causes: the edit loses focus before the button's click reaches the parent.
TEST_F(UserInputTest, FocusLeavesTheEditBeforeTheButtonReportsTheClick) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", 0, 10);
  HWND button = rec::makeControl(main, WC_BUTTON, "Go", BS_PUSHBUTTON, 20);
  ASSERT_TRUE(ui.type(edit, "ab"));
  rec::events.clear();
  ASSERT_TRUE(ui.click(button));
  EXPECT_EQ(rec::events, (Events{cmd(10, EN_KILLFOCUS), cmd(20, BN_CLICKED)}));
  EXPECT_EQ(GetFocus(), button);
}

// The hook reads the check state while the parent is handling BN_CLICKED, so the expected
// checked-then-unchecked sequence shows the box has already toggled when each click is reported.
TEST_F(UserInputTest, AutomaticCheckBoxChangesBeforeItsClickIsReported) {
  HWND check = rec::makeControl(main, WC_BUTTON, "c", BS_AUTOCHECKBOX, 1);
  std::vector<int> seen;
  // Returning false lets the message go on to normal handling; the close-box test below returns
  // true to stop one.
  rec::hook = [&](HWND, UINT msg, WPARAM w, LPARAM, LRESULT *) {
    if (msg == WM_COMMAND && HIWORD(w) == BN_CLICKED) seen.push_back((int)SendMessageA(check, BM_GETCHECK, 0, 0));
    return false;
  };
  ui.click(check);
  ui.click(check);
  EXPECT_EQ(seen, (std::vector<int>{BST_CHECKED, BST_UNCHECKED}));
}

// A WS_GROUP style starts a new radio group, and the group runs in creation order up to the next
// WS_GROUP, so a1, a2 and a3 form one group and b1 and b2 another.
TEST_F(UserInputTest, RadioGroupsFollowWsGroupInCreationOrder) {
  HWND a1 = rec::makeControl(main, WC_BUTTON, "a1", BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND a2 = rec::makeControl(main, WC_BUTTON, "a2", BS_AUTORADIOBUTTON, 2);
  // A static control between two radio buttons does not end their group, so a3 still clears a1 and
  // a2 when it is clicked.
  HWND label = rec::makeControl(main, WC_STATIC, "x", 0, 190);
  HWND a3 = rec::makeControl(main, WC_BUTTON, "a3", BS_AUTORADIOBUTTON, 3);
  HWND b1 = rec::makeControl(main, WC_BUTTON, "b1", BS_AUTORADIOBUTTON | WS_GROUP, 4);
  HWND b2 = rec::makeControl(main, WC_BUTTON, "b2", BS_AUTORADIOBUTTON, 5);
  (void)label;
  SendMessageA(a1, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(b1, BM_SETCHECK, BST_CHECKED, 0);
  ui.click(a3);
  EXPECT_EQ(ui.checkState(a1), BST_UNCHECKED);
  EXPECT_EQ(ui.checkState(a2), BST_UNCHECKED);
  EXPECT_EQ(ui.checkState(a3), BST_CHECKED);
  EXPECT_EQ(ui.checkState(b1), BST_CHECKED);
  ui.click(b2);
  EXPECT_EQ(ui.checkState(b1), BST_UNCHECKED);
  EXPECT_EQ(ui.checkState(a3), BST_CHECKED);
  EXPECT_EQ(rec::events.back(), cmd(5, BN_CLICKED));
}

// Each accepted character or deletion counts as one EN_CHANGE. "1a2-3" in an ES_NUMBER edit keeps
// three digits and gives three changes, and a limit of 2 stops after "12". In "ab\bc" the
// backspace removes b and is counted too: a, b, backspace, c makes four changes and leaves "ac".
TEST_F(UserInputTest, TypingSendsOneChangePerAcceptedCharacter) {
  struct Case {
    DWORD style;
    int limit;
    const char *typed;
    const char *result;
    int changes;
  } cases[] = {
      {0, 0, "abc", "abc", 3},
      {ES_NUMBER, 0, "1a2-3", "123", 3},
      {ES_NUMBER, 2, "123", "12", 2},
      {0, 3, "abcdef", "abc", 3},
      {ES_READONLY | ES_MULTILINE, 0, "abc", "", 0},
      {0, 0, "ab\bc", "ac", 4},
  };
  int id = 100;
  for (const Case &c : cases) {
    HWND edit = rec::makeControl(main, WC_EDIT, "", c.style, ++id);
    // A limit of 0 sends no EM_LIMITTEXT and leaves the control's own limit in place.
    if (c.limit) SendMessageA(edit, EM_LIMITTEXT, (WPARAM)c.limit, 0);
    rec::events.clear();
    ui.type(edit, c.typed);
    EXPECT_EQ(ui.text(edit), c.result) << c.typed;
    EXPECT_EQ(std::count(rec::events.begin(), rec::events.end(), cmd(id, EN_CHANGE)), c.changes) << c.typed;
  }
}

// The paste bypasses ES_NUMBER, so '-' survives. The limit of 4 cuts "-12345\r\nmore" to "-123",
// and the whole paste raises one EN_CHANGE.
TEST_F(UserInputTest, PasteIsOneChangeCutToTheLimitAndNotFiltered) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", ES_NUMBER, 7);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  ui.paste(edit, "-12345\r\nmore");
  EXPECT_EQ(ui.text(edit), "-123");
  EXPECT_EQ(std::count(rec::events.begin(), rec::events.end(), cmd(7, EN_CHANGE)), 1);
  ui.clearAndType(edit, "9");
  EXPECT_EQ(ui.text(edit), "9");
}

// A path edit holds the file system's bytes (UTF-8): its limit counts bytes, and a character of
// several bytes goes in, out or through a paste whole, never cut.
TEST_F(UserInputTest, PathEditCountsBytesAndKeepsCharactersWhole) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", ES_OEMCONVERT | ES_AUTOHSCROLL, 12);
  SendMessageA(edit, EM_LIMITTEXT, 6, 0);
  ui.type(edit, "/\xC3\xA9t\xC3\xA9");  // "/été": six bytes
  EXPECT_EQ(ui.text(edit), "/\xC3\xA9t\xC3\xA9");
  ui.type(edit, "\xD0\x97");  // no room for the two bytes of a Cyrillic letter
  EXPECT_EQ(ui.text(edit), "/\xC3\xA9t\xC3\xA9");
  // The backspace removes the whole two-byte é, leaving 4 bytes.
  ui.type(edit, "\b");
  EXPECT_EQ(ui.text(edit), "/\xC3\xA9t");
  // Home and Right put the caret after '/', so Delete removes the two bytes of é and leaves "/t".
  ui.pressKey(edit, VK_HOME);
  ui.pressKey(edit, VK_RIGHT);
  ui.pressKey(edit, VK_DELETE);
  EXPECT_EQ(ui.text(edit), "/t");
  SetWindowTextA(edit, "");
  ui.paste(edit, "\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80");  // four letters, eight bytes
  // With a limit of 6 bytes, the paste keeps the first three letters (six bytes) and drops the
  // fourth whole.
  EXPECT_EQ(ui.text(edit), "\xD0\x97\xD0\xB0\xD0\xB3");
  EXPECT_TRUE(platform::holdsPaths(edit));
  EXPECT_FALSE(platform::holdsPaths(rec::makeControl(main, WC_EDIT, "", ES_AUTOHSCROLL, 13)));
}

// Typing into preset text appends at the end, so the caret ends at 6. EM_SETSEL(2, 2) then places
// the caret after "1.", 'x' goes in at index 2, and Delete removes the '2' that follows it.
TEST_F(UserInputTest, CaretAndSelectionFollowTheUser) {
  HWND edit = rec::makeControl(main, WC_EDIT, "1.2.3", 0, 8);
  ui.type(edit, "4");
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  EXPECT_EQ(ui.text(edit), "1.2.34");
  EXPECT_EQ(start, 6u);
  SendMessageA(edit, EM_SETSEL, 2, 2);
  ui.type(edit, "x");
  EXPECT_EQ(ui.text(edit), "1.x2.34");
  ui.pressKey(edit, VK_DELETE);
  EXPECT_EQ(ui.text(edit), "1.x.34");
}

TEST_F(UserInputTest, PasswordEditShowsMaskOnly) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", ES_PASSWORD, 9);
  ui.type(edit, "secret");
  EXPECT_EQ(ui.text(edit), "secret");
  // The real text stays readable, while the shown text is one mask character per typed character.
  EXPECT_EQ(ui.shownText(edit), "******");
}

// The test checks three refusals: a disabled button, a hidden button, and an edit inside a
// disabled parent. Each action returns false and leaves no event and no change behind.
TEST_F(UserInputTest, ActionsOnDisabledOrHiddenControlsAreDropped) {
  HWND button = rec::makeControl(main, WC_BUTTON, "b", BS_AUTOCHECKBOX, 1);
  HWND group = rec::makeControl(main, WC_STATIC, "", 0, 2);
  // The edit's parent is the static control, not main, so disabling that static reaches it.
  HWND inner = CreateWindowExA(0, WC_EDIT, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, group, (HMENU)3, nullptr, nullptr);
  EnableWindow(button, FALSE);
  EXPECT_FALSE(ui.click(button));
  EnableWindow(button, TRUE);
  ShowWindow(button, SW_HIDE);
  EXPECT_FALSE(ui.click(button));
  EnableWindow(group, FALSE);
  EXPECT_FALSE(ui.type(inner, "x"));
  EXPECT_TRUE(rec::events.empty());
  EXPECT_EQ(ui.checkState(button), BST_UNCHECKED);
  EXPECT_EQ(ui.text(inner), "");
}

// Typing gives the edit the focus. Disabling the edit then reports EN_KILLFOCUS and leaves no
// window focused.
TEST_F(UserInputTest, DisablingTheFocusedEditTakesTheFocus) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", 0, 11);
  ui.type(edit, "1");
  rec::events.clear();
  EnableWindow(edit, FALSE);
  EXPECT_EQ(rec::events, Events{cmd(11, EN_KILLFOCUS)});
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(UserInputTest, ComboAndListPicksNotifyTheParent) {
  HWND combo = rec::makeControl(main, WC_COMBOBOX, "", CBS_DROPDOWNLIST, 30);
  HWND list = rec::makeControl(main, WC_LISTBOX, "", LBS_NOTIFY, 31);
  HWND quiet = rec::makeControl(main, WC_LISTBOX, "", 0, 32);
  for (HWND h : {list, quiet}) SendMessageA(h, LB_ADDSTRING, 0, (LPARAM) "one");
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "x");
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "y");
  // Choosing from a drop-down list first focuses it, then opens it, changes the selection,
  // confirms it and closes it, in that order.
  ui.choose(combo, "y");
  EXPECT_EQ(rec::events, (Events{cmd(30, CBN_SETFOCUS), cmd(30, CBN_DROPDOWN), cmd(30, CBN_SELCHANGE),
                                 cmd(30, CBN_SELENDOK), cmd(30, CBN_CLOSEUP)}));
  EXPECT_EQ(ui.text(combo), "y");
  rec::events.clear();
  // The focus moves from the combo to the list before the list reports its selection and the
  // double click; LBS_NOTIFY makes the list send those two.
  ui.doubleClick(list, 0);
  EXPECT_EQ(rec::events, (Events{cmd(30, CBN_KILLFOCUS), cmd(31, LBN_SETFOCUS), cmd(31, LBN_SELCHANGE),
                                 cmd(31, LBN_DBLCLK)}));
  rec::events.clear();
  // The list without LBS_NOTIFY still reports focus changes but no selection change.
  ui.choose(quiet, 0);
  EXPECT_EQ(rec::events, (Events{cmd(31, LBN_KILLFOCUS), cmd(32, LBN_SETFOCUS)}));
  EXPECT_EQ(ui.selection(quiet), 0);
  // The combo holds only two items, so index 5 is refused.
  EXPECT_FALSE(ui.choose(combo, 5));
}

TEST_F(UserInputTest, TabChoiceNotifiesSelChangingThenSelChange) {
  HWND tab = rec::makeControl(main, WC_TABCONTROL, "", 0, 0);
  TCITEMA item{TCIF_TEXT, 0, 0, (LPSTR) "page", 0, 0, 0};
  for (int i = 0; i < 3; i++) TabCtrl_InsertItem(tab, i, &item);
  EXPECT_EQ(ui.selection(tab), 0);
  int seenDuringChange = -1;
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM l, LRESULT *) {
    // The hook reads the current selection during TCN_SELCHANGE, which shows the new tab is
    // already selected by then.
    if (msg == WM_NOTIFY && ((NMHDR *)l)->code == TCN_SELCHANGE) seenDuringChange = TabCtrl_GetCurSel(((NMHDR *)l)->hwndFrom);
    return false;
  };
  ui.chooseTab(tab, 2);
  EXPECT_EQ(seenDuringChange, 2);
  // The tab control was made with id 0, so both notifications are logged as "notify 0" followed by
  // the code.
  EXPECT_EQ(rec::events, (Events{"notify 0 " + std::to_string((int)TCN_SELCHANGING), "notify 0 " + std::to_string((int)TCN_SELCHANGE)}));
}

TEST_F(UserInputTest, MenuItemsPostCommandsWithoutControl) {
  HMENU bar = CreateMenu(), file = CreatePopupMenu(), lang = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 105, "Open");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING | MF_GRAYED, 100, "Exit");
  AppendMenuA(lang, MF_STRING, 200, "Italian");
  AppendMenuA(lang, MF_STRING, 201, "English");
  AppendMenuA(bar, MF_POPUP, (UINT_PTR)file, "File");
  AppendMenuA(bar, MF_POPUP, (UINT_PTR)lang, "Language");
  SetMenu(main, bar);
  // Starting at -1 means a final value of 0 proves the hook saw a WM_COMMAND whose lParam names no
  // control.
  LPARAM control = -1;
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM l, LRESULT *) {
    if (msg == WM_COMMAND) control = l;
    return false;
  };
  EXPECT_TRUE(ui.chooseMenu(main, 105));
  EXPECT_EQ(rec::events, Events{cmd(105, 0)});
  EXPECT_EQ(control, 0);
  // A grayed item and an unknown id are both refused.
  EXPECT_FALSE(ui.chooseMenu(main, 100));
  EXPECT_FALSE(ui.chooseMenu(main, 999));
  // CheckMenuItem returns the item's previous state: 0 before the first check, MF_CHECKED before
  // the uncheck, and -1 for an id no menu holds.
  EXPECT_EQ(CheckMenuItem(bar, 201, MF_BYCOMMAND | MF_CHECKED), 0u);
  EXPECT_TRUE(ui.menuChecked(main, 201));
  EXPECT_EQ(CheckMenuItem(bar, 201, MF_BYCOMMAND | MF_UNCHECKED), (DWORD)MF_CHECKED);
  EXPECT_FALSE(ui.menuChecked(main, 201));
  EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), (DWORD)-1);
}

TEST_F(UserInputTest, CloseBoxSendsWmClose) {
  bool closing = false;
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT *) {
    if (msg == WM_CLOSE) closing = true;
    // Swallowing WM_CLOSE keeps main alive, which shows that closing only sends the message and
    // does not destroy the window itself.
    return msg == WM_CLOSE;  // the window refuses to close
  };
  ui.close(main);
  EXPECT_TRUE(closing);
  EXPECT_TRUE(IsWindow(main));
}

}  // namespace
