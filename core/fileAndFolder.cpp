/*
 * Splits a path at its last slash and builds the "File/Folder" lines that close a message box.
 */
#include "core/fileAndFolder.h"

#include "core/shownPath.h"

FileInFolder splitFolder(const std::string &path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  // A file directly under the root gets the folder "/" rather than an empty one.
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string fileAndFolder(const std::string &path) {
  const FileInFolder parts = splitFolder(path);
  return "\nFile: " + shownPath(parts.file) + "\nFolder: " + shownPath(parts.folder);
}
