// Shared by the configuration file tests: a scratch folder, whole-file helpers and a set of
// tables that is zeroed like the globals at process start.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/tables.h"
#include "tests/readFile.h"

namespace cfgtest {

inline std::string dataPath(const std::string &name) {
  return std::string(OV_SOURCE_DIR) + "/tests/core/data/" + name;
}

inline void writeAll(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/ovcfgXXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The working folder changed for the life of the object.
class InDir {
 public:
  explicit InDir(const std::string &dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDir() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// Environment variables cleared for the life of the object, then restored.
class ClearedEnv {
 public:
  ClearedEnv(std::initializer_list<const char *> names) {
    for (const char *n : names) {
      const char *v = std::getenv(n);
      saved_.push_back({n, v != nullptr, v ? v : ""});
      unsetenv(n);
    }
  }
  ~ClearedEnv() {
    for (const Saved &s : saved_) {
      if (s.set) setenv(s.name.c_str(), s.value.c_str(), 1);
      else unsetenv(s.name.c_str());
    }
  }

 private:
  struct Saved {
    std::string name;
    bool set;
    std::string value;
  };
  std::vector<Saved> saved_;
};

struct Tables {
  T_cfgStruct cfg{};
  T_idxSat sat{};
  T_idxDTT dtt{};
  T_idxBou bouI{};
  T_idxBou bouE{};
  T_idxCat cat{};
  T_idxFav fav{};
  T_idxFav favE{};
  T_idxNat nat{};
};

inline std::unique_ptr<Tables> newTables() { return std::make_unique<Tables>(); }

// Reads TEXT as a file through FN(FILE*).
template <class Fn>
void readText(const std::string &text, Fn fn) {
  FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
  ASSERT_NE(f, nullptr);
  fn(f);
  std::fclose(f);
}

inline std::string crlf(const std::string &lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace cfgtest
