// Every text of every page fits its control on the display, in each of the six languages, with
// the satellite names of the shipped configuration (the longest one bold, as the current
// satellite); and every group frame lies whole inside the frames around it, apart from their
// lines. Each page of each language is also saved as a screenshot.
//
// The room a text has is where FLTK draws it: a push button inside its frame, with 3 pixels on
// each side when its text is aligned to one side; a check box or radio right of its box; a
// group caption between 8 pixels from each end; a label within its width, wrapped lines within
// its height; every item of a combo box left of its arrow.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <cstring>

#include "core/lang.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/widgets.h"
#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// FLTK's drawing with Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {

constexpr int PAGE_COUNT = 6;
constexpr int SIDE_PADDING = 3;        // Fl_Widget::draw_label beside a left or right aligned text
constexpr int CHECK_GAP = 4;           // around the box of a check box or radio
constexpr int GROUP_CAPTION_INSET = 8;  // where a group box caption starts
// A combo box's text is left of its arrow (20) and the arrow's frame (2 x 2), within 3 pixels on
// each side.
constexpr int COMBO_TEXT_INSET = 30;

constexpr int FRAME_MARGIN = 2;        // between the lines of nested frames

struct Rect {
  int x, y, w, h;
  // O lies inside with room between the lines.
  bool holds(const Rect &o) const {
    return o.x >= x + FRAME_MARGIN && o.y >= y + FRAME_MARGIN && o.x + o.w <= x + w - FRAME_MARGIN &&
           o.y + o.h <= y + h - FRAME_MARGIN;
  }
  bool overlaps(const Rect &o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
};

// The frame as a group box draws it: its top line halfway down the caption's height.
Rect frameOf(const Fl_Widget *w) {
  fl_font(w->labelfont(), w->labelsize());
  int top = fl_height() / 2;
  return {w->x(), w->y() + top, w->w(), w->h() - top};
}

int textWidth(const Fl_Widget *w, const char *text) {
  fl_font(w->labelfont(), w->labelsize());
  int width = 0, height = 0;
  fl_measure(text, width, height, 0);
  return width;
}

std::string describe(const Fl_Widget *w) {
  return "\"" + std::string(w->label() ? w->label() : "") + "\" at " + std::to_string(w->x()) + "," +
         std::to_string(w->y()) + " " + std::to_string(w->w()) + "x" + std::to_string(w->h());
}

bool sideAligned(const Fl_Widget *w) { return (w->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) != 0; }

// What does not fit, as a line for the failure message; "" when the text fits.
std::string overflow(const Fl_Widget *w) {
  if (!w->visible_r()) return "";
  if (auto *combo = dynamic_cast<const platform::fltk::ComboBox *>(w)) {
    std::string out;
    fl_font(combo->textfont(), combo->textsize());
    for (int i = 0; i < combo->size() - 1; i++) {
      const char *item = combo->text(i);
      if (!item) continue;
      int need = (int)fl_width(item), room = combo->w() - COMBO_TEXT_INSET;
      if (need > room) out += "\"" + std::string(item) + "\" needs " + std::to_string(need) + " px, has " + std::to_string(room) + "; ";
    }
    return out;
  }
  const char *text = w->label();
  if (!text || !*text) return "";
  int room = 0, need = textWidth(w, text);
  if (dynamic_cast<const platform::fltk::PushButton *>(w)) {
    room = w->w() - Fl::box_dw(w->box()) - (sideAligned(w) ? 2 * SIDE_PADDING : 0);
  } else if (dynamic_cast<const Fl_Light_Button *>(w)) {
    room = w->w() - w->labelsize() - CHECK_GAP;
  } else if (dynamic_cast<const platform::fltk::GroupBox *>(w)) {
    room = w->w() - 2 * GROUP_CAPTION_INSET;
  } else if (dynamic_cast<const platform::fltk::Label *>(w)) {
    room = w->w() - (sideAligned(w) ? 2 * SIDE_PADDING : 0);
    // Wrapped, the text must keep within the label's height.
    fl_font(w->labelfont(), w->labelsize());
    int wrapped = room, height = 0;
    fl_measure(text, wrapped, height, 0);
    if (height > w->h()) return "\"" + std::string(text) + "\" needs " + std::to_string(height) + " px of height, has " + std::to_string(w->h());
    need = std::min(need, wrapped);
  } else {
    return "";
  }
  if (need <= room) return "";
  return "\"" + std::string(text) + "\" needs " + std::to_string(need) + " px, has " + std::to_string(room);
}

TEST_F(DisplayTest, EveryTextOfEveryPageFitsItsControlInEveryLanguage) {
  for (const char *name : {"Default.cfg", "OVconfig.ovc"})
    std::filesystem::copy_file(std::filesystem::path(OV_SOURCE_DIR) / "scripts/run-defaults" / name, name,
                               std::filesystem::copy_options::overwrite_existing);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));

  // The current satellite's name is drawn bold: the longest name of the shipped list.
  int longest = 1;
  for (int i = 1; i <= satParam.count; i++)
    if (strlen(satParam.item[i].name) > strlen(satParam.item[longest].name)) longest = i;
  ASSERT_TRUE(ui.click(App.satButton[longest].hwnd));

  for (int lang = LANG_ITALIAN; lang <= LANG_CATALAN; lang++) {
    ASSERT_TRUE(ui.chooseMenu(main, LANG_MENU_FIRST + lang - 1));
    for (int page = 0; page < PAGE_COUNT; page++) {
      ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, page));
      settle();
      xsession::screenshot(x, window, "lang" + std::to_string(lang) + "-page" + std::to_string(page));
      std::vector<const Fl_Widget *> groups;
      std::ostringstream faults;
      for (int i = 0; i < window->children(); i++) {
        const Fl_Widget *w = window->child(i);
        std::string fault = overflow(w);
        if (!fault.empty()) faults << "\n  " << fault;
        if (w->visible_r() && dynamic_cast<const platform::fltk::GroupBox *>(w)) groups.push_back(w);
      }
      // Frames nest: of two that overlap, one holds the other whole, with room between them.
      for (size_t i = 0; i < groups.size(); i++)
        for (size_t k = i + 1; k < groups.size(); k++) {
          Rect a = frameOf(groups[i]), b = frameOf(groups[k]);
          if (a.overlaps(b) && !a.holds(b) && !b.holds(a))
            faults << "\n  frames " << describe(groups[i]) << " and " << describe(groups[k]) << " do not nest";
        }
      EXPECT_EQ(faults.str(), "") << "language " << lang << ", page " << page;
    }
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace
