/*
 * Mirrors the model's windows into FLTK widgets. Each widget's update() reads its HWND's state
 * through SendMessageA and the window longs, and changes the widget only where something differs,
 * so unchanged controls are not redrawn. Clicks, keys and callbacks go back to the model as
 * input:: calls, each followed by afterInput(). The shared counter popupDepth is raised while a
 * menu bar or combo box handles an event, and the rebuilds of their item arrays wait until it is
 * back to zero. Edit and log texts convert between the model's "\r\n" text and the shown text
 * through shownOffset, modelOffset and withoutCarriageReturns.
 */
#include "platform/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>

#include "platform/fltk/frameHints.h"
#include "platform/fltk/text.h"
#include "platform/input.h"
#include "platform/model.h"
#include "platform/platform.h"

namespace platform::fltk {

// Above zero while a MenuBar or ComboBox is inside its handle(); updateMenu and ComboBox::update
// leave their item arrays alone then, because the open popup still points into them.
int popupDepth = 0;

Fl_Color colour(COLORREF c) { return fl_rgb_color(GetRValue(c), GetGValue(c), GetBValue(c)); }

namespace {

// Pixels of space on each side of a tab's text; edges() adds twice this to each tab's text width.
constexpr int TAB_PADDING = 10;
constexpr int MENU_TEXT_SIZE = 12;
// The selected tab reaches this many pixels further to each side than the other tabs, and stands
// this much higher.
constexpr int TAB_LIFT = 2;
const Fl_Color PROGRESS_COLOUR = fl_rgb_color(6, 176, 37);
const Fl_Color SELECTED_TAB = fl_rgb_color(252, 252, 252);

// An HWND with no model window reads as empty text.
std::string windowText(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  return w ? w->text : std::string();
}

DWORD styleOf(HWND hwnd) { return (DWORD)GetWindowLongPtrA(hwnd, GWL_STYLE); }

// Sets a label only when it changed, so unchanged controls are not redrawn.
void setLabel(Fl_Widget *widget, const std::string &text) {
  if (widget->label() && text == widget->label()) return;
  // A null label and empty text count as equal, so neither one causes a redraw.
  if (!widget->label() && text.empty()) return;
  widget->copy_label(text.c_str());
  widget->redraw();
}

// Each item's text is read into a buffer of its reported length plus one. A negative length clamps
// to zero, which leaves an empty string, and the resize cuts the text at its first NUL.
std::vector<std::string> listItems(HWND hwnd, UINT countMsg, UINT lengthMsg, UINT textMsg) {
  std::vector<std::string> items;
  int n = (int)SendMessageA(hwnd, countMsg, 0, 0);
  for (int i = 0; i < n; i++) {
    std::string text((size_t)std::max<LRESULT>(0, SendMessageA(hwnd, lengthMsg, (WPARAM)i, 0)) + 1, '\0');
    SendMessageA(hwnd, textMsg, (WPARAM)i, (LPARAM)text.data());
    text.resize(strlen(text.c_str()));
    items.push_back(text);
  }
  return items;
}

void clickCallback(Fl_Widget *widget, void *) {
  // A widget that is not Mirrored sends no click, but afterInput still runs.
  if (auto *m = dynamic_cast<Mirrored *>(widget)) input::click(m->hwnd);
  afterInput();
}

void menuCallback(Fl_Widget *widget, void *id) {
  auto *window = dynamic_cast<MainWindow *>(widget->window());
  // The id is the model's menu id, which updateMenu stores as the entry's user data.
  if (window) input::chooseMenuItem(window->hwnd, (UINT)(uintptr_t)id);
  afterInput();
}

void closeCallback(Fl_Widget *widget, void *) {
  // Windows closes a plain window with its close box, not with the Escape key.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  // Only a MainWindow reports the close to the model.
  if (auto *window = dynamic_cast<MainWindow *>(widget)) input::closeWindow(window->hwnd);
  afterInput();
}

// The menu bar keeps its items while one of its menus is open.
class MenuBar : public Fl_Menu_Bar {
 public:
  MenuBar(int w, int h) : Fl_Menu_Bar(0, 0, w, h) {}
  int handle(int event) override {
    // A counter rather than a flag, so a handler running inside another handler unwinds correctly.
    popupDepth++;
    int used = Fl_Menu_Bar::handle(event);
    popupDepth--;
    return used;
  }
};

// These are the keys MainWindow swallows, and the keys EditField leaves to Fl_Input for moving the
// cursor.
bool navigationKey(int key) {
  switch (key) {
    case FL_Tab: case FL_Left: case FL_Right: case FL_Up: case FL_Down:
    case FL_Home: case FL_End: case FL_Page_Up: case FL_Page_Down:
      return true;
  }
  return false;
}

// The form of a control's texts.
Form formOf(HWND hwnd) { return holdsPaths(hwnd) ? Form::FILE_SYSTEM : Form::WINDOWS_1252; }

// True only at the '\r' of a "\r\n" pair; a lone '\r' counts as an ordinary character.
bool lineBreakAt(const std::string &text, size_t i) {
  return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

// Offsets between the model's text and the text shown, which has '\n' for "\r\n" and is UTF-8.
int shownOffset(const std::string &text, size_t pos, Form form) {
  // The '\r' of a pair adds nothing to out, so each "\r\n" counts once; in "a\r\nb" the model
  // index 3 lies just past the '\n', and the '\r' at index 1 adds no shown bytes.
  std::string out;
  for (size_t i = 0; i < pos && i < text.size();) i += lineBreakAt(text, i) ? 1 : showChar(text, i, form, out);
  return (int)out.size();
}

size_t modelOffset(const std::string &text, int shownPos, Form form) {
  std::string out;
  size_t i = 0;
  while (i < text.size() && (int)out.size() < shownPos) i += lineBreakAt(text, i) ? 1 : showChar(text, i, form, out);
  return i;
}

// Drops only the '\r' of each pair, the same rule the offset functions use, so the offsets match
// this text.
std::string withoutCarriageReturns(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++)
    if (!lineBreakAt(text, i)) out += text[i];
  return out;
}

// A button reads no '&' as a shortcut mark: its texts, data among them, show as they are.
// The flag is protected; a member pointer reaches it without casting the widget to a type it is not.
void noShortcuts(Fl_Widget *widget) {
  struct Access : Fl_Widget {
    static void clear(Fl_Widget *w) { (w->*&Access::clear_flag)(SHORTCUT_LABEL); }
  };
  Access::clear(widget);
}

// An icon of the model as an FLTK image; null when the handle is no icon.
Fl_RGB_Image *iconImage(HICON icon) {
  int w = 0, h = 0;
  std::vector<uint32_t> rgba;
  // Refuses pixel data whose count is not w times h.
  if (!iconPixels(icon, &w, &h, &rgba) || rgba.size() != (size_t)w * h) return nullptr;
  auto *bytes = new uchar[rgba.size() * 4];
  for (size_t i = 0; i < rgba.size(); i++) {
    // Each pixel's low byte goes first, then bits 8 to 15, 16 to 23 and the top byte, in the
    // four-channel order FLTK reads as red, green, blue, alpha.
    bytes[4 * i] = (uchar)(rgba[i] & 0xFF);
    bytes[4 * i + 1] = (uchar)((rgba[i] >> 8) & 0xFF);
    bytes[4 * i + 2] = (uchar)((rgba[i] >> 16) & 0xFF);
    bytes[4 * i + 3] = (uchar)(rgba[i] >> 24);
  }
  auto *image = new Fl_RGB_Image(bytes, w, h, 4);
  // The image frees the byte array when it is deleted.
  image->alloc_array = 1;
  return image;
}

}  // namespace

// ---- main window -------------------------------------------------------------------------

MainWindow::MainWindow(HWND hwnd, int w, int h) : Fl_Double_Window(w, h), Mirrored(hwnd) {
  // Closes the group, so widgets created later are not added to the window by themselves.
  end();
  callback(closeCallback);
  // Equal minimum and maximum sizes keep the window at its model size.
  size_range(w, h, w, h);
}

int MainWindow::handle(int event) {
  // While a dialog is modal to the window, the window takes no input, as on Windows.
  if (!IsWindowEnabled(hwnd)) {
    switch (event) {
      case FL_PUSH: case FL_RELEASE: case FL_DRAG: case FL_KEYBOARD: case FL_SHORTCUT:
      case FL_MOUSEWHEEL:
        return 1;
    }
  }
  // No dialog manager runs the message loop: Tab and the arrows do not move the focus.
  if (event == FL_KEYBOARD && navigationKey(Fl::event_key())) return 1;
  // The window has the keyboard again (after a dialog, from the window manager): the keys go to
  // the control that has the model's focus, or to the window itself, never to a field the
  // toolkit's own search would pick.
  if (event == FL_FOCUS) {
    Fl_Widget *control = keyboardWidget();
    // A control in another window does not take the focus; the event is still taken.
    if (control && control->window() == this) control->take_focus();
    return 1;
  }
  return Fl_Double_Window::handle(event);
}

// A window manager reads the frame's functions when it maps the window: they are on it before.
void MainWindow::show() {
  // A window that is already shown is only shown again; its frame is marked only the first time.
  if (shown()) return Fl_Double_Window::show();
  {
    WindowManagerHeld held;
    Fl_Double_Window::show();
    markFrame(*this, styleOf(hwnd));
  }
  // FLTK reads a cursor from the desktop's theme on disk the first time it sets it (the busy one
  // some 100 KB, 3 to 8 ms) and keeps it for the process. Read here, with the window already on
  // its way to the screen, the busy cursor no longer holds up the first job, whose greying is a
  // call to this thread that the job waits for: the job's thread waited behind the reading.
  cursor(FL_CURSOR_WAIT);
  // The cursor the class last asked for is put back.
  cursor(busyShown ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
}

void MainWindow::update() {
  std::string text = shownText(windowText(hwnd));
  if (text != title) {
    title = text;
    copy_label(title.c_str());
  }
  HBRUSH background = (HBRUSH)GetClassLongPtrA(hwnd, GCL_HBRBACKGROUND);
  COLORREF c;
  // A brush with no readable colour leaves the background unchanged.
  if (brushColour(background, &c) && color() != colour(c)) {
    color(colour(c));
    redraw();
  }
  HICON icon = (HICON)GetClassLongPtrA(hwnd, GCL_HICON);
  // shownIcon holds the last handle, so the pixels are read only when the class icon changes; a
  // handle that yields no image leaves the old icon.
  if (icon != shownIcon) {
    shownIcon = icon;
    if (Fl_RGB_Image *image = iconImage(icon)) {
      Fl_Window::icon(image);
      delete image;
    }
  }
  int stock = stockCursorId((HCURSOR)GetClassLongPtrA(hwnd, GCL_HCURSOR));
  bool busy = stock == (int)(uintptr_t)IDC_WAIT || stock == (int)(uintptr_t)IDC_APPSTARTING;
  // Only a shown window takes the cursor; show() sets it again from busyShown.
  if (shown() && busy != busyShown) {
    busyShown = busy;
    cursor(busy ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
  }
  updateMenu();
}

void MainWindow::updateMenu() {
  HMENU bar = GetMenu(hwnd);
  std::string signature;
  // The signature holds the flags, id and text of each item, with submenus in brackets; for
  // example, flags 0, id 5 and "Open" give "0:5:Open|".
  std::function<void(HMENU)> sign = [&](HMENU menu) {
    for (const MenuItem &item : platform::menuItems(menu)) {
      signature += std::to_string(item.flags) + ":" + std::to_string(item.id) + ":" + item.text + "|";
      if (item.popup) {
        signature += "[";
        sign(item.popup);
        signature += "]";
      }
    }
  };
  if (bar) sign(bar);
  // While a popup is open, menuSignature stays as it was, so the next update after the popup
  // closes rebuilds the menu.
  if (signature == menuSignature || popupDepth > 0) return;
  menuSignature = signature;
  if (!bar) {
    // With no menu the bar is hidden but kept, ready for a later menu.
    if (menuBar) menuBar->hide();
    return;
  }
  if (!menuBar) {
    menuBar = new MenuBar(w(), MENU_HEIGHT);
    menuBar->box(FL_FLAT_BOX);
    menuBar->color(FL_BACKGROUND_COLOR);
    menuBar->textfont(ARIAL);
    menuBar->textsize(MENU_TEXT_SIZE);
    // Index 0 makes the bar the window's first child.
    insert(*menuBar, 0);
  }
  menuItems.clear();
  menuLabels.clear();
  std::function<void(HMENU)> build = [&](HMENU menu) {
    std::vector<MenuItem> items = platform::menuItems(menu);
    // When any item at this level is checked, every plain item at this level gets a toggle box.
    bool anyChecked = std::any_of(items.begin(), items.end(), [](const MenuItem &i) { return i.flags & MF_CHECKED; });
    for (const MenuItem &item : items) {
      if (item.flags & MF_SEPARATOR) {
        // A separator becomes a divider under the previous entry; a separator at the start of a
        // level is dropped.
        if (!menuItems.empty()) menuItems.back().flags |= FL_MENU_DIVIDER;
        continue;
      }
      menuLabels.push_back(itemText(item.text));
      Fl_Menu_Item entry{};
      entry.text = menuLabels.back().c_str();
      if (item.flags & (MF_GRAYED | MF_DISABLED)) entry.flags |= FL_MENU_INACTIVE;
      if (item.flags & MF_POPUP) {
        entry.flags |= FL_SUBMENU;
        // FLTK's flat menu array: the submenu entry, then its children, then an empty item that
        // ends the submenu.
        menuItems.push_back(entry);
        build(item.popup);
        menuItems.push_back(Fl_Menu_Item{});
        continue;
      }
      if (anyChecked) entry.flags |= FL_MENU_TOGGLE;
      if (item.flags & MF_CHECKED) entry.flags |= FL_MENU_VALUE;
      entry.callback_ = menuCallback;
      entry.user_data_ = (void *)(uintptr_t)item.id;
      menuItems.push_back(entry);
    }
  };
  build(bar);
  menuItems.push_back(Fl_Menu_Item{});
  // The bar points into menuItems, which is why the array is rebuilt only while no popup is open.
  menuBar->menu(menuItems.data());
  menuBar->show();
  menuBar->redraw();
}

// ---- buttons and static texts --------------------------------------------------------------

PushButton::PushButton(HWND hwnd) : Fl_Button(0, 0, 1, 1), Mirrored(hwnd) {
  noShortcuts(this);
  callback(clickCallback);
  visible_focus(0);
}

void PushButton::update() {
  setLabel(this, labelText(windowText(hwnd)));
  DWORD style = styleOf(hwnd);
  // Only BS_LEFT alone or BS_RIGHT alone picks a side; both bits or neither leave the text
  // centred, which is an alignment of 0.
  Fl_Align horizontal = (style & BS_CENTER) == BS_LEFT ? FL_ALIGN_LEFT : (style & BS_CENTER) == BS_RIGHT ? FL_ALIGN_RIGHT : 0;
  align(horizontal | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
}

CheckBox::CheckBox(HWND hwnd) : Fl_Check_Button(0, 0, 1, 1), Mirrored(hwnd) {
  noShortcuts(this);
  callback(clickCallback);
  visible_focus(0);
  // A click toggles the FLTK value, but update() sets it back from the model's check state.
  type(FL_TOGGLE_BUTTON);
}

// A disabled control keeps the background its parent paints; only its text greys.
void CheckBox::draw() {
  fl_rectf(x(), y(), w(), h(), color());
  Fl_Check_Button::draw();
}

void CheckBox::update() {
  setLabel(this, labelText(windowText(hwnd)));
  // Any state other than unchecked, the indeterminate one included, shows as checked.
  int checked = SendMessageA(hwnd, BM_GETCHECK, 0, 0) != BST_UNCHECKED;
  if (value() != checked) value(checked);
}

RadioButton::RadioButton(HWND hwnd) : Fl_Round_Button(0, 0, 1, 1), Mirrored(hwnd) {
  noShortcuts(this);
  callback(clickCallback);
  visible_focus(0);
  type(FL_TOGGLE_BUTTON);
}

void RadioButton::draw() {
  fl_rectf(x(), y(), w(), h(), color());
  Fl_Round_Button::draw();
}

void RadioButton::update() {
  setLabel(this, labelText(windowText(hwnd)));
  // Only BST_CHECKED shows as set.
  int checked = SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (value() != checked) value(checked);
}

GroupBox::GroupBox(HWND hwnd) : Fl_Widget(0, 0, 1, 1), Mirrored(hwnd) {}

void GroupBox::draw() {
  fl_font(labelfont(), labelsize());
  int textHeight = fl_height();
  int top = y() + textHeight / 2;
  // The frame starts half a text height down, so its top line runs through the middle of the
  // caption; for a text height of 14 it starts at y()+7.
  fl_draw_box(FL_ENGRAVED_FRAME, x(), top, w(), h() - textHeight / 2, color());
  if (!label() || !*label()) return;
  int textWidth = 0, unused = 0;
  fl_measure(label(), textWidth, unused, 0);
  bool centred = (styleOf(hwnd) & BS_CENTER) == BS_CENTER;
  int left = centred ? x() + (w() - textWidth) / 2 : x() + GROUP_CAPTION_INSET;
  fl_color(color());
  // Paints background over the frame under the caption, two pixels wider on each side than the
  // text.
  fl_rectf(left - 2, y(), textWidth + 4, textHeight);
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  // The baseline is set so the text's descent ends at the bottom of the caption band.
  fl_draw(label(), left, y() + textHeight - fl_descent());
}

// The caption is drawn as plain text, without symbols.
void GroupBox::update() { setLabel(this, shownText(withoutCarriageReturns(windowText(hwnd)))); }

Label::Label(HWND hwnd) : Fl_Box(0, 0, 1, 1), Mirrored(hwnd) {}

void Label::draw() {
  fl_rectf(x(), y(), w(), h(), color());
  draw_label();
}

void Label::update() {
  setLabel(this, labelText(windowText(hwnd)));
  // The low two style bits pick SS_CENTER, SS_RIGHT or otherwise left alignment.
  DWORD kind = styleOf(hwnd) & 0x3;
  Fl_Align horizontal = kind == SS_CENTER ? 0 : kind == SS_RIGHT ? FL_ALIGN_RIGHT : FL_ALIGN_LEFT;
  align(horizontal | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
}

// ---- edits ----------------------------------------------------------------------------------

EditField::EditField(HWND hwnd) : Fl_Input(0, 0, 1, 1), Mirrored(hwnd) { when(FL_WHEN_NEVER); }

// position() is the cursor and mark() the other end of the selection; both become model offsets
// and are sent smaller first.
void EditField::selectionToModel() {
  std::string text = windowText(hwnd);
  Form form = formOf(hwnd);
  size_t a = modelOffset(text, position(), form), b = modelOffset(text, mark(), form);
  SendMessageA(hwnd, EM_SETSEL, (WPARAM)std::min(a, b), (LPARAM)std::max(a, b));
}

// A key that changes the text goes to the model as the user's typing; true when handled.
bool EditField::textChange(int event) {
  int key = Fl::event_key();
  bool ctrl = Fl::event_state(FL_CTRL) != 0;
  if (ctrl && (key == 'v' || key == 'V')) {
    // Asks for the clipboard; the text comes back to handle() as FL_PASTE.
    Fl::paste(*this, 1);
    return true;
  }
  if (Fl::event_state(FL_SHIFT) && key == FL_Insert) {
    Fl::paste(*this, 1);
    return true;
  }
  if (ctrl && (key == 'x' || key == 'X')) {
    // Ctrl+X with no selection does nothing but is still taken.
    if (position() == mark()) return true;
    int a = std::min(position(), mark()), b = std::max(position(), mark());
    Fl::copy(value() + a, b - a, 1);
    // The selection goes to the model first, so the backspace deletes exactly the range that was
    // copied.
    selectionToModel();
    input::typeText(hwnd, "\b");
    return true;
  }
  if (ctrl || Fl::event_state(FL_ALT | FL_META)) return true;  // no undo or editing shortcuts
  // Sending the selection first makes the model's edit replace the range the user sees selected.
  selectionToModel();
  switch (key) {
    case FL_BackSpace:
      input::typeText(hwnd, "\b");
      return true;
    case FL_Delete:
      input::pressKey(hwnd, VK_DELETE);
      return true;
    case FL_Enter:
    case FL_KP_Enter:
      input::typeText(hwnd, "\r");
      return true;
  }
  std::string typed = Fl::event_text() ? Fl::event_text() : "";
  // A key with no text, such as a function key, is refused, and handle() returns 0 for it.
  if (typed.empty()) return false;
  input::typeText(hwnd, platform::fltk::typed(typed, formOf(hwnd)));
  return true;
}

int EditField::handle(int event) {
  switch (event) {
    case FL_PUSH: {
      // A click first gives the model's focus to the control, then Fl_Input moves the cursor, and
      // then the new selection is sent.
      if (GetFocus() != hwnd) input::click(hwnd);
      int used = Fl_Input::handle(event);
      selectionToModel();
      afterInput();
      return used;
    }
    case FL_DRAG:
    case FL_RELEASE: {
      int used = Fl_Input::handle(event);
      selectionToModel();
      return used;
    }
    case FL_KEYBOARD: {
      int key = Fl::event_key();
      bool ctrl = Fl::event_state(FL_CTRL) != 0;
      if (key == FL_Tab) return 1;
      // Escape is refused so it reaches the window, whose close callback ignores it.
      if (key == FL_Escape) return 0;
      if (navigationKey(key) || (ctrl && (key == 'c' || key == 'C' || key == FL_Insert))) {
        // Cursor moves and copying run in Fl_Input only; the text stays the same and the selection
        // is sent.
        int used = Fl_Input::handle(event);
        selectionToModel();
        return used;
      }
      if (ctrl && (key == 'a' || key == 'A')) {
        input::selectAll(hwnd);
        afterInput();
        // The model's select-all is mirrored locally, with the cursor at the end and the mark at
        // 0.
        position(size(), 0);
        return 1;
      }
      bool used = textChange(event);
      afterInput();
      return used ? 1 : 0;
    }
    case FL_PASTE: {
      selectionToModel();
      input::paste(hwnd, typed(Fl::event_text() ? Fl::event_text() : "", formOf(hwnd)));
      afterInput();
      return 1;
    }
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_RELEASE:
      // Drops are refused.
      return 0;
  }
  return Fl_Input::handle(event);
}

void EditField::update() {
  DWORD style = styleOf(hwnd);
  // A multiline style takes precedence over a password style.
  int kind = (style & ES_MULTILINE) ? FL_MULTILINE_INPUT : (style & ES_PASSWORD) ? FL_SECRET_INPUT : FL_NORMAL_INPUT;
  if (type() != kind) {
    type(kind);
    redraw();
  }
  readonly((style & ES_READONLY) ? 1 : 0);
  std::string text = windowText(hwnd);
  Form form = formOf(hwnd);
  std::string utf8 = platform::fltk::shown(withoutCarriageReturns(text), form);
  // When the text is unchanged, the user's cursor and selection stay as they are; the model's
  // selection is applied only after the text changes.
  if (utf8 == shown && utf8 == value()) return;
  shown = utf8;
  value(utf8.c_str());
  DWORD start = 0, end = 0;
  SendMessageA(hwnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  // The cursor goes to the model's selection end and the mark to its start, both converted to
  // shown offsets.
  position(shownOffset(text, end, form), shownOffset(text, start, form));
}

LogView::LogView(HWND hwnd) : Fl_Text_Display(0, 0, 1, 1), Mirrored(hwnd) {
  // The display shows the member buffer text.
  Fl_Text_Display::buffer(text);
  wrap_mode(WRAP_AT_BOUNDS, 0);
}

// The display lets go of the buffer before the buffer, a member, is gone.
LogView::~LogView() { Fl_Text_Display::buffer(nullptr); }

void LogView::update() {
  const std::string model = windowText(hwnd);
  const std::string utf8 = shownText(withoutCarriageReturns(model), formOf(hwnd));
  if (utf8 != shown) {
    shown = utf8;
    text.text(utf8.c_str());
  }
  const long first = (long)SendMessageA(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
  // The number of '\n' in the model's text is the index of its last line; "a\r\nb\r\nc" gives 2.
  const long last = (long)std::count(model.begin(), model.end(), '\n');
  if (first > 0 && first >= last) {
    insert_position(text.length());
    show_insert_position();
  } else {
    scroll((int)first + 1, 0);
  }
}

// ---- lists -------------------------------------------------------------------------------

ComboBox::ComboBox(HWND hwnd) : Fl_Choice(0, 0, 1, 1), Mirrored(hwnd) {
  visible_focus(0);
  callback([](Fl_Widget *widget, void *) {
    auto *combo = dynamic_cast<ComboBox *>(widget);
    // value() is -1 when nothing is chosen, and nothing is sent then.
    if (combo->value() >= 0) input::chooseComboItem(combo->hwnd, combo->value());
    afterInput();
  });
}

int ComboBox::handle(int event) {
  popupDepth++;
  // The popup list runs inside this call, so popupDepth stays raised while it is open.
  int used = Fl_Choice::handle(event);
  popupDepth--;
  return used;
}

void ComboBox::update() {
  std::vector<std::string> now = listItems(hwnd, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
  // The entries point into labels, and both are kept while a popup is open.
  if (now != items && popupDepth == 0) {
    items = now;
    labels.clear();
    entries.clear();
    for (const std::string &item : items) {
      labels.push_back(itemText(item));
      Fl_Menu_Item entry{};
      entry.text = labels.back().c_str();
      entries.push_back(entry);
    }
    entries.push_back(Fl_Menu_Item{});
    menu(entries.data());
    redraw();
  }
  int selected = (int)SendMessageA(hwnd, CB_GETCURSEL, 0, 0);
  if (selected < 0 || selected >= (int)items.size()) {
    // A selection outside the list clears the shown choice.
    if (value() != -1) value((const Fl_Menu_Item *)nullptr);
  } else if (value() != selected) {
    value(selected);
  }
  redraw();
}

ListBox::ListBox(HWND hwnd) : Fl_Hold_Browser(0, 0, 1, 1), Mirrored(hwnd) {
  visible_focus(0);
  has_scrollbar(VERTICAL);
}

int ListBox::handle(int event) {
  bool onScrollbar = Fl::event_inside(&scrollbar) || Fl::event_inside(&hscrollbar);
  switch (event) {
    case FL_PUSH: {
      // Events on the scrollbars go to the browser so the list scrolls.
      if (onScrollbar) break;
      void *item = find_item(Fl::event_y());
      if (!item) return 1;
      // Browser lines count from 1 and the model's items from 0. The selection is not changed
      // here; update() shows it once the model has chosen.
      int index = lineno(item) - 1;
      // A nonzero click count means a double click.
      if (Fl::event_clicks())
        input::doubleClickListItem(hwnd, index);
      else
        input::clickListItem(hwnd, index);
      afterInput();
      return 1;
    }
    case FL_DRAG:
    case FL_RELEASE:
      if (onScrollbar) break;
      // Drags and releases are taken, so dragging does not move the browser's selection.
      return 1;
    case FL_KEYBOARD:
      if (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down) {
        int selected = (int)SendMessageA(hwnd, LB_GETCURSEL, 0, 0);
        int next = selected + (Fl::event_key() == FL_Up ? -1 : 1);
        // The step starts from the model's selection; at either end of the list nothing is sent.
        if (next >= 0 && next < (int)items.size()) input::clickListItem(hwnd, next);
        afterInput();
        return 1;
      }
      return 0;
  }
  return Fl_Hold_Browser::handle(event);
}

void ListBox::update() {
  std::vector<std::string> now = listItems(hwnd, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
  if (now != items) {
    items = now;
    clear();
    // The "@." prefix ends FLTK's format codes, so an item that starts with '@' shows as it is.
    for (const std::string &item : items) add(("@." + platform::fltk::shown(item, formOf(hwnd))).c_str());
  }
  int selected = (int)SendMessageA(hwnd, LB_GETCURSEL, 0, 0);
  if (selected >= 0 && selected < (int)items.size()) {
    if (value() != selected + 1) {
      select(selected + 1);
      // A newly selected line that is out of view is scrolled to the middle.
      if (!displayed(selected + 1)) middleline(selected + 1);
    }
  } else if (value() != 0) {
    deselect();
  }
}

// ---- tab control, status bar, progress bar --------------------------------------------------

TabBar::TabBar(HWND hwnd) : Fl_Widget(0, 0, 1, 1), Mirrored(hwnd) {}

std::vector<int> TabBar::edges() {
  fl_font(labelfont(), labelsize());
  // Holds one more edge than there are tabs, and tab i spans edge[i] to edge[i+1]; for tabs 30 and
  // 40 pixels wide at x() 0, the edges are {2, 52, 112}.
  std::vector<int> list{x() + 2};
  for (const std::string &tab : tabs) list.push_back(list.back() + (int)fl_width(tab.c_str()) + 2 * TAB_PADDING);
  return list;
}

void TabBar::draw() {
  Fl_Color background = parent() ? parent()->color() : FL_BACKGROUND_COLOR;
  fl_color(background);
  fl_rectf(x(), y(), w(), h());
  std::vector<int> edge = edges();
  int bottom = y() + h() - 1;
  fl_color(FL_WHITE);
  fl_xyline(x(), bottom, x() + w() - 1);
  fl_push_clip(x(), y(), w(), h());
  for (int i = 0; i < (int)tabs.size(); i++) {
    bool on = i == selected;
    int left = edge[i] - (on ? TAB_LIFT : 0), right = edge[i + 1] + (on ? TAB_LIFT : 0);
    int top = y() + (on ? 0 : TAB_LIFT);
    fl_color(on ? SELECTED_TAB : FL_BACKGROUND_COLOR);
    // The selected tab is one pixel taller, which covers the white base line under it.
    fl_rectf(left, top, right - left, bottom - top + (on ? 1 : 0));
    fl_color(FL_WHITE);
    fl_yxline(left, bottom, top);
    fl_xyline(left, top, right - 1);
    fl_color(FL_DARK3);
    fl_yxline(right - 1, top, bottom);
    fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
    fl_font(labelfont(), labelsize());
    fl_draw(tabs[i].c_str(), left, top, right - left, bottom - top, FL_ALIGN_CENTER);
  }
  fl_pop_clip();
}

int TabBar::handle(int event) {
  // Releases are taken, and all other events except presses are refused.
  if (event != FL_PUSH) return event == FL_RELEASE ? 1 : 0;
  std::vector<int> edge = edges();
  for (int i = 0; i < (int)tabs.size(); i++) {
    // A press past the last tab chooses nothing but is still taken.
    if (Fl::event_x() >= edge[i] && Fl::event_x() < edge[i + 1]) {
      input::chooseTab(hwnd, i);
      afterInput();
      break;
    }
  }
  return 1;
}

bool TabBar::tabCentre(int index, int *cx, int *cy) {
  if (index < 0 || index >= (int)tabs.size()) return false;
  std::vector<int> edge = edges();
  *cx = (edge[index] + edge[index + 1]) / 2;
  *cy = y() + h() / 2;
  return true;
}

void TabBar::update() {
  std::vector<std::string> now;
  int count = (int)SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0);
  for (int i = 0; i < count; i++) {
    char buffer[256] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    // Tab texts longer than the buffer are cut.
    item.cchTextMax = sizeof buffer;
    SendMessageA(hwnd, TCM_GETITEMA, (WPARAM)i, (LPARAM)&item);
    now.push_back(labelText(buffer));
  }
  int sel = (int)SendMessageA(hwnd, TCM_GETCURSEL, 0, 0);
  if (now == tabs && sel == selected) return;
  tabs = now;
  selected = sel;
  redraw();
}

StatusBar::StatusBar(HWND hwnd) : Fl_Widget(0, 0, 1, 1), Mirrored(hwnd) {}

void StatusBar::draw() {
  fl_color(FL_BACKGROUND_COLOR);
  fl_rectf(x(), y(), w(), h());
  fl_font(labelfont(), labelsize());
  int left = x();
  for (size_t i = 0; i < parts.size(); i++) {
    // Each part is a right edge relative to x(); -1 or a value past the width reaches the right
    // side. With parts {100, -1} and width 300, the parts span 0 to 100 and 100 to 300.
    int right = parts[i] < 0 || parts[i] > w() ? x() + w() : x() + parts[i];
    // A part that ends at or before its left edge is skipped.
    if (right <= left) continue;
    fl_draw_box(FL_THIN_DOWN_FRAME, left, y() + 2, right - left - 2, h() - 2, FL_BACKGROUND_COLOR);
    fl_color(FL_FOREGROUND_COLOR);
    fl_push_clip(left + 2, y() + 2, right - left - 6, h() - 2);
    fl_draw(i < texts.size() ? texts[i].c_str() : "", left + 4, y() + 2, right - left - 8, h() - 2,
            FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    fl_pop_clip();
    left = right;
  }
}

void StatusBar::update() {
  // With no buffer the message returns only the number of parts; the second call fills in the
  // edges.
  int count = (int)SendMessageA(hwnd, SB_GETPARTS, 0, 0);
  std::vector<int> edge((size_t)std::max(count, 0));
  SendMessageA(hwnd, SB_GETPARTS, (WPARAM)edge.size(), (LPARAM)edge.data());
  std::vector<std::string> now;
  for (int i = 0; i < count; i++) {
    // The length is in the low word of the result.
    std::string text((size_t)LOWORD(SendMessageA(hwnd, SB_GETTEXTLENGTHA, (WPARAM)i, 0)) + 1, '\0');
    SendMessageA(hwnd, SB_GETTEXTA, (WPARAM)i, (LPARAM)text.data());
    text.resize(strlen(text.c_str()));
    // A part shows one line: line breaks in the text read as spaces.
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    now.push_back(labelText(text));
  }
  if (edge == parts && now == texts) return;
  parts = edge;
  texts = now;
  redraw();
}

ProgressBar::ProgressBar(HWND hwnd) : Fl_Progress(0, 0, 1, 1), Mirrored(hwnd) {
  box(FL_THIN_DOWN_BOX);
  color(FL_WHITE);
  selection_color(PROGRESS_COLOUR);
}

void ProgressBar::update() {
  float low = (float)(int)SendMessageA(hwnd, PBM_GETRANGE, TRUE, 0);
  float high = (float)(int)SendMessageA(hwnd, PBM_GETRANGE, FALSE, 0);
  float pos = (float)(int)SendMessageA(hwnd, PBM_GETPOS, 0, 0);
  if (minimum() != low || maximum() != high || value() != pos) {
    minimum(low);
    // The maximum is kept above the minimum; a range of 0 to 0 shows as 0 to 1.
    maximum(high > low ? high : low + 1);
    value(pos);
  }
}

}  // namespace platform::fltk
