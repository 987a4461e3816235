/*
 * Keeps the folder in a function-local static that is touched only under folderMutex; workFolder
 * returns a copy, never a reference into it.
 */
#include "core/workFolder.h"

#include <mutex>
#include <string>

namespace {

std::mutex folderMutex;
std::string &folder() {
  static std::string path = ".";
  return path;
}

}  // namespace

void setWorkFolder(const char *path) {
  std::lock_guard<std::mutex> lock(folderMutex);
  folder() = path;
}

std::string workFolder() {
  std::lock_guard<std::mutex> lock(folderMutex);
  return folder();
}
