// A whole file as its bytes; empty when it cannot be read. The names in a folder.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

inline std::string readFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::set<std::string> namesIn(const std::filesystem::path &folder) {
  std::set<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}
