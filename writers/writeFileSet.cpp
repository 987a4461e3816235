#include <sys/stat.h>

#include <cerrno>

#include "core/replaceFile.h"
#include "core/shownPath.h"
#include "core/workFolder.h"
#include "writers/byteProgress.h"
#include "writers/writerRun.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;
constexpr mode_t NEW_FOLDER_MODE = 0777;  // as the user's umask allows
// Bytes written between two looks at the progress bar.
constexpr size_t PIECE = 4096;

// Where a file goes, and the path the user is shown: a folder writer's files go to the temporary
// folder, under the list folder's name.
struct Place {
  std::string actual, shown;
};

Place placeOf(const WriterRun &run, const std::string &name) {
  if (std::holds_alternative<SaveFile>(run.form.destination)) return {run.path, run.path};
  if (std::holds_alternative<Folder>(run.form.destination))
    return {run.workFolder + "/" + name, run.folder + "/" + name};
  const std::string path = workFolder() + "/" + name;
  return {path, path};
}

ByteProgress progressOf(const WriterRun &run, const FileOptions &options) {
  if (options.progress != ByteProgress::FRAME) return options.progress;
  return std::holds_alternative<SaveFile>(run.form.destination) ? ByteProgress::EVERY_100_BYTES : ByteProgress::NONE;
}

bool writeFile(WriterRun &run, const FileSet::Item &file) {
  const Place place = placeOf(run, file.name);
  if (!fitsFramePath(place.shown)) return run.failWrite(place.shown, ENAMETOOLONG);
  if (file.options.announce) run.status(run.texts.writing, shownPath(place.shown));
  ByteProgressCounter counter(progressOf(run, file.options), file.bytes.size(), file.options.share, run.barCarried);
  auto written = [&](size_t n) {
    const int percent = counter.at(n);
    if (percent >= 0) run.progress(percent);
  };
  written(0);
  const std::string_view bytes = file.bytes.str();
  // The temporary folder is new and the run's own: its files need no temporary names of their own.
  const bool inFolder = std::holds_alternative<Folder>(run.form.destination);
  const bool ok = inFolder ? writeNewFile(place.actual.c_str(), bytes.data(), bytes.size(), NEW_FILE_MODE, PIECE, written)
                           : replaceFile(place.actual.c_str(), bytes.data(), bytes.size(), NEW_FILE_MODE, PIECE, written);
  if (!ok) return run.failWrite(place.shown, errno);
  if (file.options.progress == ByteProgress::SHARE_EVERY_100_BYTES) run.barCarried = counter.carried();
  run.status(run.texts.written, shownPath(place.shown));
  return true;
}

}  // namespace

bool writeFileSet(WriterRun &run, const FileSet &files) {
  for (const FileSet::Item &item : files.items()) {
    switch (item.kind) {
      case FileSet::Item::PROGRESS: run.progress(item.percent); break;
      case FileSet::Item::FOLDER: {
        const Place place = placeOf(run, item.name);
        if (!fitsFramePath(place.shown)) return run.failWrite(place.shown, ENAMETOOLONG);
        // One there already would mix two lists' files.
        if (mkdir(place.actual.c_str(), NEW_FOLDER_MODE) != 0) return run.failWrite(place.shown, errno);
        break;
      }
      case FileSet::Item::FILE:
        if (!writeFile(run, item)) return false;
        break;
    }
  }
  return true;
}
