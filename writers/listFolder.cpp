// A folder writer's list folder comes into being whole: its files are written into a temporary
// folder beside it, which one rename puts in its place once every file stands.
//
// Its name holds the local time to the second, which names two moments alike: two runs within one
// second, and two runs an hour apart when the clock goes back in autumn. Only the first is this
// program's own folder of a moment ago, which a rerun replaces; any other folder of the name may
// hold the user's files and stays, and the list takes a free name beside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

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

// How far apart two runs' time stamps may lie for the later to replace the earlier's folder: the
// same second, with room for a wall clock that was set back by a little meanwhile.
constexpr time_t SAME_RUN_SECONDS = 5;

// The list folders this program made: the folder itself (a folder the user made in its place
// after removing it is not ours) and its run's stamp.
struct MadeFolder {
  std::string path;
  dev_t device;
  ino_t inode;
  time_t stampTime;
};
std::mutex madeMutex;
std::vector<MadeFolder> made;

bool madeAMomentAgo(const std::string &path, time_t stampTime) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  std::lock_guard<std::mutex> lock(madeMutex);
  for (const MadeFolder &m : made)
    if (m.path == path && m.device == st.st_dev && m.inode == st.st_ino &&
        std::abs(stampTime - m.stampTime) <= SAME_RUN_SECONDS)
      return true;
  return false;
}

void noteMade(const WriterRun &run) {
  struct stat st;
  if (lstat(run.folder.c_str(), &st) != 0) return;
  std::lock_guard<std::mutex> lock(madeMutex);
  std::erase_if(made, [&](const MadeFolder &m) {
    return m.path == run.folder || std::abs(run.stampTime - m.stampTime) > SAME_RUN_SECONDS;
  });
  made.push_back({run.folder, st.st_dev, st.st_ino, run.stampTime});
}

// The list folder's name, or the N-th beside it.
std::string nthName(const WriterRun &run, int n) {
  return n == 1 ? run.stampedFolder : run.stampedFolder + "_" + std::to_string(n);
}

int numberOf(const WriterRun &run) {
  int n = 1;
  while (n < NAME_TRIES && nthName(run, n) != run.folder) n++;
  return n;
}

// Puts the first name from the N-th on that is free or this program's folder of a moment ago
// into run.folder; false after a failure (shown).
bool takeName(WriterRun &run, int n) {
  for (; n <= NAME_TRIES; n++) {
    const std::string name = nthName(run, n);
    if (!fitsFramePath(name)) return run.failWrite(name, ENAMETOOLONG);
    struct stat st;
    const bool free = lstat(name.c_str(), &st) != 0;
    if (free && errno != ENOENT) return run.failWrite(name, errno);
    if (free || madeAMomentAgo(name, run.stampTime)) {
      run.folder = name;
      return true;
    }
  }
  return run.failWrite(run.stampedFolder, EEXIST);
}

// A rename that never takes the place of what stands at TO (EEXIST then), also on a file system
// that cannot promise it in one step.
bool renameNoReplace(const std::string &from, const std::string &to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

// The folder of a run within the same second: aside while the new one takes its name, back when
// the new one cannot, removed once it has.
bool replaceEarlier(WriterRun &run) {
  std::string earlier;
  struct stat taken;
  for (int n = 0; n < NAME_TRIES && earlier.empty(); n++) {
    const std::string aside = besideListFolder(run, "earlier", n);
    if (lstat(aside.c_str(), &taken) != 0 && errno == ENOENT) earlier = aside;
  }
  if (earlier.empty()) return run.failWrite(run.folder, EEXIST);
  if (rename(run.folder.c_str(), earlier.c_str()) != 0) return run.failWrite(run.folder, errno);
  if (!renameNoReplace(run.workFolder, run.folder)) {
    const int why = errno;
    rename(earlier.c_str(), run.folder.c_str());
    return run.failWrite(run.folder, why);
  }
  std::error_code ignored;
  std::filesystem::remove_all(earlier, ignored);
  return true;
}

}  // namespace

bool nameListFolder(WriterRun &run) { return takeName(run, 1); }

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
  while (!renameNoReplace(run.workFolder, run.folder)) {
    if (errno != EEXIST && errno != ENOTEMPTY) return run.failWrite(run.folder, errno);
    if (madeAMomentAgo(run.folder, run.stampTime)) {
      if (!replaceEarlier(run)) return false;
      break;
    }
    // Something else took the name while the files were written: the next free one.
    if (!takeName(run, numberOf(run) + 1)) return false;
  }
  run.workFolder.clear();
  noteMade(run);
  return true;
}
