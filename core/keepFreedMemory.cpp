#include "core/keepFreedMemory.h"

#include <malloc.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/readyPages.h"

namespace {
// The largest buffer the heap can serve; and what it may keep, far more than one job uses.
constexpr int HEAP_SERVES_UP_TO = 32 << 20, HEAP_KEEPS = 256 << 20;
// One heap for the whole process.
constexpr int ONE_HEAP = 1;

bool heapKeeps = false;

std::mutex readyingMutex;
std::condition_variable readyingEnded;
bool readying = false;

void endReadying() {
  {
    std::lock_guard<std::mutex> lock(readyingMutex);
    readying = false;
  }
  readyingEnded.notify_all();
}

void readyHeap(size_t bytes) {
  if (void *block = std::malloc(bytes)) {
    readyPages(block, bytes);
    std::free(block);
  }
  endReadying();
}

}  // namespace

void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, HEAP_SERVES_UP_TO);
  mallopt(M_TRIM_THRESHOLD, HEAP_KEEPS);
  mallopt(M_ARENA_MAX, ONE_HEAP);
  heapKeeps = true;
}

void readyHeapMeanwhile(size_t bytes) {
  if (!heapKeeps) return;
  // Begun here, before the thread exists, so that a job started at once already waits.
  {
    std::lock_guard<std::mutex> lock(readyingMutex);
    readying = true;
  }
  try {
    std::thread(readyHeap, bytes).detach();
  } catch (const std::system_error &) {
    endReadying();
  }
}

void waitForReadyHeap() {
  std::unique_lock<std::mutex> lock(readyingMutex);
  readyingEnded.wait(lock, [] { return !readying; });
}
