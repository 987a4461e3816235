#include "bench/harness/programWindow.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "bench/harness/process.h"
#include "bench/harness/userSide.h"
#include "core/lang.h"
#include "core/widgetTable.h"
#include "platform/fltk/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"
#include "ui/Ostravell.h"
#include "ui/jobStart.h"
#include "tests/fltk/xSession.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/x.H>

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

platform::PathAnswer AnsweringHost::folderDialog(const platform::FolderDialogRequest &request) {
  if (!answering) return FltkHost::folderDialog(request);
  return {true, out};
}

platform::PathAnswer AnsweringHost::fileDialog(const platform::FileDialogRequest &request) {
  if (!answering) return FltkHost::fileDialog(request);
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

namespace {

// The program's own loop, as GetMessage runs it, while GOING holds; a hang past the limit fails
// with HANG. The watch sees windows on a connection of its own, which wakes nothing here.
template <typename Going>
void runLoopWhile(Going going, const char *hang) {
  const auto limit = Clock::now() + JOB_LIMIT;
  while (going()) {
    if (Clock::now() > limit) throw Failure(hang);
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    } else {
      platform::waitForWork(BOX_LOOK_MS);
    }
  }
}

}  // namespace

void ProgramWindow::untilMapped(const BoxWatch &boxes) {
  runLoopWhile([&] { return boxes.count() == 0; }, "the window did not map");
}

double ProgramWindow::clickToClosingBox(HWND button, const BoxWatch &boxes) {
  const int before = boxes.count();
  const auto start = Clock::now();
  if (!platform::input::click(button)) throw Failure("the button took no click");
  runLoopWhile([&] { return listJobRunning() || boxes.count() == before; }, "the job did not end");
  const Mapped box = boxes.last();
  if (boxes.count() == before || !box.box) throw Failure("the job showed no box");
  if (box.title != platform::fltk::shownText(MsgLang.msgTitle))
    throw Failure("the job ended with the box \"" + box.title + "\", not its success");
  return std::chrono::duration<double>(box.when - start).count();
}

namespace {

// Where the user clicks on a control: its X window and the middle of it there.
struct ClickPoint {
  unsigned long window;
  int x, y;
};

ClickPoint clickPoint(const AnsweringHost &host, HWND control) {
  Fl_Widget *widget = host.widgetOf(control);
  if (!widget || !widget->window()) throw Failure("the control is not on the display");
  return {fl_xid(widget->window()), widget->x() + widget->w() / 2, widget->y() + widget->h() / 2};
}

}  // namespace

void ProgramWindow::printWhileLooping(const std::function<double()> &measure) {
  std::thread([measure] {
    try {
      std::printf("%.6f\n", measure());
      std::fflush(stdout);
      std::_Exit(0);
    } catch (const Failure &f) {
      std::fprintf(stderr, "%s\n", f.what());
      std::_Exit(1);
    }
  }).detach();
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  std::_Exit(1);
}

void ProgramWindow::printClickToFirstChange(HWND button) {
  const ClickPoint at = clickPoint(display, button);
  printWhileLooping([at] { return clickToFirstChange(at.window, at.x, at.y); });
}

void ProgramWindow::printClickToDialog(HWND button, const BoxWatch &boxes) {
  const ClickPoint at = clickPoint(display, button);
  const std::string displayName = DisplayString(fl_display);
  printWhileLooping([at, &boxes, displayName] {
    xsession::RemoteUser user(displayName);
    const int before = boxes.count();
    const auto clicked = Clock::now();
    user.click(at.window, at.x, at.y);
    if (!boxes.waitForMoreThan(before)) throw Failure("no dialog came up");
    return std::chrono::duration<double>(boxes.last().when - clicked).count();
  });
}

void ProgramWindow::printSwitchesAtRest(std::chrono::seconds period) {
  printWhileLooping([period] { return double(contextSwitchesOver(period)); });
}

void ProgramWindow::printSwitchesWithBoxOpen(HWND button, std::chrono::seconds period) {
  const ClickPoint at = clickPoint(display, button);
  const std::string displayName = DisplayString(fl_display);
  const std::string title = platform::fltk::shownText(MsgLang.msgTitle);
  printWhileLooping([at, displayName, title, period] {
    xsession::RemoteUser user(displayName);
    user.click(at.window, at.x, at.y);
    if (!user.waitForWindow(title)) throw Failure("the job's closing box did not come up");
    return double(contextSwitchesOver(period));
  });
}

}  // namespace bench
