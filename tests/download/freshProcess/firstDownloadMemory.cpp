// A process that starts as the program starts and whose first download is clicked as soon as the
// window came up: the heap kept and made ready as main and the window's start do, then the
// download's working tables taken on a thread of its own, as the job takes them. Exits 0 when
// every page of them is in memory before the job writes any, else 1 and says so; 2 where the
// system cannot make pages ready ahead.
#include <cstdio>
#include <thread>

#include "core/keepFreedMemory.h"
#include "download/downloadJob.h"
#include "tests/pagesInMemory.h"

int main() {
  if (!systemReadiesPages()) return 2;
  keepFreedMemory();
  readyHeapMeanwhile(DOWNLOAD_HEAP_BYTES);
  bool ready = false;
  std::thread job([&ready] {
    std::unique_ptr<T_workTables> work = newWorkTables();
    ready = work && pagesInMemory(work.get(), sizeof *work);
  });
  job.join();
  if (!ready) std::printf("the working tables of the first download are not in memory\n");
  return ready ? 0 : 1;
}
