// The icon library reader on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/iconLibraryInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (const char *fault = iconLibraryInput::fault(data, size)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
