// The program on a real display: the main window in the size it is made with, its menu check
// marks and tooltips, real mouse clicks on the tabs, typing into an edit, a click on a radio
// button, and a screenshot of every page.
#include "core/lang.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/widgets.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr int WINDOW_WIDTH = 931, WINDOW_HEIGHT = 645;
constexpr int PAGE_COUNT = 6;
constexpr int RADIO_BOX_X = 6;  // the round box at the left of a radio button

void clickWidget(Fl_Widget *widget, int dx = -1) {
  ASSERT_NE(widget, nullptr);
  xsession::clickAt(widget->window(), widget->x() + (dx < 0 ? widget->w() / 2 : dx), widget->y() + widget->h() / 2);
}

TEST_F(DisplayTest, MainWindowShowsEveryPageAndTakesRealInput) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  settle();

  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(fl_display, fl_xid(window), &attributes));
  EXPECT_EQ(attributes.width, WINDOW_WIDTH);
  EXPECT_EQ(attributes.height, WINDOW_HEIGHT);

  // The menu bar shows the model's check marks, and the controls their tooltips.
  Fl_Menu_Bar *bar = nullptr;
  for (int i = 0; i < window->children() && !bar; i++) bar = dynamic_cast<Fl_Menu_Bar *>(window->child(i));
  ASSERT_NE(bar, nullptr);
  int checked = 0;
  for (const char *language : {"Italian", "English", "French", "Deutsch", "Spanish", "Catala"}) {
    const Fl_Menu_Item *item = bar->find_item((std::string("Language/") + language).c_str());
    ASSERT_NE(item, nullptr) << language;
    checked += item->value() ? 1 : 0;
    EXPECT_EQ(item->value() != 0, ui.menuChecked(main, (UINT)(LANG_MENU_FIRST + (item - bar->find_item("Language/Italian"))))) << language;
  }
  EXPECT_EQ(checked, 1);
  EXPECT_STREQ(host.widgetOf(GetDlgItem(main, ID_USR))->tooltip(), "Username = root");

  auto *tabs = dynamic_cast<platform::fltk::TabBar *>(host.widgetOf(Widget.hTabCtrl));
  ASSERT_NE(tabs, nullptr);
  for (int step = 1; step <= PAGE_COUNT; step++) {
    int page = step % PAGE_COUNT;
    int tx = 0, ty = 0;
    ASSERT_TRUE(tabs->tabCentre(page, &tx, &ty));
    xsession::clickAt(window, tx, ty);
    EXPECT_TRUE(loopUntil([&] { return currTab == page; })) << "page " << page << " was not chosen";
    EXPECT_EQ(ui.selection(Widget.hTabCtrl), page);
    settle();
    auto shot = xsession::screenshot(x, window, "page" + std::to_string(page));
    EXPECT_EQ(xsession::pngSize(shot), std::make_pair(WINDOW_WIDTH, WINDOW_HEIGHT)) << shot;
  }

  // On page 0: typing replaces the latitude, and the click on the west radio that takes the
  // focus away reaches the command handler, which stores both.
  HWND latitude = GetDlgItem(main, ID_LAT_DEG);
  clickWidget(host.widgetOf(latitude));
  EXPECT_TRUE(loopUntil([&] { return GetFocus() == latitude; }));
  xsession::pressKey(window, XK_a, xsession::CONTROL);
  xsession::pressKey(window, XK_1);
  xsession::pressKey(window, XK_2);
  EXPECT_TRUE(loopUntil([&] { return ui.text(latitude) == "12"; })) << ui.text(latitude);
  EXPECT_STREQ(dynamic_cast<Fl_Input *>(host.widgetOf(latitude))->value(), "12");
  HWND west = GetDlgItem(main, ID_WEST);
  ASSERT_EQ(cfgParam.longWE, 1);
  clickWidget(host.widgetOf(west), RADIO_BOX_X);
  EXPECT_TRUE(loopUntil([&] { return cfgParam.longWE == 0; }));
  EXPECT_TRUE(Widget.cfgModified);
  EXPECT_TRUE(ui.isChecked(west));
  EXPECT_EQ(cfgParam.latDeg, 12);

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
