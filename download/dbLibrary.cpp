/*
 * Runs mysql_library_init on a detached thread; the flag starting, guarded by startMutex and
 * cleared with a notify, lets dbLibraryStartOver block until that start ends.
 */
#include "download/dbLibrary.h"

#include <mysql.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex startMutex;
std::condition_variable startOver;
bool starting = false;

}  // namespace

void dbLibraryStartMeanwhile() {
  {
    std::lock_guard<std::mutex> lock(startMutex);
    // Set before the thread exists, so a wait that comes right after the call cannot miss the
    // start.
    starting = true;
  }
  std::thread([] {
    mysql_library_init(0, nullptr, nullptr);
    std::lock_guard<std::mutex> lock(startMutex);
    starting = false;
    startOver.notify_all();
  }).detach();
}

void dbLibraryStartOver() {
  std::unique_lock<std::mutex> lock(startMutex);
  startOver.wait(lock, [] { return !starting; });
}
