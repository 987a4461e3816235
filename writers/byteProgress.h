// The generate bar while one file is written: each byte adds 100 / length (or 100 / (length - 1))
// to a single-precision running sum, whose integer part is posted after every 100 bytes or
// before every byte, as the file's form says.
#pragma once
#include <cstddef>

#include "writers/fileSet.h"

class ByteProgressCounter {
public:
  ByteProgressCounter(ByteProgress how, size_t length);
  // The bar's value due once `written` bytes are out, or -1 when no post fell due since the last.
  int at(size_t written);

private:
  bool every100;
  float step = 0;
  float sum = 0;
  size_t counted = 0;  // bytes whose step is in the sum
  long last = -1;      // the sample last posted
  bool active;
};
