// Opening a file the program reads at start-up or on request (configuration files, settings, the
// icon library). A name that stands for a FIFO, a device or a folder is refused before anything
// is read from it: a FIFO would otherwise hold the program until another process writes to it.
#pragma once
#include <cstdio>

namespace platform {

// PATH opened for reading when it is a regular file; nullptr otherwise.
FILE *openRegularFile(const char *path);

}  // namespace platform
