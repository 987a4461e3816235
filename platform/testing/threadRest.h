// Whether threads of the process sleep while nothing happens: a thread that waits on a timer wakes
// within any span longer than the timer's, which its context switches (/proc) show.
#pragma once
#include <chrono>
#include <vector>

namespace uitest {

// The calling thread, as /proc/self/task names it.
long kernelThreadId();

// Whether the threads `threads` made no context switch, voluntary or not, over one of up to
// REST_SPANS spans of REST_SPAN watched in turn on the calling thread: a stray wake may end one
// of them, a timer of 50 ms or less every one.
constexpr auto REST_SPAN = std::chrono::milliseconds(300);
constexpr int REST_SPANS = 5;
bool threadsRest(const std::vector<long> &threads);

}  // namespace uitest
