#include "bench/harness/programWindow.h"

#include <chrono>
#include <filesystem>

#include "bench/harness/process.h"
#include "core/lang.h"
#include "core/widgetTable.h"
#include "platform/fltk/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"
#include "ui/Ostravell.h"
#include "ui/jobStart.h"

namespace bench {

namespace {
using Clock = std::chrono::steady_clock;
// A user's look at the window before the next click; it also lets what the program does after
// its start or after a job settle.
constexpr auto GLANCE = std::chrono::milliseconds(500);
// Only a hang takes this long.
constexpr auto JOB_LIMIT = std::chrono::minutes(2);
// How often the loop looks whether the watch saw the closing box.
constexpr int BOX_LOOK_MS = 5;
}  // namespace

platform::PathAnswer AnsweringHost::folderDialog(const platform::FolderDialogRequest &) { return {true, out}; }

platform::PathAnswer AnsweringHost::fileDialog(const platform::FileDialogRequest &request) {
  if (!request.save) return {};  // no benchmark reads a file
  std::string name = std::filesystem::path(request.initialFile).filename();
  if (name.empty()) name = "list." + request.defaultExtension;
  return {true, out + "/" + name};
}

ProgramWindow::ProgramWindow(const std::string &out) : display(out) {
  if (!display.open()) throw Failure("no display");
  platform::setHost(&display);
  platform::setCommandLine("ostravell");
  App.SetInstance(GetModuleHandle(nullptr));
  if (!App.Create(nullptr)) throw Failure("the window did not come up");
  platform::input::chooseTab(Widget.hTabCtrl, DOWNLOAD_PAGE);
}

// What the process still destroys must not reach the display.
ProgramWindow::~ProgramWindow() { platform::setHost(nullptr); }

void ProgramWindow::glance() {
  const auto until = Clock::now() + GLANCE;
  while (Clock::now() < until) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    platform::waitForWork((int)std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count());
  }
}

double ProgramWindow::clickToClosingBox(HWND button, const BoxWatch &boxes) {
  const int before = boxes.count();
  const auto start = Clock::now();
  if (!platform::input::click(button)) throw Failure("the button took no click");
  // The program's own loop, as GetMessage runs it, until the job ended with its box.
  const auto limit = start + JOB_LIMIT;
  while (listJobRunning() || boxes.count() == before) {
    if (Clock::now() > limit) throw Failure("the job did not end");
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    } else {
      // The watch sees the box on a connection of its own, which wakes nothing here.
      platform::waitForWork(BOX_LOOK_MS);
    }
  }
  const Mapped box = boxes.last();
  if (boxes.count() == before || !box.box) throw Failure("the job showed no box");
  if (box.title != platform::fltk::shownText(MsgLang.msgTitle))
    throw Failure("the job ended with the box \"" + box.title + "\", not its success");
  return std::chrono::duration<double>(box.when - start).count();
}

}  // namespace bench
