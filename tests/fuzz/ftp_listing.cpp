// The lines of a listing and the names in them, on whatever a server sends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/transferChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (const char *fault = transferChecks::listingFault(data, size)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
