// What the download benchmarks share: a server instance of their own on the generated data set
// (db/generate), the user's tables that select its satellites, and the timing of a job against
// the mariadb command-line client running the same queries and fetching every row: the job's
// first run in a fresh process, as a user meets it, and the job run again in one process.
// Header-only: every bench/*.cpp is an executable of its own.
#pragma once
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/fnParam.h"
#include "core/keepFreedMemory.h"
#include "core/lang.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"

namespace benchdb {

// The job against the client: at most this ratio of their times.
constexpr double TARGET_RATIO = 0.9;
// The generated set has 12 satellites (ids 10..120), categories 0..10 and groups 1..10; eleven
// satellites fill the channel table almost to its capacity without cutting it.
constexpr int BENCH_SATS = 11, SAT_ID_STEP = 10, CATEGORIES = 11, GROUPS = 10;

using Job = DWORD(WINAPI *)(LPVOID);

inline std::string repo() {
  std::string f = __FILE__;
  return f.substr(0, f.rfind("/bench/"));
}

// The output of CMD; the benchmark ends when it fails.
inline std::string sh(const std::string &cmd) {
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  if (pclose(p) != 0) {
    std::fprintf(stderr, "failed: %s\n", cmd.c_str());
    std::exit(1);
  }
  return out;
}

// The server instance INSTANCE of scripts/db.sh.
class Server {
 public:
  explicit Server(const std::string &instance)
      : script_("OV_DB_INSTANCE=" + instance + " " + repo() + "/scripts/db.sh") {}

  // Starts the server on the generated data and takes its OV_DB_* lines into the environment.
  void start() const {
    std::string env = sh(script_ + " start " + repo() + "/db/generate");
    for (size_t pos = 0; pos < env.size();) {
      size_t end = env.find('\n', pos);
      std::string line = env.substr(pos, end - pos);
      size_t eq = line.find('=');
      if (eq != std::string::npos) setenv(line.substr(0, eq).c_str(), line.substr(eq + 1).c_str(), 1);
      pos = end == std::string::npos ? env.size() : end + 1;
    }
  }
  void stop() const { sh(script_ + " stop"); }

  void admin(const std::string &sql) const {
    FILE *p = popen((script_ + " admin >/dev/null").c_str(), "w");
    std::fputs(sql.c_str(), p);
    pclose(p);
  }

  // The statements the list account sent while the general log was on, one per line of FILE
  // with its semicolon; returns their count.
  int writeLoggedQueries(const std::string &file) const {
    std::string logged = sh("echo \"SELECT argument FROM mysql.general_log WHERE command_type = 'Query' "
                            "AND user_host LIKE 'ovlist%'\" | " + script_ + " admin");
    FILE *f = std::fopen(file.c_str(), "w");
    int statements = 0;
    for (size_t pos = logged.find('\n') + 1; pos < logged.size();) {
      size_t end = logged.find('\n', pos);
      std::string q = logged.substr(pos, end - pos);
      if (!q.empty()) {
        std::fprintf(f, "%s;\n", q.c_str());
        ++statements;
      }
      pos = end == std::string::npos ? logged.size() : end + 1;
    }
    std::fclose(f);
    return statements;
  }

 private:
  std::string script_;
};

// The server of the environment, every generated satellite but the last selected with all its
// channels, every category and group wanted; the job block over the global tables.
inline T_FnPARAM configure() {
  cfgParam = T_cfgStruct{};
  std::strcpy(cfgParam.appName, "Ostravell");
  std::strcpy(cfgParam.appVersion, "2.5");
  std::snprintf(cfgParam.mySqlIP, sizeof cfgParam.mySqlIP, "%s", std::getenv("OV_DB_HOST"));
  std::snprintf(cfgParam.mySqlUsr, sizeof cfgParam.mySqlUsr, "%s", std::getenv("OV_DB_USER"));
  std::snprintf(cfgParam.mySqlPwd, sizeof cfgParam.mySqlPwd, "%s", std::getenv("OV_DB_PASSWORD"));
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", std::getenv("OV_DB_NAME"));
  cfgParam.gHd = cfgParam.g3d = cfgParam.gRad = cfgParam.tpOf = cfgParam.tpS2 = cfgParam.gPc = 1;
  catParam = T_idxCat{};
  for (int c = 0; c < CATEGORIES; ++c) catParam.item[catParam.count++].catId = c;
  favParam = T_idxFav{};
  for (int g = 1; g <= GROUPS; ++g) favParam.item[favParam.count++].favId = g;
  satParam = T_idxSat{};
  for (int i = 1; i <= BENCH_SATS; ++i) {
    T_satItem &s = satParam.item[++satParam.count];
    s.satId = i * SAT_ID_STEP;
    s.enable = s.tpFeed = s.tpS2 = s.pc = 1;
    std::strcpy(s.rCfg, "111");
    std::strcpy(s.tCfg, "11111");
    std::memset(s.catCfg, '1', CATEGORIES);
  }
  MsgLang = langEnglish;
  return T_FnPARAM{nullptr, &cfgParam, &satParam, &dttParam, &bouIParam, &bouEParam, &catParam, &favParam,
                   &favEParam, &natParam, &MsgLang, &satDB, &tpDB, &chDB, &favDB, &chFavDB, &Report,
                   &Widget, &AllSatDB, &AllTpDB};
}

inline double seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// One run of JOB with its closing box answered; the benchmark ends when it fails.
inline double timeJob(Job job, T_FnPARAM &p) {
  platform::headless().clear();
  platform::headless().answerMessageBox("", IDOK);
  auto start = std::chrono::steady_clock::now();
  if (job(&p) != 0) {
    std::fprintf(stderr, "download failed\n");
    std::exit(1);
  }
  return seconds(std::chrono::steady_clock::now() - start);
}

// One run of the client on the statements of QUERIES.
inline double timeClient(const std::string &queries) {
  // The password goes through the environment, not the command line that every process can read.
  setenv("MYSQL_PWD", std::getenv("OV_DB_PASSWORD"), 1);
  std::string cmd = "mariadb --no-defaults --compress --batch -h" + std::string(std::getenv("OV_DB_HOST")) +
                    " -P" + std::getenv("OV_DB_PORT") + " -u" + std::getenv("OV_DB_USER") + " " +
                    std::getenv("OV_DB_NAME") + " < " + queries + " > /dev/null";
  auto start = std::chrono::steady_clock::now();
  if (std::system(cmd.c_str()) != 0) {
    std::fprintf(stderr, "client failed\n");
    std::exit(1);
  }
  return seconds(std::chrono::steady_clock::now() - start);
}

struct Timing {
  int statements;  // what the job sends, replayed by the client
  double first, warm, client;  // medians in seconds
  double firstRatio, warmRatio;  // the medians of job / client over the pairs of runs
};

// The switch with which the benchmark runs as the program's own fresh process.
constexpr const char *FIRST_SWITCH = "--first";

// The job once, first thing in a process of its own started as the program starts: the memory
// set up as main() sets it up, the job's seconds on standard output. True when the command line
// asked for it; NAME picks the job of JOBS.
inline bool runFirstIfAsked(int argc, char **argv, const std::vector<std::pair<std::string, Job>> &jobs) {
  if (argc < 3 || std::strcmp(argv[1], FIRST_SWITCH) != 0) return false;
  keepFreedMemory();
  T_FnPARAM p = configure();
  cfgParam.chFake = 1;
  for (const auto &[name, job] : jobs)
    if (name == argv[2]) std::printf("%.6f\n", timeJob(job, p));
  return true;
}

// The first run of the job named NAME in a fresh process: this executable started again.
inline double timeFirstInFreshProcess(const std::string &name) {
  std::string out = sh("/proc/" + std::to_string(getpid()) + "/exe " + FIRST_SWITCH + " " + name);
  double s = std::atof(out.c_str());
  if (s <= 0) {
    std::fprintf(stderr, "the fresh process timed no download\n");
    std::exit(1);
  }
  return s;
}

// The job against the client, whole processes in turn: the first run in a fresh process of the
// program's start-up, then the client, then the job again in this process (warm: the caller set
// up the memory as main() does, and the run that logs the job's queries, written to QUERIES for
// the client to replay, went first). RUNS of each, the ratios taken pair by pair.
inline Timing timeAgainstClient(const Server &server, const std::string &name, Job job, T_FnPARAM &p, int runs,
                                const std::string &queries) {
  server.admin("SET GLOBAL log_output = 'TABLE'; TRUNCATE mysql.general_log; SET GLOBAL general_log = 1;");
  timeJob(job, p);
  server.admin("SET GLOBAL general_log = 0;");
  int statements = server.writeLoggedQueries(queries);
  std::vector<double> first, warm, client, firstRatios, warmRatios;
  for (int i = 0; i < runs; ++i) {
    first.push_back(timeFirstInFreshProcess(name));
    client.push_back(timeClient(queries));
    warm.push_back(timeJob(job, p));
    firstRatios.push_back(first.back() / client.back());
    warmRatios.push_back(warm.back() / client.back());
  }
  for (auto *v : {&first, &warm, &client, &firstRatios, &warmRatios}) std::sort(v->begin(), v->end());
  return Timing{statements, first[runs / 2], warm[runs / 2], client[runs / 2], firstRatios[runs / 2],
                warmRatios[runs / 2]};
}

// The figures of one job, each with what it measures.
inline void printTiming(const Timing &t, int runs, const char *indent) {
  std::printf("%sfirst download in a fresh process:    %.3f s (median of %d)\n", indent, t.first, runs);
  std::printf("%smariadb client, same statements:      %.3f s (median of %d, a process each)\n", indent, t.client,
              runs);
  std::printf("%swarm: the job again in one process:   %.3f s (median of %d)\n", indent, t.warm, runs);
  std::printf("%sratio first / client: %.2f (goal at most %.1f); warm / client: %.2f; medians of the pairs\n",
              indent, t.firstRatio, TARGET_RATIO, t.warmRatio);
}

// The number of runs from the command line, 9 without one.
inline int runsArg(int argc, char **argv) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : 9; }

// The machine's load over the last minute, as the figures are read against it.
inline double loadAverage() {
  double load = -1;
  if (FILE *f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = -1;
    std::fclose(f);
  }
  return load;
}

}  // namespace benchdb
