// The readers of database rows on rows with NULL and junk in every column.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/dbRowsInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (const char *fault = dbRows::fault(data, size)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
