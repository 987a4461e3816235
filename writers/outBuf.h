// The buffer in which a writer builds one output file whole before writing it. It grows with
// its content, so no list can run past its end; a failed allocation is remembered and the job
// reports it before anything is written.
#pragma once
#include <cstddef>

class OutBuf {
public:
  OutBuf() = default;
  OutBuf(const OutBuf &) = delete;
  OutBuf &operator=(const OutBuf &) = delete;
  ~OutBuf();

  void add(const char *text, size_t n);
  void add(const char *text);
  void print(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
  void clear();

  const char *data() const { return data_; }
  size_t size() const { return len_; }
  bool failed() const { return failed_; }

private:
  bool reserve(size_t n);
  char *data_ = nullptr;
  size_t len_ = 0, cap_ = 0;
  bool failed_ = false;
};
