#include "renameHook.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

// The one hook that lives; the renames it watches run on the test's thread.
RenameHook *installed = nullptr;

}  // namespace

// The program's calls of rename() come here before the C library's, which the test program's own
// definition stands in front of.
extern "C" int rename(const char *from, const char *to) noexcept { return RenameHook::hooked(from, to); }

RenameHook::RenameHook(std::set<std::string> targets, Act act) : targets_(std::move(targets)), act_(std::move(act)) {
  installed = this;
}

RenameHook::~RenameHook() { installed = nullptr; }

int RenameHook::renameAround(const std::string &from, const std::string &to) {
  return renameat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str());
}

int RenameHook::hooked(const char *from, const char *to) {
  if (RenameHook *hook = installed; hook && hook->targets_.count(to)) {
    if (const int error = hook->act_(++hook->renames_, to)) {
      errno = error;
      return -1;
    }
  }
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
