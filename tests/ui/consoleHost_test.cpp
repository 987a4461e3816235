// The host of "-headless" waits on the program's input while the window's queue is empty. A
// message posted or a call sent by a job thread must end that wait at once: the waits here are
// bounded by a day, so only the job thread's wake-up ends them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "platform/platform.h"
#include "platform/threadCalls.h"
#include "ui/ConsoleHost.h"
#include "uiTestSupport.h"

namespace {

constexpr int A_DAY_MS = 24 * 3600 * 1000;

// Standard input as a terminal left alone gives it: open, with nothing to read.
class InputKeptOpen {
 public:
  InputKeptOpen() {
    if (pipe(fds) != 0) return;
    saved = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
  }
  ~InputKeptOpen() {
    dup2(saved, STDIN_FILENO);
    close(saved);
    close(fds[0]);
    close(fds[1]);
  }

 private:
  int fds[2] = {-1, -1};
  int saved = -1;
};

TEST(ConsoleHost, AJobThreadsMessageOrCallEndsTheWaitOnTheInput) {
  const struct {
    const char *what;
    std::function<void(HWND)> fromJob;
    std::function<bool(HWND)> arrived;  // asked on the user-interface thread
  } cases[] = {
      {"posted", [](HWND w) { PostMessage(w, WM_APP, 7, 0); },
       [](HWND w) {
         MSG msg;
         return PeekMessage(&msg, w, WM_APP, WM_APP, PM_REMOVE) && msg.wParam == 7;
       }},
      {"sent", [](HWND w) { SendMessage(w, WM_SETTEXT, 0, (LPARAM) "from the job"); },
       [](HWND w) {
         platform::serveSentCalls();
         return windowText(w) == "from the job";
       }},
  };
  InputKeptOpen input;
  ConsoleHost console;
  platform::setHost(&console);
  HWND window = CreateWindowEx(0, WC_STATIC, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::thread job(c.fromJob, window);
    while (!c.arrived(window)) console.waitEvents(A_DAY_MS);
    job.join();
  }
  DestroyWindow(window);
  platform::setHost(nullptr);
}

}  // namespace
