/*
 * Follows a path's symbolic links one at a time with lstat and readlink, and reads each relative
 * link text from the folder the link stands in. It stops at something that is no link, a missing
 * file, a link it cannot read, or forty links.
 */
#include "core/linkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// Links followed before giving up, as the system's own path lookup does.
constexpr int LINKS_FOLLOWED = 40;

}  // namespace

bool linkTarget(const std::string &path, std::string &target) {
  target = path;
  for (int n = 0; n < LINKS_FOLLOWED; ++n) {
    struct stat st;
    // Only a missing first path counts as success. A link that leads to nothing returns false with
    // lstat's ENOENT, and target is left at the missing path.
    if (lstat(target.c_str(), &st) != 0) return n == 0 && errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char text[PATH_MAX];
    const ssize_t length = readlink(target.c_str(), text, sizeof text);
    if (length < 0) return false;
    // Text that fills the whole buffer may have been cut short, because readlink does not say when
    // it truncates.
    if (static_cast<size_t>(length) == sizeof text) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string named(text, static_cast<size_t>(length));
    const size_t slash = target.rfind('/');
    // For example, link a/b/l with text ../x becomes a/b/../x. Absolute text, or a link path with
    // no slash, is taken as it is.
    target = (!named.empty() && named.front() == '/') || slash == std::string::npos ? named : target.substr(0, slash + 1) + named;
  }
  errno = ELOOP;
  return false;
}
