#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "core/formatText.h"
#include "core/lang.h"
#include "core/linkTarget.h"
#include "core/replaceFile.h"
#include "core/shownPath.h"
#include "core/workFolder.h"
#include "writers/byteProgress.h"
#include "writers/writerRun.h"

namespace {

constexpr mode_t NEW_FOLDER_MODE = 0777;  // as the user's umask allows
// Bytes written in one call, and between two looks at the progress bar when the file moves it. The
// bar shows a point a frame at most: at the page cache's speed a piece takes a small part of a
// frame, on a disk of 16 MB/s about one. Each piece is a call of its own, which smaller pieces paid
// more for than for their bytes; one call of several MiB into a new file is several times slower
// than the same bytes in these pieces.
constexpr size_t PIECE = 256 * 1024;
// One frame of the display: a status or bar replaced sooner is never drawn.
constexpr std::chrono::milliseconds FRAME(16);

// Where a file goes, and the path the user is shown: a folder writer's files go to the temporary
// folder, under the list folder's name.
struct Place {
  std::string actual, shown;
  bool linked = false;  // the chosen file is a link to actual
};

Place placeOf(const WriterRun &run, const std::string &name) {
  if (std::holds_alternative<SaveFile>(run.form.destination)) return {run.path, run.path};
  if (std::holds_alternative<Folder>(run.form.destination))
    return {run.workFolder + "/" + name, run.folder + "/" + name};
  const std::string path = workFolder() + "/" + name;
  return {path, path};
}

// The status words and the bar's points between the files. Each change is a call the window's
// thread runs and a control it redraws, for the hundreds of small files of a list folder many
// times a frame, and one replaced within a frame is never seen: the two go out only a frame after
// they last did, and their last values always do.
class FilesShown {
public:
  explicit FilesShown(WriterRun &run) : run_(run) {}
  void status(const char *word, const std::string &detail) {
    heldWord_ = word;
    heldDetail_ = detail;
    if (frameGone()) flush();
  }
  void progress(int percent) {
    heldPercent_ = percent;
    if (frameGone()) flush();
  }
  // Shows what was held back.
  void flush() {
    if (heldPercent_ >= 0) run_.progress(heldPercent_);
    if (heldWord_) run_.status(heldWord_, heldDetail_);
    heldPercent_ = -1;
    heldWord_ = nullptr;
  }

private:
  bool frameGone() {
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < FRAME) return false;
    shown_ = now;
    return true;
  }

  WriterRun &run_;
  std::chrono::steady_clock::time_point shown_{};
  const char *heldWord_ = nullptr;
  std::string heldDetail_;
  int heldPercent_ = -1;
};

ByteProgress progressOf(const WriterRun &run, const FileOptions &options) {
  if (options.progress != ByteProgress::FRAME) return options.progress;
  return std::holds_alternative<SaveFile>(run.form.destination) ? ByteProgress::EVERY_100_BYTES : ByteProgress::NONE;
}

// A chosen file that is a link: the list replaces the file it leads to, beside that file, and the
// link stays. One that leads to nothing gets no file made for it.
bool followLink(WriterRun &run, Place &place) {
  if (linkTarget(place.shown, place.actual)) {
    place.linked = place.actual != place.shown;
    return true;
  }
  if (errno != ENOENT) return run.failWrite(place.shown, errno);
  return run.failWrite(place.shown, formatText(run.texts.linkToNothing, shownPath(place.actual).c_str()));
}

// The box of a write that failed names the file chosen, and for a link the file it leads to and
// that file's folder, where the new file was to be made.
bool failWrite(WriterRun &run, const Place &place, int err) {
  if (!place.linked) return run.failWrite(place.shown, err);
  const size_t slash = place.actual.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : place.actual.substr(0, slash);
  return run.failWrite(place.shown, formatText(run.texts.linkNotReplaced, shownPath(place.actual).c_str(),
                                               shownPath(folder).c_str(),
                                               std::generic_category().message(err).c_str()));
}

bool writeFile(WriterRun &run, FilesShown &shown, const FileSet::Item &file) {
  Place place = placeOf(run, file.name);
  if (!fitsFramePath(place.shown)) return run.failWrite(place.shown, ENAMETOOLONG);
  if (std::holds_alternative<SaveFile>(run.form.destination) && !followLink(run, place)) return false;
  if (file.options.announce) shown.status(run.texts.writing, shownPath(place.shown));
  const ByteProgress progress = progressOf(run, file.options);
  // The bar of a file that moves it follows its bytes at once, from what was held back.
  if (progress != ByteProgress::NONE) shown.flush();
  ByteProgressCounter counter(progress, file.bytes.size(), file.options.share, run.barCarried);
  // Its first and last points show at once; between them the bar moves a frame at a time, as the
  // status does: a point replaced within a frame is never seen.
  bool firstPoint = true;
  auto written = [&](size_t n) {
    const int percent = counter.at(n);
    if (percent < 0) return;
    shown.progress(percent);
    if (firstPoint || n == file.bytes.size()) shown.flush();
    firstPoint = false;
  };
  written(0);
  const std::string_view bytes = file.bytes.str();
  // The temporary folder is new and the run's own: its files need no temporary names of their own.
  const bool inFolder = std::holds_alternative<Folder>(run.form.destination);
  const bool ok = inFolder ? writeNewFile(place.actual.c_str(), bytes.data(), bytes.size(), USER_FILE_MODE, PIECE, written)
                           : replaceFile(place.actual.c_str(), bytes.data(), bytes.size(), USER_FILE_MODE, PIECE, written);
  if (!ok) return failWrite(run, place, errno);
  if (file.options.progress == ByteProgress::SHARE_EVERY_100_BYTES) run.barCarried = counter.carried();
  shown.status(run.texts.written, shownPath(place.shown));
  return true;
}

}  // namespace

bool writeFileSet(WriterRun &run, const FileSet &files) {
  FilesShown shown(run);
  for (const FileSet::Item &item : files.items()) {
    switch (item.kind) {
      case FileSet::Item::PROGRESS: shown.progress(item.percent); break;
      case FileSet::Item::FOLDER: {
        const Place place = placeOf(run, item.name);
        if (!fitsFramePath(place.shown)) return run.failWrite(place.shown, ENAMETOOLONG);
        // One there already would mix two lists' files.
        if (mkdir(place.actual.c_str(), NEW_FOLDER_MODE) != 0) return run.failWrite(place.shown, errno);
        break;
      }
      case FileSet::Item::FILE:
        if (!writeFile(run, shown, item)) return false;
        break;
    }
  }
  shown.flush();
  return true;
}
