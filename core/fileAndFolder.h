// A file's name and the folder it was looked for in, as boxes name them: a program started from
// another folder looks for its files there, and the user must see where.
#pragma once
#include <string>

struct FileInFolder {
  std::string folder, file;
};
// PATH cut at its last slash; a bare name lies in ".".
FileInFolder splitFolder(const std::string &path);
// "\nFile: <name>\nFolder: <folder>" of PATH, to close a box's text.
std::string fileAndFolder(const std::string &path);
