// A process that starts as the program starts and whose first download is clicked as soon as the
// window came up: the heap kept, and the heap then the download's tables made ready as main and
// the window's start do, then the download's working tables taken on a thread of its own, as the
// job takes them. Exits 0 when every page of them is in memory before the job writes any, the
// job's wait for them ended before the tables' readying, and, once that readying ended, the job's
// thread writes every download table whole without a page fault of its own; else 1 and says
// which. 2 where the system cannot make pages ready ahead.
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "core/keepFreedMemory.h"
#include "core/listTables.h"
#include "download/downloadJob.h"
#include "tests/pagesInMemory.h"

namespace {

// The tables' readying is held until the job has taken its working tables, so that the job's
// wait is seen not to cover it; where it did, the job would wait for ever, and the readying goes
// on after a limit that only such a hang reaches.
constexpr auto HANG = std::chrono::minutes(1);
std::mutex mutex;
std::condition_variable changed;
bool jobTookItsTables = false, tablesReady = false, waitCoveredTables = false;

void readyTablesOnceTheJobTookItsOwn() {
  {
    std::unique_lock<std::mutex> lock(mutex);
    waitCoveredTables = !changed.wait_for(lock, HANG, [] { return jobTookItsTables; });
  }
  readyListTables();
  std::lock_guard<std::mutex> lock(mutex);
  tablesReady = true;
  changed.notify_all();
}

long ownMinorFaults() {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_minflt;
}

// Every record of every table the download fills, written as the download writes them.
template <typename Table>
void writeWhole(Table &t) {
  std::memset(static_cast<void *>(&t), 0x5a, sizeof t);
}

}  // namespace

int main() {
  if (!systemReadiesPages()) return 2;
  keepFreedMemory();
  readyHeapMeanwhile(DOWNLOAD_HEAP_BYTES, readyTablesOnceTheJobTookItsOwn);
  bool ready = false;
  long faults = -1;
  std::thread job([&] {
    std::unique_ptr<T_workTables> work = newWorkTables();
    ready = work && pagesInMemory(work.get(), sizeof *work);
    {
      std::unique_lock<std::mutex> lock(mutex);
      jobTookItsTables = true;
      changed.notify_all();
      changed.wait(lock, [] { return tablesReady; });
    }
    T_dbFav fav;
    writeWhole(fav);  // this thread's stack, as deep as the writes below reach it, made first
    const long before = ownMinorFaults();
    writeWhole(AllSatDB);
    writeWhole(AllTpDB);
    writeWhole(satDB);
    writeWhole(tpDB);
    writeWhole(chDB);
    writeWhole(chFavDB);
    writeWhole(favDB);
    faults = ownMinorFaults() - before;
  });
  job.join();
  if (!ready) std::printf("the working tables of the first download are not in memory\n");
  if (waitCoveredTables) std::printf("the job's wait for its working tables waited for the tables' readying\n");
  if (faults != 0) std::printf("writing the download's tables took %ld page faults on the job's thread\n", faults);
  return ready && !waitCoveredTables && faults == 0 ? 0 : 1;
}
