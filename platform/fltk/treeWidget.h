// The tree view: rows, lines, buttons and images drawn from the model's items; clicks, keys,
// drags and the wheel go back to the model.
#pragma once
#include <FL/Fl_Group.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Scrollbar.H>

#include <map>
#include <memory>
#include <vector>

#include "platform/fltk/widgets.h"
#include "platform/treeModel.h"

namespace platform::fltk {

class TreeWidget : public Fl_Group, public Mirrored {
 public:
  TreeWidget(HWND hwnd);
  void draw() override;
  int handle(int event) override;
  void update() override;
  // The middle of the row of `item` in window coordinates; false when it is not shown.
  bool rowCentre(HTREEITEM item, int *x, int *y);

 private:
  struct Row {
    HTREEITEM item;
    int depth;
  };
  std::vector<Row> rows(int *top);
  HTREEITEM itemAt(int y, bool *onButton);
  int textLeft(int depth) const;
  void drawLines(const TreeItem &item, int depth, int rowY, int rowHeight, bool atRoot);
  Fl_RGB_Image *image(HIMAGELIST list, int index);
  void scrollTo(int row);

  Fl_Scrollbar *scroll;
  std::map<std::pair<HIMAGELIST, int>, std::unique_ptr<Fl_RGB_Image>> images;
  HTREEITEM pressed = nullptr;
  HTREEITEM hovered = nullptr;
  bool dragging = false;
  int pressX = 0, pressY = 0;
};

}  // namespace platform::fltk
