// Message boxes and the open, save and folder dialogs as FLTK windows, modal, on the
// user-interface thread. `step` runs the loop once while a dialog is up.
#pragma once
#include <functional>

#include "platform/host.h"

namespace platform::fltk {

int showMessageBox(const MessageBoxRequest &request, const std::function<void()> &step);
PathAnswer showFileDialog(const FileDialogRequest &request);
PathAnswer showFolderDialog(const FolderDialogRequest &request);
// The open and save dialogs' filter: Windows' pairs "Text|*.txt;*.csv" in FLTK's form.
std::string fileFilter(const std::string &windowsFilter);

}  // namespace platform::fltk
