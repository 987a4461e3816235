#include "core/readyPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {

// One store into every page that [FROM, END) reaches, through this process's own addresses: the
// system makes a page present by writing it through a mapping of its own, and on some virtual
// machines the first store through the process's address still costs a trip to the hypervisor
// (22 MiB of tables: 38 ms to write the first time on a quiet machine, up to 288 ms under load,
// against 1 ms once each page took a store). The store is an atomic OR of 0, which changes no
// byte, and which a job's plain writes to the same bytes meanwhile survive: the processor holds
// the line for the whole read and write. Through a volatile pointer, so that the compiler keeps
// a store that changes nothing. Out of ThreadSanitizer's reach, which would call an atomic beside
// plain writes a race although nothing can be lost.
__attribute__((no_sanitize("thread"))) void storeIntoEachPage(uintptr_t from, uintptr_t end, uintptr_t page) {
  for (uintptr_t at = from; at < end; at = (at | (page - 1)) + 1)
    __atomic_fetch_or(reinterpret_cast<volatile unsigned char *>(at), 0, __ATOMIC_RELAXED);
}
}  // namespace

bool readyPages(void *from, size_t size) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = reinterpret_cast<uintptr_t>(from), end = start + size;
  for (uintptr_t at = start & ~(page - 1); at < end; at += READY_PIECE) {
    const uintptr_t pieceEnd = std::min<uintptr_t>(at + READY_PIECE, end);
    if (madvise(reinterpret_cast<void *>(at), pieceEnd - at, MADV_POPULATE_WRITE) != 0) return false;
    storeIntoEachPage(std::max(at, start), pieceEnd, page);
  }
  return true;
}
