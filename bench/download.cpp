// Times DownloadDataCh on the generated data set (db/generate) against the mariadb command-line
// client running the same queries and fetching every row. Starts its own server instance.
//   bench_download [runs]
#include <cstdio>

#include "bench/benchDb.h"
#include "download/download.h"

int main(int argc, char **argv) {
  using namespace benchdb;
  int runs = runsArg(argc, argv);
  Server server("bench");
  server.start();
  T_FnPARAM p = configure();
  cfgParam.chFake = 1;
  Timing t = timeAgainstClient(server, DownloadDataCh, p, runs, "/tmp/bench_download_queries.sql");
  std::printf("data: %d satellites, %d transponders, %d channels, %d memberships; %d queries\n", satDB.count,
              tpDB.count, chDB.count, chFavDB.count, t.statements);
  std::printf("DownloadDataCh:        %.3f s (median of %d)\n", t.job, runs);
  std::printf("mariadb client, same:  %.3f s (median of %d)\n", t.client, runs);
  std::printf("ratio: %.2f, median of the paired runs (target at most %.1f); load %.2f\n", t.ratio, TARGET_RATIO,
              loadAverage());
  server.stop();
  return 0;
}
