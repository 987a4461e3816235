// Memory made ready ahead of the job that writes it, as the window's start readies the channel
// table: fresh memory of the table's size readied on a thread of its own, then written record by
// record on another, as a download fills the table, twice. The first pass against the second,
// for the program's readying (readyPages), for the kernel's alone (MADV_POPULATE_WRITE, in the
// same pieces) and for none, in turn, each round on fresh memory: where the kernel's readying
// leaves the first store into each page slow, its first pass shows it, and the program's must not.
//   bench_ready_pages [rounds]   (9 without)
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/harness/process.h"
#include "core/listTables.h"
#include "core/readyPages.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t TABLE = sizeof(T_dbCh), RECORD = sizeof(T_dbChItem);
// The program's first pass at most this many times as long as its second.
constexpr double GOAL = 1.10;

bool kernelAlone(void *from, size_t size) {
  for (size_t at = 0; at < size; at += READY_PIECE)
    if (madvise(static_cast<char *>(from) + at, std::min(READY_PIECE, size - at), MADV_POPULATE_WRITE) != 0)
      return false;
  return true;
}

bool none(void *, size_t) { return true; }

struct Way {
  const char *name;
  bool (*ready)(void *, size_t);
  std::vector<double> readying, first, second, ratio, firstFaults;
};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long threadMinorFaults() {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_minflt;
}

// One pass of a download over the table: every record written whole.
double writePass(char *table) {
  T_dbChItem record;
  std::memset(&record, 0x5a, sizeof record);
  const auto start = Clock::now();
  for (size_t at = 0; at + RECORD <= TABLE; at += RECORD) std::memcpy(table + at, &record, RECORD);
  return msSince(start);
}

void measureRound(Way &way) {
  void *memory = mmap(nullptr, TABLE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw bench::Failure("no memory");
  char *table = static_cast<char *>(memory);
  bool ready = false;
  const auto start = Clock::now();
  std::thread([&] { ready = way.ready(table, TABLE); }).join();
  way.readying.push_back(msSince(start));
  if (!ready) throw bench::Failure("the system cannot make pages ready ahead");
  const long faults = threadMinorFaults();
  way.first.push_back(writePass(table));
  way.firstFaults.push_back(double(threadMinorFaults() - faults));
  way.second.push_back(writePass(table));
  way.ratio.push_back(way.first.back() / way.second.back());
  munmap(memory, TABLE);
}

}  // namespace

int main(int argc, char **argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  Way ways[] = {{"the program's readying (readyPages)", readyPages, {}, {}, {}, {}, {}},
                {"the kernel's alone (MADV_POPULATE_WRITE)", kernelAlone, {}, {}, {}, {}, {}},
                {"none (the first pass takes the page faults)", none, {}, {}, {}, {}, {}}};
  std::printf("%d rounds, the ways in turn, each on fresh memory of the channel table's size (%zu bytes): readied "
              "on a thread of its own, then written in records of %zu bytes on another, twice\n",
              rounds, TABLE, RECORD);
  try {
    std::vector<double> loads{bench::loadAverage()};
    for (int r = 0; r < rounds; ++r) {
      for (Way &way : ways) measureRound(way);
      loads.push_back(bench::loadAverage());
    }
    for (const Way &way : ways) {
      const double ratio = bench::median(way.ratio);
      std::printf("%s:\n  readying %.2f ms %s; first pass %.2f ms %s with %.0f page faults, second %.2f ms %s, "
                  "medians\n  ratio first / second: %.2f, the median of the rounds %s",
                  way.name, bench::median(way.readying), bench::spread(way.readying, 2).c_str(),
                  bench::median(way.first), bench::spread(way.first, 2).c_str(), bench::median(way.firstFaults),
                  bench::median(way.second), bench::spread(way.second, 2).c_str(), ratio,
                  bench::spread(way.ratio, 2).c_str());
      if (way.ready == readyPages) std::printf(", goal at most %.2f: %s", GOAL, ratio <= GOAL ? "met" : "NOT MET");
      std::printf("\n");
    }
    const auto [low, high] = std::minmax_element(loads.begin(), loads.end());
    std::printf("  load average while it ran: %.1f to %.1f, median %.1f\n", *low, *high, bench::median(loads));
  } catch (const bench::Failure &f) {
    std::fprintf(stderr, "%s\n", f.what());
    return 1;
  }
  return 0;
}
