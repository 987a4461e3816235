// The telnet stream as the log shows it: the greeting, the password mask over reads cut anywhere,
// and the look for a refused login, on whatever a receiver sends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/transferChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (const char *fault = transferChecks::telnetFault(data, size)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
