// Replacing a file whole: the new text goes to a temporary file beside the old one, which a
// rename then replaces in one step, so a failed or interrupted write never leaves a cut or empty
// file.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// The mode of a new file made for the user (a list, a copy fetched from a receiver): readable by
// others, as the user's other files are.
constexpr mode_t USER_FILE_MODE = 0644;
// The user's alone: a file that holds the receiver's login, and a file beside one it replaces
// while the new bytes go in, as the old file's mode may keep them from others.
constexpr mode_t OWNER_ONLY_MODE = 0600;

// Creates a new file of its own named PREFIX and a random suffix, as open() creates one with
// MODE, so that the user's umask applies; its descriptor and NAME, or -1 with errno.
int createBeside(const std::string &prefix, mode_t mode, std::string &name);

// Writes LEN bytes of DATA over PATH, for files that a user can write again at any time (the
// written lists): the data written in pieces of PIECE bytes, WRITTEN told the total after each,
// and no wait for the disk. The file keeps the permissions it had; a new one gets NEWFILEMODE as
// open() gives it. On failure PATH stays as it was, the temporary file is removed, the result is
// false and errno tells why.
bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode, size_t piece,
                 const std::function<void(size_t written)> &written);
// Writes LEN bytes of DATA as the new file PATH, which must not exist yet (a folder that is
// itself being filled under a temporary name), in pieces as above; MODE as open() takes it. On
// failure the file is removed and errno tells why.
bool writeNewFile(const char *path, const char *data, size_t len, mode_t mode, size_t piece,
                  const std::function<void(size_t written)> &written);

// A new text for a file that the program alone keeps (the configuration files), on the disk
// beside it under a temporary name but not yet in its place: a set of files can all be made ready
// before any of them is replaced, and all dropped when one cannot be. A file that is a link is
// replaced where the link leads, beside that file, and the link stays. The temporary file goes
// with the object unless it was put in place.
class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(const StagedFile &) = delete;
  StagedFile &operator=(const StagedFile &) = delete;
  ~StagedFile() { drop(); }

  // Writes LEN bytes of DATA beside the file PATH leads to and waits for the disk. The file gets
  // the permissions that file has; NEWFILEMODE, as open() gives it, when PATH names nothing.
  // False with errno, nothing left beside it; ENOENT for a link that leads to nothing.
  bool write(const std::string &path, const char *data, size_t len, mode_t newFileMode);
  // The same, the file getting MODE whatever permissions the old one has.
  bool writeWithMode(const std::string &path, const char *data, size_t len, mode_t mode);
  // The bytes of FROM, read to its end a piece at a time, as above with MODE.
  bool copy(const std::string &path, int from, mode_t mode);
  // Renames the new file over the file its path leads to. False with errno; it then stays staged.
  bool place();
  // The file it replaces: its path, through the links.
  const std::string &path() const { return path_; }
  // What stands at path() after place(): the file it put there, another or none (another program
  // has taken the name since), or, with errno, what cannot be looked at.
  enum Standing { OURS, OTHERS, UNKNOWN };
  Standing standing() const;

 private:
  // Removes the temporary file, if one is staged; errno as it was.
  void drop();
  bool stage(const std::string &path, mode_t newFileMode, const mode_t *mode, const std::function<bool(int fd)> &fill);

  std::string path_, temp_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

// Syncs the folder that holds PATH, so that a rename made in it outlasts a crash as the bytes of
// the file it placed do. False with errno; a file system that syncs no folder counts as synced.
bool syncFolderOf(const std::string &path);

// A file as it is before it is replaced, copied beside it a piece at a time, so that it can be
// put back whole should a later file of the same set fail; a copy, as not every file system takes
// a second link. A link is followed to the file it leads to. A name that holds nothing is kept as
// nothing: putting it back removes what took the name.
class KeptFile {
 public:
  // False with errno; EISDIR for a folder and EINVAL for any other file that is not a regular
  // one, which no copy can stand for; ENOENT for a link that leads to nothing.
  bool keep(const std::string &path);

  enum PutBack { PUT_BACK, NOT_PUT_BACK, TAKEN_MEANWHILE };
  // Puts the kept file back over PLACED, the new file of the set that took its name: only while
  // that file is still there, else the file there now is another program's, which is left as it
  // is (TAKEN_MEANWHILE). NOT_PUT_BACK with errno, the file then left as the set made it.
  PutBack putBack(const StagedFile &placed);

 private:
  std::string path_;
  bool existed_ = false;
  StagedFile copy_;
};
