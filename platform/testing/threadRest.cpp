/*
 * Samples each watched thread's context-switch total from /proc, sleeps REST_SPAN, and samples
 * again. It reports rest as soon as one span leaves every total unchanged while every thread still
 * exists.
 */
#include "platform/testing/threadRest.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

namespace uitest {

namespace {

// Both counts of /proc's status lines, "voluntary_ctxt_switches" and "nonvoluntary_ctxt_switches";
// -1 for a thread that is gone, which cannot be said to rest.
long contextSwitches(long thread) {
  std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
  if (!status) return -1;
  long total = 0;
  // Both the voluntary and nonvoluntary lines end in "ctxt_switches:", so the two values are
  // summed and a switch of either kind changes the total.
  for (std::string line; std::getline(status, line);)
    if (line.find("ctxt_switches:") != std::string::npos) total += std::stol(line.substr(line.find(':') + 1));
  return total;
}

std::vector<long> contextSwitches(const std::vector<long> &threads) {
  std::vector<long> counts;
  for (long thread : threads) counts.push_back(contextSwitches(thread));
  return counts;
}

}  // namespace

long kernelThreadId() { return (long)syscall(SYS_gettid); }

bool threadsRest(const std::vector<long> &threads) {
  for (int i = 0; i < REST_SPANS; i++) {
    const std::vector<long> before = contextSwitches(threads);
    std::this_thread::sleep_for(REST_SPAN);
    const std::vector<long> after = contextSwitches(threads);
    // A vanished thread gives -1 in both samples, which compare equal, so -1 is checked on its
    // own.
    if (after == before && std::find(after.begin(), after.end(), -1) == after.end()) return true;
  }
  return false;
}

}  // namespace uitest
