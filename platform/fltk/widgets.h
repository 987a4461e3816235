// The FLTK widgets that show the controls of the model. Each knows its window handle, reads its
// state from the model in update(), and turns the user's actions on it into platform/input calls.
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Text_Display.H>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/win.h"

namespace platform::fltk {

// Heights of what Windows sizes by itself: the menu bar, the status bar, a closed combo box.
constexpr int MENU_HEIGHT = 20;
constexpr int STATUS_HEIGHT = 22;
constexpr int COMBO_HEIGHT = 21;
// Where a group box's caption starts, from either end of its frame.
constexpr int GROUP_CAPTION_INSET = 8;
// The fonts that Arial records map to, registered by the host; the narrow cut stands for an
// Arial asked narrower than its own width.
constexpr Fl_Font ARIAL = FL_FREE_FONT;
constexpr Fl_Font ARIAL_BOLD = FL_FREE_FONT + 1;
constexpr Fl_Font ARIAL_NARROW = FL_FREE_FONT + 2;
constexpr Fl_Font ARIAL_NARROW_BOLD = FL_FREE_FONT + 3;

class Mirrored {
 public:
  explicit Mirrored(HWND hwnd) : hwnd(hwnd) {}
  virtual ~Mirrored() = default;
  // Reads what the control shows from the model.
  virtual void update() {}
  HWND hwnd;
};

// Set while a pop-up (menu, combo list) runs its own loop: its items must stay as they are.
extern int popupDepth;
// Called after every user action, to show what the action changed.
void afterInput();
// The widget that takes the keys for the control that has the model's focus: its edit or tree
// view; null when that control takes no keys on screen (a button, a radio button) or has none.
Fl_Widget *keyboardWidget();

Fl_Color colour(COLORREF c);

class MainWindow : public Fl_Double_Window, public Mirrored {
 public:
  MainWindow(HWND hwnd, int w, int h);
  int handle(int event) override;
  void show() override;
  void update() override;
  int clientTop() const { return menuBar ? MENU_HEIGHT : 0; }

 private:
  void updateMenu();
  Fl_Menu_Bar *menuBar = nullptr;
  std::string menuSignature;
  std::vector<Fl_Menu_Item> menuItems;
  std::deque<std::string> menuLabels;
  std::string title;
  HICON shownIcon = nullptr;
  bool busyShown = false;
};

class PushButton : public Fl_Button, public Mirrored {
 public:
  PushButton(HWND hwnd);
  void update() override;
};

class CheckBox : public Fl_Check_Button, public Mirrored {
 public:
  CheckBox(HWND hwnd);
  void draw() override;
  void update() override;
};

class RadioButton : public Fl_Round_Button, public Mirrored {
 public:
  RadioButton(HWND hwnd);
  void draw() override;
  void update() override;
};

class GroupBox : public Fl_Widget, public Mirrored {
 public:
  GroupBox(HWND hwnd);
  void draw() override;
  void update() override;
};

class Label : public Fl_Box, public Mirrored {
 public:
  Label(HWND hwnd);
  void draw() override;
  void update() override;
};

class EditField : public Fl_Input, public Mirrored {
 public:
  EditField(HWND hwnd);
  int handle(int event) override;
  void update() override;

 private:
  void selectionToModel();
  bool textChange(int event);
  std::string shown;
};

// A read-only multi-line edit, such as a log: long lines wrap as in a Windows edit without
// horizontal scrolling, a scroll bar comes when the text is longer than the box, and the view
// follows the line the program scrolled to, so a log that scrolls to its bottom shows its end.
class LogView : public Fl_Text_Display, public Mirrored {
 public:
  LogView(HWND hwnd);
  ~LogView() override;
  void update() override;

 private:
  Fl_Text_Buffer text;
  std::string shown;
};

class ComboBox : public Fl_Choice, public Mirrored {
 public:
  ComboBox(HWND hwnd);
  int handle(int event) override;
  void update() override;

 private:
  std::vector<std::string> items;
  std::deque<std::string> labels;
  std::vector<Fl_Menu_Item> entries;
};

class ListBox : public Fl_Hold_Browser, public Mirrored {
 public:
  ListBox(HWND hwnd);
  int handle(int event) override;
  void update() override;

 private:
  std::vector<std::string> items;
};

class TabBar : public Fl_Widget, public Mirrored {
 public:
  TabBar(HWND hwnd);
  void draw() override;
  int handle(int event) override;
  void update() override;
  // The middle of tab `index` in window coordinates; false when there is no such tab.
  bool tabCentre(int index, int *x, int *y);

 private:
  std::vector<int> edges();
  std::vector<std::string> tabs;
  int selected = -1;
};

class StatusBar : public Fl_Widget, public Mirrored {
 public:
  StatusBar(HWND hwnd);
  void draw() override;
  void update() override;

 private:
  std::vector<int> parts;
  std::vector<std::string> texts;
};

class ProgressBar : public Fl_Progress, public Mirrored {
 public:
  ProgressBar(HWND hwnd);
  void update() override;
};

}  // namespace platform::fltk
