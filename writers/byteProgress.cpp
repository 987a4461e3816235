#include "writers/byteProgress.h"

namespace {
constexpr size_t POST_EVERY = 100;
}

ByteProgressCounter::ByteProgressCounter(ByteProgress how, size_t length, int share, double start)
    : every100(how != ByteProgress::EVERY_BYTE),
      length(length),
      active(how != ByteProgress::NONE && how != ByteProgress::FRAME),
      shared(how == ByteProgress::SHARE_EVERY_100_BYTES) {
  const size_t divisor = how == ByteProgress::EVERY_100_BYTES_LESS_ONE ? length - 1 : length;
  if (length == 0 || divisor == 0) active = false;
  if (active) step = double(shared ? share : 100) / double(divisor);
  if (shared) sum = start;
}

double ByteProgressCounter::carried() {
  if (!shared) return 0;
  for (; active && counted < length; counted++) sum += step;
  return sum;
}

int ByteProgressCounter::at(size_t written) {
  if (!active) return -1;
  // The last sample point the bytes out have passed: a multiple of 100 bytes, or the byte about to
  // be written (whose own step is not in the sum yet); the first byte's falls due before any is out.
  const size_t sample = every100 ? written / POST_EVERY * POST_EVERY : written > 0 ? written - 1 : 0;
  if (every100 && sample == 0) return -1;
  if (long(sample) == last) return -1;
  while (counted < sample) {
    sum += step;
    counted++;
  }
  last = long(sample);
  return int(sum);
}
