// The mirror: one FLTK widget for each window of the model, brought up to date on the user
// interface thread with what changed since the last pass.
#pragma once
#include <map>
#include <mutex>
#include <set>

#include <FL/Fl_Widget.H>

#include "platform/fltk/widgets.h"

namespace platform::fltk {

class Mirror {
 public:
  Mirror();
  ~Mirror();
  // Any thread: `hwnd` changed; null: a menu changed.
  void markDirty(HWND hwnd);
  // Whether something changed since the last sync.
  bool dirty() const;
  // The user-interface thread: brings the widgets of what changed up to date, creating and
  // removing widgets as windows come and go.
  void sync();
  Fl_Widget *widgetOf(HWND hwnd) const;
  // The widget that takes the keys for the model's focus; null when none does.
  Fl_Widget *keyboardWidget() const;

 private:
  struct Entry {
    Fl_Widget *widget = nullptr;
    Mirrored *mirrored = nullptr;
    MainWindow *top = nullptr;
  };
  void visit(HWND hwnd, MainWindow *top, std::set<HWND> &seen, std::set<HWND> &fresh);
  // Walks the model's windows and removes the widgets of the windows gone; the new ones in `fresh`.
  void rebuild(std::set<HWND> &fresh);
  // Places the widget of `hwnd` and reads its state; true when its place or visibility changed, so
  // that the windows inside it move with it.
  bool place(HWND hwnd, const Entry &entry);
  void updateTooltips();
  void updateFocus();

  std::map<HWND, Entry> entries;
  std::map<HWND, std::string> tips;
  mutable std::mutex mutex;
  std::set<HWND> changes;
  bool syncing = false;
};

}  // namespace platform::fltk
