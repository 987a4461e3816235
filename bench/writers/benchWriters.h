// bench_writers: the writers timed on one full list, 19,999 channels (every slot of chDB), 4,999
// transponders on 60 satellites and a DVB-T zone, 47 favourite groups. Each writer family adds a
// file of its own to bench/writers/ that registers its cases:
//
//   const BenchRegistration enigma{"Enigma", [](BenchContext &ctx) {
//     benchBuild(ctx, "Enigma2", FMT_ENIGMA2);
//     benchJob(ctx, "Enigma2", FMT_ENIGMA2, {.folder = true, .boxes = 1});
//   }};
//
// Cases run in the order of their names, each on a freshly filled list.
#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/fnParam.h"

struct BenchContext {
  T_FnPARAM &p;
  struct tm stamp;
  std::string dir;  // a scratch folder, removed afterwards
};

struct BenchRegistration {
  BenchRegistration(const char *name, std::function<void(BenchContext &)> run);
};

// Fills the list tables with the full list.
void fillBenchList();

// Times the form's prepare step and the list view ("lookups"), then its build and the files
// written straight into a folder of the scratch folder ("build and write"). input: what the
// form's Open dialog would read.
void benchBuild(BenchContext &ctx, const char *name, int format, const std::vector<unsigned char> &input = {});

// What "Generate File" is answered with: the folder dialog with a scratch folder, the Save and
// Open dialogs with paths in it, and this many message boxes with OK.
struct JobAnswers {
  bool folder = false;
  std::vector<std::string> files = {};  // names in the scratch folder, in the order asked
  int boxes = 1;
};
// Times the whole job as "Generate File" runs it (headless window, dialogs answered at once).
void benchJob(BenchContext &ctx, const char *name, int format, const JobAnswers &answers);
