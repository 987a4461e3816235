/*
 * Writes a file through a temporary sibling that gets a random name. createBeside makes the
 * sibling with O_EXCL, and stageBeside sets its mode, fills it, may fsync it and removes it on
 * failure. replaceFile then renames it over the target at once. StagedFile keeps the sibling
 * staged and records its device and inode, so that standing() can later tell whether its file is
 * still at the path. KeptFile copies the current file into its own StagedFile, so that putBack can
 * rename the copy back. Each cleanup step saves and restores errno, so the caller sees the first
 * error.
 */
#include "core/replaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/fileAndFolder.h"
#include "core/linkTarget.h"

namespace {

// Short writes carry on from where they stopped, and EINTR is tried again. A write that returns 0
// counts as a failure, so the loop cannot spin forever.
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

// WRITTEN gets the running total: with LEN 10 and PIECE 4 it is told 4, 8, then 10. With LEN 0 it
// is never called.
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
  // KEEP is true only when no mode is forced and PATH exists. GIVEN is true whenever fchmod must
  // set the mode.
  const bool keep = mode == nullptr && stat(path.c_str(), &old) == 0;
  const bool given = mode != nullptr || keep;
  // A mode to keep or force is given once the file is ours alone.
  int fd = createBeside(path + ".", given ? OWNER_ONLY_MODE : newFileMode, tmp);
  if (fd < 0) return false;
  // The mode is set before any byte goes in. st_mode & 07777 keeps the permission bits together
  // with the setuid, setgid and sticky bits.
  bool ok = (!given || fchmod(fd, mode ? *mode : old.st_mode & 07777) == 0) && fill(fd) && (!sync || fsync(fd) == 0);
  // errno is taken before close can change it.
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

// Bytes copied in one read and one write: a file of any size is copied in the same memory.
constexpr size_t COPY_PIECE = 64 * 1024;

bool copyPieces(int from, int to) {
  char piece[COPY_PIECE];
  for (;;) {
    const ssize_t n = read(from, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A read of 0 bytes is the end of FROM.
    if (n == 0) return true;
    if (!writeAll(to, piece, static_cast<size_t>(n))) return false;
  }
}

}  // namespace

int createBeside(const std::string &prefix, mode_t mode, std::string &name) {
  for (int n = 0; n < NAME_TRIES; ++n) {
    // Unguessable, as mkstemp's: in a folder others may write, nobody takes the names ahead.
    char suffix[17];
    // 16 hex digits and the NUL fill the 17 bytes.
    snprintf(suffix, sizeof suffix, "%08x%08x", arc4random(), arc4random());
    name = prefix + suffix;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Any error other than EEXIST ends the tries at once. After 100 names already taken, the
    // result is -1 and errno is EEXIST from the last open.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode, size_t piece,
                 const std::function<void(size_t written)> &written) {
  std::string tmp;
  // PIECE 0 becomes len + 1, so the data goes out as one piece and WRITTEN is told once.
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
  // With O_EXCL an existing PATH fails here, before anything is written, so a file that was
  // already there is never unlinked.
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
  return stage(path, newFileMode, nullptr, [&](int fd) { return writeAll(fd, data, len); });
}

bool StagedFile::writeWithMode(const std::string &path, const char *data, size_t len, mode_t mode) {
  // MODE serves both as the fallback and as the forced mode: the file is created 0600, then fchmod
  // gives it MODE.
  return stage(path, mode, &mode, [&](int fd) { return writeAll(fd, data, len); });
}

bool StagedFile::copy(const std::string &path, int from, mode_t mode) {
  return stage(path, mode, &mode, [from](int fd) { return copyPieces(from, fd); });
}

bool StagedFile::stage(const std::string &path, mode_t newFileMode, const mode_t *mode,
                       const std::function<bool(int fd)> &fill) {
  // A file staged earlier by this object is removed first.
  drop();
  if (!linkTarget(path, path_)) return false;
  std::string tmp;
  struct stat made;
  // fstat records the temporary file's identity. rename keeps the inode, so standing() can find
  // the same file at path_ afterwards.
  if (!stageBeside(path_, newFileMode, mode, true, [&](int fd) { return fstat(fd, &made) == 0 && fill(fd); }, tmp))
    return false;
  temp_ = tmp;
  device_ = made.st_dev;
  inode_ = made.st_ino;
  return true;
}

bool StagedFile::place() {
  // On failure temp_ stays set, so drop() or the destructor still removes the file.
  if (std::rename(temp_.c_str(), path_.c_str()) != 0) return false;
  temp_.clear();
  return true;
}

StagedFile::Standing StagedFile::standing() const {
  struct stat now;
  // lstat does not follow links: a link now at path_ counts as OTHERS, and so does nothing at all
  // (ENOENT).
  if (lstat(path_.c_str(), &now) != 0) return errno == ENOENT ? OTHERS : UNKNOWN;
  return now.st_dev == device_ && now.st_ino == inode_ ? OURS : OTHERS;
}

void StagedFile::drop() {
  if (temp_.empty()) return;
  const int why = errno;
  unlink(temp_.c_str());
  temp_.clear();
  errno = why;
}

bool syncFolderOf(const std::string &path) {
  const int fd = open(splitFolder(path).folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // EINVAL from fsync means the file system does not sync folders, and counts as synced.
  const bool ok = fsync(fd) == 0 || errno == EINVAL;
  const int why = errno;
  close(fd);
  errno = why;
  return ok;
}

bool KeptFile::keep(const std::string &path) {
  if (!linkTarget(path, path_)) return false;
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the S_ISREG test below then refuses.
  const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // Any open error other than ENOENT counts as a file that exists, and the next line fails with
  // that errno.
  existed_ = fd >= 0 || errno != ENOENT;
  if (!existed_) return true;
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    ok = false;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  ok = ok && copy_.copy(path_, fd, st.st_mode & 07777);
  const int why = errno;
  close(fd);
  errno = why;
  return ok;
}

KeptFile::PutBack KeptFile::putBack(const StagedFile &placed) {
  const StagedFile::Standing there = placed.standing();
  if (there != StagedFile::OURS) return there == StagedFile::OTHERS ? TAKEN_MEANWHILE : NOT_PUT_BACK;
  if (existed_) return copy_.place() ? PUT_BACK : NOT_PUT_BACK;
  // When nothing stood at the name before, putting it back removes the new file. ENOENT, meaning
  // it is already gone, also counts as put back.
  return unlink(path_.c_str()) == 0 || errno == ENOENT ? PUT_BACK : NOT_PUT_BACK;
}
