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

// Fills a new file beside PATH, named TMP, through FILL. MODE null: the file gets the
// permissions PATH has, or NEWFILEMODE as open() gives it when PATH names nothing, the user's
// umask applied. On failure nothing stays beside PATH and errno tells why.
bool stageBeside(const std::string &path, mode_t newFileMode, const mode_t *mode, bool sync,
                 const std::function<bool(int fd)> &fill, std::string &tmp) {
  struct stat old;
  const bool keep = mode == nullptr && stat(path.c_str(), &old) == 0;
  const bool given = mode != nullptr || keep;
  // A mode to keep or force is given once the file is ours alone.
  int fd = createBeside(path + ".", given ? OWNER_ONLY_MODE : newFileMode, tmp);
  if (fd < 0) return false;
  bool ok = (!given || fchmod(fd, mode ? *mode : old.st_mode & 07777) == 0) && fill(fd) && (!sync || fsync(fd) == 0);
  int why = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (!ok) {
    unlink(tmp.c_str());
    errno = why;
  }
  return ok;
}

bool readWhole(int fd, std::string &out) {
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, static_cast<size_t>(n));
  }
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

bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode, size_t piece,
                 const std::function<void(size_t written)> &written) {
  std::string tmp;
  if (!stageBeside(path, newFileMode, nullptr, false,
                   [&](int fd) { return writePieces(fd, data, len, piece ? piece : len + 1, written); }, tmp))
    return false;
  if (std::rename(tmp.c_str(), path) == 0) return true;
  const int why = errno;
  unlink(tmp.c_str());
  errno = why;
  return false;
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

bool StagedFile::write(const std::string &path, const char *data, size_t len, mode_t newFileMode) {
  return stage(path, newFileMode, nullptr, data, len);
}

bool StagedFile::writeWithMode(const std::string &path, const char *data, size_t len, mode_t mode) {
  return stage(path, mode, &mode, data, len);
}

bool StagedFile::stage(const std::string &path, mode_t newFileMode, const mode_t *mode, const char *data,
                       size_t len) {
  drop();
  path_ = path;
  std::string tmp;
  if (!stageBeside(path, newFileMode, mode, true, [&](int fd) { return writeAll(fd, data, len); }, tmp))
    return false;
  temp_ = tmp;
  return true;
}

bool StagedFile::place() {
  if (std::rename(temp_.c_str(), path_.c_str()) != 0) return false;
  temp_.clear();
  return true;
}

void StagedFile::drop() {
  if (temp_.empty()) return;
  const int why = errno;
  unlink(temp_.c_str());
  temp_.clear();
  errno = why;
}

bool KeptFile::keep(const std::string &path) {
  path_ = path;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  existed_ = fd >= 0 || errno != ENOENT;
  if (!existed_) return true;
  if (fd < 0) return false;
  struct stat st;
  std::string bytes;
  bool ok = fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    ok = false;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  ok = ok && readWhole(fd, bytes);
  const int why = errno;
  close(fd);
  errno = why;
  return ok && copy_.writeWithMode(path, bytes.data(), bytes.size(), st.st_mode & 07777);
}

bool KeptFile::putBack() {
  if (existed_) return copy_.place();
  return unlink(path_.c_str()) == 0 || errno == ENOENT;
}
