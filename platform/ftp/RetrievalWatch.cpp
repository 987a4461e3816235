/*
 * Measures one retrieval against its CFileLimits. received records progress, overdue checks the
 * deadline and each pace window, and waitMs bounds the caller's next wait so that overdue is
 * called again in time. The deadline grows with the size the server gave or, without one, with the
 * bytes received so far. Each new window starts when the previous one passes its check.
 */
#include "platform/ftp/RetrievalWatch.h"

#include <algorithm>

namespace nsFTP {

namespace {
constexpr double MS_PER_BYTE_OF_SIZE = 1000.0 / 1024;            // 1 s per KiB
constexpr double MS_PER_BYTE_RECEIVED = 60.0 * 1000 / (1 << 20); // 60 s per MiB
} // namespace

RetrievalWatch::RetrievalWatch(const CFileLimits &limits, long long size)
    : limits(limits), size(size), windowEndMs(limits.windowMs) {}

void RetrievalWatch::received(long long bytes) {
  total = bytes;
  lastBlock = Clock::now();
}

long long RetrievalWatch::sinceStartMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// In floating point and capped, so no size a server gives can overflow it.
long long RetrievalWatch::limitMs() const {
  // With size 10240: 60000 + 10240 × 1000/1024 = 70000 ms. With no size and 1 MiB received: 60000
  // + 60000 = 120000 ms.
  const double ms = static_cast<double>(limits.fixedMs) +
                    (size >= 0 ? static_cast<double>(size) * MS_PER_BYTE_OF_SIZE : static_cast<double>(total) * MS_PER_BYTE_RECEIVED);
  return ms >= static_cast<double>(limits.capMs) ? limits.capMs : static_cast<long long>(ms);
}

std::string RetrievalWatch::overdue() {
  const long long now = sinceStartMs();
  if (now >= limitMs()) return "the file did not arrive within its time limit of " + std::to_string(limitMs() / 1000) + " s";
  if (now < windowEndMs) return "";
  const long long brought = total - windowStartBytes;
  const bool whole = size >= 0 && total >= size;
  // A file already whole skips the pace check. Both sides are scaled to bytes × ms: at 1024 B/s
  // over 30 s, the window needs 30720 bytes.
  if (!whole && brought * 1000 < limits.minBytesPerSec * limits.windowMs)
    return "the server sent " + std::to_string(brought) + " bytes of the file in " + std::to_string(limits.windowMs / 1000) +
           " s, less than " + std::to_string(limits.minBytesPerSec) + " bytes per second";
  windowEndMs = now + limits.windowMs;
  windowStartBytes = total;
  return "";
}

int RetrievalWatch::waitMs(int silenceMs) const {
  const long long now = sinceStartMs();
  const long long silent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastBlock).count();
  // The nearest of the end of the silence, the deadline and the window end; the clamp turns a
  // moment already passed into 0.
  const long long wait = std::min({silenceMs - silent, limitMs() - now, windowEndMs - now});
  return static_cast<int>(std::clamp<long long>(wait, 0, silenceMs));
}

bool RetrievalWatch::silentFor(int silenceMs) const { return Clock::now() - lastBlock >= std::chrono::milliseconds(silenceMs); }

} // namespace nsFTP
