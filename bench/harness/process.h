// Processes of the benchmarks: every run the figures compare is a whole process of its own.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// What ends a benchmark: the reason is printed, and what the run started is stopped.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Finished {
  std::string out;    // its standard output
  double seconds;     // from its start to its end
  double cpuSeconds;  // of its threads, in it and in the system for it
};

// Runs ARGS (the program looked up on PATH) with standard input from the file INPUT ("" for
// none) and waits for its end; its output is kept, or thrown away unread when DISCARD. Fails when
// it did not end with status 0.
Finished runProcess(const std::vector<std::string> &args, const std::string &input = "", bool discard = false);

// The output of a shell command line; fails as runProcess does.
std::string sh(const std::string &command);

// The machine's load over the last minute, as the figures are read against it.
double loadAverage();
// The CPU time of this process so far, every thread of it.
double processCpuSeconds();
// The minor page faults of each thread of this process so far, by its id (/proc/self/task).
std::map<long, long> threadMinorFaults();

double median(std::vector<double> values);
// The spread of VALUES, none empty, as "(lowest to highest)" with DIGITS decimals.
std::string spread(const std::vector<double> &values, int digits);

// The root of the source tree.
std::string sourceRoot();

}  // namespace bench
