// The floor of a download on this connector: one connection as the program makes it (compressed,
// latin1), the statements of FILE (one a line, as the download bench logs them) in their order,
// every row read with mysql_use_result and kept until the next statement, nothing else (but that
// a round trip goes with a number drawn for it and its answer is checked, as the program does: the
// number logged was another run's), with the heap set up as the program sets it up (it keeps what
// is freed), so that neither pays for fresh memory the other does not. Prints the seconds from the
// connection's start to its close, and the CPU time the process took meanwhile. The server's keys
// come from OV_DB_*, as the download bench sets them.
//   bench_download_floor FILE
#include <mysql.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/harness/process.h"
#include "core/keepFreedMemory.h"
#include "download/roundTrip.h"

namespace {

const char *env(const char *name) {
  const char *v = std::getenv(name);
  return v ? v : "";
}

int fail(MYSQL *conn, const char *what) {
  std::fprintf(stderr, "%s: %s\n", what, conn ? mysql_error(conn) : "no handle");
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  keepFreedMemory();
  if (argc != 2) return std::fprintf(stderr, "usage: %s FILE\n", argv[0]), 2;
  std::vector<std::string> statements;
  std::ifstream in(argv[1]);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == ';') line.pop_back();
    if (!line.empty()) statements.push_back(line);
  }
  if (statements.empty()) return std::fprintf(stderr, "no statements in %s\n", argv[1]), 1;
  std::vector<char> kept;
  // Started before the clock, as the program starts it while its window waits for the click.
  mysql_library_init(0, nullptr, nullptr);
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = bench::processCpuSeconds();
  MYSQL *conn = mysql_init(nullptr);
  if (!conn) return fail(conn, "init");
  mysql_options(conn, MYSQL_OPT_COMPRESS, nullptr);
  mysql_options(conn, MYSQL_SET_CHARSET_NAME, "latin1");
  if (!mysql_real_connect(conn, env("OV_DB_HOST"), env("OV_DB_USER"), env("OV_DB_PASSWORD"), env("OV_DB_NAME"),
                          static_cast<unsigned>(std::atoi(env("OV_DB_PORT"))), nullptr, 0))
    return fail(conn, "connect");
  for (const std::string &logged : statements) {
    std::optional<RoundTrip> trip;
    if (logged.rfind(ROUND_TRIP_PREFIX, 0) == 0 && !trip.emplace().drawn()) return fail(conn, "no random number");
    const std::string &sql = trip ? trip->statement().sql : logged;
    if (mysql_real_query(conn, sql.data(), sql.size()) != 0) return fail(conn, sql.c_str());
    kept.clear();
    MYSQL_RES *res = mysql_use_result(conn);
    if (!res) continue;
    const unsigned columns = mysql_num_fields(res);
    bool answered = false;
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
      const unsigned long *lengths = mysql_fetch_lengths(res);
      for (unsigned c = 0; c < columns; ++c)
        if (row[c]) kept.insert(kept.end(), row[c], row[c] + lengths[c] + 1);
      answered = trip && trip->answeredBy(row[0]);
    }
    if (mysql_errno(conn) != 0) return fail(conn, sql.c_str());
    mysql_free_result(res);
    if (trip && !answered) return fail(conn, "the round trip's answer");
  }
  mysql_close(conn);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.6f %.6f %zu\n", seconds, bench::processCpuSeconds() - cpuStart, statements.size());
  return 0;
}
