#include "download/roundTrip.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

RoundTrip::RoundTrip() {
  uint64_t n = 0;
  ssize_t got;
  // A draw this small is cut short by a signal only while the kernel's source is not yet ready.
  do got = getrandom(&n, sizeof n, 0);
  while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof n)) {
    error_ = got < 0 ? errno : EIO;
    return;
  }
  number_ = std::to_string(n);
  statement_ = {1, ROUND_TRIP_PREFIX + number_};
}

bool RoundTrip::answeredBy(const char *value) const {
  return drawn() && value && std::strcmp(value, number_.c_str()) == 0;
}
