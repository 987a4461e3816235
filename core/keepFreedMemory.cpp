#include "core/keepFreedMemory.h"

#include <malloc.h>

namespace {
// The largest buffer the heap can serve; and what it may keep, far more than one job uses.
constexpr int HEAP_SERVES_UP_TO = 32 << 20, HEAP_KEEPS = 256 << 20;
}  // namespace

void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, HEAP_SERVES_UP_TO);
  mallopt(M_TRIM_THRESHOLD, HEAP_KEEPS);
}
