#include "platform/fltk/mirror.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <strings.h>

#include "platform/fltk/text.h"
#include "platform/fltk/treeWidget.h"
#include "platform/model.h"
#include "platform/platform.h"

namespace platform::fltk {

namespace {

Mirror *active = nullptr;

// Controls without a font of their own get the nearest of Windows' small dialog font.
constexpr int SYSTEM_FONT_SIZE = 11;
constexpr int BOLD_WEIGHT = 550;  // Windows draws 600 (semibold) Arial in its bold face
// Arial's design units: a positive height asks for the cell (ascent and descent, 2355 units),
// and its characters are 904 units wide on average. A font asked narrower than that is drawn in
// the narrow cut, as the texts were sized for it.
constexpr int ARIAL_EM_UNITS = 2048, ARIAL_CELL_UNITS = 2355, ARIAL_AVERAGE_WIDTH_UNITS = 904;
// How FLTK places a control's text: 3 pixels beside a text aligned to one side, 4 around the box
// of a check box or radio.
constexpr int LABEL_SIDE_PADDING = 3, CHECK_BOX_GAP = 4;
constexpr int CHOICE_ARROW_WIDTH = 20;  // a combo box's arrow in the gtk+ scheme
constexpr int MIN_FITTED_SIZE = 8;

// Edits and the tree view take the keys on screen; buttons and the other controls are worked
// with the mouse.
bool takesKeys(const Fl_Widget *widget) {
  return dynamic_cast<const EditField *>(widget) || dynamic_cast<const TreeWidget *>(widget);
}

bool isClass(const Window &w, const char *name) { return sameClassName(w.windowClass->name, name); }

Fl_Widget *makeWidget(const Window &w) {
  HWND h = w.self;
  if (isClass(w, WC_BUTTON)) {
    switch (w.style & BS_TYPEMASK) {
      case BS_GROUPBOX: return new GroupBox(h);
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: return new CheckBox(h);
      case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return new RadioButton(h);
      default: return new PushButton(h);
    }
  }
  if (isClass(w, WC_STATIC)) return new Label(h);
  if (isClass(w, WC_EDIT))
    return (w.style & ES_MULTILINE) && (w.style & ES_READONLY) ? static_cast<Fl_Widget *>(new LogView(h)) : new EditField(h);
  if (isClass(w, WC_COMBOBOX)) return new ComboBox(h);
  if (isClass(w, WC_LISTBOX)) return new ListBox(h);
  if (isClass(w, WC_TABCONTROL)) return new TabBar(h);
  if (isClass(w, STATUSCLASSNAME)) return new StatusBar(h);
  if (isClass(w, PROGRESS_CLASS)) return new ProgressBar(h);
  if (isClass(w, WC_TREEVIEW)) return new TreeWidget(h);
  return nullptr;
}

// Tooltip windows and the folder dialog's helper window are no windows of their own on screen.
bool shownAsWindow(const Window &w) {
  return !w.windowClass->builtIn;
}

// Whether a control's texts fit it in the font set now, at size SIZE, as FLTK draws them: a push
// button's inside its frame, less the padding beside a text aligned to one side; a check box's
// or radio's right of its box, which is as wide as the text is high; a group caption's between
// its insets; a label's lines, wrapped at its width, within its height; every item of a combo
// box left of its arrow. The texts of edits and lists scroll.
bool textsFit(const Fl_Widget *widget, int size) {
  if (auto *combo = dynamic_cast<const ComboBox *>(widget)) {
    int room = combo->w() - CHOICE_ARROW_WIDTH - 2 * Fl::box_dx(FL_UP_BOX) - 2 * LABEL_SIDE_PADDING;
    for (int i = 0; i + 1 < combo->size(); i++)
      if (combo->text(i) && fl_width(combo->text(i)) > room) return false;
    return true;
  }
  const char *text = widget->label();
  if (!text || !*text) return true;
  bool sideAligned = (widget->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) != 0;
  int width = 0, height = 0;
  if (dynamic_cast<const Label *>(widget)) {
    int room = widget->w() - (sideAligned ? 2 * LABEL_SIDE_PADDING : 0);
    width = room;
    fl_measure(text, width, height, 0);
    return height <= widget->h() && width <= room;
  }
  fl_measure(text, width, height, 0);
  if (dynamic_cast<const PushButton *>(widget))
    return width <= widget->w() - Fl::box_dw(widget->box()) - (sideAligned ? 2 * LABEL_SIDE_PADDING : 0);
  if (dynamic_cast<const Fl_Light_Button *>(widget)) return width <= widget->w() - size - CHECK_BOX_GAP;
  if (dynamic_cast<const GroupBox *>(widget)) return width <= widget->w() - 2 * GROUP_CAPTION_INSET;
  return true;
}

bool fitsIn(const Fl_Widget *widget, Fl_Font face, int size) {
  fl_font(face, size);
  return textsFit(widget, size);
}

Fl_Font narrowCut(Fl_Font face) {
  if (face == ARIAL) return ARIAL_NARROW;
  if (face == ARIAL_BOLD) return ARIAL_NARROW_BOLD;
  return face;
}

// Windows cuts a text too large for its control; the display takes the narrow cut of the face,
// then smaller sizes, until it fits.
void fitFont(const Fl_Widget *widget, Fl_Font &face, int &size) {
  if (fitsIn(widget, face, size)) return;
  face = narrowCut(face);
  while (size > MIN_FITTED_SIZE && !fitsIn(widget, face, size)) size--;
}

void applyFont(Fl_Widget *widget, HFONT font) {
  LOGFONTA lf{};
  Fl_Font face = ARIAL;
  int size = SYSTEM_FONT_SIZE;
  if (font && fontInfo(font, &lf) && lf.lfFaceName[0]) {
    bool bold = lf.lfWeight >= BOLD_WEIGHT;
    if (lf.lfHeight > 0) size = (lf.lfHeight * ARIAL_EM_UNITS + ARIAL_CELL_UNITS / 2) / ARIAL_CELL_UNITS;
    if (lf.lfHeight < 0) size = -lf.lfHeight;
    bool narrow = lf.lfWidth > 0 && lf.lfWidth * ARIAL_EM_UNITS < size * ARIAL_AVERAGE_WIDTH_UNITS;
    if (strcasecmp(lf.lfFaceName, "Arial") != 0)
      face = bold ? FL_HELVETICA_BOLD : FL_HELVETICA;
    else if (narrow)
      face = bold ? ARIAL_NARROW_BOLD : ARIAL_NARROW;
    else
      face = bold ? ARIAL_BOLD : ARIAL;
  }
  fitFont(widget, face, size);
  if (widget->labelfont() != face || widget->labelsize() != size) {
    widget->labelfont(face);
    widget->labelsize(size);
    widget->redraw();
  }
  if (auto *in = dynamic_cast<Fl_Input_ *>(widget)) {
    in->textfont(face);
    in->textsize(size);
  } else if (auto *menu = dynamic_cast<Fl_Menu_ *>(widget)) {
    menu->textfont(face);
    menu->textsize(size);
  } else if (auto *browser = dynamic_cast<Fl_Browser_ *>(widget)) {
    browser->textfont(face);
    browser->textsize(size);
  } else if (auto *display = dynamic_cast<Fl_Text_Display *>(widget)) {
    display->textfont(face);
    display->textsize(size);
  }
}

// Colours as the parent answers the control's colour request when it paints.
void applyColours(Fl_Widget *widget, const Window &w, MainWindow *top) {
  bool asked = isClass(w, WC_STATIC) ||
               (isClass(w, WC_BUTTON) && (w.style & BS_TYPEMASK) != BS_PUSHBUTTON &&
                (w.style & BS_TYPEMASK) != BS_DEFPUSHBUTTON);
  if (!asked) return;
  ControlColours c = paintControl(w.self);
  Fl_Color text = c.answered ? colour(c.text) : FL_FOREGROUND_COLOR;
  Fl_Color background = c.answered ? colour(c.background) : top->color();
  if (widget->labelcolor() != text || widget->color() != background) {
    widget->labelcolor(text);
    widget->color(background);
    widget->redraw();
  }
}

}  // namespace

void afterInput() {
  if (active) active->sync();
}

Fl_Widget *keyboardWidget() { return active ? active->keyboardWidget() : nullptr; }

Mirror::Mirror() { active = this; }

Mirror::~Mirror() {
  if (active == this) active = nullptr;
  // A window of the model that is shown as none (a tooltip window) has an entry without a widget.
  for (auto &entry : entries)
    if (entry.second.widget && entry.second.widget == entry.second.top) {
      entry.second.top->hide();
      delete entry.second.top;
    }
}

void Mirror::markDirty(HWND hwnd) {
  std::lock_guard<std::mutex> lock(mutex);
  changes.insert(hwnd);
}

bool Mirror::dirty() const {
  std::lock_guard<std::mutex> lock(mutex);
  return !changes.empty();
}

Fl_Widget *Mirror::widgetOf(HWND hwnd) const {
  auto found = entries.find(hwnd);
  return found == entries.end() ? nullptr : found->second.widget;
}

void Mirror::visit(HWND hwnd, MainWindow *top, std::set<HWND> &seen, std::set<HWND> &fresh) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w || w->destroying) return;
  seen.insert(hwnd);
  auto found = entries.find(hwnd);
  if (found == entries.end()) {
    Entry entry;
    if (!w->parent) {
      if (shownAsWindow(*w)) {
        auto *window = new MainWindow(hwnd, w->width, w->height);
        window->position(w->x, w->y);
        entry = Entry{window, window, window};
      }
    } else if (top) {
      if (Fl_Widget *widget = makeWidget(*w)) {
        top->add(widget);
        entry = Entry{widget, dynamic_cast<Mirrored *>(widget), top};
      } else {
        entry.top = top;
      }
    }
    found = entries.emplace(hwnd, entry).first;
    fresh.insert(hwnd);
  }
  std::vector<HWND> children;
  {
    std::lock_guard<std::recursive_mutex> lock(modelLock());
    children = w->children;
  }
  for (HWND child : children) visit(child, found->second.top, seen, fresh);
}

void Mirror::rebuild(std::set<HWND> &fresh) {
  std::set<HWND> seen;
  for (HWND top : topLevelWindows()) visit(top, nullptr, seen, fresh);
  std::vector<std::pair<HWND, Entry>> gone;
  for (auto it = entries.begin(); it != entries.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    gone.emplace_back(*it);
    tips.erase(it->first);
    it = entries.erase(it);
  }
  std::set<Fl_Widget *> goneWindows;
  for (auto &g : gone)
    if (g.second.widget && g.second.widget == g.second.top) goneWindows.insert(g.second.widget);
  for (auto &g : gone) {
    Fl_Widget *widget = g.second.widget;
    if (!widget) continue;
    if (Fl::focus() == widget) Fl::focus(nullptr);
    // A window takes its controls with it.
    if (widget != g.second.top && goneWindows.count(g.second.top)) continue;
    widget->hide();
    if (widget != g.second.top) g.second.top->remove(widget);
    Fl::delete_widget(widget);
  }
}

bool Mirror::place(HWND hwnd, const Entry &entry) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  Fl_Widget *widget = entry.widget;
  if (!w || !widget) return false;
  bool moved = false;
  if (widget == entry.top) {
    Fl_Color background = widget->color();
    if (widget->w() != w->width || widget->h() != w->height) {
      widget->size(w->width, w->height);
      moved = true;
    }
    if (entry.mirrored) entry.mirrored->update();
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible != (widget->visible() != 0)) moved = true;
    if (visible && !widget->visible()) widget->show();
    if (!visible && widget->visible()) widget->hide();
    // The controls that take their background from the window's paint it anew.
    return moved || widget->color() != background;
  }
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  POINT topOrigin{0, 0};
  ClientToScreen(entry.top->hwnd, &topOrigin);
  int x = origin.x - topOrigin.x, y = origin.y - topOrigin.y + entry.top->clientTop();
  int width = w->width, height = w->height;
  if (isClass(*w, STATUSCLASSNAME)) {
    x = 0;
    y = entry.top->h() - STATUS_HEIGHT;
    width = entry.top->w();
    height = STATUS_HEIGHT;
  } else if (isClass(*w, WC_COMBOBOX)) {
    height = std::min(height, COMBO_HEIGHT);
  }
  if (widget->x() != x || widget->y() != y || widget->w() != width || widget->h() != height) {
    widget->resize(x, y, width, height);
    entry.top->redraw();
    moved = true;
  }
  bool visible = IsWindowVisible(hwnd) && width > 0 && height > 0;
  if (visible != (widget->visible() != 0)) moved = true;
  if (visible && !widget->visible()) widget->show();
  if (!visible && widget->visible()) widget->hide();
  bool enabled = (w->style & WS_DISABLED) == 0;
  if (enabled && !widget->active()) widget->activate();
  if (!enabled && widget->active()) widget->deactivate();
  applyColours(widget, *w, entry.top);
  if (entry.mirrored) entry.mirrored->update();
  // After the update: the size that fits depends on the text the control shows now.
  applyFont(widget, w->font);
  return moved;
}

void Mirror::updateTooltips() {
  std::map<HWND, std::string> now;
  for (const ToolTip &tip : toolTips())
    if (tip.flags & TTF_IDISHWND) now[(HWND)tip.id] = labelText(tip.text);
  for (auto &entry : entries) {
    if (!entry.second.widget || entry.second.widget == entry.second.top) continue;
    auto found = now.find(entry.first);
    std::string text = found == now.end() ? "" : found->second;
    if (tips[entry.first] == text) continue;
    tips[entry.first] = text;
    entry.second.widget->copy_tooltip(text.empty() ? nullptr : text.c_str());
  }
}

Fl_Widget *Mirror::keyboardWidget() const {
  Fl_Widget *widget = widgetOf(GetFocus());
  return takesKeys(widget) ? widget : nullptr;
}

// Keyboard focus follows the model: a control the program or a click focused takes it, and an
// edit that lost it in the model gives it up on screen too. While a dialog is modal the focus is
// its own: the model, which knows no dialog, still names the control that had it before.
void Mirror::updateFocus() {
  if (Fl::modal()) return;
  Fl_Widget *wanted = keyboardWidget();
  if (wanted && Fl::focus() != wanted && wanted->visible_r()) {
    Fl::focus(wanted);
    wanted->redraw();
    return;
  }
  Fl_Widget *current = Fl::focus();
  if (current && current != wanted && takesKeys(current)) {
    Fl::focus(current->window());
    current->redraw();
  }
}

// Only what changed is brought up to date: a moved bar costs its own widget, not the window's.
// The whole model is walked only when windows came or went.
void Mirror::sync() {
  if (syncing) return;
  syncing = true;
  std::set<HWND> changed;
  {
    std::lock_guard<std::mutex> lock(mutex);
    changed.swap(changes);
  }
  bool windowsCameOrWent = entries.empty();
  bool toolsChanged = false;
  for (HWND h : changed) {
    if (!h) continue;
    std::shared_ptr<Window> w = findWindow(h);
    if (!w || w->destroying || !entries.count(h)) windowsCameOrWent = true;
    if (w && isClass(*w, TOOLTIPS_CLASS)) toolsChanged = true;
  }
  std::set<HWND> fresh;
  if (windowsCameOrWent) rebuild(fresh);
  auto due = [&](HWND h) { return fresh.count(h) || changed.count(h); };

  // A menu bar keeps its items while one of its menus is open, and a combo box while a pop-up is
  // (its own list may be the one): the change waits for a later pass.
  if (popupDepth > 0)
    for (HWND h : changed) {
      std::shared_ptr<Window> w = findWindow(h);
      if (!h || (w && isClass(*w, WC_COMBOBOX))) markDirty(h);
    }
  // Windows first, so that their controls are placed in a window of the right size; a window
  // whose size, visibility or background changed takes all its controls along. A changed menu
  // concerns every window.
  std::set<MainWindow *> movedTops;
  for (auto &entry : entries) {
    if (!entry.second.widget || entry.second.widget != entry.second.top) continue;
    if (due(entry.first) || changed.count(nullptr)) {
      if (place(entry.first, entry.second)) movedTops.insert(entry.second.top);
    }
  }
  std::set<HWND> moved;
  for (auto &entry : entries) {
    const Entry &e = entry.second;
    if (!e.widget || e.widget == e.top) continue;
    if (due(entry.first) || movedTops.count(e.top))
      if (place(entry.first, e)) moved.insert(entry.first);
  }
  // Controls inside a control that moved or was hidden follow it.
  while (!moved.empty()) {
    std::set<HWND> inside;
    for (HWND h : moved)
      if (std::shared_ptr<Window> w = findWindow(h)) {
        std::lock_guard<std::recursive_mutex> lock(modelLock());
        inside.insert(w->children.begin(), w->children.end());
      }
    moved.clear();
    for (HWND h : inside) {
      auto found = entries.find(h);
      if (found != entries.end() && found->second.widget && place(h, found->second)) moved.insert(h);
    }
  }
  if (windowsCameOrWent || toolsChanged) updateTooltips();
  if (!changed.empty() || windowsCameOrWent) updateFocus();
  syncing = false;
}

}  // namespace platform::fltk
