// Times the downloads of the list types "bouquets as satellites" and "favourites as satellites"
// on the generated data set (db/generate), each against the mariadb command-line client running
// the same queries and fetching every row. Starts its own server instance.
//   bench_download_sat [runs]
#include <cstdio>
#include <string>

#include "bench/benchDb.h"
#include "download/DownloadDataBSat.h"
#include "download/DownloadDataFSat.h"

namespace {

void bench(const benchdb::Server &server, const char *name, benchdb::Job job, T_FnPARAM &p, int runs) {
  std::string queries = std::string("/tmp/bench_download_sat_") + name + ".sql";
  benchdb::Timing t = benchdb::timeAgainstClient(server, job, p, runs, queries);
  std::printf("%s: %d list satellites, %d transponders, %d channels, %d memberships; %d queries\n", name,
              satDB.count, tpDB.count, chDB.count, chFavDB.count, t.statements);
  std::printf("  job:                   %.3f s (median of %d)\n", t.job, runs);
  std::printf("  mariadb client, same:  %.3f s (median of %d)\n", t.client, runs);
  std::printf("  ratio: %.2f, median of the paired runs (target at most %.1f); load %.2f\n", t.ratio,
              benchdb::TARGET_RATIO, benchdb::loadAverage());
}

}  // namespace

int main(int argc, char **argv) {
  int runs = benchdb::runsArg(argc, argv);
  benchdb::Server server("bench-sat");
  server.start();
  T_FnPARAM p = benchdb::configure();
  bench(server, "DownloadDataBSat", DownloadDataBSat, p, runs);
  bench(server, "DownloadDataFSat", DownloadDataFSat, p, runs);
  server.stop();
  return 0;
}
