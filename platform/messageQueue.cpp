// Per-thread message queues: posted messages, the quit flag and the calls sent from other
// threads.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "platform/host.h"
#include "platform/model.h"
#include "platform/threadCalls.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Waking a thread costs its waker about as much as a round trip to it: on a machine that packs
// threads onto few processors the woken thread takes the waker's processor at once. A posted call
// therefore leaves its thread asleep while the thread is bound to look again soon: once it ran
// posted calls it waits at most POSTED_CALLS_LOOK_MS, so a job that hands over its status every
// few microseconds wakes the window's thread once a frame at most (a call posted once others
// waited POSTED_CALLS_UNSEEN unseen wakes it). A thread asleep for good, or busy, is woken once,
// which lets a window at rest wait without a timer.
constexpr Clock::duration POSTED_CALLS_UNSEEN = std::chrono::milliseconds(16);
constexpr int POSTED_CALLS_LOOK_MS = 50;

struct ThreadQueue;

struct SentCall {
  std::function<LRESULT()> call;
  std::shared_ptr<ThreadQueue> sender;  // null for a posted call, which nobody waits for
  LRESULT result = 0;
  bool done = false;
};

struct ThreadQueue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<MSG> posted;
  std::deque<std::shared_ptr<SentCall>> sent;
  bool quit = false;
  int quitCode = 0;
  bool woken = false;  // by wakeThread, for waitForSentCall
  // Since when posted calls wait unseen, the thread neither woken for them nor looking since.
  std::optional<Clock::time_point> unseenSince;
  bool postedRan = false;   // posted calls ran since the thread's last wait for work
  bool looksSoon = false;   // the thread waits for work at most POSTED_CALLS_LOOK_MS
  bool wakeGiven = false;   // a wake reached the thread that it has not yet looked for
};

// The queues live as long as the process: windows may still be destroyed by static destructors.
std::mutex queuesMutex;
std::map<DWORD, std::shared_ptr<ThreadQueue>> &queues() {
  static auto *map = new std::map<DWORD, std::shared_ptr<ThreadQueue>>;
  return *map;
}
// One lock for the completion of every sent call: few calls are in flight at once.
std::mutex doneMutex;

std::shared_ptr<ThreadQueue> queueOf(DWORD thread) {
  std::lock_guard<std::mutex> lock(queuesMutex);
  std::shared_ptr<ThreadQueue> &q = queues()[thread];
  if (!q) q = std::make_shared<ThreadQueue>();
  return q;
}

void finish(const std::shared_ptr<SentCall> &call, LRESULT result) {
  if (!call->sender) return;
  {
    std::lock_guard<std::mutex> lock(doneMutex);
    call->result = result;
    call->done = true;
  }
  // The sender waits on its own queue, so it can serve calls sent to it meanwhile.
  std::lock_guard<std::mutex> lock(call->sender->mutex);
  call->sender->wake.notify_all();
}

bool matches(const MSG &m, HWND hwnd, UINT low, UINT high) {
  if (hwnd && m.hwnd != hwnd) return false;
  if (low == 0 && high == 0) return true;
  return m.message >= low && m.message <= high;
}

// Queues a message for the thread and wakes whoever waits on it.
BOOL post(DWORD thread, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> q = queueOf(thread);
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    q->posted.push_back(m);
  }
  q->wake.notify_all();
  host().wake();
  return TRUE;
}

// Queues a call for the thread behind those queued before it and wakes whoever waits on it; a
// posted call only when the thread is not bound to look soon, or posted calls waited unseen too
// long, and a wake it has not yet looked for does not come again.
void queueCall(DWORD thread, std::shared_ptr<SentCall> call) {
  std::shared_ptr<ThreadQueue> target = queueOf(thread);
  bool wake = true;
  {
    std::lock_guard<std::mutex> lock(target->mutex);
    if (!call->sender) {
      const Clock::time_point now = Clock::now();
      const bool overdue = target->unseenSince && now - *target->unseenSince >= POSTED_CALLS_UNSEEN;
      wake = !target->wakeGiven && (!target->looksSoon || overdue);
      if (wake || !target->unseenSince) target->unseenSince = now;
    }
    if (wake) target->wakeGiven = true;
    target->sent.push_back(std::move(call));
  }
  if (!wake) return;
  target->wake.notify_all();
  host().wake();
}

}  // namespace

namespace {
std::atomic<DWORD> nextThreadId{1};
thread_local DWORD threadId = 0;
}  // namespace

DWORD newThreadId() { return nextThreadId++; }

void adoptThreadId(DWORD id) { threadId = id; }

DWORD currentThread() {
  if (!threadId) threadId = newThreadId();
  return threadId;
}

bool serveSentCalls() {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  bool any = false;
  for (;;) {
    std::shared_ptr<SentCall> call;
    {
      std::lock_guard<std::mutex> lock(q->mutex);
      q->unseenSince.reset();
      q->wakeGiven = false;
      if (q->sent.empty()) return any;
      call = q->sent.front();
      q->sent.pop_front();
      if (!call->sender) q->postedRan = true;
    }
    any = true;
    finish(call, call->call());
  }
}

bool sentCallsWaiting() {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  std::lock_guard<std::mutex> lock(q->mutex);
  return !q->sent.empty();
}

LRESULT runOnThread(DWORD thread, std::function<LRESULT()> call) {
  if (thread == currentThread()) return call();
  std::shared_ptr<ThreadQueue> own = queueOf(currentThread());
  auto sent = std::make_shared<SentCall>();
  sent->call = std::move(call);
  sent->sender = own;
  queueCall(thread, sent);
  for (;;) {
    serveSentCalls();
    std::unique_lock<std::mutex> lock(own->mutex);
    if (!own->sent.empty()) continue;
    {
      std::lock_guard<std::mutex> doneLock(doneMutex);
      if (sent->done) return sent->result;
    }
    // For as long as the call takes, a box's maybe for hours: its end and the calls queued here
    // notify this queue once they hold its lock, which this thread keeps from its look above into
    // the wait, and a call posted here is not left for a look soon.
    own->looksSoon = false;
    own->wake.wait(lock);
  }
}

LRESULT runOnOwner(HWND hwnd, std::function<LRESULT()> call) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  return runOnThread(w->thread, std::move(call));
}

void postCall(DWORD thread, std::function<void()> call) {
  if (thread == currentThread()) return call();
  auto posted = std::make_shared<SentCall>();
  posted->call = [call = std::move(call)] {
    call();
    return LRESULT(0);
  };
  queueCall(thread, std::move(posted));
}

void postToOwner(HWND hwnd, std::function<void()> call) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (w) postCall(w->thread, std::move(call));
}

bool ownsWindow(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  return w && w->thread == currentThread();
}

void waitForWork(int ms) {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    if (!q->posted.empty() || !q->sent.empty() || q->quit) return;
    if (q->postedRan && (ms < 0 || ms > POSTED_CALLS_LOOK_MS)) ms = POSTED_CALLS_LOOK_MS;
    q->postedRan = false;
    q->looksSoon = ms >= 0 && ms <= POSTED_CALLS_LOOK_MS;
  }
  if (!host().waitEvents(ms)) {
    std::unique_lock<std::mutex> lock(q->mutex);
    auto work = [&] { return !q->posted.empty() || !q->sent.empty() || q->quit; };
    if (ms < 0) q->wake.wait(lock, work);
    else q->wake.wait_for(lock, std::chrono::milliseconds(ms), work);
  }
  std::lock_guard<std::mutex> lock(q->mutex);
  q->looksSoon = false;
}

void enterModalLoop() {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  std::lock_guard<std::mutex> lock(q->mutex);
  q->looksSoon = false;
}

void waitForSentCall(int ms) {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  std::unique_lock<std::mutex> lock(q->mutex);
  auto woken = [&] { return q->woken || !q->sent.empty(); };
  if (ms < 0) q->wake.wait(lock, woken);
  else q->wake.wait_for(lock, std::chrono::milliseconds(ms), woken);
  q->woken = false;
}

void wakeThread(DWORD thread) {
  std::shared_ptr<ThreadQueue> q = queueOf(thread);
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->woken = true;
  }
  q->wake.notify_all();
}

void clearQueues() {
  std::vector<std::shared_ptr<SentCall>> pending;
  {
    std::lock_guard<std::mutex> lock(queuesMutex);
    for (auto &entry : queues()) {
      std::lock_guard<std::mutex> qlock(entry.second->mutex);
      entry.second->posted.clear();
      entry.second->quit = false;
      entry.second->woken = false;
      entry.second->unseenSince.reset();
      entry.second->postedRan = entry.second->looksSoon = entry.second->wakeGiven = false;
      for (auto &call : entry.second->sent) pending.push_back(call);
      entry.second->sent.clear();
    }
  }
  for (auto &call : pending) finish(call, 0);
}

}  // namespace platform

using namespace platform;

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  return post(threadId, nullptr, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DWORD thread = currentThread();
  if (hwnd) {
    std::shared_ptr<Window> w = findWindow(hwnd);
    if (!w) return FALSE;
    thread = w->thread;
  }
  return post(thread, hwnd, msg, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->quit = true;
    q->quitCode = exitCode;
  }
  q->wake.notify_all();
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  serveSentCalls();
  std::shared_ptr<ThreadQueue> q = queueOf(currentThread());
  std::lock_guard<std::mutex> lock(q->mutex);
  for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
    if (!matches(*it, hwnd, filterMin, filterMax)) continue;
    if (msg) *msg = *it;
    if (removeMsg & PM_REMOVE) q->posted.erase(it);
    return TRUE;
  }
  if (q->quit && matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, nullptr, filterMin, filterMax)) {
    if (msg) *msg = MSG{nullptr, WM_QUIT, (WPARAM)q->quitCode, 0, GetTickCount(), {}};
    if (removeMsg & PM_REMOVE) q->quit = false;
    return TRUE;
  }
  return FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  MSG m{};
  while (!PeekMessageA(&m, hwnd, filterMin, filterMax, PM_REMOVE)) waitForWork(-1);
  if (msg) *msg = m;
  return m.message != WM_QUIT;
}

BOOL WaitMessage() {
  waitForWork(-1);
  return TRUE;
}

BOOL TranslateMessage(const MSG *) { return FALSE; }

LRESULT DispatchMessageA(const MSG *msg) {
  if (!msg || !msg->hwnd) return 0;
  return callWindowProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (w->thread == currentThread()) return callWindowProc(hwnd, msg, wParam, lParam);
  return runOnThread(w->thread, [=] { return callWindowProc(hwnd, msg, wParam, lParam); });
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

BOOL InSendMessage() { return FALSE; }
