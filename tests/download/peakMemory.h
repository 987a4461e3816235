// The process's peak memory since a point, for the bounds of what a server may make the program
// hold. In a plain build it is the resident memory (/proc/self). Under a sanitizer the resident
// size holds the sanitizer's own memory too (its shadow of every byte, the freed blocks it keeps
// back), which grows with what the program does, not with what it holds: there it is the bytes the
// program holds in the sanitizer's allocator.
#pragma once
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OV_PEAK_BY_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OV_PEAK_BY_ALLOCATOR 1
#endif
#endif

// A line "NAME: <kB> kB" of /proc/self/status, in bytes.
inline long long statusBytes(const char *name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name, 0) == 0) return std::atoll(line.c_str() + std::strlen(name)) * 1024;
  ADD_FAILURE() << "no " << name << " in /proc/self/status";
  return 0;
}

#ifdef OV_PEAK_BY_ALLOCATOR
// The sanitizers' allocator interface, which GCC's headers do not declare.
extern "C" size_t __sanitizer_get_allocated_size(const volatile void *p);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                                         void (*free_hook)(const volatile void *));

namespace peakMemory {
// The bytes allocated since the hooks came, less those freed since: what the program holds now,
// over an offset that stays.
inline std::atomic<long long> held{0}, peak{0}, from{0};

inline void raisePeak(long long now) {
  long long p = peak.load(std::memory_order_relaxed);
  while (now > p && !peak.compare_exchange_weak(p, now, std::memory_order_relaxed)) {
  }
}
inline void allocated(const volatile void *, size_t size) {
  raisePeak(held.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) + static_cast<long long>(size));
}
inline void freed(const volatile void *p) {
  if (p) held.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)), std::memory_order_relaxed);
}
}  // namespace peakMemory

// The peak starts again from what the program holds now.
inline void resetPeak() {
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(peakMemory::allocated, peakMemory::freed);
  EXPECT_TRUE(hooked);
  peakMemory::from = peakMemory::held.load();
  peakMemory::peak = peakMemory::from.load();
}

// The peak since resetPeak() over what the program held then.
inline long long peakGrowth() { return peakMemory::peak - peakMemory::from; }
#else
namespace peakMemory {
inline long long from = 0;
}

// The peak starts again from the resident memory of now, with what the allocator keeps of freed
// memory given back: the growth is that of what the program comes to hold.
inline void resetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  peakMemory::from = statusBytes("VmRSS:");
}

// The peak since resetPeak() over the resident memory then.
inline long long peakGrowth() { return statusBytes("VmHWM:") - peakMemory::from; }
#endif
