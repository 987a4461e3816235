// The generate bar while one file is written: each byte adds 100 / length (or 100 / (length - 1),
// or a share / length) to a running sum, whose integer part is posted after every 100 bytes or
// before every byte, as the file's form says. A share goes on from where the files before it left
// the sum. The sum is a double: a float drifts past 100 long before the end of an 8 MiB image. It
// is the sum a byte-by-byte loop makes, rounding and all, but made without one: a loop's millions
// of dependent additions took longer than writing the image.
#pragma once
#include <cstddef>

#include "writers/fileSet.h"

// SUM with STEP added TIMES times, each addition rounded as `sum += step` rounds it: the same
// double a loop gives. SUM and STEP not negative.
double addedRepeatedly(double sum, double step, size_t times);

class ByteProgressCounter {
public:
  ByteProgressCounter(ByteProgress how, size_t length, int share = 0, double start = 0);
  // The bar's value due once `written` bytes are out, or -1 when no post fell due since the last.
  // Posting before each byte, at(0) is the 0 a file starts its bar from.
  int at(size_t written);
  // The sum with every byte of the file in it, where the next share starts; 0 but for a share.
  double carried();

private:
  bool every100;
  double step = 0;
  double sum = 0;
  size_t counted = 0;  // bytes whose step is in the sum
  size_t length;
  long last = -1;      // the sample last posted
  bool active;
  bool shared;
};
