#include "core/readyPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {
// Pages are made ready a quarter megabyte at a time: between two pieces the system serves the
// window's thread, which may wait for the same lock while it builds the window.
constexpr uintptr_t READY_PIECE = 256 << 10;
}  // namespace

bool readyPages(void *from, size_t size) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t end = reinterpret_cast<uintptr_t>(from) + size;
  for (uintptr_t at = reinterpret_cast<uintptr_t>(from) & ~(page - 1); at < end; at += READY_PIECE)
    if (madvise(reinterpret_cast<void *>(at), std::min(READY_PIECE, end - at), MADV_POPULATE_WRITE) != 0)
      return false;
  return true;
}
