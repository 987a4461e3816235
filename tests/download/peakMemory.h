// The process's resident memory and its peak, from /proc/self, for the bounds of what a server
// may make the program hold.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// A line "NAME: <kB> kB" of /proc/self/status, in bytes.
inline long long statusBytes(const char *name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name, 0) == 0) return std::atoll(line.c_str() + std::strlen(name)) * 1024;
  ADD_FAILURE() << "no " << name << " in /proc/self/status";
  return 0;
}

// The peak starts again from the resident memory of now.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
