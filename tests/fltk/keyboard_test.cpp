// The keyboard in the program's window on a real display. Its message loop does no dialog
// keyboard handling: the keyboard goes only to the edit or the tree view the user clicked, Tab
// and the arrows move nothing between controls, and no key presses a button, ticks a box, opens
// the menu, turns the page or closes the window. An edit takes the keys of a Windows edit but
// undo.
#include <initializer_list>
#include <string>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr int PAGE_SATELLITES = 0, PAGE_FTP = 5;
constexpr int CHECK_BOX_X = 6;  // the box at the left of a check box

void clickControl(Fl_Window *window, Fl_Widget *widget, int dx = -1) {
  ASSERT_NE(widget, nullptr);
  xsession::clickAt(window, widget->x() + (dx < 0 ? widget->w() / 2 : dx), widget->y() + widget->h() / 2);
}

struct Key {
  unsigned long keysym;
  unsigned modifiers;
};

TEST_F(DisplayTest, TheKeyboardGoesOnlyToTheClickedEdit) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  ASSERT_EQ(currTab, PAGE_SATELLITES);
  settle();
  const HWND none = GetDlgItem(main, ID_SAT_NONE), firstSat = GetDlgItem(main, ID_SAT_CHECK0 + 1),
             latitude = GetDlgItem(main, ID_LAT_DEG);
  ASSERT_TRUE(ui.isVisible(firstSat) && ui.isEnabled(firstSat));
  const auto press = [&](std::initializer_list<Key> keys) {
    for (const Key &k : keys) xsession::pressKey(window, k.keysym, k.modifiers);
  };
  const std::initializer_list<Key> pressing = {{XK_space, 0}, {XK_Return, 0}, {XK_KP_Enter, 0}};

  // The button clicked last does not take the keys: a second "none" would clear the box again.
  ASSERT_NO_FATAL_FAILURE(clickControl(window, host.widgetOf(none)));
  ASSERT_TRUE(loopUntil([&] { return !ui.isChecked(firstSat); }));
  SendMessageA(firstSat, BM_SETCHECK, BST_CHECKED, 0);
  press(pressing);
  // Nor does the check box: the click clears it, the keys would tick it again.
  ASSERT_NO_FATAL_FAILURE(clickControl(window, host.widgetOf(firstSat), CHECK_BOX_X));
  EXPECT_TRUE(loopUntil([&] { return !ui.isChecked(firstSat); })) << "a key pressed the button";
  press(pressing);
  // No key opens the menu (a menu would take the keys typed below), turns the page or closes the
  // window.
  press({{XK_F10, 0}, {XK_Alt_L, 0}, {XK_f, xsession::ALT}, {XK_l, xsession::ALT}, {XK_Tab, xsession::CONTROL},
         {XK_Page_Down, xsession::CONTROL}, {XK_Escape, 0}});

  // Tab and the arrows leave the keyboard in the edit: the second digit follows the first.
  ASSERT_NO_FATAL_FAILURE(clickControl(window, host.widgetOf(latitude)));
  ASSERT_TRUE(loopUntil([&] { return GetFocus() == latitude; }));
  press({{XK_a, xsession::CONTROL}, {XK_1, 0}, {XK_Tab, 0}, {XK_Down, 0}, {XK_Up, 0}, {XK_Page_Down, 0},
         {XK_Tab, xsession::SHIFT}, {XK_2, 0}});
  EXPECT_TRUE(loopUntil([&] { return ui.text(latitude) == "12"; })) << ui.text(latitude);
  EXPECT_EQ(GetFocus(), latitude);
  EXPECT_FALSE(ui.isChecked(firstSat)) << "a key ticked the box";
  EXPECT_EQ(currTab, PAGE_SATELLITES);
  EXPECT_TRUE(IsWindow(main) && window->shown());
  EXPECT_FALSE(ui.quitPosted());

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// Each key, in turn, on the text the keys before it left; a key that changes nothing shows by the
// text the next one makes.
TEST_F(DisplayTest, AnEditTakesTheKeysOfAWindowsEditButUndo) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, PAGE_FTP));
  settle();
  const HWND user = GetDlgItem(main, ID_USR);
  ASSERT_NO_FATAL_FAILURE(clickControl(window, host.widgetOf(user)));
  ASSERT_TRUE(loopUntil([&] { return GetFocus() == user; }));
  const struct {
    Key key;
    const char *text;  // the edit's text after it
  } steps[] = {
      {{XK_a, xsession::CONTROL}, nullptr},  // selects all
      {{XK_x, 0}, "x"},
      {{XK_y, 0}, "xy"},
      {{XK_Home, 0}, "xy"},
      {{XK_a, 0}, "axy"},
      {{XK_End, 0}, "axy"},
      {{XK_BackSpace, 0}, "ax"},
      {{XK_Left, 0}, "ax"},
      {{XK_Delete, 0}, "a"},
      {{XK_b, 0}, "ab"},
      {{XK_a, xsession::CONTROL}, "ab"},
      {{XK_c, xsession::CONTROL}, "ab"},  // copies "ab"
      {{XK_End, 0}, "ab"},
      {{XK_v, xsession::CONTROL}, "abab"},
      {{XK_z, xsession::CONTROL}, "abab"},  // no undo
      {{XK_Return, 0}, "abab"},
      {{XK_Escape, 0}, "abab"},
      {{XK_Right, 0}, "abab"},
      {{XK_Left, 0}, "abab"},
      {{XK_Left, 0}, "abab"},
      {{XK_Insert, xsession::SHIFT}, "ababab"},  // pastes "ab" between the two pairs
      {{XK_Home, 0}, "ababab"},
      {{XK_Right, xsession::SHIFT}, "ababab"},  // selects the first "a"
      {{XK_x, xsession::CONTROL}, "babab"},      // cuts it
      {{XK_End, 0}, "babab"},
      {{XK_v, xsession::CONTROL}, "bababa"},
      {{XK_Home, 0}, "bababa"},
      {{XK_Right, xsession::SHIFT}, "bababa"},
      {{XK_Insert, xsession::CONTROL}, "bababa"},  // copies "b"
      {{XK_End, 0}, "bababa"},
      {{XK_v, xsession::CONTROL}, "bababab"},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE("keysym " + std::to_string(s.key.keysym) + ", modifiers " + std::to_string(s.key.modifiers));
    xsession::pressKey(window, s.key.keysym, s.key.modifiers);
    if (s.text) {
      EXPECT_TRUE(loopUntil([&] { return ui.text(user) == s.text; })) << ui.text(user);
    }
  }
  EXPECT_EQ(GetFocus(), user);
  EXPECT_TRUE(IsWindow(main) && window->shown());

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
