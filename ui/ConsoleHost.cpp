#include "ui/ConsoleHost.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "core/widgetTable.h"
#include "platform/platform.h"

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

int ConsoleHost::messageBox(const platform::MessageBoxRequest &request) {
  // A terminal shows the bytes as they are: a path needs no marks there.
  std::printf("[%s] %s\n", request.caption.c_str(), platform::withoutPathMarks(request.text).c_str());
  std::fflush(stdout);
  return firstButton(request.type);
}

// Runs on the user-interface thread while its queue is empty.
bool ConsoleHost::waitEvents(int ms) {
  if (inputEnded) return false;
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (poll(&in, 1, ms) <= 0) return false;
  char buf[256];
  if ((in.revents & POLLIN) != 0 && read(STDIN_FILENO, buf, sizeof buf) > 0) return false;
  inputEnded = true;
  PostMessage(Widget.hMainWnd, WM_CLOSE, 0, 0);
  return false;
}
