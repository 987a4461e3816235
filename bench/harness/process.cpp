/*
 * Runs other programs as child processes, one at a time, and reads this process's own figures.
 * runProcess starts a program with posix_spawnp, collects its standard output through a pipe, then
 * reaps it with wait4 for its wall and CPU time; sh runs a command line through /bin/sh the same
 * way. The other functions read the load average, this process's CPU time and each thread's minor
 * page faults from /proc and the clock. median and spread sum up the repeated runs.
 */
#include "bench/harness/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char **environ;

namespace bench {

namespace {
// For example, 2 s and 500000 µs give 2.5.
double seconds(const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }
}  // namespace

Finished runProcess(const std::vector<std::string> &args, const std::string &input, bool discard) {
  int out[2];
  // Both ends close on exec, so the child keeps only the copy made into its standard output, and
  // the read below can reach end of file.
  if (pipe2(out, O_CLOEXEC) != 0) throw Failure("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (discard) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  else posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  std::vector<char *> argv;
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end is closed so read returns 0 once the child's output closes; open, it
  // would block for ever.
  close(out[1]);
  Finished done{"", 0, 0};
  char buf[4096];
  ssize_t n;
  while (spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0) done.out.append(buf, size_t(n));
  close(out[0]);
  int status = -1;
  rusage usage{};
  // After a failed spawn, status stays -1 and usage stays zero, and the check below throws.
  if (spawned == 0) wait4(pid, &status, 0, &usage);
  done.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  done.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("failed: " + args.front());
  return done;
}

std::string sh(const std::string &command) { return runProcess({"/bin/sh", "-c", command}).out; }

double loadAverage() {
  double load = -1;
  if (FILE *f = std::fopen("/proc/loadavg", "r")) {
    // -1 means the figure could not be read.
    if (std::fscanf(f, "%lf", &load) != 1) load = -1;
    std::fclose(f);
  }
  return load;
}

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::map<long, long> threadMinorFaults() {
  std::map<long, long> faults;
  std::error_code ec;
  for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // a thread that ended meanwhile
    // The name in parentheses may hold spaces; minflt is the 8th field after it.
    std::istringstream after(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 8; ++i) after >> field;
    faults[std::stol(task.path().filename().string())] = std::stol(field);
  }
  return faults;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // {3, 1, 2} gives 2; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string spread(const std::vector<double> &values, int digits) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  char text[64];
  std::snprintf(text, sizeof text, "(%.*f to %.*f)", digits, *low, digits, *high);
  return text;
}

// The build names it: the compiler's name of this file is relative where ccache hands it a base
// folder.
std::string sourceRoot() { return OV_SOURCE_DIR; }

}  // namespace bench
