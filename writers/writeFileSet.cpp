#include "core/replaceFile.h"
#include "core/shownPath.h"
#include "core/workFolder.h"
#include "writers/byteProgress.h"
#include "writers/writerRun.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;
// Bytes written between two looks at the progress bar.
constexpr size_t PIECE = 4096;

std::string pathOf(const WriterRun &run, const std::string &name) {
  if (std::holds_alternative<SaveFile>(run.form.destination)) return run.path;
  const std::string base = std::holds_alternative<Folder>(run.form.destination) ? run.folder : workFolder();
  return base + "/" + name;
}

ByteProgress progressOf(const WriterRun &run, const FileOptions &options) {
  if (options.progress != ByteProgress::FRAME) return options.progress;
  return std::holds_alternative<SaveFile>(run.form.destination) ? ByteProgress::EVERY_100_BYTES : ByteProgress::NONE;
}

bool writeFile(WriterRun &run, const FileSet::Item &file) {
  const std::string path = pathOf(run, file.name);
  if (!fitsFramePath(path)) return run.fail(run.texts.fileOpenErr);
  if (file.options.announce) run.status(run.texts.writing, shownPath(path));
  ByteProgressCounter counter(progressOf(run, file.options), file.bytes.size(), file.options.share, run.barCarried);
  auto written = [&](size_t n) {
    const int percent = counter.at(n);
    if (percent >= 0) run.progress(percent);
  };
  written(0);
  const std::string_view bytes = file.bytes.str();
  if (!replaceFile(path.c_str(), bytes.data(), bytes.size(), NEW_FILE_MODE, PIECE, written))
    return run.fail(run.texts.fileOpenErr);
  if (file.options.progress == ByteProgress::SHARE_EVERY_100_BYTES) run.barCarried = counter.carried();
  run.status(run.texts.written, shownPath(path));
  return true;
}

}  // namespace

bool writeFileSet(WriterRun &run, const FileSet &files) {
  for (const FileSet::Item &item : files.items()) {
    switch (item.kind) {
      case FileSet::Item::PROGRESS: run.progress(item.percent); break;
      case FileSet::Item::FOLDER: {
        const std::string path = pathOf(run, item.name);
        // One left from an earlier run is an error too: its old files would mix with the new.
        if (!fitsFramePath(path) || !CreateDirectory(path.c_str(), nullptr)) return run.fail(run.texts.fileOpenErr);
        break;
      }
      case FileSet::Item::FILE:
        if (!writeFile(run, item)) return false;
        break;
    }
  }
  return true;
}
