// The user configuration file reader on arbitrary bytes, then the writer on what it read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/cfgFile.h"
#include "tests/fuzz/readerChecks.h"

namespace {
T_cfgStruct cfg;
T_idxSat sat;
T_idxDTT dtt;
T_idxFav favE;
T_idxBou bouE;
char text[CFG_TEXT_SIZE];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "rb");
  if (!f) return 0;
  CfgNotices notices;
  readUserCfg(f, &cfg, &sat, &dtt, &favE, &bouE, &notices);
  std::fclose(f);
  if (const char *fault = readerChecks::userCfgFault(cfg, sat, dtt, favE, bouE)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  if (buildCfgText(text, &cfg, &sat, &dtt, &favE, &bouE) >= CFG_TEXT_SIZE) std::abort();
  return 0;
}
