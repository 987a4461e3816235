// Message boxes and the open, save and folder dialogs as FLTK windows, modal, on the
// user-interface thread, dialogs of `owner` (null: of no window). `step` runs the loop once while
// a box is up; `woken` does in GTK's loop, while the desktop's chooser runs it, what a wake of the
// loop does in FLTK's (gtkLoopTurn.h).
#pragma once
#include <FL/Fl_Window.H>

#include <functional>

#include "platform/host.h"

namespace platform::fltk {

int showMessageBox(const MessageBoxRequest &request, Fl_Window *owner, const std::function<void()> &step);
PathAnswer showFileDialog(const FileDialogRequest &request, Fl_Window *owner, const std::function<void()> &woken);
PathAnswer showFolderDialog(const FolderDialogRequest &request, Fl_Window *owner,
                            const std::function<void()> &woken);
// The open and save dialogs' filter: Windows' pairs "Text|*.txt;*.csv" in FLTK's form.
std::string fileFilter(const std::string &windowsFilter);

}  // namespace platform::fltk
