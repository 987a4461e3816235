#include "core/replaceFile.h"

#include <fcntl.h>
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

bool writePieces(int fd, const char *data, size_t len, size_t piece, const std::function<void(size_t)> &written) {
  for (size_t at = 0; at < len; at += piece) {
    const size_t n = len - at < piece ? len - at : piece;
    if (!writeAll(fd, data + at, n)) return false;
    written(at + n);
  }
  return true;
}

// MODE null: the file keeps the permissions it had, a new one gets NEWFILEMODE.
bool replace(const char *path, mode_t newFileMode, const mode_t *mode, bool sync,
             const std::function<bool(int fd)> &fill) {
  std::string tmp = std::string(path) + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  struct stat old;
  const mode_t chosen = mode ? *mode : stat(path, &old) == 0 ? old.st_mode & 07777 : newFileMode;
  bool ok = fchmod(fd, chosen) == 0 && fill(fd) && (!sync || fsync(fd) == 0);
  int why = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok && std::rename(tmp.c_str(), path) != 0) {
    ok = false;
    why = errno;
  }
  if (!ok) {
    unlink(tmp.c_str());
    errno = why;
  }
  return ok;
}

}  // namespace

bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode) {
  return replace(path, newFileMode, nullptr, true, [&](int fd) { return writeAll(fd, data, len); });
}

bool replaceFileWithMode(const char *path, const char *data, size_t len, mode_t mode) {
  return replace(path, mode, &mode, true, [&](int fd) { return writeAll(fd, data, len); });
}

bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode, size_t piece,
                 const std::function<void(size_t written)> &written) {
  return replace(path, newFileMode, nullptr, false,
                 [&](int fd) { return writePieces(fd, data, len, piece ? piece : len + 1, written); });
}

bool writeNewFile(const char *path, const char *data, size_t len, mode_t mode, size_t piece,
                  const std::function<void(size_t written)> &written) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  bool ok = writePieces(fd, data, len, piece ? piece : len + 1, written);
  int why = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (!ok) {
    unlink(path);
    errno = why;
  }
  return ok;
}
