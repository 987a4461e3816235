#include "core/replaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool writeAll(int fd, const char *data, size_t len) {
  while (len > 0) {
    ssize_t n = write(fd, data, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    len -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool replaceFileWithMode(const char *path, const char *data, size_t len, mode_t mode) {
  std::string tmp = std::string(path) + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0 && writeAll(fd, data, len) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(tmp.c_str(), path) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode) {
  struct stat old;
  mode_t mode = stat(path, &old) == 0 ? old.st_mode & 07777 : newFileMode;
  return replaceFileWithMode(path, data, len, mode);
}
