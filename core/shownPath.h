// A path inside a text the user sees (the window title, the status bar, a message box, the FTP
// log). The texts are Windows-1252 and a path is the file system's bytes (UTF-8): marked this
// way, the display shows the path as it is instead of reading its bytes as Windows-1252.
#pragma once
#include <string>

#include "platform/platform.h"

inline std::string shownPath(const std::string &path) { return platform::markPath(path); }
