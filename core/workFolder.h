// The program's working folder as it was at start: where the configuration files live and where
// the plain-text export writes its fixed files. The start-up sets it once; until then it is the
// current folder (".").
#pragma once
#include <string>

void setWorkFolder(const char *path);
std::string workFolder();
