// Sets an environment variable (a setting's OV_<KEY>) for one scope and puts back what was there.
#pragma once
#include <cstdlib>
#include <string>

class ScopedEnv {
 public:
  ScopedEnv(const char *name, const std::string &value) : name(name) {
    const char *old = std::getenv(name);
    had = old != nullptr;
    if (had) before = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had) setenv(name, before.c_str(), 1);
    else unsetenv(name);
  }
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

 private:
  const char *name;
  bool had = false;
  std::string before;
};
