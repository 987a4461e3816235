// Directory listing into a dialog list box.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <string>

#include "platform/model.h"
#include "platform/win.h"

namespace {

// Splits a path pattern into the folder and the file pattern ("*" when none is given).
void splitPath(std::string path, std::string *folder, std::string *pattern) {
  // Backslashes become slashes, so "src\*.c" names the folder "src".
  for (char &c : path)
    if (c == '\\') c = '/';
  struct stat st;
  if (path.empty()) path = ".";
  // A path that is itself a folder lists everything in it.
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    *folder = path;
    *pattern = "*";
    return;
  }
  size_t slash = path.find_last_of('/');
  *folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  *pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  // fnmatch takes the dot literally, so "*.*" becomes "*" to match names without a dot too.
  if (*pattern == "*.*") *pattern = "*";
}

}  // namespace

int DlgDirListA(HWND dialog, LPSTR pathSpec, int idListBox, int, UINT fileType) {
  // A null spec, or a folder that cannot be opened, returns 0 and leaves the list untouched.
  if (!pathSpec) return 0;
  std::string folder, pattern;
  splitPath(pathSpec, &folder, &pattern);
  DIR *dir = opendir(folder.c_str());
  if (!dir) return 0;
  // With idListBox 0 there is no list, but the folder is still read and 1 is returned.
  HWND list = idListBox ? GetDlgItem(dialog, idListBox) : nullptr;
  if (std::shared_ptr<platform::Window> w = platform::findWindow(list)) {
    std::lock_guard<std::recursive_mutex> lock(platform::modelLock());
    w->fileNames = true;
  }
  if (list) SendMessageA(list, LB_RESETCONTENT, 0, 0);
  while (dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // With flags 0, "*" also matches a leading dot; hidden names are dropped further down instead.
    if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
    struct stat st;
    // Entries that cannot be stat'ed are skipped. stat follows links, so a link to a folder counts
    // as a folder.
    if (stat((folder + "/" + name).c_str(), &st) != 0) continue;
    bool isDir = S_ISDIR(st.st_mode);
    // Folders are listed only with DDL_DIRECTORY; DDL_EXCLUSIVE drops plain files, leaving folders
    // alone.
    if (isDir && !(fileType & DDL_DIRECTORY)) continue;
    if (!isDir && (fileType & DDL_EXCLUSIVE)) continue;
    // A name starting with a dot is this platform's hidden file.
    if (name[0] == '.' && !(fileType & DDL_HIDDEN)) continue;
    // Folders are shown in brackets, so "src" becomes "[src]".
    std::string shown = isDir ? "[" + name + "]" : name;
    if (list) SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)shown.c_str());
  }
  closedir(dir);
  // Success returns 1 however many entries were added.
  return 1;
}
