// The clock of one retrieval against its limits: the deadline, the pace over each window and the
// silence since the last block.
#pragma once
#include "platform/ftp/FTPTypes.h"

#include <chrono>
#include <string>

namespace nsFTP {

class RetrievalWatch {
public:
  // size: the size the server gave, -1 when it gave none.
  RetrievalWatch(const CFileLimits &limits, long long size);
  // Notes that total bytes of the file have come.
  void received(long long total);
  // Why the retrieval must end now (its deadline passed, or a window brought too little), or ""
  // while it may go on.
  std::string overdue();
  // How long the next wait for data may be: until the next look at the clock, or until silenceMs
  // of silence are over.
  int waitMs(int silenceMs) const;
  bool silentFor(int silenceMs) const;

private:
  using Clock = std::chrono::steady_clock;
  long long sinceStartMs() const;
  long long limitMs() const;

  const CFileLimits limits;
  const long long size;
  const Clock::time_point start = Clock::now();
  Clock::time_point lastBlock = start;
  long long total = 0;
  long long windowEndMs;
  long long windowStartBytes = 0;
};

} // namespace nsFTP
