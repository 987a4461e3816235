#include "core/keepFreedMemory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "core/readyPages.h"

namespace {
// The largest buffer the heap can serve; and what it may keep, far more than one job uses.
constexpr int HEAP_SERVES_UP_TO = 32 << 20, HEAP_KEEPS = 256 << 20;
// One heap for the whole process.
constexpr int ONE_HEAP = 1;

bool heapKeeps = false;

// Whether a readying begun has not ended. An atomic, which the process's end does not destroy
// while a thread that ended it may still be leaving the notification.
std::atomic<int> readying{0};

void endReadying() {
  readying = 0;
  readying.notify_all();
}

void readyHeap(size_t bytes, void (*then)()) {
  if (heapKeeps)
    if (void *block = std::malloc(bytes)) {
      readyPages(block, bytes);
      std::free(block);
    }
  endReadying();
  if (then) then();
}

}  // namespace

void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, HEAP_SERVES_UP_TO);
  mallopt(M_TRIM_THRESHOLD, HEAP_KEEPS);
  mallopt(M_ARENA_MAX, ONE_HEAP);
  heapKeeps = true;
}

void readyHeapMeanwhile(size_t bytes, void (*then)()) {
  if (!heapKeeps && !then) return;
  // Begun here, before the thread exists, so that a job started at once already waits.
  readying = 1;
  try {
    std::thread(readyHeap, bytes, then).detach();
  } catch (const std::system_error &) {
    endReadying();
  }
}

void waitForReadyHeap() { readying.wait(1); }
