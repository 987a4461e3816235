// The program's window in the benchmark's own process, started as the program starts it: the
// user's configuration of the current folder, the FLTK window on the display DISPLAY names, the
// program's own message loop. The folder and Save dialogs are answered at once; the boxes come
// up on the display and a BoxWatch answers them.
#pragma once
#include <string>

#include "bench/harness/boxWatch.h"
#include "platform/fltk/fltkHost.h"
#include "platform/win.h"

namespace bench {

// The download-and-generate page, which the window shows.
constexpr int DOWNLOAD_PAGE = 3;

class AnsweringHost : public platform::fltk::FltkHost {
 public:
  // The chosen folder is OUT, and a file is saved in it under the name the dialog offered.
  explicit AnsweringHost(std::string out) : out(std::move(out)) {}
  platform::PathAnswer folderDialog(const platform::FolderDialogRequest &request) override;
  platform::PathAnswer fileDialog(const platform::FileDialogRequest &request) override;

 private:
  std::string out;
};

class ProgramWindow {
 public:
  // The window on the download-and-generate page; fails when it did not come up.
  explicit ProgramWindow(const std::string &out);
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow &) = delete;
  ProgramWindow &operator=(const ProgramWindow &) = delete;

  // The program's loop for as long as a user looks at the window before the next click.
  void glance();
  // Clicks BUTTON and runs the loop until the job it started ended: the seconds from the click
  // to the last box that came up meanwhile, the job's closing box, which must be the notice of
  // its success. Fails otherwise.
  double clickToClosingBox(HWND button, const BoxWatch &boxes);

  AnsweringHost &host() { return display; }

 private:
  AnsweringHost display;
};

}  // namespace bench
