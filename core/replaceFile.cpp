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

// Random names tried beside a file before giving up: one taken is a rare leftover.
constexpr int NAME_TRIES = 100;

// MODE null: the file keeps the permissions it had, a new one gets NEWFILEMODE as open() gives
// it, the user's umask applied.
bool replace(const char *path, mode_t newFileMode, const mode_t *mode, bool sync,
             const std::function<bool(int fd)> &fill) {
  struct stat old;
  const bool keep = mode == nullptr && stat(path, &old) == 0;
  const bool given = mode != nullptr || keep;
  std::string tmp;
  // A mode to keep or force is given once the file is ours alone.
  int fd = createBeside(std::string(path) + ".", given ? OWNER_ONLY_MODE : newFileMode, tmp);
  if (fd < 0) return false;
  bool ok = (!given || fchmod(fd, mode ? *mode : old.st_mode & 07777) == 0) && fill(fd) && (!sync || fsync(fd) == 0);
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

int createBeside(const std::string &prefix, mode_t mode, std::string &name) {
  for (int n = 0; n < NAME_TRIES; ++n) {
    // Unguessable, as mkstemp's: in a folder others may write, nobody takes the names ahead.
    char suffix[17];
    snprintf(suffix, sizeof suffix, "%08x%08x", arc4random(), arc4random());
    name = prefix + suffix;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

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
