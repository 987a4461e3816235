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
  // Any thread: `hwnd` changed.
  void markDirty(HWND hwnd);
  // The user-interface thread: creates, updates and removes widgets.
  void sync();
  Fl_Widget *widgetOf(HWND hwnd) const;

 private:
  struct Entry {
    Fl_Widget *widget = nullptr;
    Mirrored *mirrored = nullptr;
    MainWindow *top = nullptr;
  };
  void visit(HWND hwnd, MainWindow *top, std::set<HWND> &seen, std::set<HWND> &fresh);
  void place(HWND hwnd, const Entry &entry);
  void updateTooltips();
  void updateFocus();

  std::map<HWND, Entry> entries;
  std::map<HWND, std::string> tips;
  std::mutex mutex;
  std::set<HWND> dirty;
  bool syncing = false;
};

}  // namespace platform::fltk
