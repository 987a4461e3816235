// Times DownloadDataCh on the generated data set (db/generate) against the mariadb command-line
// client running the same queries and fetching every row. Starts its own server instance.
//   bench_download [runs]
#include <cstdio>

#include "bench/benchDb.h"
#include "download/download.h"

int main(int argc, char **argv) {
  using namespace benchdb;
  if (runFirstIfAsked(argc, argv, {{"DownloadDataCh", DownloadDataCh}})) return 0;
  keepFreedMemory();  // as the program does
  int runs = runsArg(argc, argv);
  Server server("bench");
  server.start();
  T_FnPARAM p = configure();
  cfgParam.chFake = 1;
  double loadBefore = loadAverage();
  Timing t = timeAgainstClient(server, "DownloadDataCh", DownloadDataCh, p, runs, "/tmp/bench_download_queries.sql");
  std::printf("data: %d satellites, %d transponders, %d channels, %d memberships; %d queries\n", satDB.count,
              tpDB.count, chDB.count, chFavDB.count, t.statements);
  printTiming(t, runs, "");
  std::printf("load average: %.1f before, %.1f after\n", loadBefore, loadAverage());
  server.stop();
  return 0;
}
