// Process services: threads, the heap, the exit, the current directory, files, the screen.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/model.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"

using namespace platform;

namespace {

// Each object is shared through shared_ptr by the detached thread and the handle table. A
// CloseHandle before the thread ends therefore leaves the thread a live object to record its end
// in. Every field is read and written under `mutex`.
struct ThreadObject {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  // Stays STILL_ACTIVE until the thread function returns, so GetExitCodeThread on a running thread
  // reports STILL_ACTIVE.
  DWORD exitCode = STILL_ACTIVE;
  std::vector<DWORD> waiters;  // threads in MsgWaitForMultipleObjects on this one, woken at its end
};

// Created on first use and never destroyed, so the table stays usable during static destruction.
HandleTable<ThreadObject> &threads() {
  static auto *table = new HandleTable<ThreadObject>;
  return *table;
}

// The table is also changed by CreateThread and CloseHandle, so lookups take the model lock; the
// result is null for a handle that is no thread.
std::shared_ptr<ThreadObject> threadOf(HANDLE handle) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return threads().get((uintptr_t)handle);
}

// Guards `intercepting` and the list of recorded exits.
std::mutex exitMutex;
bool intercepting = false;
std::vector<UINT> &exits() {
  static auto *list = new std::vector<UINT>;
  return *list;
}
// One-shot failure flags: the next HeapAlloc or CreateThread clears its flag with exchange(false),
// so exactly one call fails for each request.
std::atomic<bool> heapFailure{false};
std::atomic<bool> threadFailure{false};
std::mutex directoryMutex;
// Per thread, like the Windows last-error value; each failing call below sets it for its own
// thread only.
thread_local DWORD lastError = 0;

// Any errno without its own case becomes ERROR_INVALID_PARAMETER; ENOENT is reported as a missing
// path, not a missing file.
DWORD errorFromErrno(int e) {
  switch (e) {
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOENT: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    default: return ERROR_INVALID_PARAMETER;
  }
}

}  // namespace

namespace platform {

// Switching interception on forgets earlier records, so a test sees only its own exits; switching
// it off keeps them readable.
void interceptExitProcess(bool on) {
  std::lock_guard<std::mutex> lock(exitMutex);
  intercepting = on;
  if (on) exits().clear();
}

std::vector<UINT> interceptedExits() {
  std::lock_guard<std::mutex> lock(exitMutex);
  return exits();
}

void failNextHeapAlloc() { heapFailure = true; }
void failNextCreateThread() { threadFailure = true; }

}  // namespace platform

// Security attributes, stack size and creation flags are ignored, and the thread starts at once. A
// null start routine or a pending failNextCreateThread makes the call fail with
// ERROR_NOT_ENOUGH_MEMORY.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES, size_t, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD, LPDWORD threadId) {
  if (!start || threadFailure.exchange(false)) {
    lastError = ERROR_NOT_ENOUGH_MEMORY;
    return nullptr;
  }
  auto object = std::make_shared<ThreadObject>();
  DWORD id = newThreadId();
  std::thread([object, start, parameter, id] {
    // Gives the new thread the id reported through `threadId`, so GetCurrentThreadId inside it
    // matches what the creator saw.
    adoptThreadId(id);
    DWORD code = 0;
    try {
      code = start(parameter);
    } catch (const ExitProcessCalled &exit) {
      code = exit.code;
    }
    // The waiter list is copied under the lock and woken after the lock is released, so wakeThread
    // never runs while this object's mutex is held.
    std::vector<DWORD> waiters;
    {
      std::lock_guard<std::mutex> lock(object->mutex);
      object->exitCode = code;
      object->done = true;
      object->ended.notify_all();
      waiters = object->waiters;
    }
    for (DWORD waiter : waiters) wakeThread(waiter);
  }).detach();
  if (threadId) *threadId = id;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // The handle is registered after the thread has started; the thread may already have ended,
  // which is harmless because it only touches the shared object.
  return (HANDLE)threads().add(object);
}

// Only thread handles can be waited on. A finite wait returns WAIT_TIMEOUT if the thread has not
// ended by the deadline.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  std::shared_ptr<ThreadObject> t = threadOf(handle);
  if (!t) return WAIT_FAILED;
  std::unique_lock<std::mutex> lock(t->mutex);
  if (milliseconds == INFINITE) {
    t->ended.wait(lock, [&] { return t->done; });
    return WAIT_OBJECT_0;
  }
  return t->ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return t->done; })
             ? WAIT_OBJECT_0
             : WAIT_TIMEOUT;
}

// Supports only waiting for any one of several threads. The result is WAIT_OBJECT_0+i for the
// lowest ended index i, or WAIT_OBJECT_0+count when QS_SENDMESSAGE is in the mask and a sent call
// is pending. Otherwise it is WAIT_TIMEOUT. For example, with two handles of which only the second
// has ended, the result is WAIT_OBJECT_0+1.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE *handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask) {
  if (waitAll || (count > 0 && !handles)) return WAIT_FAILED;
  std::vector<std::shared_ptr<ThreadObject>> objects;
  for (DWORD i = 0; i < count; i++) {
    objects.push_back(threadOf(handles[i]));
    if (!objects.back()) return WAIT_FAILED;
  }
  // Registered before the first look, so that a thread that ends after a look wakes the wait.
  const DWORD self = currentThread();
  for (auto &t : objects) {
    std::lock_guard<std::mutex> lock(t->mutex);
    t->waiters.push_back(self);
  }
  auto firstEnded = [&]() -> int {
    for (size_t i = 0; i < objects.size(); i++) {
      std::lock_guard<std::mutex> lock(objects[i]->mutex);
      if (objects[i]->done) return (int)i;
    }
    return -1;
  };
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  DWORD result = WAIT_TIMEOUT;
  for (;;) {
    // Ended threads are checked before sent calls, so a thread end wins when both are ready.
    if (int first = firstEnded(); first >= 0) {
      result = WAIT_OBJECT_0 + (DWORD)first;
      break;
    }
    if ((wakeMask & QS_SENDMESSAGE) && sentCallsWaiting()) {
      result = WAIT_OBJECT_0 + count;
      break;
    }
    if (milliseconds == INFINITE) {
      waitForSentCall(-1);
      continue;
    }
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) break;
    // Rounded up so that a remainder below one millisecond still waits instead of passing 0.
    waitForSentCall((int)std::chrono::ceil<std::chrono::milliseconds>(left).count());
  }
  for (auto &t : objects) {
    std::lock_guard<std::mutex> lock(t->mutex);
    // Removes one registration per handle; a handle passed twice was registered twice and is
    // removed twice.
    t->waiters.erase(std::find(t->waiters.begin(), t->waiters.end(), self));
  }
  return result;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  std::shared_ptr<ThreadObject> t = threadOf(thread);
  if (!t || !exitCode) return FALSE;
  std::lock_guard<std::mutex> lock(t->mutex);
  *exitCode = t->exitCode;
  return TRUE;
}

// Removing the handle drops only the table's reference. The running thread keeps its own
// reference, so closing neither stops the thread nor waits for it.
BOOL CloseHandle(HANDLE handle) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (!threads().get((uintptr_t)handle)) return FALSE;
  threads().remove((uintptr_t)handle);
  return TRUE;
}

DWORD GetCurrentThreadId() { return currentThread(); }

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

DWORD SleepEx(DWORD milliseconds, BOOL) {
  Sleep(milliseconds);
  return 0;
}

DWORD GetTickCount() {
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the count wraps to 0 like the Windows tick count.
  return (DWORD)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

HANDLE GetProcessHeap() {
  // The address of a static is non-null and the same on every call, which is all HeapAlloc and
  // HeapFree check.
  static int heap;
  return &heap;
}

LPVOID HeapAlloc(HANDLE heap, DWORD, size_t bytes) {
  if (!heap || heapFailure.exchange(false)) return nullptr;
  // Memory is zero-filled, and a request for 0 bytes still gets a distinct non-null block.
  return calloc(1, bytes ? bytes : 1);
}

BOOL HeapFree(HANDLE heap, DWORD, LPVOID block) {
  if (!heap) return FALSE;
  free(block);
  return TRUE;
}

void ExitProcess(UINT exitCode) {
  {
    std::lock_guard<std::mutex> lock(exitMutex);
    if (intercepting) {
      exits().push_back(exitCode);
      // The lock is released while the exception unwinds; callers up the stack see
      // ExitProcessCalled in place of the process ending.
      throw ExitProcessCalled{exitCode};
    }
  }
  // _Exit skips atexit handlers and stdio flushing, so buffered output is flushed here first.
  fflush(nullptr);
  _Exit((int)exitCode);
}

DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer) {
  // The working directory belongs to the whole process, so reads and changes are serialized.
  std::lock_guard<std::mutex> lock(directoryMutex);
  char path[4096];
  if (!getcwd(path, sizeof path)) {
    lastError = errorFromErrno(errno);
    return 0;
  }
  DWORD length = (DWORD)strlen(path);
  // Follows the Windows convention: a buffer that is too small yields the size needed including
  // the terminator. Success yields the length without it. For "/tmp", a buffer of 4 returns 5, and
  // a buffer of 5 copies the path and returns 4.
  if (!buffer || bufferLength <= length) return length + 1;
  memcpy(buffer, path, length + 1);
  return length;
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  std::lock_guard<std::mutex> lock(directoryMutex);
  if (!path || chdir(path) != 0) {
    lastError = path ? errorFromErrno(errno) : ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || mkdir(path, 0777) != 0) {
    lastError = path ? errorFromErrno(errno) : ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
  struct stat st;
  // A missing path gives ERROR_FILE_NOT_FOUND; a folder or any unlink failure gives
  // ERROR_ACCESS_DENIED whatever errno says.
  if (!path || stat(path, &st) != 0) {
    lastError = ERROR_FILE_NOT_FOUND;
    return FALSE;
  }
  if (S_ISDIR(st.st_mode) || unlink(path) != 0) {
    lastError = ERROR_ACCESS_DENIED;
    return FALSE;
  }
  return TRUE;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return SCREEN_WIDTH;
    case SM_CYSCREEN: return SCREEN_HEIGHT;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
  }
  // Any metric without a case reports 0.
  return 0;
}
