// The application configuration file reader on arbitrary bytes, then the included bouquets.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/ovcFile.h"
#include "tests/fuzz/readerChecks.h"

namespace {
// Feeds arbitrary bytes to readOvc as an in-memory file and aborts when readerChecks finds a count
// past capacity or a text without its end. It then builds the included bouquets, with every second
// bouquet read marked as excluded.
T_idxCat cat;
T_idxFav fav;
T_idxBou allBou, excl, incl;
T_idxNat nat;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "rb");
  if (!f) return 0;
  CfgNotices notices;
  readOvc(f, &cat, &fav, &allBou, &nat, &notices);
  std::fclose(f);
  if (const char *fault = readerChecks::ovcFault(cat, fav, allBou, nat)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  // For example, allBou.count 5 gives excl.count 2, holding item[2] and item[4]; i * 2 never
  // passes allBou.count.
  excl.count = allBou.count / 2;
  for (int i = 1; i <= excl.count; i++) excl.item[i] = allBou.item[i * 2];
  incl.count = 0;
  buildIncludedBouquets(allBou, excl, &incl);
  if (incl.count > allBou.count || incl.count > BOU_LIMIT) std::abort();
  return 0;
}
