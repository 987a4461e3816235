#include "writers/byteProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr size_t POST_EVERY = 100;
constexpr int SIGNIFICAND_BITS = std::numeric_limits<double>::digits;  // 53
}  // namespace

// Between two powers of two every double is a whole number of one unit, and an addition whose
// exact sum stays there rounds to such a number: adding the same step then adds the same number
// of units each time, the step rounded to the unit. Only a step that lies exactly halfway between
// two numbers of units depends on the sum, rounding to the even one: from an even sum it adds an
// even number of units and the sum stays even. So the additions that stay between the two powers
// of two go in one multiplication, exactly, and the others one by one.
double addedRepeatedly(double sum, double step, size_t times) {
  while (times > 0) {
    int exponent;
    std::frexp(sum, &exponent);  // sum lies in [2^(exponent-1), 2^exponent)
    const double unit = std::ldexp(1.0, exponent - SIGNIFICAND_BITS);
    if (sum >= std::numeric_limits<double>::min() && step >= 0 && step < std::ldexp(1.0, exponent)) {
      const auto units = uint64_t(sum / unit);
      const double whole = std::floor(step / unit);
      const double rest = step - whole * unit;
      const auto q = uint64_t(whole);
      const bool halfway = rest == unit / 2;
      if (!halfway || units % 2 == 0) {
        const uint64_t added = q + (rest > unit / 2 || (halfway && q % 2 == 1));
        // The exact sum stays below the next power of two, 2^53 units, while units + j * added + step
        // does, that is for j up to (room - 1) / added.
        const int64_t room = (int64_t(1) << SIGNIFICAND_BITS) - int64_t(units) - int64_t(q);
        if (room >= 1) {
          const uint64_t n = added == 0 ? times : std::min<uint64_t>(times, uint64_t(room - 1) / added + 1);
          sum += double(n * added) * unit;
          times -= n;
          continue;
        }
      }
    }
    sum += step;
    times--;
  }
  return sum;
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
  if (active && counted < length) {
    sum = addedRepeatedly(sum, step, length - counted);
    counted = length;
  }
  return sum;
}

int ByteProgressCounter::at(size_t written) {
  if (!active) return -1;
  // The last sample point the bytes out have passed: a multiple of 100 bytes, or the byte about to
  // be written (whose own step is not in the sum yet); the first byte's falls due before any is out.
  const size_t sample = every100 ? written / POST_EVERY * POST_EVERY : written > 0 ? written - 1 : 0;
  if (every100 && sample == 0) return -1;
  if (long(sample) == last) return -1;
  if (counted < sample) {
    sum = addedRepeatedly(sum, step, sample - counted);
    counted = sample;
  }
  last = long(sample);
  return int(sum);
}
