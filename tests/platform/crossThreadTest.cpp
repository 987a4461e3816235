// SendMessage from other threads runs on the UI thread, in order, while the UI thread pumps,
// shows a modal box or is itself sending.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "fixture.h"
#include "platform/testing/threadRest.h"
#include "platform/threadCalls.h"

namespace {

constexpr UINT WM_PROBE = WM_USER + 7;

class CrossThreadTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    uiThread = GetCurrentThreadId();
    rec::hook = [this](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT *result) {
      if (msg != WM_PROBE) return false;
      servedOnUiThread = servedOnUiThread && GetCurrentThreadId() == uiThread;
      order.push_back((int)wParam);
      *result = (LRESULT)wParam * 10;
      return true;
    };
  }

  DWORD uiThread = 0;
  std::atomic<bool> servedOnUiThread{true};
  std::vector<int> order;
};

TEST_F(CrossThreadTest, WorkerSendIsServedByTheUiLoopInOrder) {
  std::atomic<int> results{0};
  std::thread worker([&] {
    for (int i = 1; i <= 20; i++) results += (int)SendMessageA(main, WM_PROBE, (WPARAM)i, 0);
  });
  ui.pumpUntil([&] { return order.size() == 20; }, 5000, "twenty probes");
  worker.join();
  EXPECT_TRUE(servedOnUiThread);
  EXPECT_EQ(results, 10 * (20 * 21 / 2));
  for (int i = 0; i < 20; i++) EXPECT_EQ(order[i], i + 1);
}

TEST_F(CrossThreadTest, SendWaitsUntilTheUiThreadServesIt) {
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    SendMessageA(main, WM_PROBE, 1, 0);
    returned = true;
  });
  // The call waits in this thread's queue, which nobody serves yet: its sender must still wait.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!platform::sentCallsWaiting() && !returned && std::chrono::steady_clock::now() < limit) platform::waitForWork(20);
  EXPECT_TRUE(platform::sentCallsWaiting()) << "the call never reached the UI thread";
  EXPECT_FALSE(returned);
  ui.pumpUntil([&] { return returned.load(); }, 5000, "the send to return");
  worker.join();
  EXPECT_EQ(order, std::vector<int>{1});
}

// A thread whose call waits to be served sleeps until the call's end, however long that takes: the
// call may be a box that waits for the user for hours.
TEST_F(CrossThreadTest, ASenderSleepsUntilItsCallIsServed) {
  std::atomic<long> sender{0};
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    sender = uitest::kernelThreadId();
    SendMessageA(main, WM_PROBE, 1, 0);
    returned = true;
  });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!platform::sentCallsWaiting() && std::chrono::steady_clock::now() < limit) platform::waitForWork(20);
  EXPECT_TRUE(platform::sentCallsWaiting()) << "the call never reached the UI thread";
  EXPECT_TRUE(uitest::threadsRest({sender})) << "the sender woke while its call waited";
  ui.pumpUntil([&] { return returned.load(); }, 5000, "the send to return");
  worker.join();
  EXPECT_EQ(order, std::vector<int>{1});
}

// A job hands its status over without waiting; the window applies what it was handed in order,
// and all of it before anything the job sends later (a box, the job's end).
TEST_F(CrossThreadTest, PostedCallsRunInOrderBeforeTheSendersLaterSend) {
  std::atomic<bool> posted{false};
  std::atomic<LRESULT> lastResult{0};
  HWND window = main;
  std::thread worker([&] {
    for (int i = 1; i <= 5; i++) platform::postToOwner(window, [=] { SendMessageA(window, WM_PROBE, (WPARAM)i, 0); });
    posted = true;
    lastResult = SendMessageA(window, WM_PROBE, 6, 0);
  });
  // Nobody serves this thread's queue yet: the posts must have returned all the same.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!posted && std::chrono::steady_clock::now() < limit) platform::waitForWork(20);
  EXPECT_TRUE(posted) << "a post waited for the UI thread";
  EXPECT_TRUE(order.empty()) << "a posted call ran on the worker's thread";
  ui.pumpUntil([&] { return lastResult.load() != 0; }, 5000, "the send after the posts");
  worker.join();
  EXPECT_TRUE(servedOnUiThread);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A message loop waiting with nothing else to do, without a bound, runs a posted call (here it
// ends the loop), as a long job's status must show.
TEST_F(CrossThreadTest, AWaitingMessageLoopRunsAPostedCallUnwoken) {
  const DWORD loopThread = GetCurrentThreadId();
  std::promise<void> ran;
  std::future<void> seen = ran.get_future();
  std::thread worker([&] {
    platform::postToOwner(main, [&] {
      ran.set_value();
      PostQuitMessage(7);
    });
    // Should the call not run, the loop is ended another way and the test fails.
    if (seen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) PostThreadMessageA(loopThread, WM_QUIT, 99, 0);
  });
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  worker.join();
  EXPECT_EQ(msg.wParam, 7u) << "the posted call did not run while the loop waited";
}

TEST_F(CrossThreadTest, GetMessageServesSendsAndEndsOnQuit) {
  std::thread worker([&] {
    SendMessageA(main, WM_PROBE, 5, 0);
    PostMessageA(main, WM_CLOSE, 0, 0);
  });
  rec::hook = [this, inner = rec::hook](HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT *r) {
    if (msg == WM_DESTROY) PostQuitMessage(3);
    return inner(h, msg, w, l, r);
  };
  MSG msg;
  int loops = 0;
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    DispatchMessageA(&msg);
    loops++;
  }
  worker.join();
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(order, std::vector<int>{5});
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(CrossThreadTest, ServedWhileAModalMessageBoxIsUp) {
  std::atomic<bool> sent{false};
  std::thread worker;
  ui.answerMessageBox("Busy", [&](const platform::MessageBoxRequest &) {
    worker = std::thread([&] {
      SendMessageA(main, WM_PROBE, 9, 0);
      sent = true;
    });
    // The box's own loop: pumps until the worker's call was served.
    ui.pumpUntil([&] { return sent.load(); }, 5000, "the send during the box");
    return IDOK;
  });
  EXPECT_EQ(MessageBoxA(main, "working", "Busy", MB_OK), IDOK);
  worker.join();
  EXPECT_EQ(order, std::vector<int>{9});
}

// The wait of a thread that owns windows on another thread: it ends for a call sent to it, which
// PeekMessage serves, and for the other thread's end; a wait without QS_SENDMESSAGE lets the
// call wait.
TEST_F(CrossThreadTest, MsgWaitEndsForASentCallOrTheThreadsEnd) {
  struct Probe {
    HWND window;
    std::atomic<bool> replied{false};
  } probe{main};
  HANDLE thread = CreateThread(nullptr, 0, [](LPVOID p) -> DWORD {
    auto *probe = static_cast<Probe *>(p);
    probe->replied = SendMessageA(probe->window, WM_PROBE, 4, 0) == 40;
    return 0;
  }, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!platform::sentCallsWaiting() && std::chrono::steady_clock::now() < limit) platform::waitForWork(20);
  ASSERT_TRUE(platform::sentCallsWaiting()) << "the call never reached this thread";
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &thread, FALSE, 0, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(order.empty());

  EXPECT_EQ(MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE), WAIT_OBJECT_0 + 1);
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  EXPECT_EQ(order, std::vector<int>{4});
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE), WAIT_OBJECT_0);
  EXPECT_TRUE(probe.replied);
  // An ended thread ends every later wait at once.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &thread, FALSE, 0, QS_SENDMESSAGE), WAIT_OBJECT_0);
  CloseHandle(thread);
}

HWND mainForWorker = nullptr;

// The worker window's procedure: while answering the UI thread, it sends to the UI thread.
LRESULT workerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PROBE) return SendMessageA(mainForWorker, WM_PROBE, wParam + 1, 0) + 1;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(CrossThreadTest, ServedWhileTheUiThreadItselfSends) {
  mainForWorker = main;
  std::atomic<HWND> workerWindow{nullptr};
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    HWND own = CreateWindowExA(0, WC_STATIC, "worker", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(own, GWLP_WNDPROC, (LONG_PTR)workerProc);
    workerWindow = own;
    while (!stop) {
      platform::serveSentCalls();
      platform::waitForWork(5);
    }
    DestroyWindow(own);
  });
  ui.pumpUntil([&] { return workerWindow.load() != nullptr; }, 5000, "the worker's window");
  EXPECT_EQ(SendMessageA(workerWindow, WM_PROBE, 1, 0), 21);
  stop = true;
  worker.join();
  EXPECT_EQ(order, std::vector<int>{2});
}

}  // namespace
