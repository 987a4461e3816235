// The Enigma1 and Enigma2 folders: the files alone, then the whole job; and the Enigma2 folder as
// the job writes it against the floor of the file system.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "writers/writerRun.h"
#include "writers/writerTable.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FOLDER_GOAL_RATIO = 1.3;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The frame's steps from the chosen list folder to the folder complete: the temporary folder
// beside it, every file with the status and the bar, the one rename.
bool writeAsTheJob(WriterRun &run, const std::string &folder, const FileSet &files) {
  run.folder = folder;
  return makeWorkFolder(run) && writeFileSet(run, files) && completeListFolder(run);
}

// The folder of one build written both ways, each into a fresh folder of the same round; the two
// take turns at going first. The job writes on its own thread, whose status and bar wait for the
// window's; the time counts from there, as that thread runs long before the job writes.
void folderAgainstFloor(BenchContext &ctx) {
  const WriterForm &form = *writerFormOf(FMT_ENIGMA2);
  const ListView view(ctx.p, form.lookup, ctx.stamp, *ctx.p.MsgLang);
  FileSet files;
  if (!form.build(view, files)) return;
  WriterRun run(form, &ctx.p);
  double job = 0, floor = 0;
  bool ok = true;
  const auto asTheJob = [&] {
    const auto t0 = Clock::now();
    const bool written = writeAsTheJob(run, ctx.dir + "/folderJob", files);
    job = ms(Clock::now() - t0);
    return written;
  };
  for (int turn = 0; turn < 2; turn++) {
    if ((turn + ctx.round) % 2 == 0) {
      ok = ok && onJobThread(asTheJob);
      continue;
    }
    const auto t0 = Clock::now();
    ok = ok && writePlainly(ctx.dir + "/folderFloor", files);
    floor = ms(Clock::now() - t0);
  }
  if (ok) benchAgainstFloor("Enigma2 folder as the job writes it", job, floor, FOLDER_GOAL_RATIO);
  else printf("Enigma2 folder: a file could not be written\n");
}

const BenchRegistration enigma{"Enigma", [](BenchContext &ctx) {
                                 benchBuild(ctx, "Enigma1", FMT_ENIGMA1);
                                 benchBuild(ctx, "Enigma2", FMT_ENIGMA2);
                                 // Enigma1 warns of more than 10000 channels before its success box.
                                 benchJob(ctx, "Enigma1", FMT_ENIGMA1, {.folder = true, .boxes = 2});
                                 benchJob(ctx, "Enigma2", FMT_ENIGMA2, {.folder = true, .boxes = 1});
                                 folderAgainstFloor(ctx);
                               }};

}  // namespace
