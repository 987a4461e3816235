// bench_writers: the writers timed on one full list, 19,999 channels (every slot of chDB), 4,999
// transponders on 60 satellites and a DVB-T zone, 47 favourite groups, or on the largest list a
// format's limits allow. Each writer family adds a file of its own to bench/writers/ that
// registers its cases:
//
//   const BenchRegistration enigma{"Enigma", [](BenchContext &ctx) {
//     benchBuild(ctx, "Enigma2", FMT_ENIGMA2);
//     benchJob(ctx, "Enigma2", FMT_ENIGMA2, {.folder = true, .boxes = 1});
//   }};
//
// Every case runs once per round, in the order of their names, each on a freshly filled list and
// in a fresh scratch folder; a round runs them all, so a format's build and its job are measured
// side by side and a change of the machine's load falls on every format alike. Each figure is
// the median of its rounds, printed next to its goal.
#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "writers/fileSet.h"

struct BenchContext {
  T_FnPARAM &p;
  struct tm stamp;
  std::string dir;  // this round's scratch folder, removed after the round
  int round;
};

struct BenchRegistration {
  BenchRegistration(const char *name, std::function<void(BenchContext &)> run);
};

// Fills the list tables with the full list.
void fillBenchList();

// Times the form's prepare step and the list view, its build and the files created plainly in a
// folder of the scratch folder (a folder writer's with their folder): "build and write", whose
// goal every format shares; and the same files written by the job's own steps, against creating
// them plainly. input: what the form's Open dialog would read.
void benchBuild(BenchContext &ctx, const char *name, int format, const std::vector<unsigned char> &input = {});

// What "Generate File" is answered with: the folder dialog with a scratch folder, the Save and
// Open dialogs with paths in it, and this many message boxes with OK.
struct JobAnswers {
  bool folder = false;
  std::vector<std::string> files = {};  // names in the scratch folder, in the order asked
  int boxes = 1;
};
// The goal of a whole job run again in one process, for every format but those that name their own.
constexpr double JOB_GOAL_MS = 50;
// Times the whole job as "Generate File" runs it (headless window, dialogs answered at once).
// goalMs: the job's own goal when run again in one process, 0 where it has none.
void benchJob(BenchContext &ctx, const char *name, int format, const JobAnswers &answers, double goalMs = JOB_GOAL_MS);

// Creating the files plainly: a new folder, and in it each file (and sub-folder) of files
// created and written in one call. False when one could not be.
bool writePlainly(const std::string &folder, const FileSet &files);
// The same into a folder that is there already.
bool createFiles(const std::string &folder, const FileSet &files);

// Runs work on a thread of its own while this thread, the window's, serves its messages, as a
// job runs: what the work sends the window waits for this thread. work's result.
bool onJobThread(const std::function<bool()> &work);
