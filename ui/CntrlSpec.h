// How a page control is described: its kind (window class and style), caption, place, id, font
// and, for edits, its text limit.
#pragma once
#include "platform/win.h"

class CppCntrl;

enum CntrlKind {
  K_PUSH,          // push button, centred text
  K_PUSH_LEFT,     // push button, left-aligned text
  K_CHECK,         // automatic check box
  K_RADIO,         // automatic radio button
  K_RADIO_FIRST,   // automatic radio button that starts a group
  K_GROUP,         // group box, centred caption
  K_LABEL,         // static text, left-aligned
  K_LABEL_CENTER,  // static text, centred
  K_LABEL_RIGHT,   // static text, right-aligned
  K_COMBO,         // drop-down list, not sorted
  K_EDIT,          // sunken border
  K_EDIT_NUM,      // single line, sunken border, digits only, centred
  K_LIST,          // list box, sunken border, vertical scroll bar, notifies
};

enum CntrlFont { F_SYSTEM, F_NORMAL, F_BOLD };

struct CntrlSpec {
  CppCntrl *ctl;
  CntrlKind kind;
  const char *caption;
  int x, y, w, h;
  int id;
  CntrlFont font = F_SYSTEM;
  int limit = 0;    // edits: the most characters they take
  DWORD extra = 0;  // style bits beyond the kind's
};

// Check boxes in columns, filled top to bottom; the boxes of the second column are a little
// shorter.
struct CheckGrid {
  int perColumn;
  int x, y;
  int pitch, columnPitch;
  int width;
  int id;

  CntrlSpec at(CppCntrl *box, int i) const {
    int column = i / perColumn;
    return {box,   K_CHECK, nullptr, x + column * columnPitch, y + i % perColumn * pitch,
            width, column == 1 ? 16 : 18, id, F_NORMAL};
  }
};
