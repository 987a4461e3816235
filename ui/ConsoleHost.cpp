#include "ui/ConsoleHost.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "core/widgetTable.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"

namespace {

// The button a box offers first, which is its default.
int firstButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

}  // namespace

// Made on the thread that runs the window, as main does.
ConsoleHost::ConsoleHost()
    : uiThread(platform::currentThread()), wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

ConsoleHost::~ConsoleHost() {
  if (wakeFd >= 0) close(wakeFd);
}

int ConsoleHost::messageBox(const platform::MessageBoxRequest &request) {
  // A terminal shows the bytes as they are: a path needs no marks there.
  std::printf("[%s] %s\n", request.caption.c_str(), platform::withoutPathMarks(request.text).c_str());
  std::fflush(stdout);
  return firstButton(request.type);
}

// Runs while the thread's queue is empty. The wake-up stays readable from the moment another
// thread gives it until it is read here, so a message queued just before the wait ends it too.
bool ConsoleHost::waitEvents(int ms) {
  // Other threads wait on their own queues, which post() wakes.
  if (wakeFd < 0 || platform::currentThread() != uiThread) return false;
  pollfd fds[2] = {{wakeFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  if (poll(fds, inputEnded ? 1 : 2, ms) <= 0) return true;
  if ((fds[0].revents & POLLIN) != 0) {
    uint64_t wakes;
    [[maybe_unused]] ssize_t taken = read(wakeFd, &wakes, sizeof wakes);
  }
  if (inputEnded || fds[1].revents == 0) return true;
  char buf[256];
  if ((fds[1].revents & POLLIN) != 0 && read(STDIN_FILENO, buf, sizeof buf) > 0) return true;
  inputEnded = true;
  PostMessage(Widget.hMainWnd, WM_CLOSE, 0, 0);
  return true;
}

void ConsoleHost::wake() {
  if (wakeFd < 0) return;
  // A counter that is full wakes the wait as well.
  uint64_t one = 1;
  [[maybe_unused]] ssize_t given = write(wakeFd, &one, sizeof one);
}
