// The ALi images on the largest list their checks allow: 6,000 channels, 1,500 transponders, 32
// favourite groups, in the largest userdb the buffers take; the build, then the whole job with the
// backup read and the image saved. WriteALI_DTT on an 8 MiB backup, with its LZMA table.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/writers/benchWriters.h"
#include "core/codes.h"
#include "core/listTables.h"
#include "tests/writers/aliImageGen.h"

namespace {

// The zone, the list's last satellite, stays for the models that take one.
void trimToTheLimits() {
  chDB.count = 6000;
  tpDB.count = 1500;  // the first 6,000 channels lie on them; the zone keeps none
  favDB.count = 32;
  chFavDB.count = 5999;
}

constexpr double ALI_DTT_8MIB_JOB_GOAL_MS = 300;

void benchModel(BenchContext &ctx, const char *name, int format, size_t size, double jobGoalMs = JOB_GOAL_MS) {
  aliGen::Shape shape;
  shape.size = size;
  shape.udbSectors = format == FMT_ALI || format == FMT_ALI_DTT ? 18 : 21;
  const aliGen::Image backup = aliGen::make(shape);
  benchBuild(ctx, name, format, backup.bytes);
  const std::string dir = ctx.dir + "/job" + name;
  mkdir(dir.c_str(), 0755);
  std::ofstream(dir + "/backup.abs", std::ios::binary)
      .write(reinterpret_cast<const char *>(backup.bytes.data()), std::streamsize(backup.bytes.size()));
  benchJob(ctx, name, format, {.files = {"backup.abs", "list.abs"}, .boxes = 1}, jobGoalMs);
}

const BenchRegistration ali{"ALi", [](BenchContext &ctx) {
                              setenv("OV_ALI_FTP_USER", "anonymous", 1);
                              setenv("OV_ALI_FTP_PASSWORD", "40517263", 1);
                              setenv("OV_FERGUSON120_FTP_USER", "anonymous", 1);
                              setenv("OV_FERGUSON120_FTP_PASSWORD", "qolim", 1);
                              trimToTheLimits();
                              benchModel(ctx, "ALI+DTT 8 MiB", FMT_ALI_DTT, ALI_IMAGE_8MIB, ALI_DTT_8MIB_JOB_GOAL_MS);
                              benchModel(ctx, "ALI+DTT 4 MiB", FMT_ALI_DTT, ALI_IMAGE_4MIB);
                              benchModel(ctx, "Ferguson 120", FMT_FERGUS120, ALI_IMAGE_4MIB);
                              satDB.count--;
                              benchModel(ctx, "ALI", FMT_ALI, ALI_IMAGE_4MIB);
                              benchModel(ctx, "GM776", FMT_GM776, ALI_IMAGE_4MIB);
                            }};

}  // namespace
