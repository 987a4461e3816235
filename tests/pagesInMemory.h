// Whether the system holds a table's pages in memory, and whether it can be asked to make them
// ready at all (Linux 5.14 and later).
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

inline bool pagesInMemory(const void *table, size_t size) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = reinterpret_cast<uintptr_t>(table) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(table) + size + page - 1) & ~(page - 1);
  std::vector<unsigned char> pages((to - from) / page);
  if (mincore(reinterpret_cast<void *>(from), to - from, pages.data()) != 0) return false;
  return std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
}

// Gives the table's whole pages back to the system, as a process that never wrote to them has
// them: out of memory, and read as zeros when touched again. A page the table shares with other
// data at either end stays as it is.
inline void releasePages(void *table, size_t size) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(table) + page - 1) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(table) + size) & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
}

inline bool systemReadiesPages() {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void *probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return false;
  const bool readies = madvise(probe, page, MADV_POPULATE_WRITE) == 0;
  munmap(probe, page);
  return readies;
}
