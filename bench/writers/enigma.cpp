// The Enigma1 and Enigma2 folders: the files alone, then the whole job.
#include "bench/writers/benchWriters.h"
#include "core/codes.h"

namespace {

const BenchRegistration enigma{"Enigma", [](BenchContext &ctx) {
                                 benchBuild(ctx, "Enigma1", FMT_ENIGMA1);
                                 benchBuild(ctx, "Enigma2", FMT_ENIGMA2);
                                 // Enigma1 warns of more than 10000 channels before its success box.
                                 benchJob(ctx, "Enigma1", FMT_ENIGMA1, {.folder = true, .boxes = 2});
                                 benchJob(ctx, "Enigma2", FMT_ENIGMA2, {.folder = true, .boxes = 1});
                               }};

}  // namespace
