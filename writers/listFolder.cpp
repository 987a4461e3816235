// A folder writer's list folder comes into being whole: its files are written into a temporary
// folder beside it, which one rename puts in its place once every file stands.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "writers/writerRun.h"

namespace {

constexpr mode_t NEW_FOLDER_MODE = 0777;  // as the user's umask allows

// A name beside the list folder that nothing holds yet, hidden from a plain listing: "." and the
// list folder's name, the role, the process and a number.
std::string besideListFolder(const WriterRun &run, const char *role, int n) {
  const size_t slash = run.folder.rfind('/');
  const std::string parent = run.folder.substr(0, slash + 1), leaf = run.folder.substr(slash + 1);
  return parent + "." + leaf + "." + role + "-" + std::to_string(getpid()) + "-" + std::to_string(n);
}

// Runs within the same process and second meet the same names: the next number then.
constexpr int NAME_TRIES = 1000;

}  // namespace

bool makeWorkFolder(WriterRun &run) {
  for (int n = 0; n < NAME_TRIES; n++) {
    const std::string work = besideListFolder(run, "writing", n);
    if (mkdir(work.c_str(), NEW_FOLDER_MODE) == 0) {
      run.workFolder = work;
      return true;
    }
    if (errno != EEXIST) return run.failWrite(run.folder, errno);
  }
  return run.failWrite(run.folder, EEXIST);
}

bool completeListFolder(WriterRun &run) {
  if (rename(run.workFolder.c_str(), run.folder.c_str()) == 0) {
    run.workFolder.clear();
    return true;
  }
  if (errno != EEXIST && errno != ENOTEMPTY) return run.failWrite(run.folder, errno);

  // The folder of a run within the same second: aside while the new one takes its name, back when
  // the new one cannot, removed once it has.
  std::string earlier;
  struct stat taken;
  for (int n = 0; n < NAME_TRIES && earlier.empty(); n++) {
    const std::string aside = besideListFolder(run, "earlier", n);
    if (lstat(aside.c_str(), &taken) != 0 && errno == ENOENT) earlier = aside;
  }
  if (earlier.empty()) return run.failWrite(run.folder, EEXIST);
  if (rename(run.folder.c_str(), earlier.c_str()) != 0) return run.failWrite(run.folder, errno);
  if (rename(run.workFolder.c_str(), run.folder.c_str()) != 0) {
    const int why = errno;
    rename(earlier.c_str(), run.folder.c_str());
    return run.failWrite(run.folder, why);
  }
  run.workFolder.clear();
  std::error_code ignored;
  std::filesystem::remove_all(earlier, ignored);
  return true;
}
