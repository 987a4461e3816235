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

// Writes LEN bytes of DATA over PATH. The file keeps the permissions it had; a new one gets
// NEWFILEMODE as open() gives it. On failure PATH stays as it was, the temporary file is removed, the result is
// false and errno tells why. The data reach the disk before the rename.
bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode);

// The same for files that a user can write again at any time (the written lists): no wait for
// the disk, and the data written in pieces of PIECE bytes, WRITTEN told the total after each.
bool replaceFile(const char *path, const char *data, size_t len, mode_t newFileMode, size_t piece,
                 const std::function<void(size_t written)> &written);
// The same, but the file gets MODE whatever permissions it had.
bool replaceFileWithMode(const char *path, const char *data, size_t len, mode_t mode);
// Writes LEN bytes of DATA as the new file PATH, which must not exist yet (a folder that is
// itself being filled under a temporary name), in pieces as above; MODE as open() takes it. On
// failure the file is removed and errno tells why.
bool writeNewFile(const char *path, const char *data, size_t len, mode_t mode, size_t piece,
                  const std::function<void(size_t written)> &written);
