// The program's window in the benchmark's own process, started as the program starts it: the
// user's configuration of the current folder, the FLTK window on the display DISPLAY names, the
// program's own message loop. The folder and Save dialogs are answered at once; the boxes come
// up on the display and a BoxWatch answers them.
#pragma once
#include <chrono>
#include <functional>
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
  // From here on the dialogs come up on the display, as the user meets them.
  void showDialogs() { answering = false; }

 private:
  std::string out;
  bool answering = true;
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
  // The program's loop until BOXES saw the window mapped, where a user clicks at once.
  void untilMapped(const BoxWatch &boxes);
  // Clicks BUTTON and runs the loop until the job it started ended: the seconds from the click
  // to the last box that came up meanwhile, the job's closing box, which must be the notice of
  // its success. Fails otherwise.
  double clickToClosingBox(HWND button, const BoxWatch &boxes);
  // The user clicks BUTTON through the X server while the program's own loop runs; prints the
  // seconds from the click to the window's first change, or to the next box or dialog mapped
  // after it, and ends the process.
  [[noreturn]] void printClickToFirstChange(HWND button);
  [[noreturn]] void printClickToDialog(HWND button, const BoxWatch &boxes);
  // Prints the context switches of the program's threads over PERIOD of its loop at rest, and
  // ends the process.
  [[noreturn]] void printSwitchesAtRest(std::chrono::seconds period);
  // The user clicks BUTTON through the X server and leaves the job's closing box open: prints the
  // context switches of the program's threads over PERIOD from the box's map, and ends the process.
  [[noreturn]] void printSwitchesWithBoxOpen(HWND button, std::chrono::seconds period);

  AnsweringHost &host() { return display; }

 private:
  // Runs MEASURE on a thread of its own and the program's loop here; the figure it gives is
  // printed and the process ended.
  [[noreturn]] void printWhileLooping(const std::function<double()> &measure);
  AnsweringHost display;
};

}  // namespace bench
