/*
 * Keeps the buffer zero-terminated after every append. reserve doubles the capacity from 4096 up.
 * Once a realloc fails, every later add and print is dropped, so failed() shows the content is
 * incomplete.
 */
#include "writers/outBuf.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

OutBuf::~OutBuf() { free(data_); }

bool OutBuf::reserve(size_t n) {
  if (failed_) return false;
  // The + 1 leaves room for the terminator. For example, len 4000 and n 200 need 4201 bytes, so
  // 4096 doubles to 8192.
  if (len_ + n + 1 <= cap_) return true;
  size_t cap = cap_ ? cap_ : 4096;
  while (cap < len_ + n + 1) cap *= 2;
  char *grown = static_cast<char *>(realloc(data_, cap));
  if (!grown) {
    failed_ = true;
    return false;
  }
  data_ = grown;
  cap_ = cap;
  return true;
}

void OutBuf::add(const char *text, size_t n) {
  if (!reserve(n)) return;
  memcpy(data_ + len_, text, n);
  len_ += n;
  data_[len_] = 0;
}

void OutBuf::add(const char *text) { add(text, strlen(text)); }

void OutBuf::print(const char *fmt, ...) {
  va_list ap, again;
  va_start(ap, fmt);
  // The sizing call consumes ap, so the copy feeds the real write.
  va_copy(again, ap);
  int n = vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  // A result of 0 adds nothing, and a negative one is dropped without marking the buffer failed.
  if (n > 0 && reserve(size_t(n))) {
    vsnprintf(data_ + len_, size_t(n) + 1, fmt, again);
    len_ += size_t(n);
  }
  va_end(again);
}

void OutBuf::clear() {
  len_ = 0;
  if (data_) data_[0] = 0;
}
