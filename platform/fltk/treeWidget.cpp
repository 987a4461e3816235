/*
 * Draws a tree view of the model and turns mouse and key input into the model's tree messages and
 * input calls. rows reads the visible rows and the index of the first shown row from the control's
 * TreeData; draw, itemAt, rowCentre and update place row i at BORDER plus (i - top) row heights
 * down, and textLeft gives its indent. The scroll position lives in the model: the scrollbar and
 * the wheel go through scrollTo, and each change is followed by afterInput so the mirror catches
 * up. update sizes the scrollbar and shows it only when the rows overflow.
 */
#include "platform/fltk/treeWidget.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/fltk/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/treeModel.h"

namespace platform::fltk {

namespace {

// The strip at the right kept for the scrollbar, excluded from the clip when shown.
constexpr int SCROLLBAR_WIDTH = 16;
// Inset of the rows inside the sunken frame, on every side.
constexpr int BORDER = 2;
// Side of the square expand button, drawn centred on the row's tree line.
constexpr int BUTTON_SIZE = 9;
// Manhattan distance in pixels a press must travel before it becomes a drag.
constexpr int DRAG_DISTANCE = 4;
// Rows scrolled per wheel step.
constexpr int WHEEL_ROWS = 3;
const Fl_Color SELECTION = fl_rgb_color(51, 153, 255);

}  // namespace

// Starts at 1x1; the mirror sizes it later and update places the scrollbar, which the group's
// constructor adopts as its only child until end().
TreeWidget::TreeWidget(HWND hwnd) : Fl_Group(0, 0, 1, 1), Mirrored(hwnd) {
  scroll = new Fl_Scrollbar(0, 0, SCROLLBAR_WIDTH, 1);
  scroll->type(FL_VERTICAL);
  scroll->callback([](Fl_Widget *bar, void *) {
    auto *tree = dynamic_cast<TreeWidget *>(bar->parent());
    // The bar's value is a row index, because update sets its range to the row count.
    tree->scrollTo((int)((Fl_Scrollbar *)bar)->value());
  });
  end();
  box(FL_DOWN_BOX);
  color(FL_WHITE);
}

// `top` is left untouched when the control has no data, so callers set it first.
std::vector<TreeWidget::Row> TreeWidget::rows(int *top) {
  std::vector<Row> list;
  auto *d = controlData<TreeData>(hwnd);
  if (!d) return list;
  for (HTREEITEM item : visibleRows(*d)) list.push_back(Row{item, depthOf(item)});
  if (top) *top = d->top;
  return list;
}

// Worked example: indent 19, depth 1 with TVS_LINESATROOT gives x() + 2 + 2 * 19 = x() + 40; root
// rows then get a column for their lines and buttons.
int TreeWidget::textLeft(int depth) const {
  auto *d = controlData<TreeData>(hwnd);
  int indent = d ? d->indent : TREE_DEFAULT_INDENT;
  bool atRoot = (GetWindowLongPtrA(hwnd, GWL_STYLE) & TVS_LINESATROOT) != 0;
  return x() + BORDER + (depth + (atRoot ? 1 : 0)) * indent;
}

// Each (list, index) is converted once; a failed icon is cached as null too, so it is not retried
// at every draw.
Fl_RGB_Image *TreeWidget::image(HIMAGELIST list, int index) {
  auto key = std::make_pair(list, index);
  auto found = images.find(key);
  if (found != images.end()) return found->second.get();
  Fl_RGB_Image *made = nullptr;
  if (HICON icon = ImageList_GetIcon(list, index, 0)) {
    int w = 0, h = 0;
    std::vector<uint32_t> rgba;
    if (iconPixels(icon, &w, &h, &rgba) && rgba.size() == (size_t)w * h) {
      auto *bytes = new uchar[rgba.size() * 4];
      for (size_t i = 0; i < rgba.size(); i++)
        for (int k = 0; k < 4; k++) bytes[4 * i + k] = (uchar)((rgba[i] >> (8 * k)) & 0xFF);
      made = new Fl_RGB_Image(bytes, w, h, 4);
      // The image then frees `bytes` itself when the cache drops it.
      made->alloc_array = 1;
    }
    DestroyIcon(icon);
  }
  images[key].reset(made);
  return made;
}

void TreeWidget::draw() {
  auto *d = controlData<TreeData>(hwnd);
  Fl_Color background = d && d->background != CLR_INVALID ? colour(d->background) : FL_WHITE;
  Fl_Color foreground = d && d->textColour != CLR_INVALID ? colour(d->textColour) : FL_FOREGROUND_COLOR;
  fl_draw_box(FL_DOWN_BOX, x(), y(), w(), h(), background);
  if (!d) return;
  int top = 0;
  std::vector<Row> list = rows(&top);
  int rowHeight = rowHeightOf(*d);
  int imageWidth = 0, imageHeight = 0;
  bool withImages = d->normalImages && ImageList_GetIconSize(d->normalImages, &imageWidth, &imageHeight);
  DWORD style = (DWORD)GetWindowLongPtrA(hwnd, GWL_STYLE);
  int clipWidth = w() - 2 * BORDER - (scroll->visible() ? SCROLLBAR_WIDTH : 0);
  fl_push_clip(x() + BORDER, y() + BORDER, clipWidth, h() - 2 * BORDER);
  fl_font(labelfont(), labelsize());
  int rowY = y() + BORDER;
  // Rows above `top` are skipped and drawing stops at the first row starting below the widget.
  for (int i = top; i < (int)list.size() && rowY < y() + h(); i++, rowY += rowHeight) {
    std::shared_ptr<TreeItem> item = findTreeItem(list[i].item);
    if (!item) continue;
    int left = textLeft(list[i].depth);
    int middle = rowY + rowHeight / 2;
    if (style & TVS_HASLINES) drawLines(*item, list[i].depth, rowY, rowHeight, (style & TVS_LINESATROOT) != 0);
    bool hasChildren = item->firstChild || item->childrenFlag;
    if ((style & TVS_HASBUTTONS) && hasChildren && (list[i].depth > 0 || (style & TVS_LINESATROOT))) {
      // The button sits half an indent left of the text, the same x as the row's tree line.
      int bx = left - d->indent / 2 - BUTTON_SIZE / 2, by = middle - BUTTON_SIZE / 2;
      fl_color(FL_WHITE);
      fl_rectf(bx, by, BUTTON_SIZE, BUTTON_SIZE);
      fl_color(FL_DARK3);
      fl_rect(bx, by, BUTTON_SIZE, BUTTON_SIZE);
      fl_color(FL_FOREGROUND_COLOR);
      fl_xyline(bx + 2, middle, bx + BUTTON_SIZE - 3);
      // A collapsed item adds the vertical stroke, making a plus from the minus.
      if (!(item->state & TVIS_EXPANDED)) fl_yxline(bx + BUTTON_SIZE / 2, by + 2, by + BUTTON_SIZE - 3);
    }
    bool selected = (item->state & TVIS_SELECTED) != 0;
    if (withImages) {
      // The selected item shows its selectedImage; the image column keeps its width even when the
      // picture is missing.
      Fl_RGB_Image *picture = image(d->normalImages, selected ? item->selectedImage : item->image);
      if (picture)
        picture->draw(left + (imageWidth - picture->w()) / 2, rowY + (rowHeight - picture->h()) / 2);
      left += imageWidth + 2;
    }
    std::string text = toUtf8(item->text);
    int textWidth = (int)fl_width(text.c_str()) + 4;
    // A row is highlighted as a drop target when the model marks it or when the current drag
    // hovers it; such a row not also selected gets a lighter shade.
    bool target = (item->state & TVIS_DROPHILITED) || (dragging && item->self == hovered);
    if (selected || target) {
      fl_color(target && !selected ? fl_lighter(SELECTION) : SELECTION);
      fl_rectf(left, rowY + 1, textWidth, rowHeight - 2);
    }
    fl_color(selected || target ? FL_WHITE : foreground);
    // Baseline placed so the font's height is centred on the row middle.
    fl_draw(text.c_str(), left + 2, middle + (fl_height() / 2) - fl_descent());
  }
  // The dragged item's text follows the mouse until the release.
  if (dragging && pressed) {
    if (std::shared_ptr<TreeItem> source = findTreeItem(pressed)) {
      fl_color(FL_DARK3);
      fl_draw(toUtf8(source->text).c_str(), Fl::event_x() + 12, Fl::event_y() + 4);
    }
  }
  fl_pop_clip();
  // Drawn after the clip is popped, since the clip leaves out the scrollbar's strip.
  if (scroll->visible()) draw_child(*scroll);
}

// The dotted lines: from each row to its parent's line, and down past the rows of every
// ancestor that has a later sibling.
void TreeWidget::drawLines(const TreeItem &item, int depth, int rowY, int rowHeight, bool atRoot) {
  auto *d = controlData<TreeData>(hwnd);
  if (!d || (depth == 0 && !atRoot)) return;
  int middle = rowY + rowHeight / 2;
  int lineX = textLeft(depth) - d->indent / 2;
  fl_color(FL_DARK2);
  fl_line_style(FL_DOT);
  fl_xyline(lineX, middle, textLeft(depth) - 2);
  // Only the very first root row starts its vertical line at the middle; every other row continues
  // the line from above.
  bool first = !item.previous && !item.parent;
  // With a later sibling the line runs to the row's bottom to meet the next one; the last child
  // stops at the middle.
  fl_yxline(lineX, first ? middle : rowY, item.next ? rowY + rowHeight : middle);
  int level = depth - 1;
  // An ancestor whose line continues below draws through this row at its own column; level 0 is
  // drawn only with lines at root.
  for (std::shared_ptr<TreeItem> up = findTreeItem(item.parent); up && level >= (atRoot ? 0 : 1); up = findTreeItem(up->parent), level--)
    if (up->next) fl_yxline(textLeft(level) - d->indent / 2, rowY, rowY + rowHeight);
  fl_line_style(0);
}

HTREEITEM TreeWidget::itemAt(int py, bool *onButton) {
  auto *d = controlData<TreeData>(hwnd);
  if (!d) return nullptr;
  int top = 0;
  std::vector<Row> list = rows(&top);
  // Worked example: row height 16 and py = y() + 2 + 40 gives top + 2.
  int index = top + (py - y() - BORDER) / rowHeightOf(*d);
  // Integer division truncates toward zero, so a point inside the top border would give `top`
  // without the first check.
  if (py < y() + BORDER || index < 0 || index >= (int)list.size()) return nullptr;
  int left = textLeft(list[index].depth);
  // The button column is the indent's width just left of the text.
  if (onButton) *onButton = Fl::event_x() < left && Fl::event_x() >= left - d->indent;
  return list[index].item;
}

bool TreeWidget::rowCentre(HTREEITEM item, int *cx, int *cy) {
  auto *d = controlData<TreeData>(hwnd);
  if (!d) return false;
  int top = 0;
  std::vector<Row> list = rows(&top);
  // Starting at `top` excludes rows scrolled above, and a row cut at the bottom returns false, so
  // a true result is always a fully shown row.
  for (int i = top; i < (int)list.size(); i++) {
    if (list[i].item != item) continue;
    int rowY = y() + BORDER + (i - top) * rowHeightOf(*d);
    if (rowY + rowHeightOf(*d) > y() + h()) return false;
    *cx = textLeft(list[i].depth) + 8;
    *cy = rowY + rowHeightOf(*d) / 2;
    return true;
  }
  return false;
}

void TreeWidget::scrollTo(int row) {
  int top = 0;
  std::vector<Row> list = rows(&top);
  if (list.empty()) return;
  // E.g. 10 rows and row -3 gives 0; the model, not the widget, then moves its first visible row.
  row = std::clamp(row, 0, (int)list.size() - 1);
  SendMessageA(hwnd, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, (LPARAM)list[row].item);
  afterInput();
}

int TreeWidget::handle(int event) {
  // Presses on the scrollbar go to the group so the bar works them.
  if (Fl::event_inside(scroll) && (event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE))
    return Fl_Group::handle(event);
  switch (event) {
    case FL_PUSH: {
      take_focus();
      bool onButton = false;
      HTREEITEM item = itemAt(Fl::event_y(), &onButton);
      pressed = nullptr;
      // Drag state from an earlier press is cleared, so a press on empty space starts no drag.
      dragging = false;
      if (!item) return 1;
      // Expanding has no user action of its own in the layer; Windows sends no command for it.
      if (onButton || Fl::event_clicks()) {
        SendMessageA(hwnd, TVM_EXPAND, TVE_TOGGLE, (LPARAM)item);
        afterInput();
        return 1;
      }
      pressed = item;
      pressX = Fl::event_x();
      pressY = Fl::event_y();
      return 1;
    }
    case FL_DRAG:
      if (!pressed) return 1;
      // E.g. 3 pixels right and 2 down is 5, over 4, so dragging starts.
      if (!dragging && std::abs(Fl::event_x() - pressX) + std::abs(Fl::event_y() - pressY) > DRAG_DISTANCE)
        dragging = true;
      if (dragging) {
        hovered = itemAt(Fl::event_y(), nullptr);
        redraw();
      }
      return 1;
    case FL_RELEASE: {
      HTREEITEM source = pressed;
      bool dragged = dragging;
      // State is cleared and a redraw scheduled before the input calls, so the drag preview goes
      // even when the drop is ignored.
      pressed = nullptr;
      dragging = false;
      HTREEITEM target = itemAt(Fl::event_y(), nullptr);
      redraw();
      if (!source) return 1;
      if (dragged) {
        // Dropping on empty space or on the source itself does nothing.
        if (target && target != source) input::dragTreeItem(hwnd, source, target);
      } else {
        input::clickTreeItem(hwnd, source);
      }
      afterInput();
      return 1;
    }
    case FL_MOUSEWHEEL: {
      int top = 0;
      // Called only to read the current first row.
      rows(&top);
      scrollTo(top + Fl::event_dy() * WHEEL_ROWS);
      return 1;
    }
    case FL_FOCUS:
    case FL_UNFOCUS:
      // Returning 1 for FL_FOCUS accepts the focus.
      redraw();
      return 1;
    case FL_KEYBOARD: {
      auto *d = controlData<TreeData>(hwnd);
      HTREEITEM caret = d ? d->caret : nullptr;
      switch (Fl::event_key()) {
        case FL_Up: input::pressKey(hwnd, VK_UP); break;
        case FL_Down: input::pressKey(hwnd, VK_DOWN); break;
        case FL_Delete: input::pressKey(hwnd, VK_DELETE); break;
        case FL_Left:
          if (caret) SendMessageA(hwnd, TVM_EXPAND, TVE_COLLAPSE, (LPARAM)caret);
          break;
        case FL_Right:
          if (caret) SendMessageA(hwnd, TVM_EXPAND, TVE_EXPAND, (LPARAM)caret);
          break;
        default:
          // Other keys return 0 so FLTK can pass them to other widgets.
          return 0;
      }
      afterInput();
      return 1;
    }
  }
  return Fl_Group::handle(event);
}

void TreeWidget::update() {
  auto *d = controlData<TreeData>(hwnd);
  int top = 0;
  std::vector<Row> list = rows(&top);
  // Worked example: height 164 and row height 16 give (164 - 4) / 16 = 10 rows; with 30 rows the
  // bar appears with a slider 10 of 30 at `top`.
  int shown = d ? std::max(1, (h() - 2 * BORDER) / rowHeightOf(*d)) : 1;
  scroll->resize(x() + w() - BORDER - SCROLLBAR_WIDTH, y() + BORDER, SCROLLBAR_WIDTH, std::max(1, h() - 2 * BORDER));
  if ((int)list.size() > shown) {
    scroll->show();
    scroll->value(top, shown, 0, (int)list.size());
  } else {
    scroll->hide();
  }
  redraw();
}

}  // namespace platform::fltk
