// The job frame of every list writer: the steps around the writer's own build, in the order of
// its form, with the inputs restored on every way out.
#include "writers/runWriter.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/formatText.h"
#include "core/shownPath.h"
#include "writers/writerRun.h"

namespace {

// The closing box: the success text, the list folder where another folder kept its name, what the
// list view could not resolve, the build's notes, a report that could not be written.
std::string successText(const WriterRun &run, const ListView &view, const FileSet &files,
                        const std::string &reportNote) {
  std::string text = run.texts.fileWrittenOk;
  if (run.folder != run.stampedFolder) text += std::string("\r\n") + run.texts.folderBeside + "\r\n" + shownPath(run.folder);
  if (view.skippedChannels() || view.skippedFavourites()) {
    text += "\r\n" + formatText(run.texts.leftOutChFav, view.skippedChannels(), view.skippedFavourites());
  }
  for (const std::string &note : files.notes()) text += "\r\n" + note;
  if (!reportNote.empty()) text += "\r\n" + reportNote;
  return text;
}

// The first file whose bytes could not be made, or null: memory that could not be had, or (a
// fault of the writer, never a file) a list that broke the layout of a file.
const FileSet::Item *failedImage(const FileSet &files) {
  for (const FileSet::Item *f : files.files())
    if (f->bytes.failed()) return f;
  return nullptr;
}

}  // namespace

DWORD runWriter(const WriterForm &form, void *fnData) {
  WriterRun run(form, fnData);
  const Folder *folder = std::get_if<Folder>(&form.destination);
  const SaveFile *save = std::get_if<SaveFile>(&form.destination);
  if ((folder && !folder->prefix) || !form.build) {
    run.refuse(run.texts.appError);
    return 1;
  }

  if (form.order == GREY_FIRST) run.grey();
  std::optional<ListView> view(std::in_place, run.p, form.lookup, run.stamp, run.texts);
  if (!runChecks(run, *view)) return 1;
  if (form.order == CHECKS_FIRST) run.grey();

  if (folder && !chooseListFolder(run, *folder)) return 1;
  if (form.prepare) {
    if (!form.prepare(run)) return 1;
    // The build reads what the step brought (a backup image) and the tables as the step left
    // them (it may mend records in place): the view is made anew.
    view.emplace(run.p, form.lookup, run.stamp, run.texts, std::move(run.input));
  }
  run.progress(0);
  if (form.dttWhen == DTT_WHILE_BUILDING && !applyDttRule(run, *view)) return 1;

  FileSet files;
  const bool built = form.build(*view, files);
  if (!run.show(files, Notice::AFTER_BUILD)) return 1;
  if (const FileSet::Item *failed = failedImage(files)) {
    run.failImage(*failed);
    return 1;
  }
  if (!built) {
    run.fail(run.texts.memAllocErr);
    return 1;
  }
  if (!namesFitForm(run, files)) return 1;
  if (save && !chooseSaveFile(run, *save)) return 1;
  if (!writeFileSet(run, files)) return 1;
  const std::string reportNote = writeReport(run);
  if (folder && !completeListFolder(run)) return 1;
  if (!std::holds_alternative<FixedFiles>(form.destination)) run.progress(100);
  run.show(files, Notice::BEFORE_SUCCESS);

  const std::string text = successText(run, *view, files, reportNote);
  MessageBox(run.p.Widget->hMainWnd, text.c_str(), run.texts.msgTitle, MB_ICONINFORMATION);
  run.status(run.texts.msgTitle, run.texts.fileWrittenOk);
  run.restore();
  if (folder && folder->handOver) handOverFolder(run);
  return 0;
}
