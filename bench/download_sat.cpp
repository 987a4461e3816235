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

const std::vector<std::pair<std::string, benchdb::Job>> JOBS = {{"DownloadDataBSat", DownloadDataBSat},
                                                                 {"DownloadDataFSat", DownloadDataFSat}};

void bench(const benchdb::Server &server, const std::string &name, benchdb::Job job, T_FnPARAM &p, int runs) {
  std::string queries = "/tmp/bench_download_sat_" + name + ".sql";
  double loadBefore = benchdb::loadAverage();
  benchdb::Timing t = benchdb::timeAgainstClient(server, name, job, p, runs, queries);
  std::printf("%s: %d list satellites, %d transponders, %d channels, %d memberships; %d queries\n", name.c_str(),
              satDB.count, tpDB.count, chDB.count, chFavDB.count, t.statements);
  benchdb::printTiming(t, runs, "  ");
  std::printf("  load average: %.1f before, %.1f after\n", loadBefore, benchdb::loadAverage());
}

}  // namespace

int main(int argc, char **argv) {
  if (benchdb::runFirstIfAsked(argc, argv, JOBS)) return 0;
  keepFreedMemory();  // as the program does
  int runs = benchdb::runsArg(argc, argv);
  benchdb::Server server("bench-sat");
  server.start();
  T_FnPARAM p = benchdb::configure();
  for (const auto &[name, job] : JOBS) bench(server, name, job, p, runs);
  server.stop();
  return 0;
}
