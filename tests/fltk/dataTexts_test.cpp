// Names from the server and the configuration shown on the pages as they are: FLTK reads '&' in a
// button's label as a shortcut mark and "@x" as a symbol, so "Cinéma & Séries" showed as
// "Cinéma _Séries" on the general filter page.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "displayTest.h"
#include "platform/fltk/text.h"
#include "ui/Ostravell.h"
// FLTK's drawing with Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/fl_draw.H>

namespace {

namespace fs = std::filesystem;

void replaceIn(const fs::path &file, const std::string &from, const std::string &to) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  size_t at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  s.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
}

// The text FLTK draws for a widget's label: '&' is a shortcut mark where the widget asks for
// shortcuts, "@@" stands for '@', and what the label shows stops at a symbol.
std::string drawnLabel(Fl_Widget *widget) {
  // flags() is protected; a member pointer reaches it without casting the widget to a type it is not.
  struct Flags : Fl_Widget {
    static bool shortcuts(Fl_Widget *w) { return ((w->*&Flags::flags)() & SHORTCUT_LABEL) != 0; }
  };
  if (!widget->label()) return "";
  char buffer[1024];
  int n = 0;
  double width = 0;
  fl_draw_shortcut = Flags::shortcuts(widget) ? 1 : 0;
  fl_expand_text(widget->label(), buffer, sizeof buffer, 0, n, width, 0, 1);
  fl_draw_shortcut = 0;
  return std::string(buffer, n);
}

TEST_F(DisplayTest, NamesWithAmpersandsAndAtSignsShowAsTheyAre) {
  const std::string favourite = "Cin\xE9ma & S\xE9ries", category = "R&B @home", satellite = "Sky & Co @13E";
  ASSERT_NO_FATAL_FAILURE(replaceIn("OVconfig.ovc", "1#News#", "1#" + favourite + "#"));
  ASSERT_NO_FATAL_FAILURE(replaceIn("OVconfig.ovc", "1#Category 01#", "1#" + category + "#"));
  ASSERT_NO_FATAL_FAILURE(replaceIn("Default.cfg", "NAME=Hot Bird 13.0E", "NAME=" + satellite));
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  ASSERT_TRUE(ui.click(App.satButton[1].hwnd));
  settle();

  using platform::fltk::toUtf8;
  const struct {
    HWND control;
    std::string shown;
  } cases[] = {
      {App.favCheck[0].hwnd, toUtf8(favourite) + " "},  // a check box of the general filter page
      {App.catCheck[1].hwnd, category + " "},           // a category's check box
      {App.satButton[1].hwnd, " " + satellite},         // a satellite's button
  };
  for (const auto &c : cases) {
    Fl_Widget *widget = host.widgetOf(c.control);
    ASSERT_NE(widget, nullptr) << c.shown;
    EXPECT_EQ(drawnLabel(widget), c.shown);
  }
  // A group box draws its caption as plain text: the current satellite's name, '@' and all.
  Fl_Widget *group = host.widgetOf(App.curSatGroup.hwnd);
  ASSERT_NE(group, nullptr);
  EXPECT_STREQ(group->label(), satellite.c_str());

  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
