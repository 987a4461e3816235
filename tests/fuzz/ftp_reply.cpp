// The reply reader of the FTP client on whatever a server sends, cut into reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/transferChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (const char *fault = transferChecks::replyFault(data, size)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
