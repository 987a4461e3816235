#include "platform/fltk/mirror.h"

#include <FL/Fl.H>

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

void applyFont(Fl_Widget *widget, HFONT font) {
  LOGFONTA lf{};
  Fl_Font face = ARIAL;
  int size = SYSTEM_FONT_SIZE;
  if (font && fontInfo(font, &lf) && lf.lfFaceName[0]) {
    bool bold = lf.lfWeight >= BOLD_WEIGHT;
    face = strcasecmp(lf.lfFaceName, "Arial") == 0 ? (bold ? ARIAL_BOLD : ARIAL) : (bold ? FL_HELVETICA_BOLD : FL_HELVETICA);
    // A positive height is the cell height, of which the characters take about seven eighths.
    if (lf.lfHeight > 0) size = (lf.lfHeight * 7 + 4) / 8;
    if (lf.lfHeight < 0) size = -lf.lfHeight;
  }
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

Mirror::Mirror() { active = this; }

Mirror::~Mirror() {
  if (active == this) active = nullptr;
  for (auto &entry : entries)
    if (entry.second.widget == entry.second.top) {
      entry.second.top->hide();
      delete entry.second.top;
    }
}

void Mirror::markDirty(HWND hwnd) {
  std::lock_guard<std::mutex> lock(mutex);
  dirty.insert(hwnd);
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

void Mirror::place(HWND hwnd, const Entry &entry) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  Fl_Widget *widget = entry.widget;
  if (!w || !widget) return;
  if (widget == entry.top) {
    if (widget->w() != w->width || widget->h() != w->height) widget->size(w->width, w->height);
  } else {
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
    }
    bool visible = IsWindowVisible(hwnd) && width > 0 && height > 0;
    if (visible && !widget->visible()) widget->show();
    if (!visible && widget->visible()) widget->hide();
    bool enabled = (w->style & WS_DISABLED) == 0;
    if (enabled && !widget->active()) widget->activate();
    if (!enabled && widget->active()) widget->deactivate();
    applyFont(widget, w->font);
    applyColours(widget, *w, entry.top);
  }
  if (entry.mirrored) entry.mirrored->update();
  if (widget == entry.top) {
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible && !widget->visible()) widget->show();
    if (!visible && widget->visible()) widget->hide();
  }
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

// Keyboard focus follows the model: a control the program or a click focused takes it, and an
// edit that lost it in the model gives it up on screen too.
void Mirror::updateFocus() {
  HWND focus = GetFocus();
  Fl_Widget *wanted = widgetOf(focus);
  bool takesKeys = dynamic_cast<EditField *>(wanted) || dynamic_cast<TreeWidget *>(wanted);
  if (takesKeys && Fl::focus() != wanted && wanted->visible_r()) {
    Fl::focus(wanted);
    wanted->redraw();
    return;
  }
  Fl_Widget *current = Fl::focus();
  auto *mirrored = dynamic_cast<Mirrored *>(current);
  if (mirrored && mirrored->hwnd != focus && (dynamic_cast<EditField *>(current) || dynamic_cast<TreeWidget *>(current))) {
    Fl::focus(current->window());
    current->redraw();
  }
}

void Mirror::sync() {
  if (syncing) return;
  syncing = true;
  std::set<HWND> changed;
  {
    std::lock_guard<std::mutex> lock(mutex);
    changed.swap(dirty);
  }
  std::set<HWND> seen, fresh;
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
  // Windows first, so that their controls are placed in a window of the right size.
  for (auto &entry : entries)
    if (entry.second.widget && entry.second.widget == entry.second.top &&
        (fresh.count(entry.first) || changed.count(entry.first)))
      place(entry.first, entry.second);
  for (auto &entry : entries)
    if (entry.second.widget && entry.second.widget != entry.second.top &&
        (fresh.count(entry.first) || changed.count(entry.first) || changed.count(entry.second.top->hwnd)))
      place(entry.first, entry.second);
  // Menus, cursors and tooltips change without a notification.
  for (auto &entry : entries)
    if (entry.second.widget && entry.second.widget == entry.second.top) entry.second.top->update();
  updateTooltips();
  updateFocus();
  syncing = false;
}

}  // namespace platform::fltk
